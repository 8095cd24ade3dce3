/*
 * Checks the two eigenvalues that eggers takes from a 2x2 complex tensor, and the responses that
 * report one of them as apparent resistivity and phase. The first two tests call eggers and
 * compare complex numbers; the last two go through egg_plus, egg_minus and egg1 and compare ohm-m
 * and degrees. Phases are compared with their sign, so an eigenvalue taken for its negative fails
 * although its resistivity is the same.
 */
#include "compute/eggers.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace kelva::compute {
namespace {

void ExpectNear(Complex actual, Complex expected, float tolerance) {
  EXPECT_NEAR(actual.real(), expected.real(), tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.imag(), expected.imag(), tolerance) << actual << " vs " << expected;
}

TEST(Eggers, OffDiagonalTensorHasZxyAndMinusZyxAsEigenvalues) {
  struct Case {
    Complex zxy, zyx, plus, minus;
  };
  // With a zero diagonal the eigenvalues are Zxy and -Zyx, and plus is the one that leaves plus -
  // minus with a real part of zero or more. In the third row these are 2i and 1: 1 - 2i has real
  // part 1, so plus is 1 although its modulus is the smaller.
  const Case cases[] = {
      {{2.0f, 0.0f}, {-1.0f, 0.0f}, {2.0f, 0.0f}, {1.0f, 0.0f}},
      {{1.0f, 0.0f}, {-2.0f, 0.0f}, {2.0f, 0.0f}, {1.0f, 0.0f}},
      // the principal root makes the smaller one lambda+ here
      {{0.0f, 2.0f}, {-1.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 2.0f}},
      {{3.0f, 3.0f}, {-3.0f, -3.0f}, {3.0f, 3.0f}, {3.0f, 3.0f}},
  };
  const Complex zero(0.0f, 0.0f);
  for (const Case& c : cases) {
    const Eigenvalues e = eggers(zero, c.zxy, c.zyx, zero);
    ExpectNear(e.plus, c.plus, 1e-6f);
    ExpectNear(e.minus, c.minus, 1e-6f);
  }
}

TEST(Eggers, EigenvaluesAreTheRootsOfTheCharacteristicEquation) {
  // lambda+ + lambda- = Zxy - Zyx and lambda+ lambda- = Zxx Zyy - Zxy Zyx.
  const Complex zxx(0.3f, 0.1f), zxy(1.0f, 0.8f), zyx(-0.9f, -0.7f), zyy(-0.2f, 0.05f);
  const Eigenvalues e = eggers(zxx, zxy, zyx, zyy);
  ExpectNear(e.plus + e.minus, zxy - zyx, 1e-6f);
  ExpectNear(e.plus * e.minus, zxx * zyy - zxy * zyx, 1e-6f);
  // The sum and the product hold for the two values in either order; this check settles which one
  // is plus.
  EXPECT_GE((e.plus - e.minus).real(), 0.0f);  // 2 S, the principal root
}

struct TensorCase {
  float rho_xy, pha_xy, rho_yx, pha_yx;
  RhoPhase plus, minus, larger;
};

using Response = RhoPhase (*)(float, float, float, float, float, float, float, float, float);

TEST(EggResponses, ChooseTheirEigenvalue) {
  // A modulus goes as the square root of the resistivity, so 400 against 100 ohm-m is 2 against 1.
  // A Zyx phase of -135 puts -Zyx at 45 degrees, and one of 180 puts it at 0.
  const TensorCase cases[] = {
      // one-dimensional earth: both eigenvalues are Zxy
      {100.0f, 45.0f, 100.0f, -135.0f, {100.0f, 45.0f}, {100.0f, 45.0f}, {100.0f, 45.0f}},
      // lambda+ = Zxy is the larger one
      {400.0f, 45.0f, 100.0f, -135.0f, {400.0f, 45.0f}, {100.0f, 45.0f}, {400.0f, 45.0f}},
      // lambda+ = -Zyx, lambda- = Zxy is the larger one
      {400.0f, 90.0f, 100.0f, 180.0f, {100.0f, 0.0f}, {400.0f, 90.0f}, {400.0f, 90.0f}},
      // lambda- = -lambda+: a tie keeps lambda+
      {100.0f, 45.0f, 100.0f, 45.0f, {100.0f, 45.0f}, {100.0f, -135.0f}, {100.0f, 45.0f}},
      {100.0f, 135.0f, 100.0f, 135.0f, {100.0f, -45.0f}, {100.0f, 135.0f}, {100.0f, -45.0f}},
  };
  struct Routine {
    const char* name;
    Response response;
    // Points to the column of TensorCase that holds this routine's answer, so one loop serves the
    // three routines.
    RhoPhase TensorCase::*expected;
  };
  const Routine routines[] = {
      {"egg_plus", egg_plus, &TensorCase::plus},
      {"egg_minus", egg_minus, &TensorCase::minus},
      {"egg1", egg1, &TensorCase::larger},
  };
  for (const TensorCase& c : cases) {
    for (const Routine& routine : routines) {
      // The expected values hold for any period: it scales the impedances on the way in and
      // cancels on the way out.
      for (float t : {0.01f, 1.0f, 300.0f}) {
        const RhoPhase r =
            routine.response(t, 0.0f, 0.0f, c.rho_xy, c.pha_xy, c.rho_yx, c.pha_yx, 0.0f, 0.0f);
        const RhoPhase expected = c.*routine.expected;
        EXPECT_NEAR(r.rho, expected.rho, expected.rho * 1e-5f)
            << routine.name << " T " << t << ": " << c.rho_xy << " " << c.pha_xy << " " << c.rho_yx
            << " " << c.pha_yx;
        EXPECT_NEAR(r.pha, expected.pha, 1e-4f)
            << routine.name << " T " << t << ": " << c.rho_xy << " " << c.pha_xy << " " << c.rho_yx
            << " " << c.pha_yx;
      }
    }
  }
}

TEST(EggResponses, DiagonalElementsEnterTheDeterminant) {
  // Zxx = Zyy = u, Zxy = 4u, Zyx = -u with u of 100 ohm-m at 45 degrees:
  // lambda^2 - 5u lambda + 5u^2 = 0, so lambda = u (5 +- sqrt(5)) / 2.
  const float root5 = std::sqrt(5.0f);
  // Resistivity goes as the square of the modulus: (5 + 2.236) / 2 = 3.618 gives 1309 ohm-m, and
  // 1.382 gives 191. For the same reason 4u is passed as 1600 ohm-m.
  const float rho_plus = 100.0f * (5.0f + root5) / 2.0f * (5.0f + root5) / 2.0f;
  const float rho_minus = 100.0f * (5.0f - root5) / 2.0f * (5.0f - root5) / 2.0f;
  const RhoPhase p = egg_plus(1.0f, 100.0f, 45.0f, 1600.0f, 45.0f, 100.0f, -135.0f, 100.0f, 45.0f);
  const RhoPhase m = egg_minus(1.0f, 100.0f, 45.0f, 1600.0f, 45.0f, 100.0f, -135.0f, 100.0f, 45.0f);
  const RhoPhase g = egg1(1.0f, 100.0f, 45.0f, 1600.0f, 45.0f, 100.0f, -135.0f, 100.0f, 45.0f);
  EXPECT_NEAR(p.rho, rho_plus, rho_plus * 1e-5f);
  EXPECT_NEAR(m.rho, rho_minus, rho_minus * 1e-5f);
  EXPECT_NEAR(g.rho, rho_plus, rho_plus * 1e-5f);
  // Both factors of u are real and positive, so the phase of u is left as it was.
  for (const RhoPhase& r : {p, m, g}) EXPECT_NEAR(r.pha, 45.0f, 1e-4f);
}

}  // namespace
}  // namespace kelva::compute
