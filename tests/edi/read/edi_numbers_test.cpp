/*
 * Checks how EDI text becomes numbers: decimal numbers, whole numbers and angles. The parse
 * functions must use up the whole text or give nothing, while scan_edi_number reads from the front
 * and returns where the number ends. Tables hold the accepted and refused forms, and a random test
 * compares parse_edi_number with std::from_chars.
 */
#include "edi/read/edi_numbers.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <system_error>

namespace kelva::ediread {
namespace {

TEST(EdiNumber, ReadsEveryWidthAndExponentLetter) {
  const std::pair<std::string, double> cases[] = {
      {"1.0E32", 1.0e32}, {"0.1000000E+33", 1.0e32}, {"1.0e+32", 1.0e32}, {"1.0D32", 1.0e32},
      {"1.0d-3", 1.0e-3}, {"-0.1250000", -0.125},    {"+4", 4.0},         {"2.", 2.0},
      {".5", 0.5},        {"0.4642525", 0.4642525},  {"12E0", 12.0},      {"-.5e-1", -0.05},
  };
  for (const auto& [text, expected] : cases) {
    const auto value = parse_edi_number(text);
    ASSERT_TRUE(value) << text;
    EXPECT_EQ(*value, expected) << text;
  }
}

// Blanks at either end are refused too, so a caller has to cut the value out first. A number too
// large for a double, such as 1e999, is refused and not read as infinity.
TEST(EdiNumber, RefusesWhatIsNotOneNumber) {
  for (const char* text : {"", "-", ".", "E5", "1E", "1E+", "1.2.3", "1,5", "inf", "nan", "0x10",
                           "1e999", "12a", " 1", "1 ", "--1", "1.0+32", "++1"}) {
    EXPECT_FALSE(parse_edi_number(text)) << text;
  }
}

// A value below the smallest double is no error of the file: it reads as the nearest double.
TEST(EdiNumber, BelowTheSmallestDoubleReadsAsTheNearest) {
  EXPECT_EQ(parse_edi_number("1e-310"), 1e-310);  // a subnormal
  for (const char* text : {"1e-330", "-1e-330", "0.0001E-326"}) {
    const auto value = parse_edi_number(text);
    ASSERT_TRUE(value) << text;
    EXPECT_EQ(*value, 0.0) << text;
    // -0.0 equals 0.0, so the comparison above cannot see a lost sign.
    EXPECT_EQ(std::signbit(*value), text[0] == '-') << text;
  }
}

// "1.2.3" is refused as a whole but scans as "1.2", 3 characters long.
TEST(EdiNumber, ScanStopsWhereTheNumberEnds) {
  const std::pair<std::string, std::size_t> cases[] = {
      {"1.5 2.5", 3}, {"-0.1148002,x", 10}, {"1.0E32", 6}, {"2.0x", 3}, {"1.2.3", 3}, {"7", 1},
  };
  for (const auto& [text, length] : cases) {
    double value = 0;
    const char* end = scan_edi_number(text.data(), text.data() + text.size(), value);
    ASSERT_NE(end, nullptr) << text;
    EXPECT_EQ(static_cast<std::size_t>(end - text.data()), length) << text;
  }
  // An exponent letter without digits spoils the number: "1E" gives null and does not fall back to
  // 1.
  for (const char* text : {"x1", "-", "1E", "1e+x", ".e5", "1e400"}) {
    double value = 0;
    EXPECT_EQ(scan_edi_number(text, text + std::strlen(text), value), nullptr) << text;
  }
}

// The quick way (digits and a power of ten, both exact) must give the same double as the
// general one, which is correctly rounded: every layout of many values in every range.
TEST(EdiNumber, TheQuickWayIsCorrectlyRounded) {
  std::mt19937_64 random(7);
  // 19 digits go beyond 2^53, about 9.0e15, and exponents of 40 beyond 10^22, the limits up to
  // which digits and powers of ten are exact in a double. The values therefore fall on both sides
  // of those limits.
  std::uniform_int_distribution<int> digit_count(1, 19), exponent(-40, 40), digit(0, 9);
  for (int n = 0; n < 200000; ++n) {
    std::string digits;
    const int count = digit_count(random);
    for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + digit(random));
    // The point may stand at either end: "123" can become ".123" or "123.".
    const int point = std::uniform_int_distribution<int>(0, count)(random);
    std::string text = digits.substr(0, point) + "." + digits.substr(point);
    if (n % 3 != 0) text += (n % 3 == 1 ? "E" : "d") + std::to_string(exponent(random));
    if (n % 5 == 0) text = "-" + text;
    std::string general = text;
    // std::from_chars does not know "d" as an exponent letter. It would stop there and return the
    // digits before it without an error.
    for (char& c : general) {
      if (c == 'd') c = 'e';
    }
    double expected = 0;
    const auto result = std::from_chars(general.data(), general.data() + general.size(), expected);
    if (result.ec != std::errc()) continue;
    const auto value = parse_edi_number(text);
    ASSERT_TRUE(value) << text;
    ASSERT_EQ(*value, expected) << text;
  }
}

TEST(EdiNumber, WholeNumbers) {
  EXPECT_EQ(parse_whole_number("13"), 13);
  EXPECT_EQ(parse_whole_number("+7"), 7);
  EXPECT_EQ(parse_whole_number("0"), 0);
  // "13.0" and "1e2" are refused although their values are whole, and a number too long for the
  // type is refused as well.
  for (const char* text : {"", "-1", "13.0", "1e2", "abc", "99999999999999999999999", "+"}) {
    EXPECT_FALSE(parse_whole_number(text)) << text;
  }
}

TEST(EdiAngle, DecimalDegreesAndDegreesMinutesSeconds) {
  // Minutes count as 1/60 and seconds as 1/3600 of a degree: 48:31:12 is 48 + 0.51667 + 0.00333 =
  // 48.52. The sign holds for the whole angle, so "-0:30:00" is -0.5 although its degrees are 0.
  const std::pair<std::string, double> cases[] = {
      {"45:30:00", 45.5},    {"-075:15:00", -75.25},
      {"-081:30:00", -81.5}, {"48:31:12", 48.52},
      {"45:30", 45.5},       {"-0:30:00", -0.5},
      {"+10:00:36", 10.01},  {"-81.5", -81.5},
      {"45.5", 45.5},        {"12:00:30.6", 12.0 + 30.6 / 3600.0},
  };
  for (const auto& [text, expected] : cases) {
    const auto value = parse_edi_angle(text);
    ASSERT_TRUE(value) << text;
    EXPECT_DOUBLE_EQ(*value, expected) << text;
  }
}

// Minutes and seconds must be below 60 and carry no sign, and no part may be empty or follow the
// seconds.
TEST(EdiAngle, RefusesMalformedAngles) {
  for (const char* text : {"", "-", "45:60:00", "45:30:60", "45:-30:00", "45::00", "45:30:00:00",
                           "N45", "45:3a", "--45"}) {
    EXPECT_FALSE(parse_edi_angle(text)) << text;
  }
}

}  // namespace
}  // namespace kelva::ediread
