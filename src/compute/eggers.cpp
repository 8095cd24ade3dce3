/*
 * Turns four resistivity/phase pairs into ohm-scale impedances, solves for the two eigenvalues and
 * converts one of them back. The egg functions share this path and differ only in the root they
 * pick. Resistivities must not be negative, because convr2z would take the root of a negative
 * number and give NaN.
 */
#include "compute/eggers.hpp"

#include <cmath>

#include "compute/complex_arith.hpp"
#include "compute/convsubs.hpp"

namespace kelva::compute {
namespace {

// A zero resistivity gives an exact zero whatever the phase holds.
Complex element_or_zero(float rho, float pha_deg, float t_s) {
  return rho == 0.0f ? Complex(0.0f, 0.0f) : convr2z(rho, pha_deg, t_s);
}

Eigenvalues eigenvalues(float t_s, float rho_xx, float pha_xx, float rho_xy, float pha_xy,
                        float rho_yx, float pha_yx, float rho_yy, float pha_yy) {
  return eggers(element_or_zero(rho_xx, pha_xx, t_s), convr2z(rho_xy, pha_xy, t_s),
                convr2z(rho_yx, pha_yx, t_s), element_or_zero(rho_yy, pha_yy, t_s));
}

RhoPhase response(Complex lambda, float t_s) {
  return {convz2r(lambda, t_s), convz2p(lambda, t_s)};
}

}  // namespace

Eigenvalues eggers(Complex zxx, Complex zxy, Complex zyx, Complex zyy) {
  // With a zero diagonal, Zxy = 3 and Zyx = -1 give m = 2, det = 3, s = 1 and the eigenvalues 3
  // and 1, that is Zxy and -Zyx. Zxy = 1 and Zyx = -3 give the same pair, so plus is not tied to
  // Zxy.
  const Complex m = half(minus(zxy, zyx));
  const Complex det = determinant(zxx, zxy, zyx, zyy);
  const Complex s = std::sqrt(minus(times(m, m), det));  // principal root
  return {plus(m, s), minus(m, s)};
}

RhoPhase egg_plus(float t_s, float rho_xx, float pha_xx, float rho_xy, float pha_xy, float rho_yx,
                  float pha_yx, float rho_yy, float pha_yy) {
  const Eigenvalues e =
      eigenvalues(t_s, rho_xx, pha_xx, rho_xy, pha_xy, rho_yx, pha_yx, rho_yy, pha_yy);
  return response(e.plus, t_s);
}

RhoPhase egg_minus(float t_s, float rho_xx, float pha_xx, float rho_xy, float pha_xy, float rho_yx,
                   float pha_yx, float rho_yy, float pha_yy) {
  const Eigenvalues e =
      eigenvalues(t_s, rho_xx, pha_xx, rho_xy, pha_xy, rho_yx, pha_yx, rho_yy, pha_yy);
  return response(e.minus, t_s);
}

// The moduli are compared because plus need not be the larger: m = -2 and s = 1 give -1 and -3.
RhoPhase egg1(float t_s, float rho_xx, float pha_xx, float rho_xy, float pha_xy, float rho_yx,
              float pha_yx, float rho_yy, float pha_yy) {
  const Eigenvalues e =
      eigenvalues(t_s, rho_xx, pha_xx, rho_xy, pha_xy, rho_yx, pha_yx, rho_yy, pha_yy);
  // Equal moduli keep the plus root.
  const Complex larger = std::abs(e.minus) > std::abs(e.plus) ? e.minus : e.plus;
  return response(larger, t_s);
}

}  // namespace kelva::compute
