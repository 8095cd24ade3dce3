/*
 * Checks the conversions between a resistivity with its phase and a complex impedance, and the
 * relative error worked out from two corner values. convr2z builds an impedance that convz2r and
 * convz2p must take back at the same period, while zconv goes either way by request number and in
 * another unit. Expected numbers come from short hand calculations, with tolerances sized for
 * single precision; markers and untouched values are compared exactly.
 */
#include "compute/convsubs.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace kelva::compute {
namespace {

TEST(Convr2z, HundredOhmMetresAtFortyFiveDegrees) {
  // a = sqrt(100 * 6.283184 * 1.2566368e-6) = 0.0280993
  const Complex z = convr2z(100.0f, 45.0f, 1.0f);
  // At 45 degrees both parts are 0.0280993 * 0.7071068 = 0.0198692.
  EXPECT_NEAR(z.real(), 0.0198692f, 2e-7f);
  EXPECT_NEAR(z.imag(), 0.0198692f, 2e-7f);
  EXPECT_NEAR(std::abs(z), 0.0280993f, 2e-7f);
  EXPECT_NEAR(convz2r(z, 1.0f), 100.0f, 1e-4f);
  EXPECT_NEAR(convz2p(z, 1.0f), 45.0f, 1e-5f);
}

TEST(Convr2z, ModulusGrowsWithTheSquareRootOfFrequency) {
  // Four times the resistivity or a quarter of the period doubles the modulus.
  const float base = std::abs(convr2z(10.0f, 30.0f, 8.0f));
  EXPECT_NEAR(std::abs(convr2z(40.0f, 30.0f, 8.0f)) / base, 2.0f, 1e-6f);
  EXPECT_NEAR(std::abs(convr2z(10.0f, 30.0f, 2.0f)) / base, 2.0f, 1e-6f);
  // A zero modulus has to give exact zeros whatever the phase, so no tolerance is used.
  EXPECT_EQ(convr2z(0.0f, 30.0f, 8.0f), Complex(0.0f, 0.0f));
}

TEST(Convz2r, RoundTripsResistivityAndPhase) {
  struct Case {
    float rho, pha, t;
  };
  const Case cases[] = {
      {1.0f, 0.0f, 0.01f},     {1000.0f, 80.0f, 1000.0f}, {3.5f, -30.0f, 0.5f},
      {100.0f, 135.0f, 10.0f}, {0.01f, -170.0f, 1.0e-4f}, {2.0e5f, 10.0f, 3.0e4f},
  };
  for (const Case& c : cases) {
    const Complex z = convr2z(c.rho, c.pha, c.t);
    // The tolerance scales with the resistivity, as the cases run from 0.01 to 2.0e5: it is 2e-8
    // for the first and 0.4 for the second.
    EXPECT_NEAR(convz2r(z, c.t), c.rho, c.rho * 2e-6f) << c.rho << " " << c.pha << " " << c.t;
    EXPECT_NEAR(convz2p(z, c.t), c.pha, 2e-5f) << c.rho << " " << c.pha << " " << c.t;
  }
}

TEST(Convz2p, ThirdQuadrantIsBetweenMinus180AndMinus90) {
  struct Case {
    Complex z;
    float pha;
  };
  // atan(0.001) is 0.0573 degrees, so the second case lies that far inside -180 and the third that
  // far beyond -90. The last case, in the second quadrant, must stay positive.
  const Case cases[] = {
      {{-1.0f, -1.0f}, -135.0f},
      {{-1.0f, -1.0e-3f}, -179.94270f},
      {{-1.0e-3f, -1.0f}, -90.057296f},
      {{-1.0f, 1.0f}, 135.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(convz2p(c.z, 1.0f), c.pha, 1e-4f) << c.z;
  }
}

TEST(Zconv, FieldRatioScaleIsTheOhmScaleOverMu0) {
  struct Case {
    float rho, pha, t;
  };
  const Case cases[] = {{100.0f, 45.0f, 1.0f}, {5.0f, -20.0f, 0.003f}, {800.0f, 160.0f, 250.0f}};
  for (const Case& c : cases) {
    Complex z;
    float rho = c.rho;
    float pha = c.pha;
    zconv(2, z, rho, pha, c.t);
    // Request 2 reads the resistivity and phase to fill z, and must leave both exactly as they
    // were.
    EXPECT_EQ(rho, c.rho);
    EXPECT_EQ(pha, c.pha);
    const Complex ohm = convr2z(c.rho, c.pha, c.t);
    // 1 / 1.2566368e-6
    EXPECT_NEAR(std::abs(z) / std::abs(ohm), 795774.9f, 1.0f) << c.rho;
    // The scale between the two units is real and positive, so it changes the modulus and never
    // the phase.
    EXPECT_NEAR(std::arg(z), std::arg(ohm), 1e-6f) << c.rho;

    // And back with itype 1.
    float rho_back = 0.0f;
    float pha_back = 0.0f;
    zconv(1, z, rho_back, pha_back, c.t);
    EXPECT_NEAR(rho_back, c.rho, c.rho * 2e-6f);
    EXPECT_NEAR(pha_back, c.pha, 2e-5f);
  }
}

TEST(Zconv, UnknownRequestMarksResultsAndLeavesImpedance) {
  // The starting values differ from the marker, so finding -9999 proves that it was written, while
  // z must keep its value to the bit.
  for (int itype : {3, 0, -1}) {
    Complex z(1.5f, -2.5f);
    float rho = 100.0f;
    float pha = 45.0f;
    zconv(itype, z, rho, pha, 1.0f);
    EXPECT_EQ(rho, -9999.0f) << itype;
    EXPECT_EQ(pha, -9999.0f) << itype;
    EXPECT_EQ(z, Complex(1.5f, -2.5f)) << itype;
  }
}

// rho1 goes with pha1 and rho2 with pha2 to make the two corners; error is a fraction of the
// modulus of the central impedance.
struct ErrorCase {
  float t, rho, pha, rho1, rho2, pha1, pha2;
  float error;
};

TEST(Fzerr, HalfTheDistanceBetweenTheCornersRelativeToTheImpedance) {
  const ErrorCase cases[] = {
      {1.0f, 100.0f, 45.0f, 100.0f, 100.0f, 45.0f, 45.0f, 0.0f},     // no spread
      {1.0f, 100.0f, 45.0f, 400.0f, 100.0f, 45.0f, 45.0f, 0.5f},     // Z1 = 2 Z0, Z2 = Z0
      {0.1f, 25.0f, 30.0f, 100.0f, 0.0f, 30.0f, 30.0f, 1.0f},        // Z1 = 2 Z0, Z2 = 0
      {1.0f, 100.0f, 45.0f, 100.0f, 100.0f, 135.0f, -45.0f, 1.0f},   // Z1 = i Z0, Z2 = -i Z0
      {20.0f, 9.0f, 10.0f, 16.0f, 4.0f, 10.0f, 10.0f, 1.0f / 3.0f},  // (4/3 - 2/3) / 2
  };
  for (const ErrorCase& c : cases) {
    // The distance is taken between complex values, so phase counts too: corners i Z0 and -i Z0
    // have equal moduli but lie 2 |Z0| apart, and half of that gives 1.
    EXPECT_NEAR(fzerr(c.t, c.rho, c.pha, c.rho1, c.rho2, c.pha1, c.pha2), c.error, 1e-6f)
        << c.rho1 << " " << c.rho2 << " " << c.pha1 << " " << c.pha2;
  }
  // Equal corners must cancel completely, which the tolerance above would not show.
  EXPECT_EQ(fzerr(1.0f, 100.0f, 45.0f, 100.0f, 100.0f, 45.0f, 45.0f), 0.0f);
}

TEST(Fzerr, UnusableInputGivesMissing) {
  // Each row spoils a single argument of the usable set checked below, so one bad value must be
  // enough. The rows with -1 and -0.5 show that a negative resistivity counts as unusable even
  // when it is not the -999 marker.
  const ErrorCase cases[] = {
      {0.0f, 100.0f, 45.0f, 120.0f, 80.0f, 50.0f, 40.0f, -999.0f},
      {1.0f, -999.0f, 45.0f, 120.0f, 80.0f, 50.0f, 40.0f, -999.0f},
      {1.0f, -1.0f, 45.0f, 120.0f, 80.0f, 50.0f, 40.0f, -999.0f},
      {1.0f, 100.0f, -999.0f, 120.0f, 80.0f, 50.0f, 40.0f, -999.0f},
      {1.0f, 100.0f, 45.0f, -999.0f, 80.0f, 50.0f, 40.0f, -999.0f},
      {1.0f, 100.0f, 45.0f, 120.0f, -0.5f, 50.0f, 40.0f, -999.0f},
      {1.0f, 100.0f, 45.0f, 120.0f, 80.0f, -999.0f, 40.0f, -999.0f},
      {1.0f, 100.0f, 45.0f, 120.0f, 80.0f, 50.0f, -999.0f, -999.0f},
  };
  for (const ErrorCase& c : cases) {
    EXPECT_EQ(fzerr(c.t, c.rho, c.pha, c.rho1, c.rho2, c.pha1, c.pha2), -999.0f)
        << c.t << " " << c.rho << " " << c.pha << " " << c.rho1 << " " << c.rho2 << " " << c.pha1
        << " " << c.pha2;
  }
  // A usable set of the same values gives a real error.
  EXPECT_GT(fzerr(1.0f, 100.0f, 45.0f, 120.0f, 80.0f, 50.0f, 40.0f), 0.0f);
  // A zero resistivity is usable; only negative ones are not.
  EXPECT_NEAR(fzerr(1.0f, 100.0f, 45.0f, 100.0f, 0.0f, 45.0f, 45.0f), 0.5f, 1e-6f);
}

}  // namespace
}  // namespace kelva::compute
