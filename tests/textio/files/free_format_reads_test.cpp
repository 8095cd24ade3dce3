/*
 * Checks list-style reading of numbers from a text file, where a read takes as many lines as it
 * needs and then drops the rest of the last one. Each test writes its content to a file, opens it
 * and reads from it in turn, so a later read or next_line shows where the one before left off. The
 * status tells a bad item from the end of the file, and the count of stored values tells how far
 * the read came.
 */
#include "textio/files/free_format_reads.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "temp_folder.hpp"
#include "textio/files/text_file.hpp"

namespace kelva::textio {
namespace {

using test_support::TempFolder;

class FreeFormatFile : public ::testing::Test {
 protected:
  // May be called again within a test: the same file is rewritten and file_ opened on it anew,
  // which the loops over cases rely on.
  void open(const std::string& content) {
    ASSERT_EQ(file_.open(folder_.write("data.txt", content)), 0);
  }
  std::string next_line() {
    std::string_view line;
    return file_.read_line(line) ? std::string(line) : std::string("<end>");
  }
  TempFolder folder_;
  InputFile file_;
};

// The fourth value, 4.0, is on the third line, so 5.0 and the word after it are dropped with that
// line.
TEST_F(FreeFormatFile, OneReadSpansLinesAndIgnoresTheRestOfItsLastLine) {
  open("1.0 2.0\n\n3.0, 4.0 5.0 word\nnext line\n");
  float v[5] = {};
  int done = -1;
  EXPECT_EQ(read_reals(file_, v, 4, &done), ReadStatus::ok);
  EXPECT_EQ(done, 4);
  EXPECT_EQ(v[0], 1.0f);
  EXPECT_EQ(v[1], 2.0f);
  EXPECT_EQ(v[2], 3.0f);
  EXPECT_EQ(v[3], 4.0f);
  EXPECT_EQ(next_line(), "next line");
}

// One comma with blanks around it is a single separator, also when the next value follows on a new
// line, as in "6," and 7.
TEST_F(FreeFormatFile, SeparatorsOfBlanksTabsAndCommas) {
  open("1\t2 , 3,4 ,\t5\n6,\n7\n");
  float v[7] = {};
  EXPECT_EQ(read_reals(file_, v, 7), ReadStatus::ok);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(v[i], static_cast<float>(i + 1)) << i;
}

TEST_F(FreeFormatFile, TabsAndCarriageReturnsAmongRunsOfSpaces) {
  open("        1.5\t   \t  2.5  \r \t\r  3.5\t\n\t \r\n   4.5     \n");
  float v[4] = {};
  EXPECT_EQ(read_reals(file_, v, 4), ReadStatus::ok);
  EXPECT_EQ(v[0], 1.5f);
  EXPECT_EQ(v[1], 2.5f);
  EXPECT_EQ(v[2], 3.5f);
  EXPECT_EQ(v[3], 4.5f);
}

// D works as an exponent letter like E, in either case: -2D-1 is -0.2 and 1d0 is 1.
TEST_F(FreeFormatFile, ExponentFormsAndCrlfLines) {
  open("1.5E3 -2D-1\r\n.5e+1 1d0\r\n");
  float v[4] = {};
  EXPECT_EQ(read_reals(file_, v, 4), ReadStatus::ok);
  EXPECT_EQ(v[0], 1500.0f);
  EXPECT_EQ(v[1], -0.2f);
  EXPECT_EQ(v[2], 5.0f);
  EXPECT_EQ(v[3], 1.0f);
}

// Values before the bad item stay stored and done counts them: "1.0,,3.0" stores 1.0, then stops
// at the null value with done at 1.
TEST_F(FreeFormatFile, BadItemsStopTheReadWithWhatWasStored) {
  const std::pair<const char*, int> cases[] = {
      {"1.0 abc 3.0\n", 1},   // letters
      {"1.0,,3.0\n", 1},      // two commas with nothing between
      {"1.0, ,3.0\n", 1},     // blanks between them change nothing
      {",1.0 2.0 3.0\n", 0},  // a comma that opens the read
      {"1.0,\n,3.0\n", 1},    // the null value may straddle lines
      {"1.0 / 3.0\n", 1},     // a slash
      {"1.0 2.0 3.0x\n", 2},
  };
  for (const auto& [content, stored] : cases) {
    open(content);
    float v[3] = {};
    int done = -1;
    EXPECT_EQ(read_reals(file_, v, 3, &done), ReadStatus::bad) << content;
    EXPECT_EQ(done, stored) << content;
  }
}

TEST_F(FreeFormatFile, EndOfFileBeforeTheLastValue) {
  open("1.0 2.0\n\n");
  float v[3] = {};
  int done = -1;
  EXPECT_EQ(read_reals(file_, v, 3, &done), ReadStatus::eof);
  EXPECT_EQ(done, 2);
  // A read that starts at the end still sets done, to 0, so the 2 from before does not linger.
  EXPECT_EQ(read_reals(file_, v, 1, &done), ReadStatus::eof);
  EXPECT_EQ(done, 0);
}

TEST_F(FreeFormatFile, ASlashOrWordAfterTheLastValueIsIgnored) {
  open("1 2 3 / rest\n4\n");
  float v[3] = {};
  EXPECT_EQ(read_reals(file_, v, 3), ReadStatus::ok);
  EXPECT_EQ(v[2], 3.0f);
  EXPECT_EQ(read_reals(file_, v, 1), ReadStatus::ok);
  EXPECT_EQ(v[0], 4.0f);
}

TEST_F(FreeFormatFile, CountLineFollowedByAWordAfterBlankLines) {
  open("\n   \n\t\n 3 word\n1 2 3\n");
  int count = -1;
  EXPECT_EQ(read_int(file_, count), ReadStatus::ok);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(next_line(), "1 2 3");
}

// The count must be a whole number that fits an int: 3.0 and 99999999999 are both refused. The -7
// shows that a failed read leaves the caller's variable alone.
TEST_F(FreeFormatFile, CountLinesThatDoNotRead) {
  for (const char* content : {"3.0\n", "word\n", "99999999999\n", ",3\n", "/\n"}) {
    open(content);
    int count = -7;
    EXPECT_EQ(read_int(file_, count), ReadStatus::bad) << content;
    EXPECT_EQ(count, -7) << content;
  }
  // Blank lines are skipped in search of the number, so a file of nothing else ends as eof, not
  // bad.
  open("\n  \n");
  int count = -7;
  EXPECT_EQ(read_int(file_, count), ReadStatus::eof);
  EXPECT_EQ(count, -7);
}

TEST_F(FreeFormatFile, CountLineWithACommaAfterTheNumber) {
  open("3,4\n");
  int count = -1;
  EXPECT_EQ(read_int(file_, count), ReadStatus::ok);
  EXPECT_EQ(count, 3);
}

}  // namespace
}  // namespace kelva::textio
