#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "edi/write/ids.hpp"
#include "edi/write/position.hpp"

namespace kelva::edi {
namespace {

struct DmsCase {
  float value;
  int degree_columns;  // 3 for a latitude, 4 for a longitude
  const char* text;
};

class DmsSplitTest : public testing::TestWithParam<DmsCase> {};

TEST_P(DmsSplitTest, WritesDegreesMinutesSeconds) {
  const DmsCase& c = GetParam();
  EXPECT_EQ(c.text, dms_text(split_dms(c.value), c.degree_columns));
}

INSTANTIATE_TEST_SUITE_P(
    Positions, DmsSplitTest,
    testing::Values(DmsCase{45.5f, 3, " 45:30:00"}, DmsCase{-75.25f, 4, "-075:15:00"},
                    DmsCase{-5.25f, 3, "-05:15:00"}, DmsCase{5.0f, 4, " 005:00:00"},
                    DmsCase{120.0f, 4, " 120:00:00"},
                    // 45.1 * 60 and 45.1 * 3600 in single precision come out whole, so no
                    // second is lost (in double precision it would be 45:05:59).
                    DmsCase{45.1f, 3, " 45:06:00"},
                    // Between -1 and 0 degrees the sign stays although the degrees are 0.
                    DmsCase{-0.5f, 3, "-00:30:00"}, DmsCase{-0.25f, 4, "-000:15:00"},
                    // 45 degrees 30 minutes 59.9 seconds: the fraction of a second is dropped.
                    DmsCase{45.516639f, 3, " 45:30:59"}));

// Positions whose minutes and seconds, taken from products of their own, truncated
// inconsistently and gave the seconds -1 (35.1 gave 35:06:-1): one total of seconds splits them
// into 35:05:59 (35.1 is 35.0999985 in single precision).
INSTANTIATE_TEST_SUITE_P(
    SecondsFromOneTotal, DmsSplitTest,
    testing::Values(DmsCase{35.1f, 3, " 35:05:59"}, DmsCase{140.15f, 4, " 140:08:59"},
                    DmsCase{-35.1f, 3, "-35:05:59"}, DmsCase{-140.15f, 4, "-140:08:59"},
                    DmsCase{4.45f, 3, " 04:26:59"}, DmsCase{8.65f, 3, " 08:38:59"},
                    DmsCase{8.9f, 3, " 08:53:59"}, DmsCase{17.3f, 3, " 17:17:59"},
                    DmsCase{35.35f, 3, " 35:20:59"}, DmsCase{36.35f, 3, " 36:20:59"},
                    DmsCase{68.45f, 3, " 68:26:59"}, DmsCase{72.7f, 3, " 72:41:59"},
                    DmsCase{136.65f, 4, " 136:38:59"}, DmsCase{145.4f, 4, " 145:23:59"},
                    DmsCase{-8.65f, 4, "-008:38:59"}, DmsCase{-72.7f, 3, "-72:41:59"}));

// Near whole degrees, and near the bounds that the run admits (|latitude| <= 90,
// |longitude| <= 360).
INSTANTIATE_TEST_SUITE_P(
    NearWholeDegrees, DmsSplitTest,
    testing::Values(DmsCase{44.99999f, 3, " 44:59:59"}, DmsCase{45.00001f, 3, " 45:00:00"},
                    DmsCase{0.9999999f, 3, " 00:59:59"}, DmsCase{-0.9999999f, 3, "-00:59:59"},
                    DmsCase{1.0f, 3, " 01:00:00"}, DmsCase{-1.0f, 4, "-001:00:00"},
                    DmsCase{-0.0001f, 3, "-00:00:00"}, DmsCase{0.0f, 3, " 00:00:00"},
                    DmsCase{89.99999f, 3, " 89:59:59"}, DmsCase{90.0f, 3, " 90:00:00"},
                    DmsCase{-89.99999f, 3, "-89:59:59"}, DmsCase{-90.0f, 3, "-90:00:00"},
                    DmsCase{179.99999f, 4, " 179:59:59"}, DmsCase{180.0f, 4, " 180:00:00"},
                    DmsCase{-179.99999f, 4, "-179:59:59"}, DmsCase{-180.0f, 4, "-180:00:00"},
                    DmsCase{359.9999f, 4, " 359:59:59"}, DmsCase{360.0f, 4, " 360:00:00"},
                    DmsCase{-359.9999f, 4, "-359:59:59"}, DmsCase{-360.0f, 4, "-360:00:00"},
                    // 359.99999 is 360.0 in single precision.
                    DmsCase{359.99999f, 4, " 360:00:00"}));

// The split as it was: minutes and seconds each from a product of their own.
Dms split_of_separate_products(float v) {
  const float a = v < 0.0f ? -v : v;
  const float minutes_product = a * 60.0f;
  const float seconds_product = a * 3600.0f;
  Dms dms;
  dms.negative = v < 0.0f;
  dms.degrees = static_cast<int>(a);
  dms.minutes = static_cast<int>(minutes_product) - 60 * dms.degrees;
  dms.seconds = static_cast<int>(seconds_product) - 60 * dms.minutes - 3600 * dms.degrees;
  return dms;
}

TEST(DmsSplitSweepTest, EveryHundredthOfADegreeSplitsIntoValidMinutesAndSeconds) {
  int mended = 0;
  for (int hundredths = -36000; hundredths <= 36000; ++hundredths) {
    const float v = static_cast<float>(hundredths) / 100.0f;
    const Dms dms = split_dms(v);
    ASSERT_GE(dms.minutes, 0) << v;
    ASSERT_LE(dms.minutes, 59) << v;
    ASSERT_GE(dms.seconds, 0) << v;
    ASSERT_LE(dms.seconds, 59) << v;
    EXPECT_EQ(v < 0.0f, dms.negative) << v;
    // The rebuilt value lies up to one second below the value (give or take its rounding).
    const float a = v < 0.0f ? -v : v;
    const float below = a - std::fabs(rebuild_dms(dms));
    EXPECT_GT(below, -1.0e-4f) << v;
    EXPECT_LT(below, 1.0f / 3600.0f + 1.0e-4f) << v;
    // Wherever the old split was valid, the new one is the same.
    const Dms old = split_of_separate_products(v);
    if (old.minutes >= 0 && old.minutes <= 59 && old.seconds >= 0 && old.seconds <= 59) {
      EXPECT_EQ(old.degrees, dms.degrees) << v;
      EXPECT_EQ(old.minutes, dms.minutes) << v;
      EXPECT_EQ(old.seconds, dms.seconds) << v;
    } else {
      ++mended;
    }
  }
  // Among them 35.1 ... 145.4, ordinary two-decimal positions, on both sides of 0.
  EXPECT_EQ(2 * 142, mended);
}

TEST(DmsRebuildTest, KeepsTheSignOfSmallNegativeAngles) {
  EXPECT_EQ(-0.5f, rebuild_dms(split_dms(-0.5f)));
  EXPECT_EQ(45.5f, rebuild_dms(split_dms(45.5f)));
  EXPECT_EQ(-75.25f, rebuild_dms(split_dms(-75.25f)));
  // 30 minutes 59.9 seconds rebuild without the 0.9 second.
  EXPECT_EQ(30, split_dms(45.516639f).minutes);
  EXPECT_EQ(59, split_dms(45.516639f).seconds);
  EXPECT_FLOAT_EQ(45.0f + 30.0f / 60.0f + 59.0f / 3600.0f, rebuild_dms(split_dms(45.516639f)));
}

TEST(DmsRebuildTest, UsesTheSplitOfOneTotal) {
  // 35.1 splits into 35:05:59 and rebuilds as 35 + 5/60 + 59/3600 (shown as 35.09972).
  EXPECT_EQ(35.0f + 5.0f / 60.0f + 59.0f / 3600.0f, rebuild_dms(split_dms(35.1f)));
  EXPECT_EQ(-(140.0f + 8.0f / 60.0f + 59.0f / 3600.0f), rebuild_dms(split_dms(-140.15f)));
  EXPECT_EQ(90.0f, rebuild_dms(split_dms(90.0f)));
  EXPECT_EQ(-360.0f, rebuild_dms(split_dms(-360.0f)));
}

TEST(RoundMetresTest, RoundsHalfAwayFromZero) {
  EXPECT_EQ(578818.0f, round_metres(578818.25f));
  EXPECT_EQ(578819.0f, round_metres(578818.5f));
  EXPECT_EQ(-3.0f, round_metres(-2.5f));
  EXPECT_EQ(-2.0f, round_metres(-2.25f));
  EXPECT_EQ(0.0f, round_metres(0.0f));
}

TEST(MeasurementIdTest, SiteAndChannelInFixedDigits) {
  EXPECT_EQ("0011.001", measurement_id(1, Channel::ex));
  EXPECT_EQ("0015.001", measurement_id(1, Channel::hz));
  EXPECT_EQ("0121.012", measurement_id(12, Channel::ex));
  EXPECT_EQ("0123.012", measurement_id(12, Channel::hx));
  EXPECT_EQ("0125.012", measurement_id(12, Channel::hz));
  EXPECT_EQ("1001.100", measurement_id(100, Channel::ex));
  // The last site of a full list does not fit the four digits and is written in full.
  EXPECT_EQ("10001.1000", measurement_id(1000, Channel::ex));
  EXPECT_EQ("10005.1000", measurement_id(1000, Channel::hz));
}

}  // namespace
}  // namespace kelva::edi
