/*
 * Checks parse_real bit for bit against std::from_chars, first on a table of chosen texts, then on
 * random ones. Each text goes through parse_real and, separately, through library_value, which
 * respells it for from_chars. The results are compared as bit patterns, so zeros of opposite sign
 * count as different. Every text must lie within float range, because library_value reports an
 * out-of-range result as a test failure.
 */
#include "textio/text/decimal_number.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <random>
#include <string>

#include "float_bits.hpp"
#include "textio/text/free_format.hpp"

namespace kelva::textio {
namespace {

using test_support::bits_of;

// The library's correctly rounded reading of the same number; D and d exponents become e.
float library_value(std::string text) {
  for (char& c : text) {
    if (c == 'D' || c == 'd' || c == 'E') c = 'e';
  }
  const char* begin = text.c_str();
  // from_chars takes no leading plus, so "+2.5D+01" is read from the 2 on; the plus inside the
  // exponent is allowed and stays.
  if (*begin == '+') ++begin;
  float value = 0.0f;
  const auto result = std::from_chars(begin, text.c_str() + text.size(), value);
  EXPECT_EQ(result.ec, std::errc()) << text;
  EXPECT_EQ(result.ptr, text.c_str() + text.size()) << text;
  return value;
}

// Numbers on both sides of the limits of the short road (7 or 8 significant digits below
// 2^24, powers of ten up to 10^10), halfway cases and long digit strings.
TEST(ParseReal, AgreesWithTheLibraryAtTheLimitsOfShortNumbers) {
  // From 2^23 to 2^24 floats are 1 apart, so 8388608.5 is a tie that goes down to 8388608 and
  // 8388609.5 one that goes up to 8388610.
  const char* cases[] = {
      "16777215",
      "16777216",
      "16777217",
      "16777219",
      "1677721.5",
      "1677721.7",
      "1e10",
      "1e11",
      "1e-10",
      "1e-11",
      "9999999e10",
      "16777215e-10",
      "16777217e-10",
      "0.1",
      "0.3",
      "1.00000E-03",
      "-1.44875E-02",
      "2.7182818",
      "123456789e-3",
      "3.4028235e38",
      "1.17549435E-38",
      "1e-45",
      "1.4e-45",
      "0.000000001",
      "100000000000000000000e-20",
      "1.5000000000000000000000000",
      "0.00000000000000000000000001",
      "4.0000001",
      "8388608.5",
      "8388609.5",
      "33554431",
      "+2.5D+01",
      "-.5d-3",
      "1000000000000000000000",
  };
  for (const char* text : cases) {
    const auto value = parse_real(text);
    ASSERT_TRUE(value) << text;
    EXPECT_EQ(bits_of(*value), bits_of(library_value(text))) << text;
  }
}

TEST(ParseReal, AgreesWithTheLibraryOnRandomNumbers) {
  std::mt19937 random(20240612u);
  std::uniform_int_distribution<int> digit_count(1, 12);
  std::uniform_int_distribution<int> digit('0', '9');
  // At most 12 digits with these exponents keep every nonzero value between 1e-26 and 1e26, well
  // inside the normal float range.
  std::uniform_int_distribution<int> exponent(-14, 14);
  std::uniform_int_distribution<int> choice(0, 3);
  for (int round = 0; round < 200000; ++round) {
    const int n = digit_count(random);
    std::string digits;
    for (int i = 0; i < n; ++i) digits += static_cast<char>(digit(random));
    // Both ends are included, so ".123" and "123." occur as well as "1.23".
    std::uniform_int_distribution<int> point(0, n);
    const int at = point(random);
    std::string text = choice(random) == 0 ? "-" : "";
    text += digits.substr(0, static_cast<std::size_t>(at)) + "." +
            digits.substr(static_cast<std::size_t>(at));
    if (text == "." || text == "-.") continue;
    if (choice(random) != 0) {
      text += "EDed"[choice(random)];
      text += std::to_string(exponent(random));
    }
    const auto value = parse_real(text);
    ASSERT_TRUE(value) << text;
    ASSERT_EQ(bits_of(*value), bits_of(library_value(text))) << text;
  }
}

}  // namespace
}  // namespace kelva::textio
