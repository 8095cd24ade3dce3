/*
 * Checks the >=DEFINEMEAS block of an EDI file and the position traces that go with it. Each test
 * calls write(), which has measurements_of compute the values from site index and position,
 * tracing to the sink, and then has append_definemeas turn them into text. The text is compared in
 * full once and by fragments elsewhere. The traces gather in the fixture's sink, and
 * console_lines() splits them into lines.
 */
#include "edi/write/definemeas.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace kelva::edi {
namespace {

class DefinemeasTest : public testing::Test {
 protected:
  // The block of site `index`; the sink keeps the trace lines.
  std::string write(int index, float lat, float lon, float elev, int print_level) {
    // The level must be set before measurements_of runs, because the traces are written during
    // that call.
    sink_.print_level = messages::print_level_of(print_level);
    std::string text;
    append_definemeas(text, measurements_of(sink_, index, Position{lat, lon, elev}));
    return text;
  }

  std::vector<std::string> console_lines() const {
    std::vector<std::string> lines;
    std::istringstream s(sink_.text());
    for (std::string line; std::getline(s, line);) lines.push_back(line);
    return lines;
  }

  messages::TextSink sink_;
};

// An ID is the site number followed by the channel's digit, then the site again: for site 12 and
// EX, 12 * 10 + 1 = 121 gives 0121.012. Each electric line runs from -50 to 50, thus 100 m long.
TEST_F(DefinemeasTest, WritesTheReferenceAndTheFiveChannelsOfSite12) {
  EXPECT_EQ(
      " \n"
      ">=DEFINEMEAS\n"
      "MAXRUN=999\n"
      "MAXMEAS=1024\n"
      "UNITS=M\n"
      "REFTYPE=CART\n"
      "REFLAT= 45:30:00\n"
      "REFLONG=-075:15:00\n"
      "REFELEV=  250.0000    \n"
      " \n"
      ">EMEAS ID=0121.012 CHTYPE=EX X=    -50 Y=      0 Z=      0 X2=     50 Y2=      0\n"
      ">EMEAS ID=0122.012 CHTYPE=EY X=      0 Y=    -50 Z=      0 X2=      0 Y2=     50\n"
      ">HMEAS ID=0123.012 CHTYPE=HX X=      0 Y=      0 Z=      0 AZM=0\n"
      ">HMEAS ID=0124.012 CHTYPE=HY X=      0 Y=      0 Z=      0 AZM=90\n"
      ">HMEAS ID=0125.012 CHTYPE=HZ X=      0 Y=      0 Z=      0 AZM=0\n"
      "  \n",
      write(12, 45.5f, -75.25f, 250.0f, 0));
  EXPECT_EQ("", sink_.text());
}

// The sign has to survive when the degrees are 0, hence -00:30:00. The elevation -999 is written
// like any other number.
TEST_F(DefinemeasTest, MissingElevationAndSmallNegativeAngles) {
  const std::string text = write(1000, -0.5f, -0.25f, -999.0f, 0);
  EXPECT_NE(std::string::npos, text.find("\nREFLAT=-00:30:00\nREFLONG=-000:15:00\n"));
  EXPECT_NE(std::string::npos, text.find("\nREFELEV= -999.0000    \n"));
  EXPECT_NE(std::string::npos, text.find(">HMEAS ID=10005.1000 CHTYPE=HZ X="));
}

// 35.1f lies just under 35.1, so its total is 126359 whole seconds: 35 * 3600 + 5 * 60 + 59. The
// trace shows the value rebuilt from that, 35 + 5/60 + 59/3600 = 35.09972, not the 35.1 passed in.
TEST_F(DefinemeasTest, SecondsOfOneTotalInTheReferenceAndTheRebuiltValues) {
  const std::string text = write(1, 35.1f, 140.15f, 0.0f, 3);
  EXPECT_NE(std::string::npos, text.find("\nREFLAT= 35:05:59\nREFLONG= 140:08:59\n"));
  const std::vector<std::string> lines = console_lines();
  ASSERT_EQ(4u, lines.size());
  EXPECT_EQ(" Latitude and longitude =   35.09972       140.1497    ", lines[1]);
  EXPECT_NE(std::string::npos, text.find(">HMEAS ID=0013.001 CHTYPE=HX X=      0 Y=      0 Z="));
}

TEST_F(DefinemeasTest, PositionsAtTheBoundsOfTheEarth) {
  // The run admits |latitude| <= 90 and |longitude| <= 360; their seconds fit, and the site is
  // its own reference.
  std::string text = write(1, 90.0f, 360.0f, 0.0f, 0);
  EXPECT_NE(std::string::npos, text.find("\nREFLAT= 90:00:00\nREFLONG= 360:00:00\n"));
  EXPECT_NE(std::string::npos, text.find("CHTYPE=HX X=      0 Y=      0 Z=      0 AZM=0"));
  // 89.99999 is only 0.036 seconds short of 90 degrees, but fractions of a second are dropped, so
  // it gives 59:59 and does not round up to the bound.
  text = write(1, -89.99999f, -359.9999f, 0.0f, 0);
  EXPECT_NE(std::string::npos, text.find("\nREFLAT=-89:59:59\nREFLONG=-359:59:59\n"));
  EXPECT_NE(std::string::npos, text.find("CHTYPE=HX X=      0 Y=      0 Z=      0 AZM=0"));
}

TEST_F(DefinemeasTest, PositionTracesAtPrintLevels1And3) {
  write(1, 45.0f, 10.0f, 0.0f, 1);
  EXPECT_EQ((std::vector<std::string>{" Lat/long of REFLOC=   45.00000       10.00000    ",
                                      " Lat/long=   45.00000       10.00000    "}),
            console_lines());

  messages::TextSink fresh;
  // The sink keeps its text between calls, so without a new one the two lines of level 1 would
  // precede the four expected below. write() sets the level again.
  sink_ = fresh;
  write(1, 45.0f, 10.0f, 0.0f, 3);
  const std::vector<std::string> lines = console_lines();
  ASSERT_EQ(4u, lines.size());
  EXPECT_EQ(" Lat/long of REFLOC=   45.00000       10.00000    ", lines[0]);
  EXPECT_EQ(" Latitude and longitude =   45.00000       10.00000    ", lines[1]);
  // Rounded UTM metres of 45 N, 10 E in the zone of meridian 9: about 578818 and 4983220.
  const std::string prefix = " east0, north0 =";
  ASSERT_EQ(prefix, lines[2].substr(0, prefix.size()));
  std::istringstream values(lines[2].substr(prefix.size()));
  float east0 = 0.0f, north0 = 0.0f;
  values >> east0 >> north0;
  EXPECT_NEAR(578818.0f, east0, 1.0f);
  EXPECT_NEAR(4983220.0f, north0, 1.0f);
  // The cast to long drops any fraction, so equality shows the traced value is in whole metres.
  EXPECT_EQ(east0, static_cast<float>(static_cast<long>(east0)));
  EXPECT_EQ(" Lat/long=   45.00000       10.00000    ", lines[3]);
}

}  // namespace
}  // namespace kelva::edi
