#include "plot/quantities.hpp"

#include <cmath>

namespace kelva::plot {

namespace {

constexpr double kDegreesPerRadian = 57.295779513082320876798;  // 180/π

// atan2 in degrees; -180° (from a negative zero imaginary part) is given as 180°.
double angle_degrees(double y, double x) {
  const double degrees = std::atan2(y, x) * kDegreesPerRadian;
  return degrees == -180.0 ? 180.0 : degrees;
}

}  // namespace

double magnitude(double re, double im) {
  // The plain root where the larger square can neither overflow nor underflow (the smaller
  // one may then underflow only where it does not count).
  const double a = std::fabs(re), b = std::fabs(im);
  const double larger = a > b ? a : b;
  if (larger < 1e150 && larger > 1e-150) return std::sqrt(a * a + b * b);
  return std::hypot(re, im);
}

double apparent_resistivity(double period, double z) { return 0.2 * period * z * z; }

double apparent_resistivity_error(double period, double z, double dz) {
  return 0.4 * period * z * dz;
}

double phase_degrees(double re, double im) { return angle_degrees(im, re); }

double shifted_phase_degrees(double re, double im) { return angle_degrees(-im, -re); }

std::optional<double> phase_error_degrees(double z, double dz) {
  if (!(dz < z)) return std::nullopt;
  return kDegreesPerRadian * dz / z;
}

std::optional<double> error_from_variance(double var) {
  if (!(var > 0) || !std::isfinite(var)) return std::nullopt;
  return std::sqrt(var);
}

}  // namespace kelva::plot
