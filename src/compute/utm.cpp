#include "compute/utm.hpp"

#include <cmath>

#include "compute/rho_phase.hpp"

namespace kelva::compute {
namespace {

// Clarke 1866; the last two were single-precision values and keep their widened digits.
constexpr double kSemiMajorAxis_m = 6378206.5;
constexpr double kEccSquared = 0.00676866015419364;
constexpr double kK0 = 0.9995999932289124;

// Meridian arc coefficients (metres per degree and the harmonic terms).
constexpr float kArc0 = 111132.086f;
constexpr float kArc2 = -16216.94f;
constexpr float kArc4 = 17.21f;
constexpr float kArc6 = -0.02f;

float zone_meridian(float lon_deg) {
  if (lon_deg == 0.0f) return -3.0f;
  const float side = lon_deg > 0.0f ? 1.0f : -1.0f;
  // The quotient in double so that a longitude just short of a multiple of 6 cannot be
  // rounded onto it.
  const double zone = std::trunc(static_cast<double>(lon_deg) / 6.0);
  return static_cast<float>(6.0 * zone) + 3.0f * side;
}

// The arc length of the meridian from the equator, term by term in single precision.
float meridian_arc(float lat_deg, float r) {
  float m = kArc0 * lat_deg;
  m = m + kArc2 * std::sin(2.0f * lat_deg * r);
  m = m + kArc4 * std::sin(4.0f * lat_deg * r);
  m = m + kArc6 * std::sin(6.0f * lat_deg * r);
  return m;
}

}  // namespace

UtmPoint geo2utm(float lat_deg, float lon_deg, float& cm_deg) {
  const float lambda0 = cm_deg == kZoneOfTheLongitude ? zone_meridian(lon_deg) : cm_deg;
  cm_deg = lambda0;

  const float r = kPi / 180.0f;
  const float phi = lat_deg * r;
  const double sin_phi = static_cast<double>(std::sin(phi));
  const double cos_phi = static_cast<double>(std::cos(phi));
  const double tan_phi = static_cast<double>(std::tan(phi));

  const double ep2 = kEccSquared / (1.0 - kEccSquared);
  const double n = kSemiMajorAxis_m / std::sqrt(1.0 - kEccSquared * sin_phi * sin_phi);
  const double t = tan_phi * tan_phi;
  const double c = ep2 * cos_phi * cos_phi;
  const double a = cos_phi * (static_cast<double>(lon_deg) - static_cast<double>(lambda0)) *
                   static_cast<double>(r);
  const double m = static_cast<double>(meridian_arc(lat_deg, r));

  const double a2 = a * a;
  const double a3 = a2 * a;
  const double a4 = a2 * a2;
  const double a5 = a4 * a;
  const double a6 = a4 * a2;

  const double easting = kK0 * n *
                             (a + (1.0 - t + c) * a3 / 6.0 +
                              (5.0 - 18.0 * t + t * t + 72.0 * c - 58.0 * ep2) * a5 / 120.0) +
                         500000.0;
  const double northing =
      kK0 * (m + n * tan_phi *
                     (a2 / 2.0 + (5.0 - t + 9.0 * c + 4.0 * c * c) * a4 / 24.0 +
                      (61.0 - 58.0 * t + t * t + 600.0 * c - 330.0 * ep2) * a6 / 720.0));

  return {static_cast<float>(northing), static_cast<float>(easting)};
}

}  // namespace kelva::compute
