#include "station/readers/line_key.hpp"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "textio/files/text_file.hpp"
#include "textio/text/fixed_text.hpp"
#include "textio/text/utf8_cut.hpp"

namespace kelva::readers {
namespace {

TEST(LineKey, ComparesTheLeftJustifiedUpperCasedColumns) {
  struct Case {
    std::string line;
    std::size_t n;
    std::string key;
    bool equal;
  };
  const Case cases[] = {
      {"  sit0", 6, "SIT0  ", true},  // leading blanks inside the six columns
      {"sit001 more text", 6, "SIT001", true},
      {"S00001*", 6, "S00001", true},   // the layout marker lies beyond the name
      {"  S00001", 6, "S000  ", true},  // only six columns are taken, then justified
      {" RXY", 3, "RXY", false},        // left-justified: "RX "
      {" RXY", 3, "RX ", true},
      {"rxy", 3, "RXY", true},
      {"RX", 3, "RX ", true},  // a short line is blank-padded
      {"", 3, "   ", true},    // a blank field stays blank
      {"      ", 6, "      ", true},
      {"   ", 3, "RXY", false},
      {std::string("\0xy", 3), 3, std::string("\0xy", 3), true},  // a leading NUL: as it is
      {std::string("\0xy", 3), 3, std::string("\0XY", 3), false},
      {std::string(" \0xy", 4), 3, std::string("\0X ", 3), true},
      {"r\xE9y", 3, std::string("R\0Y", 3), true},  // codes above 128 become NUL
      // The columns are cut as a station name is, never inside a UTF-8 character: the é of
      // "sitéé1" at columns 6-7 stays out, as it does of the station of "sitéé1.dat".
      {"sit\xC3\xA9\xC3\xA9"
       "1",
       6, std::string("SIT\0\0 ", 6), true},
      {"SIT\xC3\x89\xC3\x89"
       "1",
       6, std::string("SIT\0\0 ", 6), true},
      {"sit\xC3\xA9"
       "01",
       6,
       std::string("SIT\0\0"
                   "0",
                   6),
       true},
      {"sit\xC3\xA9"
       "01",
       6, std::string("SIT\0\0 ", 6), false},
      {"     \xC3\xB8", 6, "      ", true},
      {"abcde\xE9", 6, std::string("ABCDE\0", 6), true},  // no UTF-8: cut as bytes
      {"1.00000E-03  1.9994E+00", 3, "RXY", false},
      {"RXY", 3, "RXYZ", false},  // a key of another length never matches
      {"RXY", 4, "RXY", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(line_key_equals(c.line, c.n, c.key), c.equal) << "[" << c.line << "] " << c.n;
    EXPECT_EQ(line_key_matches(c.line, c.n, c.key), c.equal) << "[" << c.line << "] " << c.n;
  }
}

// Whatever the line, the answer must be that of cutting it to n columns and upper-casing it
// with the text routines, the road the traced searches take.
TEST(LineKey, AgreesWithTheTextRoutineOnRandomLines) {
  const std::string alphabet[] = {" ",
                                  " ",
                                  " ",
                                  "s",
                                  "S",
                                  "x",
                                  "X",
                                  "1",
                                  "-",
                                  "\t",
                                  std::string(1, '\0'),
                                  "\xE9",
                                  "*",
                                  "\xC3\xA9",
                                  "\xE2\x82\xAC",
                                  "\xF0\x9F\x98\x80"};
  std::mt19937 random(20240613u);
  std::uniform_int_distribution<int> length(0, 9);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(alphabet) - 1);
  std::uniform_int_distribution<std::size_t> width(1, 6);
  for (int round = 0; round < 100000; ++round) {
    const std::size_t n = width(random);
    auto random_line = [&] {
      std::string line;
      for (int k = length(random); k > 0; --k) line += alphabet[pick(random)];
      return line;
    };
    const std::string line = random_line();
    std::string expected = textio::text_field(line, n);
    textio::shiftup(expected);
    // A key from another line, or the line's own key, so that both answers come up.
    std::string key = textio::text_field(random_line(), n);
    textio::shiftup(key);
    if (round % 2 == 0) key = expected;
    ASSERT_EQ(line_key_equals(line, n, key), expected == key) << "[" << line << "] " << n;
    ASSERT_EQ(line_key_matches(line, n, key), expected == key) << "[" << line << "] " << n;
  }
}

}  // namespace
}  // namespace kelva::readers

namespace kelva::readers {
namespace {

// The keyed search passes lines by their first non-blank byte alone: over lines of every kind
// (blanks first, small letters, NUL, bytes above 127, the key beyond its columns) it finds
// exactly the lines that the comparison line by line finds, in the same order, twice over
// (the second pass over lines already met).
TEST(ReadKeyedLine, FindsWhatTheComparisonLineByLineFinds) {
  const char pieces[] = {' ', ' ', 'S',  's',    'I',    'T',  '0', '1', 'Z',
                         'X', 'x', '\0', '\x80', '\xd3', '\t', '-', '9'};
  std::mt19937 random(7);
  std::string text;
  for (int i = 0; i < 3000; ++i) {
    const int length = static_cast<int>(random() % 12);
    for (int k = 0; k < length; ++k) text += pieces[random() % sizeof pieces];
    text += '\n';
  }
  for (const std::string key : {"SIT01 ", "ZXX", "S     ", "XX", "      ", "9"}) {
    textio::InputFile file;
    file.open_text("lines.dat", text);
    for (int pass = 0; pass < 2; ++pass) {
      file.rewind();
      std::vector<std::string> by_line, keyed;
      std::string_view line;
      while (file.read_line(line)) {
        if (line_key_equals(line, key.size(), key)) by_line.emplace_back(line);
      }
      file.rewind();
      while (read_keyed_line(file, key.size(), key, line)) keyed.emplace_back(line);
      EXPECT_EQ(by_line, keyed) << "key [" << key << "] pass " << pass;
    }
  }
}

}  // namespace
}  // namespace kelva::readers
