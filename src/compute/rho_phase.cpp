#include "compute/rho_phase.hpp"

#include <cmath>

namespace kelva::compute {

double impedance_modulus(double re, double im) {
  // The plain root where the larger square can neither overflow nor underflow (the smaller
  // one may then underflow only where it does not count).
  const double a = std::fabs(re), b = std::fabs(im);
  const double larger = a > b ? a : b;
  if (larger < 1e150 && larger > 1e-150) return std::sqrt(a * a + b * b);
  return std::hypot(re, im);
}

double apparent_resistivity(double period_s, double z) {
  return kFieldUnitsResistivity * period_s * z * z;
}

double apparent_resistivity_error(double period_s, double z, double dz) {
  constexpr double kTwice = 2 * kFieldUnitsResistivity;
  static_assert(kTwice == 0.4, "doubling is exact: the same double as 0.4");
  return kTwice * period_s * z * dz;
}

double phase_deg(double re, double im) {
  const double degrees = std::atan2(im, re) * kTrueDegreesPerRadian;
  return degrees == -180.0 ? 180.0 : degrees;
}

std::optional<double> phase_error_deg(double z, double dz) {
  if (!(dz < z)) return std::nullopt;
  return kTrueDegreesPerRadian * dz / z;
}

}  // namespace kelva::compute
