/*
 * Checks the helpers for blank-padded text: cutting and padding to a width, stripping,
 * left-justifying and upper-casing. In these cases only the space counts as blank; a tab is text.
 * trunc and shiftup change their argument in place and keep its length, so blanks taken from the
 * front reappear at the end. The tests therefore work on a copy and compare the whole text, and
 * for trunc the returned length too.
 */
#include "textio/text/fixed_text.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace kelva::textio {
namespace {

TEST(FixedText, FixedCutsOrPads) {
  EXPECT_EQ(fixed("abc", 5), "abc  ");
  EXPECT_EQ(fixed("abcdef", 3), "abc");
  EXPECT_EQ(fixed("", 2), "  ");
  EXPECT_EQ(rstrip("ab c  "), "ab c");
  EXPECT_EQ(rstrip("ab\t"), "ab\t");
  EXPECT_TRUE(is_blank(""));
  EXPECT_TRUE(is_blank("   "));
  EXPECT_FALSE(is_blank(" \t "));
}

TEST(FixedText, PaddedPadsAndNeverCuts) {
  EXPECT_EQ(padded("abc", 5), "abc  ");
  EXPECT_EQ(padded("abcde", 5), "abcde");
  EXPECT_EQ(padded("abcdef", 3), "abcdef");
  EXPECT_EQ(padded("", 2), "  ");
  // At 131 characters the name is longer than the width of 80, and must come back whole.
  const std::string long_name = std::string(120, 'd') + "/site01.dat";
  EXPECT_EQ(padded(long_name, 80), long_name);
}

TEST(Trunc, LeftJustifiesAndFindsTheLastNonBlank) {
  struct Case {
    std::string text;
    std::string after;
    int n;
  };
  // The count is the position just past the last nonblank after the shift: "   a   b   " moves
  // left by three and ends at b, giving 5, and an all-blank text gives 0.
  const Case cases[] = {
      {"  ab c  ", "ab c    ", 4},
      {"        ", "        ", 0},
      {"", "", 0},
      {"\tab ", "\tab ", 3},  // a tab is text
      {" \t  ", "\t   ", 1},
      {"x", "x", 1},
      {" x", "x ", 1},
      {"abcdefgh", "abcdefgh", 8},
      {"a      b", "a      b", 8},
      {"   a   b   ", "a   b      ", 5},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(trunc(text), c.n) << "[" << c.text << "]";
    EXPECT_EQ(text, c.after) << "[" << c.text << "]";
  }
}

// The bisection must agree with a plain scan from the end, whatever blanks stand inside.
TEST(Trunc, AgreesWithAPlainScanOnRandomTexts) {
  std::mt19937 random(20240611u);
  std::uniform_int_distribution<int> length(0, 40);
  std::uniform_int_distribution<int> pick(0, 3);
  for (int round = 0; round < 20000; ++round) {
    std::string text(static_cast<std::size_t>(length(random)), ' ');
    // One x to three blanks on average leaves long inner gaps, which a search for the end could
    // mistake for the trailing blanks.
    for (char& c : text) c = pick(random) == 0 ? 'x' : ' ';
    const std::size_t first = text.find_first_not_of(' ');
    // For " x x" the text from the first x is padded back to four characters, "x x ", so the last
    // x at index 2 gives a count of 3.
    const std::string expected_text =
        first == std::string::npos ? text
                                   : fixed(std::string_view(text).substr(first), text.size());
    const std::size_t last = expected_text.find_last_not_of(' ');
    const int expected_n = last == std::string::npos ? 0 : static_cast<int>(last) + 1;

    std::string work = text;
    ASSERT_EQ(trunc(work), expected_n) << "[" << text << "]";
    ASSERT_EQ(work, expected_text) << "[" << text << "]";
  }
}

TEST(Shiftup, UpperCasesTheLeftJustifiedText) {
  struct Case {
    std::string text;
    std::string after;
  };
  // Texts holding a NUL need an explicit length, or the string would end there. A leading NUL
  // leaves the text as it is, while a NUL produced from \xE9 does not stop the b after it from
  // becoming B.
  const Case cases[] = {
      {"  rxy", "RXY  "},
      {"stop", "STOP"},
      {"STOP", "STOP"},
      {" a1-z_{", "A1-Z_{ "},
      {"     ", "     "},
      {"", ""},
      {std::string("\0abc", 4), std::string("\0abc", 4)},  // a leading NUL: unchanged
      {std::string("a\xE9"
                   "b",
                   3),
       std::string("A\0B", 3)},
      {std::string("a\x80", 2), std::string("A\x80", 2)},
      {std::string("\xFF", 1), std::string("\0", 1)},
      {"\tab", "\tAB"},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    shiftup(text);
    EXPECT_EQ(text, c.after) << "[" << c.text << "]";
  }
}

TEST(Shiftup, UpperCaseTable) {
  // The backquote and the brace are the neighbours of a and z, and 128 and 129 lie on either side
  // of the change from kept codes to 0.
  const std::pair<int, int> codes[] = {{'a', 'A'}, {'z', 'Z'}, {'A', 'A'}, {'`', '`'},
                                       {'{', '{'}, {0, 0},     {1, 1},     {127, 127},
                                       {128, 128}, {129, 0},   {200, 0},   {255, 0}};
  for (const auto& [code, upper] : codes) {
    EXPECT_EQ(upper_code(static_cast<unsigned char>(code)), upper) << code;
  }
}

// The capitals of a text kept as written touch the small letters alone.
TEST(Shiftup, LetterCapitalsKeepEveryOtherByte) {
  for (int code = 0; code < 256; ++code) {
    const int upper = code >= 'a' && code <= 'z' ? code - 'a' + 'A' : code;
    EXPECT_EQ(letter_upper_code(static_cast<unsigned char>(code)), upper) << code;
  }
  // The accented letters are two-byte UTF-8 sequences, which must survive unchanged while the two
  // leading blanks move to the end.
  std::string text = "  Soci\xC3\xA9t\xC3\xA9 \xC3\xB8st";
  shiftup(text, letter_upper_code);
  EXPECT_EQ(text, "SOCI\xC3\xA9T\xC3\xA9 \xC3\xB8ST  ");
}

}  // namespace
}  // namespace kelva::textio
