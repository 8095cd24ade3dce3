#include "compute/rho_phase.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace kelva::compute {
namespace {

TEST(RhoPhase, ApparentResistivityAndItsErrorByHand) {
  // Z = 4 + 3i (mV/km)/nT, |Z| = 5: at T = 1 s, ρa = 0.2 · 1 · 25 = 5 Ω·m; with δZ = 0.2
  // (VAR = 0.04), δρa = 0.4 · 1 · 5 · 0.2 = 0.4.
  EXPECT_DOUBLE_EQ(impedance_modulus(4, 3), 5.0);
  EXPECT_DOUBLE_EQ(apparent_resistivity(1.0, 5.0), 5.0);
  EXPECT_DOUBLE_EQ(apparent_resistivity_error(1.0, 5.0, 0.2), 0.4);
  // Z = 12 + 9i at 10 Hz: 0.2 · 0.1 · 225 = 4.5; Z = 100 at 100 Hz: 0.2 · 0.01 · 10^4 = 20.
  EXPECT_DOUBLE_EQ(apparent_resistivity(0.1, impedance_modulus(12, 9)), 4.5);
  EXPECT_DOUBLE_EQ(apparent_resistivity(0.01, impedance_modulus(100, 0)), 20.0);
  // A uniform half-space of 100 Ω·m at 1 s: |Z| = sqrt(100 / 0.2) = 22.36.
  EXPECT_NEAR(apparent_resistivity(1.0, impedance_modulus(15.811388, 15.811388)), 100.0, 1e-4);
}

// The field-unit factor 0.2 is 10^6 mu0 / (2 pi) with the true mu0 = 4 pi 10^-7 H/m.
TEST(RhoPhase, TheTrueConstants) {
  const double true_mu0 = 4 * M_PI * 1e-7;  // H/m
  EXPECT_NEAR(kFieldUnitsResistivity, 1e6 * true_mu0 / (2 * M_PI), 1e-15);
  EXPECT_NEAR(kTrueDegreesPerRadian, 180 / M_PI, 1e-14);
}

TEST(RhoPhase, ModulusWithoutOverflowOrUnderflow) {
  EXPECT_DOUBLE_EQ(impedance_modulus(3e200, 4e200), 5e200);
  EXPECT_DOUBLE_EQ(impedance_modulus(3e-200, -4e-200), 5e-200);
  EXPECT_DOUBLE_EQ(impedance_modulus(-1e-160, 0), 1e-160);
  EXPECT_EQ(impedance_modulus(0, 0), 0.0);
}

TEST(RhoPhase, PhaseAndItsErrorByHand) {
  // atan2(3, 4) = 36.8699°; δφ = (180/π) · 0.2 / 5 = 2.2918°.
  EXPECT_NEAR(phase_deg(4, 3), 36.869898, 1e-6);
  EXPECT_NEAR(*phase_error_deg(5.0, 0.2), 2.291831, 1e-6);
  EXPECT_DOUBLE_EQ(phase_deg(1, 1), 45.0);
  EXPECT_DOUBLE_EQ(phase_deg(0, 1), 90.0);
  EXPECT_DOUBLE_EQ(phase_deg(-1, 0), 180.0);
  EXPECT_DOUBLE_EQ(phase_deg(-1, -0.0), 180.0);  // not -180: the range is (-180, 180]
  EXPECT_DOUBLE_EQ(phase_deg(1, -1), -45.0);
}

TEST(RhoPhase, ThePhaseErrorOnlyWhereTheErrorIsBelowTheImpedance) {
  EXPECT_FALSE(phase_error_deg(5.0, 5.0));
  EXPECT_FALSE(phase_error_deg(5.0, 6.0));
  EXPECT_FALSE(phase_error_deg(0.0, 0.0));
  EXPECT_TRUE(phase_error_deg(5.0, 4.999));
}

}  // namespace
}  // namespace kelva::compute
