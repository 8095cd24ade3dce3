// A data file read for a site's conversion: the reads of its plan in order, the fallback read
// only for want of values, the station of each read as the read before left it, a failure that
// ends the reads, and the header lines and the station line looked for once.
#include "station/readers/data_file.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace kelva::readers {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

DataFile read(const std::string& text, const ReadPlan& plan, int level = 0,
              const std::string& station = "s1    ") {
  textio::InputFile file;
  file.open_text("s1.dat", text);
  return read_data_file(file, station, plan, messages::print_level_of(level));
}

const std::string kFile =
    ">AZIMUTH   =        10.0\n"
    "# >LATITUDE  = 1.0 is a comment\n"
    ">LATITUDE  =     45.5000\n"
    "S1\n"
    "ZXY\n1\n0.01 0.05 0.04 0.001 1\n"
    "RXY\n1\n0.01 20 45 30 10 50 40 1 1\n"
    "ZYX\n1\n0 0.05 0.04 0.001 1\n"
    "RYX\n1\n0.01 20 45 30 10 50 40 1 1\n";

const ReadPlan kPlan = {{Reader::complex, "ZXY", false},
                        {Reader::rho_phase, "RXY", true},
                        {Reader::complex, "ZYX", false},
                        {Reader::rho_phase, "RYX", true}};

TEST(ReadDataFile, TheFallbackIsReadOnlyForWantOfValues) {
  const DataFile d = read(kFile, kPlan);
  ASSERT_EQ(4u, d.reads.size());
  EXPECT_TRUE(d.reads[0].taken);
  EXPECT_TRUE(gives_values(d.reads[0]));
  EXPECT_FALSE(d.reads[1].taken);  // ZXY gave its impedances
  EXPECT_TRUE(d.reads[2].taken);
  EXPECT_FALSE(gives_values(d.reads[2]));  // a period of 0 has no frequency
  EXPECT_TRUE(d.reads[3].taken);
  EXPECT_EQ(Reader::rho_phase, d.reads[3].reader);
  EXPECT_EQ(20.0f, d.reads[3].rho_phase.rho[0]);
  EXPECT_EQ("S1    ", d.station);
  EXPECT_TRUE(d.holds_station);
  // The header lines: those with a keyword before their "#", with their numbers.
  ASSERT_EQ(2u, d.header_lines.size());
  EXPECT_EQ(1u, d.header_lines[0].number);
  EXPECT_EQ(3u, d.header_lines[1].number);
}

TEST(ReadDataFile, EachReadShowsItsOwnLinesWithTheStationTheReadBeforeLeft) {
  const DataFile d = read(kFile, kPlan, 1);
  // The first read takes the station as given, the later ones as the first upper-cased it.
  EXPECT_NE(std::string::npos, d.reads[0].lines.find("         stat = s1    \n"));
  EXPECT_NE(std::string::npos, d.reads[2].lines.find("         stat = S1    \n"));
  EXPECT_NE(std::string::npos, d.reads[0].lines.find(" Type ZXY located with nper =  1\n"));
  EXPECT_EQ(std::string::npos, d.reads[0].lines.find("ZYX"));
  EXPECT_GT(d.reads[2].end_line, d.reads[0].end_line);
}

TEST(ReadDataFile, AFailedReadEndsTheReads) {
  const DataFile d = read("S1\nZXY\nmany\nRXY\n1\n0.01 20 45 30 10 50 40 1 1\n", kPlan);
  ASSERT_TRUE(d.reads[0].failure);
  EXPECT_EQ("TFREAD: no count of periods after type ZXY of station S1 in file s1.dat",
            std::string(d.reads[0].failure->what()));
  EXPECT_FALSE(gives_values(d.reads[0]));
  for (std::size_t i = 1; i < d.reads.size(); ++i) EXPECT_FALSE(d.reads[i].taken) << i;
}

TEST(ReadDataFile, AStationNotInTheFileIsToldOnce) {
  const DataFile d = read(kFile, kPlan, 0, "s2    ");
  EXPECT_FALSE(d.holds_station);
  EXPECT_EQ(ReadOutcome::not_found, d.reads[0].result.outcome);
  EXPECT_TRUE(d.reads[1].taken);  // no impedances: the resistivities are looked for
}

TEST(FirstPeriodWithoutFrequencyTest, ZeroTinyAndNotANumberHaveNone) {
  const float fine[] = {0.01f, 0.1f, 1.0f, 1.0e30f, kInf};  // 1/inf is 0, a finite frequency
  EXPECT_EQ(-1, first_period_without_frequency(fine, 5));
  EXPECT_EQ(-1, first_period_without_frequency(fine, 0));

  const float zero[] = {0.01f, 0.0f, 1.0f};
  EXPECT_EQ(1, first_period_without_frequency(zero, 3));
  EXPECT_EQ(-1, first_period_without_frequency(zero, 1));  // only the periods of the block count
  const float minus_zero[] = {-0.0f};
  EXPECT_EQ(0, first_period_without_frequency(minus_zero, 1));

  // 1/period overflows below about 2.94E-39; the smallest normal float still has a frequency.
  const float tiny[] = {std::numeric_limits<float>::min(), 1.0e-39f, 1.0e-45f};
  EXPECT_EQ(1, first_period_without_frequency(tiny, 3));
  const float not_a_number[] = {1.0f, kNaN};
  EXPECT_EQ(1, first_period_without_frequency(not_a_number, 2));
}

}  // namespace
}  // namespace kelva::readers
