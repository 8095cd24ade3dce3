// One site's conversion, in memory, from the lines of a data file to the value of its MT
// section. The values are worked by hand: an impedance in ohms divided by the field-unit factor
// 0.0012566370 is in (mV/km)/nT, so 0.050265480 ohm gives 40; a resistivity rho at period T
// gives |Z| = sqrt(rho * 2pi/T * mu0) / factor, which with the program's constants (2pi =
// 6.283184, mu0 = 1.2566368e-6) is sqrt(5 rho / T) less about 2 parts in 10 million: rho 20 at
// 0.01 s gives 99.99998 (not 100), rho 80 at 0.1 s gives 63.24554.
#include "section/section.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripted_questions.hpp"
#include "station/readers/data_file.hpp"

namespace kelva::section {
namespace {

using ediblocks::MtSection;
using ediblocks::Number;
using ediblocks::Response;
using testing::ScriptedQuestions;

const std::string kHeader =
    "# a station of hand-worked values\n"
    ">LATITUDE  =     45.5000\n"
    ">LONGITUDE =    -75.2500\n"
    "S1\n";

const std::string kBlocks =
    // as impedances: 40+30i and 4+3i, errors of 1 and 0.5 field units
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
    // transfer functions: one of exactly 0 + 0i, which is taken as 1.0E-10 with error 1.0E-9
    "TZX\n2\n"
    "0.01 0.1 0.05 0.01 1\n"
    "0.1  0.0 0.0  0.02 1\n";

Conversion full_tensor_with_tippers() {
  Conversion c;
  c.types = {"RXX", "RXY", "RYX", "RYY", "TZX", "TZY"};
  return c;
}

struct Site {
  ScriptedQuestions questions;
  readers::DataFile data;
  ConvertedSite result;

  void convert(const std::string& data_file, const Conversion& c = full_tensor_with_tippers(),
               const std::string& name = "s1.dat", const std::string& station = "s1    ") {
    textio::InputFile file;
    file.open_text(name, data_file);
    data = readers::read_data_file(file, station, read_plans(c).data_file,
                                   messages::PrintLevel::normal);
    result = convert_site(c, {1, station, messages::PrintLevel::normal}, data, questions);
  }
};

// The values of one part of a response, missing ones as -1 (no value here is negative but
// those written so).
std::vector<float> values(const std::vector<Number>& part) {
  std::vector<float> v;
  for (const Number& n : part) v.push_back(n.value_or(-1.0f));
  return v;
}

void expect_values(const std::vector<float>& want, const std::vector<Number>& part,
                   const char* what) {
  const std::vector<float> got = values(part);
  ASSERT_EQ(want.size(), got.size()) << what;
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_FLOAT_EQ(want[i], got[i]) << what << i;
}

TEST(ConvertSite, FromDataFileLinesToTheValueOfTheMtSection) {
  Site site;
  site.convert(">AZIMUTH   =        10.0\n" + kHeader + kBlocks);
  EXPECT_EQ(SiteEnd::complete, site.result.end);
  ASSERT_TRUE(site.result.section);
  EXPECT_TRUE(site.result.has_impedances);
  EXPECT_EQ("S1    ", site.result.station);  // upper-cased by the readers
  EXPECT_TRUE(site.questions.asked.empty());

  const MtSection& s = *site.result.section;
  EXPECT_EQ((std::vector<float>{0.01f, 0.1f}), s.periods);
  EXPECT_EQ("S1    ", s.station);
  EXPECT_EQ(1, s.index);
  EXPECT_EQ(10.0f, s.azimuth);
  using Kind = Response::Kind;
  ASSERT_EQ(4u, s.responses.size());
  // xx from its resistivities and phases, xy and yx from their impedances, no yy, the tipper's x.
  const struct {
    Kind kind;
    int element;
    std::vector<float> re, im, var;
  } want[] = {
      {Kind::impedance, 0, {99.99998f, 63.24554f}, {0.0f, 0.0f}, {0.0f, 0.0f}},
      {Kind::impedance, 1, {40.0f, 4.0f}, {30.0f, 3.0f}, {1.0f, 0.25f}},
      {Kind::impedance, 2, {-40.0f, -1.0f}, {-30.0f, -1.0f}, {1.0f, -1.0f}},
      {Kind::tipper, 0, {0.1f, 1.0E-10f}, {0.05f, 1.0E-10f}, {1.0E-4f, 1.0E-18f}},
  };
  for (std::size_t i = 0; i < 4; ++i) {
    const Response& r = s.responses[i];
    EXPECT_EQ(want[i].kind, r.kind) << i;
    EXPECT_EQ(want[i].element, r.element) << i;
    expect_values(want[i].re, r.re, "re");
    expect_values(want[i].im, r.im, "im");
    expect_values(want[i].var, r.var, "var");
  }
  // The missing period of yx is missing in all three parts, not a number that stands for it.
  EXPECT_FALSE(s.responses[2].re[1] || s.responses[2].im[1] || s.responses[2].var[1]);

  // At print level 0 only what every level shows: the types not found as they are looked for.
  const std::string not_in_file =
      " TFREAD: EOF looking for type T   in site S1      -- rewind made\n"
      " TFREAD: EOF again, type not found in file\n";
  const auto missing = [&](const char* type) {
    std::string lines = not_in_file;
    lines.replace(lines.find("T   "), 3, type);
    return lines;
  };
  EXPECT_EQ(missing("ZXX") + " Unable to find ZXX as impedances - reading in as rhos & phases\n" +
                missing("ZYY") +
                " Unable to find ZYY as impedances - reading in as rhos & phases\n"
                "  WARNING: R/ZYY not found\n"
                "           setting type to missing\n" +
                missing("TZY"),
            site.result.lines);
}

// The readers compare stations through their table of capitals, which turns every byte above
// 128 into NUL; the station the section holds and the question shows keeps its é.
TEST(ConvertSite, AStationWithALetterBeyondAsciiIsWrittenAsItIsNamed) {
  Site site;
  site.questions.azimuths = {10.0f};
  std::string file = kHeader + kBlocks;
  file.replace(file.find("\nS1\n"), 4, "\nsit\xC3\xA9\n");
  site.convert(file, full_tensor_with_tippers(), "sit\xC3\xA9.dat", "sit\xC3\xA9 ");
  ASSERT_TRUE(site.result.section);
  EXPECT_EQ("SIT\xC3\xA9 ", site.result.section->station);
  EXPECT_EQ((std::vector<std::string>{"azimuth SIT\xC3\xA9 "}), site.questions.asked);
}

TEST(ConvertSite, AStationWithoutAzimuthAsksForItAfterTheLinesBeforeIt) {
  Site site;
  site.questions.azimuths = {10.0f};
  site.convert(kHeader + kBlocks);
  EXPECT_EQ((std::vector<std::string>{"azimuth S1    "}), site.questions.asked);
  ASSERT_TRUE(site.result.section);
  EXPECT_EQ(10.0f, site.result.section->azimuth);
  // The question comes where the section head needs it: after the first type found.
  EXPECT_EQ(site.result.lines.substr(0, site.questions.shown_before[0].size()),
            site.questions.shown_before[0]);
  EXPECT_NE(std::string::npos, site.questions.shown_before[0].find("reading in as rhos"));
  EXPECT_EQ(std::string::npos, site.questions.shown_before[0].find("ZYY"));
}

TEST(ConvertSite, ASiteWithoutAnyTypeHasNoSection) {
  Site site;
  site.convert(kHeader + "RYY\n0\n");
  EXPECT_EQ(SiteEnd::complete, site.result.end);
  EXPECT_FALSE(site.result.section);
  EXPECT_TRUE(site.data.holds_station);  // its station line is there, without blocks of the types
}

TEST(ConvertSite, StopsAndFailuresAreResults) {
  Conversion from_tf_files = full_tensor_with_tippers();
  from_tf_files.tfinmt = false;
  const std::string data = ">AZIMUTH   =        10.0\n" + kHeader + kBlocks;
  const std::string tf =
      ">AZIMUTH   =        10.0\nS1\nTZX\n2\n0.01 0.1 0.05 0.01 1\n0.1 0.2 0.1 0.01 1\n"
      "TZY\n2\n0.01 0.3 0.05 0.01 1\n0.1 0.4 0.1 0.01 1\n";

  Site stopped;  // STOP, or no file, at the TF data file question
  stopped.convert(data, from_tf_files);
  EXPECT_EQ(SiteEnd::stopped, stopped.result.end);

  Site other_station;  // a TF data file named after another station: the station compared
  other_station.questions.tf_files = {{"tf/S2t.dat", tf}};
  other_station.convert(data, from_tf_files);
  EXPECT_EQ(SiteEnd::stopped, other_station.result.end);
  EXPECT_NE(std::string::npos,
            other_station.result.lines.find(" Error in files: mt stat=S1        tf stat=S2T   \n"));
  EXPECT_EQ("Error in files: mt stat=S1 tf stat=S2T (tf/S2t.dat)", other_station.result.stop_cause);

  Site without_station;  // a TF data file of the station's name that does not hold it
  without_station.questions.tf_files = {{"S1.tf", ">AZIMUTH   =        10.0\nS9\n"}};
  without_station.convert(data, from_tf_files);
  EXPECT_EQ(SiteEnd::stopped, without_station.result.end);
  EXPECT_EQ("station S1 is not in TF data file S1.tf", without_station.result.stop_cause);

  Site matched;  // a file under the station's name, in its azimuth: complete
  matched.questions.tf_files = {{"S1.tf", tf}};
  matched.convert(data, from_tf_files);
  EXPECT_EQ(SiteEnd::complete, matched.result.end) << matched.result.lines;
  ASSERT_TRUE(matched.result.section);
  const Response& tx = matched.result.section->responses.at(3);
  EXPECT_EQ(Response::Kind::tipper, tx.kind);
  expect_values({0.1f, 0.2f}, tx.re, "re");

  Site failed;  // a count line that does not read: the site fails there, after its lines
  failed.convert(">AZIMUTH   =        10.0\n" + kHeader + "ZXX\nmany\n");
  EXPECT_EQ(SiteEnd::failed, failed.result.end);
  ASSERT_TRUE(failed.result.failure);
  EXPECT_EQ("TFREAD: no count of periods after type ZXX of station S1 in file s1.dat",
            std::string(failed.result.failure->what()));
}

}  // namespace
}  // namespace kelva::section
