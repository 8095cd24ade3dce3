// Exact decimal scaling with 128-bit integers, for what the header's 64-bit road leaves: large
// powers, whole numbers, division by powers of ten and subnormal values.
#include "textio/text/exact_decimal.hpp"

namespace kelva::textio::exact_decimal_detail {

namespace {

using U128 = unsigned __int128;

constexpr int kMaxPowerOfTen = 38;   // 10^38 < 2^128
constexpr int kMaxPowerOfFive = 55;  // 5^55 < 2^128

template <int Base, int Count>
struct Powers {
  U128 of[Count + 1];
  constexpr Powers() : of() {
    U128 value = 1;
    for (int i = 0; i <= Count; ++i) {
      of[i] = value;
      value *= Base;
    }
  }
};

constexpr Powers<10, kMaxPowerOfTen> kTens;
constexpr Powers<5, kMaxPowerOfFive> kFives;

int bit_length(U128 v) {
  const auto high = static_cast<std::uint64_t>(v >> 64);
  if (high != 0) return 128 - __builtin_clzll(high);
  const auto low = static_cast<std::uint64_t>(v);
  return low == 0 ? 0 : 64 - __builtin_clzll(low);
}

// Gives the rounded quotient when it fits 64 bits: up when the remainder is beyond half the
// divisor, or exactly half with an odd quotient.
bool finish(U128 quotient, U128 remainder, U128 divisor, std::uint64_t& result) {
  const U128 rest = divisor - remainder;  // remainder < divisor: no overflow, unlike 2 * remainder
  if (remainder > rest || (remainder == rest && (quotient & 1) != 0)) ++quotient;
  if ((quotient >> 64) != 0) return false;
  result = static_cast<std::uint64_t>(quotient);
  return true;
}

// numerator / 2^shift, rounded, for 0 <= shift <= 127.
bool finish_shift(U128 numerator, int shift, std::uint64_t& result) {
  if (shift == 0) return finish(numerator, 0, 1, result);
  const U128 divisor = U128(1) << shift;
  return finish(numerator >> shift, numerator & (divisor - 1), divisor, result);
}

// numerator / divisor, rounded, with 64-bit division when both fit.
bool finish_division(U128 numerator, U128 divisor, std::uint64_t& result) {
  if ((numerator >> 64) == 0 && (divisor >> 64) == 0) {
    const auto n = static_cast<std::uint64_t>(numerator);
    const auto d = static_cast<std::uint64_t>(divisor);
    return finish(n / d, n % d, d, result);
  }
  return finish(numerator / divisor, numerator % divisor, divisor, result);
}

}  // namespace

bool scaled_integer_wide(float a, int p, std::uint64_t& result) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &a, sizeof bits);
  const int biased = static_cast<int>((bits >> 23) & 0xFFu);
  std::uint32_t mantissa = bits & 0x7FFFFFu;
  if (biased == 0xFF || (bits >> 31) != 0) return false;
  int exponent = -149;
  if (biased != 0) {
    mantissa |= 0x800000u;
    exponent = biased - 150;
  }
  if (mantissa == 0) {
    result = 0;
    return true;
  }

  // a * 10^p = mantissa * 2^exponent * 10^p.
  if (p >= 0) {
    if (p > kMaxPowerOfTen || bit_length(kTens.of[p]) + 24 > 128) return false;
    const U128 product = U128(mantissa) * kTens.of[p];
    if (exponent >= 0) {
      if (bit_length(product) + exponent > 64) return false;
      result = static_cast<std::uint64_t>(product << exponent);
      return true;
    }
    if (-exponent > 127) return false;
    return finish_shift(product, -exponent, result);
  }
  // Division by 10^q = 5^q * 2^q: the power of two joins the exponent, and the rest is a
  // division by 5^q of a numerator or by a denominator shifted left.
  const int q = -p;
  if (q > kMaxPowerOfFive) return false;
  const int twos = exponent - q;
  U128 numerator = mantissa;
  U128 denominator = kFives.of[q];
  if (twos >= 0) {
    if (bit_length(numerator) + twos > 127) return false;
    numerator <<= twos;
  } else {
    if (bit_length(denominator) - twos > 127) return false;
    denominator <<= -twos;
  }
  return finish_division(numerator, denominator, result);
}

}  // namespace kelva::textio::exact_decimal_detail
