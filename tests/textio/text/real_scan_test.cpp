#include "textio/text/real_scan.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <type_traits>

#include "float_bits.hpp"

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
    // Halfway between 1 and the float after it (1 + 2^-24), and a last digit on either side.
    {"1.000000059604644775390625", 26, 1.0f, 1.000000059604644775390625},
    {"1.000000059604644775390625001", 29, 1.0000001f, 1.000000059604644775390625001},
    {"1.000000059604644775390624999", 29, 1.0f, 1.000000059604644775390624999},
    // Halfway between the largest float and 2^128: even is 2^128, beyond the range.
    {"3.40282356779733661637539395458142568448e38", 43, std::nullopt,
     3.40282356779733661637539395458142568448e38},
    {"3.40282356779733661637539395458142568447e38", 43, 3.4028235E38f,
     3.40282356779733661637539395458142568447e38},
    // Halfway between zero and the smallest subnormal float, and just above.
    {"7.0064923216240853546186479164495806564013097093825788587853414194489554134293030074331909"
     "4181060791015625e-46",
     110, 0.0f, 7.0064923216240854e-46},
    {"7.0064923216240854e-46", 22, 1.4E-45f, 7.0064923216240854e-46},
    {"1.17549435E-38", 14, 1.17549435E-38f, 1.17549435E-38},
    {"1.1754942E-38", 13, 1.1754942E-38f, 1.1754942E-38},
    // Nine and more significant digits, leading and trailing zeros beyond 19 digits.
    {"0.123456789", 11, 0.123456789f, 0.123456789},
    {"-987654321D-12", 14, -987654321E-12f, -987654321E-12},
    {"1.2345678901234567890123", 24, 1.2345678901234567890123f, 1.2345678901234567890123},
    {"0000000000000000000000000.0000000000000000000000000125", 54, 1.25E-26f, 1.25E-26},
    {"12500000000000000000000000000000000.0000000000000000000", 55, 1.25E34f, 1.25E34},
    // A digit beyond the 19th that decides a tie: without it the number is halfway.
    {"67108900.000000000001", 21, 67108904.0f, 67108900.0},
    {"36028797018964100.0000000000000000001", 37, 36028797018964100.0f, 36028797018964104.0},
    {"9007199254740993", 16, 9007199254740993.0f, 9007199254740993.0},
    {"9007199254740993e-22", 20, 9007199254740993e-22f, 9007199254740993e-22},
    // Closer to halfway between two floats than half a double's step: the nearest double is
    // halfway, the number to one side.
    {"5264040683159580e19", 19, 5264040683159580e19f, 5264040683159580e19},
    {"8831504532083031e11", 19, 8831504532083031e11f, 8831504532083031e11},
    {"6535431311931461e-19", 20, 6535431311931461e-19f, 6535431311931461e-19},
    {"4.2E-23", 7, 4.2E-23f, 4.2E-23},
    {"7.5E+3x", 6, 7.5E+3f, 7.5E+3},
    {"-1.25D-123", 10, -0.0f, -1.25E-123},
    {"2e0005", 6, 2.0e5f, 2.0e5},
    {"3.3554431e+7", 12, 33554431.0f, 33554431.0},
    // Exponents far out, brought back by the digits.
    {"0.000000000000000000000000000000000000000000000000001e+51", 57, 1.0f, 1.0},
    {"100000000000000000000000000000000000000000000000000e-49", 55, 10.0f, 10.0},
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

// Items as a generator writes them: a sign, digits with leading and trailing zeros and up to
// 60 significant ones, a point anywhere or none, an exponent of any letter (with leading zeros
// at times) that puts the value anywhere from beyond the smallest subnormal to beyond the
// largest double, and now and then exactly halfway between two floats or a double's step to
// either side of it.
class ItemGenerator {
 public:
  std::string next() {
    if (pick(8) == 0) return near_a_tie();
    std::string digits(static_cast<std::size_t>(pick(4) == 0 ? pick(30) : 0), '0');
    const int significant = pick(3) == 0 ? 1 + pick(60) : 1 + pick(12);
    for (int i = 0; i < significant; ++i) digits += static_cast<char>('0' + pick(10));
    if (pick(4) == 0) digits.append(static_cast<std::size_t>(pick(30)), '0');
    const int point = pick(3) == 0 ? -1 : pick(static_cast<int>(digits.size()) + 1);
    std::string item = sign();
    if (point < 0) {
      item += digits;
    } else {
      item += digits.substr(0, static_cast<std::size_t>(point)) + "." +
              digits.substr(static_cast<std::size_t>(point));
    }
    if (pick(4) != 0) {
      const int integer_places = (point < 0 ? static_cast<int>(digits.size()) : point);
      const int decade = pick(4) == 0 ? pick(700) - 350 : pick(100) - 55;
      const int exponent = decade - integer_places;
      item += "EeDd"[pick(4)];
      item += exponent < 0 ? "-" : pick(2) == 0 ? "+" : "";
      if (pick(8) == 0) item += "00";
      item += std::to_string(exponent < 0 ? -exponent : exponent);
    }
    return item;
  }

 private:
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  std::string sign() { return pick(3) == 0 ? "-" : pick(4) == 0 ? "+" : ""; }

  // The exact decimal of a double (printf writes every digit of it), trailing zeros dropped.
  static std::string exact(double x) {
    char text[1100];
    std::snprintf(text, sizeof text, "%.760e", x);
    std::string s(text);
    const std::size_t e = s.find('e');
    std::size_t last = s.find_last_not_of('0', e - 1);
    if (s[last] == '.') --last;
    return s.substr(0, last + 1) + s.substr(e);
  }

  std::string near_a_tie() {
    // A finite float at random (below the largest) and the float above it.
    const float low = test_support::from_bits(static_cast<std::uint32_t>(random_()) & 0x7F7FFFFFu);
    const float high = std::nextafter(low, std::numeric_limits<float>::infinity());
    double tie = (static_cast<double>(low) + static_cast<double>(high)) / 2;  // exact
    if (const int side = pick(3); side != 0) {
      tie = std::nextafter(tie, side == 1 ? 0.0 : std::numeric_limits<double>::infinity());
    }
    return sign() + exact(tie);
  }

  std::mt19937_64 random_{20250103u};
};

// The C library reads the same numbers once D and d are written e, correctly rounded; an
// overflow gives infinity, which the scan refuses.
template <typename Real>
std::optional<Real> library_reading(std::string item) {
  for (char& c : item) {
    if (c == 'D' || c == 'd') c = 'e';
  }
  errno = 0;
  Real value = 0;
  if constexpr (std::is_same_v<Real, float>) {
    value = std::strtof(item.c_str(), nullptr);
  } else {
    value = std::strtod(item.c_str(), nullptr);
  }
  if (std::isinf(value)) return std::nullopt;
  return value;
}

// Each item is followed by what may end it, or by the end of a buffer of its own size, so that
// a load of eight characters beyond the end would be caught under AddressSanitizer.
TEST(ScanReal, AgreesWithTheLibraryOnGeneratedItems) {
  ItemGenerator generator;
  const char* const tails[] = {"", " ", ",", "/", "\t", "x", "+1", " 2.5", "  -3E4 7"};
  int mismatches = 0;
  for (int round = 0; round < 200000 && mismatches < 10; ++round) {
    const std::string item = generator.next();
    const std::string text = item + tails[round % std::size(tails)];
    const auto buffer = std::make_unique<char[]>(text.size());
    std::memcpy(buffer.get(), text.data(), text.size());
    const char* const end = buffer.get() + text.size();
    const auto check = [&](auto expected) {
      using Real = typename decltype(expected)::value_type;
      Real value = 0;
      const char* const stop = scan_real<Real>(buffer.get(), end, value);
      const bool agrees =
          expected ? stop == buffer.get() + item.size() && bits_text(value) == bits_text(*expected)
                   : stop == nullptr;
      if (!agrees) {
        ++mismatches;
        ADD_FAILURE() << "'" << text << "' as a " << (sizeof(Real) == 4 ? "float" : "double")
                      << ": read " << (stop ? std::to_string(value) : "nothing") << ", expected "
                      << (expected ? std::to_string(*expected) : "nothing");
      }
    };
    check(library_reading<float>(item));
    check(library_reading<double>(item));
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
