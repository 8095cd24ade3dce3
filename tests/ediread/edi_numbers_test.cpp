/*
 * Feeds tables of text to parse_edi_number, parse_whole_number and parse_edi_angle, and checks
 * both what they read and what they refuse. A refusal is an empty result, not an exception, so the
 * accepting loops assert that there is a value before they dereference it. The loops print the
 * text with a failure, which tells the row.
 */
#include "ediread/edi_numbers.hpp"

#include <gtest/gtest.h>

#include <string>

namespace kelva::ediread {
namespace {

TEST(EdiNumber, ReadsEveryWidthAndExponentLetter) {
  const std::pair<std::string, double> cases[] = {
      {"1.0E32", 1.0e32},       {"0.1000000E+33", 1.0e32}, {"1.0e+32", 1.0e32},
      {"1.0D32", 1.0e32},       {"1.0d-3", 1.0e-3},        {"-0.1250000", -0.125},
      {"+4", 4.0},              {"2.", 2.0},               {".5", 0.5},
      {"0.4642525", 0.4642525}, {"12E0", 12.0},            {"-.5e-1", -0.05},
  };
  for (const auto& [text, expected] : cases) {
    const auto value = parse_edi_number(text);
    ASSERT_TRUE(value) << text;
    // Exact equality: "0.1000000E+33" must give the very double of the literal 1.0e32.
    EXPECT_EQ(*value, expected) << text;
  }
}

TEST(EdiNumber, RefusesWhatIsNotOneNumber) {
  for (const char* text : {"", "-", ".", "E5", "1E", "1E+", "1.2.3", "1,5", "inf", "nan", "0x10",
                           "1e999", "12a", " 1", "1 ", "--1", "1.0+32", "++1"}) {
    EXPECT_FALSE(parse_edi_number(text)) << text;
  }
}

TEST(EdiNumber, WholeNumbers) {
  EXPECT_EQ(parse_whole_number("13"), 13);
  EXPECT_EQ(parse_whole_number("+7"), 7);
  EXPECT_EQ(parse_whole_number("0"), 0);
  // "13.0" and "1e2" are refused although their values are whole; the row of nines is beyond 64
  // bits.
  for (const char* text : {"", "-1", "13.0", "1e2", "abc", "99999999999999999999999", "+"}) {
    EXPECT_FALSE(parse_whole_number(text)) << text;
  }
}

TEST(EdiAngle, DecimalDegreesAndDegreesMinutesSeconds) {
  // In "-0:30:00" the sign must survive degrees of zero. 48:31:12 is 48 + 31/60 + 12/3600 = 48.52.
  const std::pair<std::string, double> cases[] = {
      {"45:30:00", 45.5},      {"-075:15:00", -75.25}, {"-081:30:00", -81.5},
      {"48:31:12", 48.52},     {"45:30", 45.5},        {"-0:30:00", -0.5},
      {"+10:00:36", 10.01},    {"-81.5", -81.5},       {"45.5", 45.5},
      {"12:00:30.6", 12.0 + 30.6 / 3600.0},
  };
  for (const auto& [text, expected] : cases) {
    const auto value = parse_edi_angle(text);
    ASSERT_TRUE(value) << text;
    EXPECT_DOUBLE_EQ(*value, expected) << text;
  }
}

TEST(EdiAngle, RefusesMalformedAngles) {
  // Minutes and seconds must stay below 60 and carry no sign of their own.
  for (const char* text : {"", "-", "45:60:00", "45:30:60", "45:-30:00", "45::00", "45:30:00:00",
                           "N45", "45:3a", "--45"}) {
    EXPECT_FALSE(parse_edi_angle(text)) << text;
  }
}

}  // namespace
}  // namespace kelva::ediread
