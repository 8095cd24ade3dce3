#include "textio/text/free_format.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "float_bits.hpp"

namespace kelva::textio {
namespace {

using test_support::bits_of;

TEST(ParseReal, AcceptsIntegersFixedNotationAndBothExponentLetters) {
  const std::pair<const char*, float> cases[] = {
      {"2", 2.0f},
      {"2.", 2.0f},
      {".5", 0.5f},
      {"-.5E+2", -50.0f},
      {"1.5e3", 1500.0f},
      {"1D-2", 0.01f},
      {"1d2", 100.0f},
      {"+3.25", 3.25f},
      {"-0", -0.0f},
      {"0.1", 0.1f},
      {"1E-50", 0.0f},
      {"-1e-50", -0.0f},
      {"3.4028235E38", 3.4028235E38f},
      {"1.4E-45", 1.4E-45f},
      // 16777217 lies halfway between two floats; the tie goes to the even one.
      {"16777217", 16777216.0f},
      {"16777217.000001", 16777218.0f},
  };
  for (const auto& [text, expected] : cases) {
    const auto value = parse_real(text);
    ASSERT_TRUE(value) << text;
    EXPECT_EQ(bits_of(*value), bits_of(expected)) << text;
  }
}

TEST(ParseReal, RejectsEverythingElse) {
  for (const char* text : {"", "word", "1.5abc", "inf", "nan", "Infinity", "0x10", "1e", "1e+",
                           "1.5+3", "+", "-", ".", "1..2", "1,5", "3*1.0", "1E39", "1 2"}) {
    EXPECT_FALSE(parse_real(text)) << text;
  }
}

TEST(ParseInt, ReadsSignedDecimalsThatFitFourBytes) {
  EXPECT_EQ(parse_int("3"), 3);
  EXPECT_EQ(parse_int("+25"), 25);
  EXPECT_EQ(parse_int("-1"), -1);
  EXPECT_EQ(parse_int("2147483647"), 2147483647);
  EXPECT_EQ(parse_int("-2147483648"), -2147483647 - 1);
  for (const char* text :
       {"", "3.0", "word", "99999999999", "2147483648", "-2147483649", "1e3", "+", "3x"}) {
    EXPECT_FALSE(parse_int(text)) << text;
  }
}

TEST(ParseLogical, OptionalPeriodThenTOrFAndTheRestIgnored) {
  const std::pair<const char*, std::optional<bool>> cases[] = {
      {"T", true},         {"t", true},        {".TRUE.", true},    {"true", true},
      {"F", false},        {".false.", false}, {"false", false},    {"f", false},
      {"y", std::nullopt}, {"", std::nullopt}, {".", std::nullopt}, {"1", std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(parse_logical(text), expected) << text;
}

TEST(FirstItem, EndsAtABlankACommaOrASlash) {
  EXPECT_EQ(first_item("  3, 4"), std::optional<std::string_view>("3"));
  EXPECT_EQ(first_item("3 4"), std::optional<std::string_view>("3"));
  EXPECT_EQ(first_item("abc/def"), std::optional<std::string_view>("abc"));
  EXPECT_EQ(first_item("\t1.5e3\t"), std::optional<std::string_view>("1.5e3"));
  EXPECT_FALSE(first_item("   "));
  EXPECT_FALSE(first_item(""));
  EXPECT_FALSE(first_item(" ,3"));
  EXPECT_FALSE(first_item("/"));
}

TEST(ReadRealItem, ReadsOnlyTheFirstItem) {
  EXPECT_EQ(read_real_item("12.5 deg"), 12.5f);
  EXPECT_EQ(read_real_item(" 45,"), 45.0f);
  EXPECT_FALSE(read_real_item("deg 12.5"));
  EXPECT_FALSE(read_real_item("   "));
}

// One line of a read of reals at a time: the values go on from where the last line left them,
// and a comma left open at the end of a line makes one at the start of the next a null value.
TEST(ScanRealsLine, GoesOnFromTheLastLineAndStopsAtTheCount) {
  struct Case {
    std::vector<const char*> lines;
    int count;
    ReadStatus status;  // of the last line
    int stored;
  };
  const Case cases[] = {
      {{"1 2", "3 4 5"}, 4, ReadStatus::ok, 4},  // the count reached, the rest ignored
      {{"1,", "2"}, 3, ReadStatus::ok, 2},       // a comma that ends a line separates
      {{"1,", ",2"}, 3, ReadStatus::bad, 1},     // a null value over the line end
      {{"", "  \t\r"}, 2, ReadStatus::ok, 0},    // blank lines give nothing
      {{"1 x 3"}, 3, ReadStatus::bad, 1},
  };
  for (const Case& c : cases) {
    float v[5] = {};
    RealsRead read;
    ReadStatus status = ReadStatus::ok;
    for (const char* line : c.lines) status = scan_reals_line(line, v, c.count, read);
    EXPECT_EQ(status, c.status) << c.lines.back();
    EXPECT_EQ(read.stored, c.stored) << c.lines.back();
    for (int i = 0; i < read.stored; ++i) EXPECT_EQ(v[i], static_cast<float>(i + 1));
  }
  EXPECT_TRUE(blank_record(" \t\r "));
  EXPECT_TRUE(blank_record(""));
  EXPECT_FALSE(blank_record(" ,"));
}

}  // namespace
}  // namespace kelva::textio
