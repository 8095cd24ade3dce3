// One site's conversion, in memory, from the lines of a data file to the lines of its MT
// section. The values are worked by hand: an impedance in ohms divided by the field-unit factor
// 0.0012566370 is in (mV/km)/nT, so 0.050265480 ohm gives 40; a resistivity rho at period T
// gives |Z| = sqrt(rho * 2pi/T * mu0) / factor, which with the program's constants (2pi =
// 6.283184, mu0 = 1.2566368e-6) is sqrt(5 rho / T) less about 2 parts in 10 million: rho 20 at
// 0.01 s gives 99.99998 (not 100), rho 80 at 0.1 s gives 63.24554.
#include "section/section.hpp"

#include <gtest/gtest.h>

#include <string>

#include "messages/sink.hpp"
#include "scripted_questions.hpp"

namespace kelva::section {
namespace {

using testing::ScriptedQuestions;

const std::string kHeader =
    "# a station of hand-worked values\n"
    ">LATITUDE  =     45.5000\n"
    ">LONGITUDE =    -75.2500\n"
    "S1\n";

const std::string kBlocks =
    // as impedances: 40+30i and 4+3i, errors of 1 and 0.5 field units (the nearest floats of
    // the decimals give 2.9999998 for the 3, still 3.000000 in seven digits)
    "ZXY\n2\n"
    "0.01  0.050265480  0.037699110  0.0012566370  1.0\n"
    "0.1   0.005026548  0.003769911  0.00062831850 1.0\n"
    // its negative, the second period without an error: missing
    "ZYX\n2\n"
    "0.01 -0.050265480 -0.037699110  0.0012566370  1.0\n"
    "0.1  -0.005026548 -0.003769911  0.0           1.0\n"
    // as resistivities and phases at 0 degrees, bounds equal to the values: variance 0; the
    // negative resistivity is taken as positive
    "RXX\n2\n"
    "0.01  20.0 0.0  20.0 20.0 0.0 0.0 1 1\n"
    "0.1  -80.0 0.0  80.0 80.0 0.0 0.0 1 1\n"
    // transfer functions: one of exactly 0 + 0i, which is written as 1.0E-10
    "TZX\n2\n"
    "0.01 0.1 0.05 0.01 1\n"
    "0.1  0.0 0.0  0.02 1\n";

const std::string kSection =
    " \n"
    ">=MTSECT\n"
    "NFREQ=    2\n"
    "SECTID=\"S1    \"\n"
    "EX=0011.001 EY=0012.001 HX=0013.001 HY=0014.001 HZ=0015.001\n"
    " \n"
    ">FREQ ORDER=INC  //    2\n"
    "   10.00000       100.0000    \n"
    " \n"
    ">ZROT   //    2\n"
    "   10.00000       10.00000    \n"
    ">ZXXR  //    2\n"
    "   63.24554       99.99998    \n"
    ">ZXXI  //    2\n"
    "   0.000000       0.000000    \n"
    ">ZXX.VAR  //    2\n"
    "   0.000000       0.000000    \n"
    ">ZXYR  //    2\n"
    "   4.000000       40.00000    \n"
    ">ZXYI  //    2\n"
    "   3.000000       30.00000    \n"
    ">ZXY.VAR  //    2\n"
    "  0.2500000       1.000000    \n"
    ">ZYXR  //    2\n"
    "  0.1000000E+33  -40.00000    \n"
    ">ZYXI  //    2\n"
    "  0.1000000E+33  -30.00000    \n"
    ">ZYX.VAR  //    2\n"
    "  0.1000000E+33   1.000000    \n"
    ">TXR.EXP  //    2\n"
    "  0.1000000E-09  0.1000000    \n"
    ">TXI.EXP  //    2\n"
    "  0.1000000E-09  0.5000000E-01\n"
    // the square of the error 1.0E-9 in single precision
    ">TXVAR.EXP  //    2\n"
    "  0.9999999E-18  0.1000000E-03\n"
    ">END\n";

Conversion full_tensor_with_tippers() {
  Conversion c;
  c.types = {"RXX", "RXY", "RYX", "RYY", "TZX", "TZY"};
  return c;
}

struct Site {
  messages::TextSink sink;
  textio::InputFile data;
  ScriptedQuestions questions;
  std::string text;
  SiteResult result;

  void convert(const std::string& data_file, const Conversion& c = full_tensor_with_tippers()) {
    data.open_text("s1.dat", data_file);
    result = convert_site(sink, c, {1, "s1    "}, data, questions, text);
  }
};

TEST(ConvertSite, FromDataFileLinesToTheValueLinesOfTheMtSection) {
  Site site;
  site.convert(">AZIMUTH   =        10.0\n" + kHeader + kBlocks);
  EXPECT_EQ(SiteEnd::complete, site.result.end);
  EXPECT_TRUE(site.result.has_data);
  EXPECT_EQ("S1    ", site.result.station);  // upper-cased by the readers
  EXPECT_EQ(kSection, site.text);
  EXPECT_TRUE(site.questions.asked.empty());
  // At print level 0 only what every level shows: the types not found as they are looked for.
  const std::string not_in_file = " TFREAD: EOF looking for type T   in site S1      -- rewind made\n"
                                  " TFREAD: EOF again, type not found in file\n";
  const auto missing = [&](const char* type) {
    std::string lines = not_in_file;
    lines.replace(lines.find("T   "), 3, type);
    return lines;
  };
  EXPECT_EQ(missing("ZXX") + " Unable to find ZXX as impedances - reading in as rhos & phases\n" +
                missing("ZYY") + " Unable to find ZYY as impedances - reading in as rhos & phases\n"
                "  WARNING: R/ZYY not found\n"
                "           setting type to missing\n" +
                missing("TZY"),
            site.sink.text());
}

// The readers compare stations through their table of capitals, which turns every byte above
// 128 into NUL; the station the file holds and the question shows keeps its é.
TEST(ConvertSite, AStationWithALetterBeyondAsciiIsWrittenAsItIsNamed) {
  messages::TextSink sink;
  textio::InputFile data;
  ScriptedQuestions questions;
  questions.azimuths = {10.0f};
  std::string text;
  std::string file = kHeader + kBlocks;
  file.replace(file.find("\nS1\n"), 4, "\nsit\xC3\xA9\n");
  data.open_text("sit\xC3\xA9.dat", file);
  const SiteResult result =
      convert_site(sink, full_tensor_with_tippers(), {1, "sit\xC3\xA9 "}, data, questions, text);
  EXPECT_TRUE(result.has_data);
  EXPECT_NE(std::string::npos, text.find("SECTID=\"SIT\xC3\xA9 \"\n")) << text;
  EXPECT_EQ(std::string::npos, text.find('\0'));
  EXPECT_EQ((std::vector<std::string>{"azimuth SIT\xC3\xA9 "}), questions.asked);
}

TEST(ConvertSite, AStationWithoutAzimuthAsksForItWhereTheRotationBlockNeedsIt) {
  Site site;
  site.questions.azimuths = {10.0f};
  site.convert(kHeader + kBlocks);
  EXPECT_EQ((std::vector<std::string>{"azimuth S1    "}), site.questions.asked);
  EXPECT_EQ(kSection, site.text);
}

TEST(ConvertSite, ASiteWithoutAnyTypeHasNoSection) {
  Site site;
  site.convert(kHeader + "RYY\n0\n");
  EXPECT_EQ(SiteEnd::complete, site.result.end);
  EXPECT_FALSE(site.result.has_data);
  EXPECT_EQ(">END\n", site.text);
}

TEST(ConvertSite, StopsAreResultsAndTheTextIsIncomplete) {
  Conversion from_tf_files = full_tensor_with_tippers();
  from_tf_files.tfinmt = false;
  const std::string data = ">AZIMUTH   =        10.0\n" + kHeader + kBlocks;
  const std::string tf =
      ">AZIMUTH   =        10.0\nS1\nTZX\n2\n0.01 0.1 0.05 0.01 1\n0.1 0.2 0.1 0.01 1\n"
      "TZY\n2\n0.01 0.3 0.05 0.01 1\n0.1 0.4 0.1 0.01 1\n";

  Site stopped;  // STOP, or no file, at the TF data file question
  stopped.convert(data, from_tf_files);
  EXPECT_EQ(SiteEnd::stopped, stopped.result.end);
  EXPECT_EQ(std::string::npos, stopped.text.find(">END"));

  Site other_station;  // a TF data file named after another station: the station compared
  other_station.questions.tf_files = {{"tf/S2t.dat", tf}};
  other_station.convert(data, from_tf_files);
  EXPECT_EQ(SiteEnd::stopped, other_station.result.end);
  EXPECT_NE(std::string::npos,
            other_station.sink.text().find(" Error in files: mt stat=S1        tf stat=S2T   \n"));
  EXPECT_EQ("Error in files: mt stat=S1 tf stat=S2T (tf/S2t.dat)",
            other_station.result.stop_cause);

  Site without_station;  // a TF data file of the station's name that does not hold it
  without_station.questions.tf_files = {{"S1.tf", ">AZIMUTH   =        10.0\nS9\n"}};
  without_station.convert(data, from_tf_files);
  EXPECT_EQ(SiteEnd::stopped, without_station.result.end);
  EXPECT_EQ("station S1 is not in TF data file S1.tf", without_station.result.stop_cause);

  Site matched;  // a file under the station's name, in its azimuth: complete
  matched.questions.tf_files = {{"S1.tf", tf}};
  matched.convert(data, from_tf_files);
  EXPECT_EQ(SiteEnd::complete, matched.result.end) << matched.sink.text();
  EXPECT_NE(std::string::npos, matched.text.find(">TXR.EXP  //    2\n  0.2000000      0.1000000    \n"));
}

}  // namespace
}  // namespace kelva::section
