#include "textio/text/exact_decimal.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "float_bits.hpp"

namespace kelva::textio {
namespace {

using test_support::from_bits;

// a * 10^p rounded to the nearest integer, ties to even, worked out on the decimal digits of
// the exact value of a (a float has at most 149 decimals); "" when it does not fit 64 bits.
std::string reference_scaled(float a, int p) {
  constexpr int kDecimals = 150;
  char text[256];
  const auto written =
      std::to_chars(text, text + sizeof text, a, std::chars_format::fixed, kDecimals);
  std::string digits(text, written.ptr);
  digits.erase(digits.find('.'), 1);  // a = digits * 10^-150
  const int whole_count = static_cast<int>(digits.size()) - kDecimals + p;
  std::string whole;
  std::string rest;
  if (whole_count <= 0) {
    whole = "0";
    rest = std::string(static_cast<std::size_t>(-whole_count), '0') + digits;
  } else if (whole_count >= static_cast<int>(digits.size())) {
    whole = digits + std::string(static_cast<std::size_t>(whole_count) - digits.size(), '0');
  } else {
    whole = digits.substr(0, static_cast<std::size_t>(whole_count));
    rest = digits.substr(static_cast<std::size_t>(whole_count));
  }
  const bool beyond_half = rest.find_first_not_of('0', 1) != std::string::npos;
  const bool odd = (whole.back() - '0') % 2 == 1;
  if (!rest.empty() && (rest[0] > '5' || (rest[0] == '5' && (beyond_half || odd)))) {
    std::size_t i = whole.size();
    while (i > 0 && whole[i - 1] == '9') whole[--i] = '0';
    if (i == 0) {
      whole.insert(0, "1");
    } else {
      ++whole[i - 1];
    }
  }
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
  const std::string largest = std::to_string(std::numeric_limits<std::uint64_t>::max());
  if (whole.size() > largest.size() || (whole.size() == largest.size() && whole > largest)) {
    return "";
  }
  return whole;
}

TEST(ScaledInteger, ExactTiesGoToTheEvenInteger) {
  struct Case {
    float a;
    int p;
    std::uint64_t result;
  };
  const Case cases[] = {
      {0.5f, 0, 0},
      {1.5f, 0, 2},
      {2.5f, 0, 2},
      {0.125f, 2, 12},  // 12.5
      {0.375f, 2, 38},
      {25.0f, -1, 2},  // 2.5, by division
      {35.0f, -1, 4},
      {16777215.0f, -1, 1677722},  // 1677721.5
      {5000000.5f, 0, 5000000},
      {5000001.5f, 0, 5000002},
      {from_bits(0x33800000), 7, 1},  // 2^-24 * 10^7 = 0.596...
      {1.0E32f, -26, 1000000},        // 1000000.033...
      {0.0f, 5, 0},
  };
  for (const auto& c : cases) {
    std::uint64_t result = 99;
    ASSERT_TRUE(scaled_integer(c.a, c.p, result)) << c.a << " * 10^" << c.p;
    EXPECT_EQ(result, c.result) << c.a << " * 10^" << c.p;
    EXPECT_EQ(std::to_string(result), reference_scaled(c.a, c.p)) << c.a << " * 10^" << c.p;
  }
}

TEST(ScaledInteger, RefusesResultsBeyondSixtyFourBitsAndNegativeOrSpecialValues) {
  std::uint64_t result = 7;
  EXPECT_FALSE(scaled_integer(18446744073709551616.0f, 0, result));  // 2^64
  EXPECT_FALSE(scaled_integer(std::numeric_limits<float>::max(), 0, result));
  EXPECT_FALSE(scaled_integer(1.0f, 20, result));
  EXPECT_FALSE(scaled_integer(-1.0f, 0, result));
  EXPECT_FALSE(scaled_integer(std::numeric_limits<float>::infinity(), 0, result));
  EXPECT_FALSE(scaled_integer(std::numeric_limits<float>::quiet_NaN(), 0, result));
  EXPECT_EQ(result, 7u);
  ASSERT_TRUE(scaled_integer(from_bits(0x5F7FFFFF), 0, result));  // the float below 2^64
  EXPECT_EQ(result, 18446742974197923840ull);
}

// Wherever scaled_integer answers, the answer is the exact one, and it never answers for a
// result beyond 64 bits: floats from every binade (a stride through all of them, both ends of
// each binade, the floats around 2^24 where the shift ends, subnormal ones) times every power
// of ten from 10^-60 to 10^50, across both roads (the shift, and the 128-bit one) and their
// seams.
TEST(ScaledInteger, EveryAnswerIsExact) {
  std::vector<float> values = {from_bits(1),
                               from_bits(0x007FFFFF),
                               from_bits(0x00800000),
                               16777215.0f,
                               16777216.0f,
                               16777218.0f,
                               8388607.5f,
                               8388608.0f,
                               1.0E32f};
  for (std::uint32_t bits = 0; bits < 0x7F800000u; bits += 0x7F800000u / 3000 + 1) {
    values.push_back(from_bits(bits));
  }
  for (std::uint32_t biased = 1; biased < 0xFF; ++biased) {  // the ends of every binade
    values.push_back(from_bits(biased << 23));
    values.push_back(from_bits(biased << 23 | 0x7FFFFF));
  }
  int answered = 0;
  for (const float a : values) {
    for (int p = -60; p <= 50; ++p) {
      const std::string expected = reference_scaled(a, p);
      std::uint64_t result = 0;
      if (scaled_integer(a, p, result)) {
        ++answered;
        ASSERT_EQ(std::to_string(result), expected) << std::hexfloat << a << " * 10^" << p;
      } else {
        // Refused: beyond 64 bits, or beyond the reach of 128-bit integers, which for p from
        // -55 to 31 leaves out only values that a * 10^p puts below 1.
        const bool in_reach = p >= -55 && p <= 31;
        ASSERT_TRUE(expected.empty() || !in_reach || expected == "0" || expected == "1")
            << std::hexfloat << a << " * 10^" << p << " = " << expected;
      }
    }
  }
  EXPECT_GT(answered, 100000);
}

}  // namespace
}  // namespace kelva::textio
