/*
 * Checks the arrow and the tipper in north and east components against values worked by hand, and
 * the sine and cosine of quarter turns for exactness. The azimuth is that of the x axis in
 * degrees, from north towards east.
 */
#include "compute/induction_arrow.hpp"

#include <gtest/gtest.h>

#include <string>

namespace kelva::compute {
namespace {

TEST(InductionArrow, TheTipperReversedInNorthAndEast) {
  struct Case {
    std::string what;
    double tx, ty, azimuth;
    double north, east;
  };
  // For both components at 30°: north is -(0.2 · 0.866025 - 0.1 · 0.5) = -0.123205, east is -(0.2
  // · 0.5 + 0.1 · 0.866025) = -0.186603.
  const Case cases[] = {
      {"Re Tx in geographic axes points south", 0.2, 0, 0, -0.2, 0},
      {"the same values with x to the east point west", 0.2, 0, 90, 0, -0.2},
      {"with x to the west, east", 0.2, 0, -90, 0, 0.2},
      {"with x to the south, north", 0.2, 0, 180, 0.2, 0},
      {"Re Ty points west", 0, 0.2, 0, 0, -0.2},
      {"a negative Re Ty, east", 0, -0.1, 0, 0, 0.1},
      {"Re Ty with x to the east points north", 0, 0.2, 90, 0.2, 0},
      // cos 30° = 0.866025, sin 30° = 0.5.
      {"x at 30°", 0.2, 0, 30, -0.173205, -0.1},
      {"both at 30°", 0.2, 0.1, 30, -0.123205, -0.186603},
      {"a turn and a quarter is a quarter", 0.2, 0, 450, 0, -0.2},
  };
  for (const Case& c : cases) {
    const NorthEast arrow = parkinson_arrow(c.tx, c.ty, c.azimuth);
    EXPECT_NEAR(arrow.north, c.north, 1e-6) << c.what;
    EXPECT_NEAR(arrow.east, c.east, 1e-6) << c.what;
    const NorthEast tipper = tipper_north_east(c.tx, c.ty, c.azimuth);
    EXPECT_EQ(tipper.north, -arrow.north) << c.what;
    EXPECT_EQ(tipper.east, -arrow.east) << c.what;
  }
}

TEST(InductionArrow, QuarterTurnsAreExact) {
  for (const double degrees : {0.0, 90.0, 180.0, 270.0, -90.0, 360.0, 720.0, -270.0}) {
    // Starting from 1 makes a call that leaves them unset fail, as the product would be 1.
    double s = 1, c = 1;
    sin_cos_degrees(degrees, s, c);
    EXPECT_EQ(s * c, 0) << degrees;  // one of them exactly zero
    EXPECT_EQ(s * s + c * c, 1) << degrees;
  }
  // The products above do not see a swapped sine and cosine or a wrong sign; this does.
  const NorthEast west = parkinson_arrow(0.2, 0, 90);
  EXPECT_EQ(west.north, 0);
  EXPECT_EQ(west.east, -0.2);
}

}  // namespace
}  // namespace kelva::compute
