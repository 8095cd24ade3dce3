/*
 * Checks that read_information_records goes back to the start of an open file, gathers the leading
 * lines that begin with # or >, each as 80 characters, and tells through ended_by_line whether
 * another line or the end of the file stopped it.
 */
#include "readers/information_records.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "textio/fixed_text.hpp"

namespace kelva::readers {
namespace {

// Widens each expected line to 80 columns with textio::fixed, so the cases can be written without
// their trailing blanks.
std::vector<std::string> records(std::initializer_list<const char*> lines) {
  std::vector<std::string> padded;
  for (const char* line : lines) padded.push_back(textio::fixed(line, 80));
  return padded;
}

TEST(InformationRecords, AreTheLeadingHashAndGreaterThanLinesCutOrPaddedTo80) {
  textio::InputFile data;
  data.open_text("s.dat", "# one > two\n>LATITUDE  =     45.5000\n#" + std::string(90, 'x') +
                              "\ns\nRXY\n# not taken\n");
  std::string_view skipped;
  ASSERT_TRUE(data.read_line(skipped));  // the reading starts at the first line wherever it stands
  const InformationRecords info = read_information_records(data);
  EXPECT_TRUE(info.ended_by_line);
  ASSERT_EQ(3u, info.records.size());
  EXPECT_EQ(records({"# one > two", ">LATITUDE  =     45.5000"}),
            std::vector<std::string>(info.records.begin(), info.records.begin() + 2));
  // The line of 91 characters loses its last 11: the # and 79 of the 90 x's fill the 80 columns.
  EXPECT_EQ("#" + std::string(79, 'x'), info.records[2]);
}

TEST(InformationRecords, AFileThatEndsInsideThemSaysSoAndKeepsThem) {
  textio::InputFile data;
  data.open_text("s.dat", "# only comments\n>AZIMUTH = 0\n");
  const InformationRecords info = read_information_records(data);
  EXPECT_FALSE(info.ended_by_line);
  EXPECT_EQ(records({"# only comments", ">AZIMUTH = 0"}), info.records);
}

TEST(InformationRecords, AFirstLineOfAnotherKindGivesNone) {
  textio::InputFile data;
  // The blank before the # already ends the reading, and the # line after it is not looked for.
  data.open_text("s.dat", " # indented\n# later\n");
  const InformationRecords info = read_information_records(data);
  EXPECT_TRUE(info.ended_by_line);
  EXPECT_TRUE(info.records.empty());
}

}  // namespace
}  // namespace kelva::readers
