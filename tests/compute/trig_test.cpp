/*
 * Checks the single-precision trigonometry in degrees and the rotation rottf against known values.
 * Equality is asked at 0 and for the sine of 90; the other angles get a tolerance that leaves room
 * for float rounding.
 */
#include "compute/trig.hpp"

#include <gtest/gtest.h>

namespace kelva::compute {
namespace {

TEST(DegreeTrig, RightAngleKeepsTheRoundingOfSinglePrecisionPi) {
  EXPECT_EQ(sind(90.0f), 1.0f);
  // 90 * 3.1415927 / 180 lies just above pi/2, so the cosine is a small negative number.
  EXPECT_LT(cosd(90.0f), -4.0e-8f);
  // The excess of the rounded angle over pi/2 is about 4.37e-8, and the cosine is its negative.
  // The two bounds enclose that value, so a cosine of exactly zero fails as well.
  EXPECT_GT(cosd(90.0f), -5.0e-8f);
  EXPECT_EQ(sind(0.0f), 0.0f);
  EXPECT_EQ(cosd(0.0f), 1.0f);
}

TEST(DegreeTrig, KnownAngles) {
  struct Case {
    float deg, sine, cosine, tolerance;
  };
  const Case cases[] = {
      {30.0f, 0.5f, 0.8660254f, 2e-7f},
      {45.0f, 0.70710678f, 0.70710678f, 2e-7f},
      {-60.0f, -0.8660254f, 0.5f, 2e-7f},
      {180.0f, 0.0f, -1.0f, 2e-7f},
      {-135.0f, -0.70710678f, -0.70710678f, 2e-7f},
      // past a full turn the rounding of the radians shows in the 7th digit
      {390.0f, 0.5f, 0.8660254f, 1e-6f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(sind(c.deg), c.sine, c.tolerance) << c.deg;
    EXPECT_NEAR(cosd(c.deg), c.cosine, c.tolerance) << c.deg;
  }
}

TEST(DegreeTrig, ArcTangentsCoverTheirWholeRange) {
  struct Case {
    float y, x, deg;
  };
  // y comes first, and the signs of both arguments choose the quadrant: (1, -1) is 135 degrees,
  // where atand of the quotient -1 gives -45.
  const Case cases[] = {
      {0.0f, -1.0f, 180.0f}, {1.0f, -1.0f, 135.0f}, {-1.0f, -1.0f, -135.0f}, {1.0f, 0.0f, 90.0f},
      {-1.0f, 0.0f, -90.0f}, {0.0f, 1.0f, 0.0f},    {1.0f, 1.0f, 45.0f},     {-2.0f, 2.0f, -45.0f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(atan2d(c.y, c.x), c.deg) << c.y << ", " << c.x;
  }
  EXPECT_FLOAT_EQ(atand(1.0f), 45.0f);
  EXPECT_FLOAT_EQ(atand(-1.0f), -45.0f);
  EXPECT_FLOAT_EQ(atand(1.0e30f), 90.0f);
  EXPECT_FLOAT_EQ(atand(-1.0e30f), -90.0f);
  EXPECT_EQ(atand(0.0f), 0.0f);
}

// The driver rotates a pair as Tx' = rottf(Tx, Ty, theta), Ty' = rottf(Ty, -Tx, theta).
TEST(Rottf, RotatesAPairOfComponents) {
  struct Case {
    Complex tx, ty;
    float theta;
    Complex tx_rot, ty_rot;
  };
  // rottf(a, b, theta) is a cos theta + b sin theta. In the last row Tx' is i (0.7071 + 0.7071) =
  // 1.4142i, and Ty' is i (0.7071 - 0.7071) = 0.
  const Case cases[] = {
      {{1.0f, 0.0f}, {0.0f, 0.0f}, 30.0f, {0.8660254f, 0.0f}, {-0.5f, 0.0f}},
      {{0.2f, -0.1f}, {0.3f, 0.4f}, 0.0f, {0.2f, -0.1f}, {0.3f, 0.4f}},
      {{0.2f, -0.1f}, {0.3f, 0.4f}, 90.0f, {0.3f, 0.4f}, {-0.2f, 0.1f}},
      {{0.2f, -0.1f}, {0.3f, 0.4f}, -90.0f, {-0.3f, -0.4f}, {0.2f, -0.1f}},
      {{0.0f, 1.0f}, {0.0f, 1.0f}, 45.0f, {0.0f, 1.41421356f}, {0.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    const Complex tx = rottf(c.tx, c.ty, c.theta);
    // Takes the unrotated c.tx; passing the rotated tx would turn that component twice.
    const Complex ty = rottf(c.ty, -c.tx, c.theta);
    // The tolerance is absolute because some expected parts are zero, and at 90 degrees the cosine
    // leaves a small remainder.
    EXPECT_NEAR(tx.real(), c.tx_rot.real(), 1e-6f) << c.theta;
    EXPECT_NEAR(tx.imag(), c.tx_rot.imag(), 1e-6f) << c.theta;
    EXPECT_NEAR(ty.real(), c.ty_rot.real(), 1e-6f) << c.theta;
    EXPECT_NEAR(ty.imag(), c.ty_rot.imag(), 1e-6f) << c.theta;
  }
}

}  // namespace
}  // namespace kelva::compute
