/*
 * Converts between apparent resistivity with phase and complex impedance, holding no state.
 * convr2z and convz2r undo each other on the ohm scale; zconv and fzerr stay on the field-ratio
 * scale, so the two impedances must not be mixed. The period is a divisor, and only fzerr tests it
 * for zero.
 */
#include "compute/convsubs.hpp"

#include <cmath>

#include "compute/complex_arith.hpp"
#include "compute/missing.hpp"
#include "compute/rho_phase.hpp"

namespace kelva::compute {
namespace {

constexpr float kUnknownRequest = -9999.0f;

float angular_frequency(float t_s) { return kTwoPi / t_s; }

Complex polar_deg(float modulus, float pha_deg) {
  return {modulus * cosd(pha_deg), modulus * sind(pha_deg)};
}

// Field-ratio scale: the ohm-scale impedance divided by mu0.
Complex field_ratio_impedance(float rho, float pha_deg, float t_s) {
  const float omega = angular_frequency(t_s);
  return polar_deg(std::sqrt(rho * omega / kMu0), pha_deg);
}

}  // namespace

Complex convr2z(float rho, float pha_deg, float t_s) {
  const float omega = angular_frequency(t_s);
  return polar_deg(std::sqrt(rho * omega * kMu0), pha_deg);
}

float convz2r(Complex z, float t_s) {
  const float omega = angular_frequency(t_s);
  const float modulus = std::abs(z);  // hypot: no overflow or underflow in the squares
  return modulus * modulus / (omega * kMu0);
}

// The angle is the same on both scales, since a positive real factor cancels.
float convz2p(Complex z, float /*t_s*/) { return atan2d(z.imag(), z.real()); }

void zconv(int itype, Complex& z, float& rho, float& pha_deg, float t_s) {
  switch (itype) {
    case 1: {
      const float omega = angular_frequency(t_s);
      rho = kMu0 * squared_parts(z) / omega;
      pha_deg = atan2d(z.imag(), z.real());
      return;
    }
    case 2: z = field_ratio_impedance(rho, pha_deg, t_s); return;
    default:
      rho = kUnknownRequest;
      pha_deg = kUnknownRequest;
      return;
  }
}

float fzerr(float t_s, float rho, float pha, float rho1, float rho2, float pha1, float pha2) {
  // The sign test on a resistivity also catches MISSING; a phase may be negative, so it is
  // compared with the mark itself.
  if (t_s == 0.0f || rho < 0.0f || pha == MISSING || rho1 < 0.0f || rho2 < 0.0f ||
      pha1 == MISSING || pha2 == MISSING) {
    return MISSING;
  }
  const Complex z0 = field_ratio_impedance(rho, pha, t_s);
  const Complex z1 = field_ratio_impedance(rho1, pha1, t_s);
  const Complex z2 = field_ratio_impedance(rho2, pha2, t_s);
  // With equal phases and resistivities 100, 121 and 81, the moduli stand as 10, 11 and 9, giving
  // (11 - 9) / 2 / 10 = 0.1.
  return std::abs(half(minus(z1, z2))) / std::abs(z0);
}

}  // namespace kelva::compute
