// Exact decimal scaling of single-precision values, the one road to correctly rounded digits:
// a value times a power of ten, rounded to an integer from the exact binary value.
#pragma once

#include <cstdint>
#include <cstring>

namespace kelva::textio {

/// 10^0 ... 10^19, every power of ten of 64 bits.
inline constexpr std::uint64_t kPowersOfTen64[] = {1ull,
                                                   10ull,
                                                   100ull,
                                                   1000ull,
                                                   10000ull,
                                                   100000ull,
                                                   1000000ull,
                                                   10000000ull,
                                                   100000000ull,
                                                   1000000000ull,
                                                   10000000000ull,
                                                   100000000000ull,
                                                   1000000000000ull,
                                                   10000000000000ull,
                                                   100000000000000ull,
                                                   1000000000000000ull,
                                                   10000000000000000ull,
                                                   100000000000000000ull,
                                                   1000000000000000000ull,
                                                   10000000000000000000ull};

namespace exact_decimal_detail {
bool scaled_integer_wide(float a, int p, std::uint64_t& result);
}

/// The part of scaled_integer done without a call: a normal value below 2^24 times 10^p for
/// 0 <= p <= 19, its mantissa times 10^p divided by a power of two (in 64 bits up to p = 12,
/// since 2^24 * 10^12 < 2^64, else in 128). False, with `result` untouched, for all else.
inline bool scaled_integer_by_shift(float a, int p, std::uint64_t& result) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &a, sizeof bits);
  const std::uint32_t biased = bits >> 23;  // with the sign bit, so a negative value is out
  const int shift = 150 - static_cast<int>(biased);
  if (biased - 1u >= 0xFEu || p < 0 || p > 19 || shift < 0) return false;
  const std::uint64_t mantissa = (bits & 0x7FFFFFu) | 0x800000u;
  if (p <= 12 && shift <= 63) {
    const std::uint64_t product = mantissa * kPowersOfTen64[p];
    const std::uint64_t quotient = product >> shift;
    const std::uint64_t remainder = product & ((std::uint64_t{1} << shift) - 1);
    // Up when twice the remainder is beyond 2^shift, or equal to it with an odd quotient.
    const std::uint64_t twice = remainder << 1 | (quotient & 1);
    result = quotient + (twice > std::uint64_t{1} << shift ? 1 : 0);
    return true;
  }
  using U128 = unsigned __int128;
  if (shift > 126) return false;
  const U128 product = static_cast<U128>(mantissa) * kPowersOfTen64[p];  // below 2^88
  const U128 quotient = product >> shift;
  const U128 remainder = product & ((U128{1} << shift) - 1);
  const U128 twice = remainder << 1 | (quotient & 1);
  const U128 rounded = quotient + (twice > U128{1} << shift ? 1 : 0);
  if ((rounded >> 64) != 0) return false;
  result = static_cast<std::uint64_t>(rounded);
  return true;
}

/// Sets `result` to a * 10^p rounded to the nearest integer, ties to even, computed exactly
/// from the binary value of `a` (finite, not negative). False when the exact computation does
/// not fit in 128-bit integers or the result not in 64 bits; the caller then takes a slower
/// road.
inline bool scaled_integer(float a, int p, std::uint64_t& result) {
  return scaled_integer_by_shift(a, p, result) ||
         exact_decimal_detail::scaled_integer_wide(a, p, result);
}

}  // namespace kelva::textio
