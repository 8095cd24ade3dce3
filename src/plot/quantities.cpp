/*
 * Turns the yx phase by negating both parts of Z, and takes errors as roots of variances.
 */
#include "plot/quantities.hpp"

#include <cmath>

#include "compute/rho_phase.hpp"

namespace kelva::plot {

double shifted_phase_degrees(double re, double im) { return compute::phase_deg(-re, -im); }

std::optional<double> error_from_variance(double var) {
  // Negated so that a NaN is refused too.
  if (!(var > 0) || !std::isfinite(var)) return std::nullopt;
  return std::sqrt(var);
}

}  // namespace kelva::plot
