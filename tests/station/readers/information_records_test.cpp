/*
 * Checks which leading lines of a data file are taken as information records and how each is
 * fitted to 80 columns. Every case opens a text as an input file, has the records read, and
 * compares them with strings of the full width. A flag is checked beside them, which tells whether
 * a line of another kind or the end of the file stopped the reading.
 */
#include "station/readers/information_records.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "textio/text/fixed_text.hpp"

namespace kelva::readers {
namespace {

// Records are compared whole, trailing blanks included, so the short literals of a test must first
// be brought to 80 columns.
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
  EXPECT_EQ("#" + std::string(79, 'x'), info.records[2]);
}

// The cut at 80 never falls inside a UTF-8 character: an é or ø across it stays out whole.
TEST(InformationRecords, AreNeverCutInsideACharacter) {
  const std::string x78(78, 'x');
  textio::InputFile data;
  // The bytes before each character decide its case: 78 leave room for a two-byte one, 79 leave a
  // single column, which turns blank, and 78 before a three-byte one leave two blanks.
  data.open_text("s.dat", "#" + std::string(77, 'x') + "\xC3\xA9\n#" + x78 + "\xC3\xB8\xC3\xB8\n" +
                              ">" + x78 + "\xE9\xE9\n#" + std::string(77, 'x') +
                              "\xE2\x82\xAC\ns\n");
  const InformationRecords info = read_information_records(data);
  ASSERT_EQ(4u, info.records.size());
  EXPECT_EQ("#" + std::string(77, 'x') + "\xC3\xA9", info.records[0]);  // ends at 80: kept
  EXPECT_EQ("#" + x78 + " ", info.records[1]);
  EXPECT_EQ(">" + x78 + "\xE9", info.records[2]);  // Latin-1 bytes: cut as they stand
  EXPECT_EQ("#" + std::string(77, 'x') + "  ", info.records[3]);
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
  // One blank before the "#" is enough to end the records, and the proper "#" line after it is not
  // reached.
  data.open_text("s.dat", " # indented\n# later\n");
  const InformationRecords info = read_information_records(data);
  EXPECT_TRUE(info.ended_by_line);
  EXPECT_TRUE(info.records.empty());
}

}  // namespace
}  // namespace kelva::readers
