/*
 * Turns tipper components from a frame at a given azimuth into north and east, and reverses them
 * for the arrow. Both functions rest on sin_cos_degrees, so frames at quarter turns bring in no
 * rounding from the angle.
 */
#include "compute/induction_arrow.hpp"

#include <cmath>

namespace kelva::compute {

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295769237;

}  // namespace

void sin_cos_degrees(double degrees, double& sin_out, double& cos_out) {
  // The quarter turns are taken out exactly; only the rest goes through sin and cos.
  if (!std::isfinite(degrees)) {
    // Returning here keeps a NaN from reaching the cast to int below, which would be undefined.
    sin_out = cos_out = std::nan("");
    return;
  }
  const double turn = std::fmod(degrees, 360.0);
  const double quarters = std::nearbyint(turn / 90);
  const double rest = (turn - 90 * quarters) * kRadiansPerDegree;
  const double s = std::sin(rest), c = std::cos(rest);
  // fmod keeps the sign, so quarters may be negative: -90 gives -1, which becomes case 3, with
  // sine -1 and cosine 0.
  switch ((static_cast<int>(quarters) % 4 + 4) % 4) {
    case 0:
      sin_out = s;
      cos_out = c;
      break;
    case 1:
      sin_out = c;
      cos_out = -s;
      break;
    case 2:
      sin_out = -s;
      cos_out = -c;
      break;
    default:
      sin_out = -c;
      cos_out = s;
      break;
  }
}

NorthEast tipper_north_east(double tx, double ty, double azimuth) {
  double s = 0, c = 1;
  sin_cos_degrees(azimuth, s, c);
  return NorthEast{tx * c - ty * s, tx * s + ty * c};
}

NorthEast parkinson_arrow(double tx, double ty, double azimuth) {
  const NorthEast t = tipper_north_east(tx, ty, azimuth);
  return NorthEast{-t.north, -t.east};
}

}  // namespace kelva::compute
