#include <gtest/gtest.h>

#include <string>

#include "edi/ids.hpp"
#include "edi/position.hpp"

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

TEST(DmsRebuildTest, KeepsTheSignOfSmallNegativeAngles) {
  EXPECT_EQ(-0.5f, rebuild_dms(split_dms(-0.5f)));
  EXPECT_EQ(45.5f, rebuild_dms(split_dms(45.5f)));
  EXPECT_EQ(-75.25f, rebuild_dms(split_dms(-75.25f)));
  // 30 minutes 59.9 seconds rebuild without the 0.9 second.
  EXPECT_EQ(30, split_dms(45.516639f).minutes);
  EXPECT_EQ(59, split_dms(45.516639f).seconds);
  EXPECT_FLOAT_EQ(45.0f + 30.0f / 60.0f + 59.0f / 3600.0f, rebuild_dms(split_dms(45.516639f)));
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
