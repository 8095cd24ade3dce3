/*
 * Checks the three ways numbers become text: significant() with four digits, append_coordinate()
 * with at most one decimal, and fixed_decimals() with a set count. Tables hold the edge cases of
 * rounding, and a random run compares significant() with std::to_chars. Negative zero, or what
 * rounds to it, must lose its sign in all three.
 */
#include "plot/number_text.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>

namespace kelva::plot {
namespace {

TEST(Significant, FourDigitsWithoutTrailingZeros) {
  // Rounding comes before the choice of form: 999999 rounds to 1000000 and so is written 1e6,
  // while 123456 stays plain. At the small end 0.0001234 is plain and a tenth of it takes an
  // exponent.
  const std::pair<double, std::string> cases[] = {
      {100.3, "100.3"},
      {45.2, "45.2"},
      {0.01, "0.01"},
      {0.1002, "0.1002"},
      {2.1, "2.1"},
      {100.34, "100.3"},
      {100.36, "100.4"},
      {0.6, "0.6"},
      {1.0, "1"},
      {12345.0, "12340"},  // an exact tie: to the even digit
      {123456.0, "123500"},
      {999999.0, "1e6"},
      {1234567.0, "1.235e6"},
      {1e6, "1e6"},
      {0.0001234, "0.0001234"},
      {0.00001234, "1.234e-5"},
      {-45.25, "-45.25"},
      {-0.0, "0"},
      {0.0, "0"},
      {9.9996, "10"},
      {99.995, "100"},      // 99.995000000000005 as a double
      {1.0005, "1"},        // 1.000499999999999945
      {0.12345, "0.1235"},  // 0.12345000000000000417
      {1e-300, "1e-300"},
      {2.5e22, "2.5e22"},
      {1.7976931348623157e308, "1.798e308"},
      {5e-324, "4.941e-324"},
      {46.42526, "46.43"},
      {0.021544, "0.02154"},
  };
  for (const auto& [v, text] : cases) EXPECT_EQ(significant(v), text) << v;
}

TEST(Significant, ExactTiesGoToTheEvenDigit) {
  // Values whose binary form is exactly halfway between two four-digit roundings.
  EXPECT_EQ(significant(1.0625), "1.062");
  // 1.1875 goes up to the even 8, where 1.0625 went down to the even 2, so neither rounding halves
  // up nor rounding them down passes both.
  EXPECT_EQ(significant(1.1875), "1.188");
  EXPECT_EQ(significant(1234.5), "1234");
  EXPECT_EQ(significant(1235.5), "1236");
  // The last digit kept is an odd 9, so the tie goes up and the carry runs through every digit.
  EXPECT_EQ(significant(99995.0), "100000");
  EXPECT_EQ(significant(0.00048828125), "0.0004883");  // 2^-11
}

// The digits must be those of the exact value rounded to four: the text, read back and rounded
// to four digits again by std::to_chars (exact), gives the same digits and exponent.
TEST(Significant, AgreesWithExactRoundingOverEveryRange) {
  // The fixed seed repeats the same values on each run with the same library.
  std::mt19937_64 random(3);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> exponent(-30, 30);
  for (int n = 0; n < 300000; ++n) {
    double v = mantissa(random) * std::pow(10.0, exponent(random));
    if (n % 7 == 0) v = std::nextafter(std::round(v * 1000) / 1000, 0.0);  // near short decimals
    // The step above turns values below 0.0005 into 0. Negated below, that would be -0.0, which
    // std::to_chars writes with its sign and significant() without.
    if (v == 0) continue;
    if (n % 2 == 0) v = -v;
    const std::string text = significant(v);
    double back = 0;
    ASSERT_EQ(std::from_chars(text.data(), text.data() + text.size(), back).ec, std::errc())
        << text;
    // std::to_chars writes no terminator, so one byte is kept back for it. Precision 3 means three
    // digits after the first, four in all.
    char expected[32], got[32];
    *std::to_chars(expected, expected + 31, v, std::chars_format::scientific, 3).ptr = '\0';
    *std::to_chars(got, got + 31, back, std::chars_format::scientific, 3).ptr = '\0';
    ASSERT_STREQ(got, expected) << v << " written " << text;
  }
}

TEST(Significant, RefusesWhatIsNotFinite) {
  EXPECT_THROW(significant(std::numeric_limits<double>::infinity()), std::invalid_argument);
  EXPECT_THROW(significant(std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
}

std::string coordinate(double v) {
  std::string out;
  append_coordinate(out, v);
  return out;
}

// Halves go away from zero here, not to the even digit: -2500.25 is an exact tie and gives
// -2500.3. A carry to a whole number drops the decimal, so 999.96 is "1000".
TEST(Coordinate, OneDecimalWithoutATrailingZero) {
  const std::pair<double, std::string> cases[] = {
      {12.5, "12.5"},        {-3, "-3"},
      {0.07, "0.1"},         {0.04, "0"},
      {-0.04, "0"},          {0.05, "0.1"},
      {-0.05, "-0.1"},       {999.94, "999.9"},
      {999.96, "1000"},      {12345.67, "12345.7"},
      {-2500.25, "-2500.3"}, {80, "80"},
      {600, "600"},          {5.55, "5.6"},
  };
  for (const auto& [v, text] : cases) EXPECT_EQ(coordinate(v), text) << v;
}

TEST(Coordinate, RefusesWhatCannotBeAPictureCoordinate) {
  EXPECT_THROW(coordinate(std::numeric_limits<double>::infinity()), std::invalid_argument);
  EXPECT_THROW(coordinate(-std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
  // Finite, yet refused: the limit is on size as well.
  EXPECT_THROW(coordinate(2e9), std::invalid_argument);
}

TEST(FixedDecimals, KeepsItsDecimalsAndDropsTheSignOfZero) {
  EXPECT_EQ(fixed_decimals(48.5, 4), "48.5000");
  EXPECT_EQ(fixed_decimals(81.47, 4), "81.4700");
  // Rounds to zero at four decimals; the zeros stay and the minus goes.
  EXPECT_EQ(fixed_decimals(-0.00001, 4), "0.0000");
  EXPECT_EQ(fixed_decimals(-12.34567, 4), "-12.3457");
  EXPECT_EQ(fixed_decimals(295.5, 1), "295.5");
}

}  // namespace
}  // namespace kelva::plot
