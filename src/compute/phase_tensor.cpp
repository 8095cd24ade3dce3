#include "compute/phase_tensor.hpp"

#include <cmath>

#include "compute/rho_phase.hpp"

namespace kelva::compute {

namespace {

// Where the determinant of X is this small against its elements, X^-1 Y holds little more than
// the rounding of the data.
constexpr double kSingular = 1e-12;

enum { xx, xy, yx, yy };

double degrees(double radians) { return radians * kTrueDegreesPerRadian; }

// sqrt(a² + b²): the plain root where the squares can neither overflow nor underflow, which is
// quicker than hypot.
double root_of_squares(double a, double b) {
  const double larger = std::fmax(std::fabs(a), std::fabs(b));
  if (larger < 1e150 && larger > 1e-150) return std::sqrt(a * a + b * b);
  return std::hypot(a, b);
}

}  // namespace

std::optional<PhaseTensor> phase_tensor(const ImpedanceTensor& z) {
  const auto& x = z.re;
  const auto& y = z.im;
  const double det = x[xx] * x[yy] - x[xy] * x[yx];
  const double size = x[xx] * x[xx] + x[xy] * x[xy] + x[yx] * x[yx] + x[yy] * x[yy];
  if (!std::isfinite(det) || !std::isfinite(size) || !(std::fabs(det) > kSingular * size)) {
    return std::nullopt;
  }
  // X^-1 = [[Xyy, -Xxy], [-Xyx, Xxx]] / det X.
  const double p11 = (x[yy] * y[xx] - x[xy] * y[yx]) / det;
  const double p12 = (x[yy] * y[xy] - x[xy] * y[yy]) / det;
  const double p21 = (x[xx] * y[yx] - x[yx] * y[xx]) / det;
  const double p22 = (x[xx] * y[yy] - x[yx] * y[xy]) / det;
  const double pi1 = (p11 + p22) / 2, pi3 = (p12 - p21) / 2;
  const double centre = root_of_squares(pi1, pi3);
  // sqrt(Pi1² + Pi3² - det Phi), as a sum of squares that cannot fall below 0 by rounding.
  const double spread = root_of_squares((p11 - p22) / 2, (p12 + p21) / 2);
  PhaseTensor t;
  t.phi_max = degrees(std::atan(centre + spread));
  t.phi_min = degrees(std::atan(centre - spread));
  t.alpha = degrees(std::atan2(p12 + p21, p11 - p22)) / 2;
  if (t.alpha == -90) t.alpha = 90;
  // atan(Pi3 / Pi1), without the division: Pi1 taken as positive with the sign moved to Pi3.
  t.beta = degrees(std::atan2(pi1 < 0 ? -pi3 : pi3, std::fabs(pi1))) / 2;
  if (!std::isfinite(t.phi_max) || !std::isfinite(t.phi_min) || !std::isfinite(t.alpha) ||
      !std::isfinite(t.beta)) {
    return std::nullopt;
  }
  return t;
}

}  // namespace kelva::compute
