#include "textio/real_scan.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

namespace kelva::textio {
namespace {

template <typename Real>
std::string bits_text(Real x) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &x, sizeof x);
  return std::to_string(bits);
}

// A text, where the scan of both precisions ends (0: refused), and the value of each; nullopt:
// refused in that precision. The expected values are the compiler's own correctly rounded
// literals of the same digits.
struct Scan {
  const char* text;
  std::size_t length;
  std::optional<float> single;
  std::optional<double> twice;
};

constexpr double kMinSubnormal = std::numeric_limits<double>::denorm_min();

const Scan kScans[] = {
    // The grammar: sign, digits around an optional point, four exponent letters.
    {"2", 1, 2.0f, 2.0},
    {"2.", 2, 2.0f, 2.0},
    {".5", 2, 0.5f, 0.5},
    {"+4", 2, 4.0f, 4.0},
    {"-.5E+2", 6, -50.0f, -50.0},
    {"1.5e3", 5, 1500.0f, 1500.0},
    {"1D-2", 4, 0.01f, 0.01},
    {"1d2", 3, 100.0f, 100.0},
    {"-0", 2, -0.0f, -0.0},
    {"0.1", 3, 0.1f, 0.1},
    {"0.4642525", 9, 0.4642525f, 0.4642525},
    {"1.0E32", 6, 1.0E32f, 1.0E32},
    {"0.1000000E+33", 13, 1.0E32f, 1.0E32},
    {"1.00000E-03", 11, 1.00000E-03f, 1.00000E-03},
    // The scan stops where the grammar does; what follows is the caller's to judge.
    {"1.5 2.5", 3, 1.5f, 1.5},
    {"-0.1148002,x", 10, -0.1148002f, -0.1148002},
    {"2.0x", 3, 2.0f, 2.0},
    {"1.2.3", 3, 1.2f, 1.2},
    {"1.5+3", 3, 1.5f, 1.5},
    {"7/", 1, 7.0f, 7.0},
    // Halfway between two floats, the tie to the even one; exact in a double.
    {"16777217", 8, 16777216.0f, 16777217.0},
    {"16777217.000001", 15, 16777218.0f, 16777217.000001},
    // Long digit strings and large exponents take the general road.
    {"1.5000000000000000000000000", 27, 1.5f, 1.5},
    {"123456789012345678901234567890", 30, 123456789012345678901234567890.0f,
     123456789012345678901234567890.0},
    {"0.00000000000000000000000001", 28, 1e-26f, 1e-26},
    // At the ends of the float range, and beyond them in a double.
    {"3.4028235E38", 12, 3.4028235E38f, 3.4028235E38},
    {"3.4028236E38", 12, std::nullopt, 3.4028236E38},
    {"1E39", 4, std::nullopt, 1E39},
    {"1.4E-45", 7, 1.4E-45f, 1.4E-45},
    {"1E-50", 5, 0.0f, 1E-50},
    {"-1e-50", 6, -0.0f, -1e-50},
    // At the ends of the double range: below the smallest the nearest double, a subnormal or
    // a signed zero; beyond the largest refused.
    {"1e-310", 6, 0.0f, 1e-310},
    {"4.9e-324", 8, 0.0f, kMinSubnormal},
    {"3e-324", 6, 0.0f, kMinSubnormal},
    {"2e-324", 6, 0.0f, 0.0},
    {"1e-330", 6, 0.0f, 0.0},
    {"-1e-330", 7, -0.0f, -0.0},
    {"1e-99999999999", 14, 0.0f, 0.0},
    {"1.7976931348623157e308", 22, std::nullopt, 1.7976931348623157e308},
    {"1.7976931348623159e308", 22, std::nullopt, std::nullopt},
    {"1e309", 5, std::nullopt, std::nullopt},
    {"1e99999999999", 13, std::nullopt, std::nullopt},
    {"0e99999999999", 13, 0.0f, 0.0},
    // No real begins here.
    {"", 0, std::nullopt, std::nullopt},
    {"x1", 0, std::nullopt, std::nullopt},
    {"-", 0, std::nullopt, std::nullopt},
    {".", 0, std::nullopt, std::nullopt},
    {".e5", 0, std::nullopt, std::nullopt},
    {"E5", 0, std::nullopt, std::nullopt},
    {"1E", 0, std::nullopt, std::nullopt},
    {"1e+", 0, std::nullopt, std::nullopt},
    {"1e+x", 0, std::nullopt, std::nullopt},
    {"inf", 0, std::nullopt, std::nullopt},
    {"nan", 0, std::nullopt, std::nullopt},
    {"--1", 0, std::nullopt, std::nullopt},
};

template <typename Real>
void check_scan(const Scan& c, std::optional<Real> expected) {
  const char* const end = c.text + std::strlen(c.text);
  Real value = -7;
  const char* const stop = scan_real<Real>(c.text, end, value);
  if (!expected) {
    EXPECT_EQ(stop, nullptr) << "read as " << value;
    return;
  }
  ASSERT_NE(stop, nullptr);
  EXPECT_EQ(static_cast<std::size_t>(stop - c.text), c.length);
  EXPECT_EQ(bits_text(value), bits_text(*expected)) << value << " for " << *expected;
}

TEST(ScanReal, OneGrammarInBothPrecisions) {
  for (const Scan& c : kScans) {
    SCOPED_TRACE(std::string("text '") + c.text + "'");
    {
      SCOPED_TRACE("float");
      check_scan<float>(c, c.single);
    }
    {
      SCOPED_TRACE("double");
      check_scan<double>(c, c.twice);
    }
  }
}

TEST(ScanReal, AWholeTextIsOneRealOrNothing) {
  EXPECT_EQ(whole_real<float>("-2.5d1"), -25.0f);
  EXPECT_EQ(whole_real<double>("-2.5d1"), -25.0);
  for (const char* text : {"1.5 ", " 1.5", "1.5x", "1.2.3", "1e400", ""}) {
    EXPECT_FALSE(whole_real<float>(text)) << text;
    EXPECT_FALSE(whole_real<double>(text)) << text;
  }
  EXPECT_FALSE(whole_real<float>(std::string_view()));
  EXPECT_FALSE(whole_real<double>(std::string_view()));
}

}  // namespace
}  // namespace kelva::textio
