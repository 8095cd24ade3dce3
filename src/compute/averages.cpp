#include "compute/averages.hpp"

#include <cmath>

#include "compute/complex_arith.hpp"
#include "compute/rho_phase.hpp"
#include "compute/trig.hpp"

namespace kelva::compute {
namespace {

// The ohm-scale impedance of rho at period t has modulus sqrt(rho * kTwoPiMu0 / t); the
// modulus is taken of |rho|: a negative resistivity marks a value to be discarded, and the
// mark is put back on the result by the caller.
Complex impedance(float rho, float pha_deg, float t_s) {
  const float a = std::sqrt(std::fabs(rho) * kTwoPiMu0 / t_s);
  return {a * cosd(pha_deg), a * sind(pha_deg)};
}

Complex impedance_or_zero(float rho, float pha_deg, float t_s) {
  return rho == 0.0f ? Complex(0.0f, 0.0f) : impedance(rho, pha_deg, t_s);
}

RhoPhase rho_phase(Complex a, float t_s, bool negative) {
  const float rho = t_s * squared_parts(a) / kTwoPiMu0;
  return {negative ? -rho : rho, atan2d(a.imag(), a.real())};
}

}  // namespace

RhoPhase berdav(float t_s, float rho_xy, float pha_xy, float rho_yx, float pha_yx) {
  const bool negative = rho_xy < 0.0f || rho_yx < 0.0f;
  const Complex zxy = impedance(rho_xy, pha_xy, t_s);
  const Complex zyx = impedance(rho_yx, pha_yx, t_s);
  return rho_phase(half(minus(zxy, zyx)), t_s, negative);
}

RhoPhase detav(float t_s, float rho_xx, float pha_xx, float rho_xy, float pha_xy, float rho_yx,
               float pha_yx, float rho_yy, float pha_yy) {
  const bool negative = rho_xx < 0.0f || rho_xy < 0.0f || rho_yx < 0.0f || rho_yy < 0.0f;
  const Complex zxx = impedance_or_zero(rho_xx, pha_xx, t_s);
  const Complex zxy = impedance(rho_xy, pha_xy, t_s);
  const Complex zyx = impedance(rho_yx, pha_yx, t_s);
  const Complex zyy = impedance_or_zero(rho_yy, pha_yy, t_s);
  // The principal root, real part not negative, so the phase lies in [-90, 90].
  const Complex a = std::sqrt(determinant(zxx, zxy, zyx, zyy));
  return rho_phase(a, t_s, negative);
}

}  // namespace kelva::compute
