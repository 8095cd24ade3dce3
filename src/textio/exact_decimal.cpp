// Exact decimal scaling with 128-bit integers.
#include "textio/exact_decimal.hpp"

#include <cstring>

namespace kelva::textio {

namespace {

using U128 = unsigned __int128;

// 10^38 is the largest power of ten below 2^128, so the whole table fits in U128.
constexpr int kMaxPower = 38;

struct Powers {
  U128 of_ten[kMaxPower + 1];
  constexpr Powers() : of_ten() {
    U128 value = 1;
    for (int i = 0; i <= kMaxPower; ++i) {
      of_ten[i] = value;
      // The product after the last entry wraps, which is defined for unsigned integers, and is
      // never stored.
      value *= 10;
    }
  }
};

constexpr Powers kPowers;

int bit_length(U128 v) {
  const auto high = static_cast<std::uint64_t>(v >> 64);
  if (high != 0) return 128 - __builtin_clzll(high);
  const auto low = static_cast<std::uint64_t>(v);
  return low == 0 ? 0 : 64 - __builtin_clzll(low);
}

// Rounds quotient + remainder / divisor to nearest, ties to even.
bool finish(U128 quotient, U128 remainder, U128 divisor, std::uint64_t& result) {
  const U128 twice = remainder * 2;  // divisor < 2^127, so no overflow
  if (twice > divisor || (twice == divisor && (quotient & 1) != 0)) ++quotient;
  if ((quotient >> 64) != 0) return false;
  result = static_cast<std::uint64_t>(quotient);
  return true;
}

}  // namespace

bool scaled_integer(float a, int p, std::uint64_t& result) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &a, sizeof bits);
  const int biased = static_cast<int>((bits >> 23) & 0xFFu);
  std::uint32_t mantissa = bits & 0x7FFFFFu;
  // Infinities, NaNs and any set sign bit are refused, so -0.0 gives false too.
  if (biased == 0xFF || (bits >> 31) != 0) return false;
  // The value is mantissa * 2^exponent; subnormals keep -149 and have no hidden bit. For 1.5,
  // biased is 127, so exponent is -23 and mantissa 12582912; with p = 0 the remainder is exactly
  // half and the odd quotient 1 rounds to 2.
  int exponent = -149;
  if (biased != 0) {
    mantissa |= 0x800000u;
    exponent = biased - 150;
  }
  // Zero is answered before the check of p, so it succeeds for any power.
  if (mantissa == 0) {
    result = 0;
    return true;
  }
  if (p > kMaxPower || p < -kMaxPower) return false;

  // a * 10^p = numerator / denominator, both integers.
  U128 numerator = mantissa;
  U128 denominator = 1;
  if (p >= 0) {
    // The mantissa has at most 24 bits, so this keeps the product below 2^127; 10^31, with 103
    // bits, is the largest power that passes.
    if (bit_length(kPowers.of_ten[p]) + 24 > 127) return false;
    numerator *= kPowers.of_ten[p];
  } else {
    denominator = kPowers.of_ten[-p];
  }

  if (exponent >= 0) {
    if (bit_length(numerator) + exponent > 127) return false;
    numerator <<= exponent;
    if (denominator == 1) return finish(numerator, 0, 1, result);
    return finish(numerator / denominator, numerator % denominator, denominator, result);
  }
  if (denominator == 1) {
    // Division by a power of two alone: a shift.
    const int shift = -exponent;
    // A larger shift would break the bound on the divisor that finish needs to double the
    // remainder.
    if (shift > 126) return false;
    const U128 divisor = U128(1) << shift;
    return finish(numerator >> shift, numerator & (divisor - 1), divisor, result);
  }
  // exponent is negative here, so subtracting it adds the coming shift to the length.
  if (bit_length(denominator) - exponent > 127) return false;
  denominator <<= -exponent;
  return finish(numerator / denominator, numerator % denominator, denominator, result);
}

}  // namespace kelva::textio
