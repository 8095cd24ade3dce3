#include "plot/quantities.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kelva::plot {
namespace {

TEST(Quantities, ApparentResistivityAndItsErrorByHand) {
  // Z = 4 + 3i (mV/km)/nT, |Z| = 5: at T = 1 s, ρa = 0.2 · 1 · 25 = 5 Ω·m; with VAR = 0.04,
  // δZ = 0.2 and δρa = 0.4 · 1 · 5 · 0.2 = 0.4.
  EXPECT_DOUBLE_EQ(magnitude(4, 3), 5.0);
  EXPECT_DOUBLE_EQ(apparent_resistivity(1.0, 5.0), 5.0);
  EXPECT_DOUBLE_EQ(*error_from_variance(0.04), 0.2);
  EXPECT_DOUBLE_EQ(apparent_resistivity_error(1.0, 5.0, 0.2), 0.4);
  // Z = 12 + 9i at 10 Hz: 0.2 · 0.1 · 225 = 4.5; Z = 100 at 100 Hz: 0.2 · 0.01 · 10^4 = 20.
  EXPECT_DOUBLE_EQ(apparent_resistivity(0.1, magnitude(12, 9)), 4.5);
  EXPECT_DOUBLE_EQ(apparent_resistivity(0.01, magnitude(100, 0)), 20.0);
  // A uniform half-space of 100 Ω·m at 1 s: |Z| = sqrt(100 / 0.2) = 22.36.
  EXPECT_NEAR(apparent_resistivity(1.0, magnitude(15.811388, 15.811388)), 100.0, 1e-4);
}

TEST(Quantities, MagnitudeWithoutOverflowOrUnderflow) {
  EXPECT_DOUBLE_EQ(magnitude(3e200, 4e200), 5e200);
  EXPECT_DOUBLE_EQ(magnitude(3e-200, -4e-200), 5e-200);
  EXPECT_DOUBLE_EQ(magnitude(-1e-160, 0), 1e-160);
  EXPECT_EQ(magnitude(0, 0), 0.0);
}

TEST(Quantities, PhaseAndItsErrorByHand) {
  // atan2(3, 4) = 36.8699°; δφ = (180/π) · 0.2 / 5 = 2.2918°.
  EXPECT_NEAR(phase_degrees(4, 3), 36.869898, 1e-6);
  EXPECT_NEAR(*phase_error_degrees(5.0, 0.2), 2.291831, 1e-6);
  EXPECT_DOUBLE_EQ(phase_degrees(1, 1), 45.0);
  EXPECT_DOUBLE_EQ(phase_degrees(0, 1), 90.0);
  EXPECT_DOUBLE_EQ(phase_degrees(-1, 0), 180.0);
  EXPECT_DOUBLE_EQ(phase_degrees(-1, -0.0), 180.0);  // not -180: the range is (-180, 180]
  EXPECT_DOUBLE_EQ(phase_degrees(1, -1), -45.0);
}

TEST(Quantities, ThePhaseErrorOnlyWhereTheErrorIsBelowTheImpedance) {
  EXPECT_FALSE(phase_error_degrees(5.0, 5.0));
  EXPECT_FALSE(phase_error_degrees(5.0, 6.0));
  EXPECT_FALSE(phase_error_degrees(0.0, 0.0));
  EXPECT_TRUE(phase_error_degrees(5.0, 4.999));
}

TEST(Quantities, TheYxPhaseIsShiftedBy180DegreesIntoTheHalfOpenTurn) {
  struct Case {
    double re, im, shifted;
  };
  const double s = std::sin(1.0 * M_PI / 180), c = std::cos(1.0 * M_PI / 180);
  const Case cases[] = {
      {-4, -3, 36.869898},  // a layered earth: -143.13° comes into the first quadrant
      {-1, -1, 45},         // -135° becomes 45°
      {0, -1, 90},          // -90° becomes 90°
      {-1, 0, 0},           // 180° becomes 0°
      {-1, -0.0, 0},        // -180° too
      {-c, -s, 1},          // -179° becomes 1°
      {-c, s, -1},          // 179° becomes -1°, not 359°
      {1, 1, -135},         // a first-quadrant yx phase, 45°, becomes -135°
      {1, 0, 180},          // 0° becomes 180°, not -180°
  };
  for (const auto& k : cases) {
    EXPECT_NEAR(shifted_phase_degrees(k.re, k.im), k.shifted, 1e-6) << k.re << " " << k.im;
  }
}

TEST(Quantities, AnErrorOnlyFromAPositiveFiniteVariance) {
  EXPECT_DOUBLE_EQ(*error_from_variance(2.25), 1.5);
  for (const double var : {0.0, -0.04, std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_FALSE(error_from_variance(var)) << var;
  }
}

}  // namespace
}  // namespace kelva::plot
