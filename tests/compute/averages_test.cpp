#include "compute/averages.hpp"

#include <gtest/gtest.h>

namespace kelva::compute {
namespace {

struct PairCase {
  float rho_xy, pha_xy, rho_yx, pha_yx;
  float rho, pha;
};

TEST(Berdav, AveragesTheOffDiagonalImpedances) {
  const PairCase cases[] = {
      {100.0f, 45.0f, 100.0f, -135.0f, 100.0f, 45.0f},     // one-dimensional earth
      {100.0f, 45.0f, 400.0f, -135.0f, 225.0f, 45.0f},     // (1 + 2) / 2 of the modulus
      {100.0f, 30.0f, 100.0f, -120.0f, 93.30127f, 45.0f},  // 100 cos^2(15 degrees)
      {100.0f, 45.0f, 100.0f, 45.0f, 0.0f, 0.0f},          // the elements cancel
  };
  for (const PairCase& c : cases) {
    const RhoPhase r = berdav(1.0f, c.rho_xy, c.pha_xy, c.rho_yx, c.pha_yx);
    EXPECT_NEAR(r.rho, c.rho, 1e-3f) << c.rho_yx << " " << c.pha_yx;
    if (c.rho != 0.0f) {
      EXPECT_NEAR(r.pha, c.pha, 1e-4f) << c.rho_yx << " " << c.pha_yx;
    }
  }
}

TEST(Berdav, ResultDoesNotDependOnThePeriod) {
  for (float t : {1.0e-3f, 0.37f, 1.0f, 5000.0f}) {
    const RhoPhase r = berdav(t, 100.0f, 45.0f, 100.0f, -135.0f);
    EXPECT_NEAR(r.rho, 100.0f, 1e-3f) << t;
    EXPECT_NEAR(r.pha, 45.0f, 1e-4f) << t;
  }
}

TEST(Berdav, NegativeResistivityMarksTheAverage) {
  const PairCase cases[] = {
      {-100.0f, 45.0f, 100.0f, -135.0f, -100.0f, 45.0f},
      {100.0f, 45.0f, -100.0f, -135.0f, -100.0f, 45.0f},
      {-100.0f, 45.0f, -100.0f, -135.0f, -100.0f, 45.0f},
      {-100.0f, 45.0f, 400.0f, -135.0f, -225.0f, 45.0f},
  };
  for (const PairCase& c : cases) {
    // Written back over the first pair, as the reader stores it.
    float rho = c.rho_xy;
    float pha = c.pha_xy;
    const RhoPhase r = berdav(1.0f, rho, pha, c.rho_yx, c.pha_yx);
    rho = r.rho;
    pha = r.pha;
    EXPECT_NEAR(rho, c.rho, 1e-3f) << c.rho_xy << " " << c.rho_yx;
    EXPECT_NEAR(pha, c.pha, 1e-4f) << c.rho_xy << " " << c.rho_yx;
  }
}

struct TensorCase {
  float rho_xx, pha_xx, rho_xy, pha_xy, rho_yx, pha_yx, rho_yy, pha_yy;
  float rho, pha;
};

TEST(Detav, SquareRootOfTheDeterminant) {
  const TensorCase cases[] = {
      // one-dimensional earth
      {0.0f, 0.0f, 100.0f, 45.0f, 100.0f, -135.0f, 0.0f, 0.0f, 100.0f, 45.0f},
      // the geometric mean of different off-diagonal resistivities
      {0.0f, 0.0f, 100.0f, 45.0f, 400.0f, -135.0f, 0.0f, 0.0f, 200.0f, 45.0f},
      // and the mean of their phases
      {0.0f, 0.0f, 100.0f, 30.0f, 400.0f, -120.0f, 0.0f, 0.0f, 200.0f, 45.0f},
      // D = Zxx Zyy - Zxy Zyx = s^2 - (i s)(i s) = 2 s^2
      {100.0f, 0.0f, 100.0f, 90.0f, 100.0f, 90.0f, 100.0f, 0.0f, 200.0f, 0.0f},
      // D = -i s^2: the principal root has phase -45, not 135
      {0.0f, 0.0f, 100.0f, 45.0f, 100.0f, 45.0f, 0.0f, 0.0f, 100.0f, -45.0f},
      // a phase that the period does not touch; phase of Zxx is ignored when rho is 0
      {0.0f, -999.0f, 100.0f, 45.0f, 100.0f, -135.0f, 0.0f, -999.0f, 100.0f, 45.0f},
  };
  for (const TensorCase& c : cases) {
    for (float t : {0.01f, 1.0f, 300.0f}) {
      const RhoPhase r =
          detav(t, c.rho_xx, c.pha_xx, c.rho_xy, c.pha_xy, c.rho_yx, c.pha_yx, c.rho_yy, c.pha_yy);
      EXPECT_NEAR(r.rho, c.rho, c.rho * 1e-5f)
          << t << ": " << c.rho_xx << " " << c.pha_xy << " " << c.rho_yx << " " << c.pha_yx;
      EXPECT_NEAR(r.pha, c.pha, 1e-4f)
          << t << ": " << c.rho_xx << " " << c.pha_xy << " " << c.rho_yx << " " << c.pha_yx;
    }
  }
}

TEST(Detav, NegativeResistivityOfAnyElementMarksTheAverage) {
  // A tiny negative diagonal element leaves the determinant as it is (its partner is 0).
  const TensorCase cases[] = {
      {-1.0e-12f, 0.0f, 100.0f, 45.0f, 100.0f, -135.0f, 0.0f, 0.0f, -100.0f, 45.0f},
      {0.0f, 0.0f, -100.0f, 45.0f, 100.0f, -135.0f, 0.0f, 0.0f, -100.0f, 45.0f},
      {0.0f, 0.0f, 100.0f, 45.0f, -100.0f, -135.0f, 0.0f, 0.0f, -100.0f, 45.0f},
      {0.0f, 0.0f, 100.0f, 45.0f, 100.0f, -135.0f, -1.0e-12f, 0.0f, -100.0f, 45.0f},
      {0.0f, 0.0f, -100.0f, 45.0f, -400.0f, -135.0f, 0.0f, 0.0f, -200.0f, 45.0f},
  };
  for (const TensorCase& c : cases) {
    const RhoPhase r =
        detav(1.0f, c.rho_xx, c.pha_xx, c.rho_xy, c.pha_xy, c.rho_yx, c.pha_yx, c.rho_yy, c.pha_yy);
    EXPECT_NEAR(r.rho, c.rho, 1e-3f)
        << c.rho_xx << " " << c.rho_xy << " " << c.rho_yx << " " << c.rho_yy;
    EXPECT_NEAR(r.pha, c.pha, 1e-4f);
  }
}

}  // namespace
}  // namespace kelva::compute
