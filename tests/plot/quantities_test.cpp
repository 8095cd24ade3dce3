#include "plot/quantities.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kelva::plot {
namespace {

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
  EXPECT_DOUBLE_EQ(*error_from_variance(0.04), 0.2);
  for (const double var : {0.0, -0.04, std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_FALSE(error_from_variance(var)) << var;
  }
}

}  // namespace
}  // namespace kelva::plot
