// A decimal number taken apart (sign, digits around the point, exponent) and rounded once,
// correctly, to single precision. Shared by the free-format and the fixed-field readers.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kelva::textio {

struct DecimalNumber {
  bool negative = false;
  std::string_view integer_digits;   // digits before the point
  std::string_view fraction_digits;  // digits after the point
  long exponent = 0;                 // power of ten applied to the digits as written
};

/// The nearest float to `number` (ties to even); a magnitude below the smallest float gives a
/// signed zero, one beyond the largest float gives nullopt.
std::optional<float> to_float(const DecimalNumber& number);

namespace detail {
// Every power of ten up to 10^10 is exact in single precision (5^10 < 2^24).
inline constexpr float kExactPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                              1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
inline constexpr long kMaxExactPower = 10;
inline constexpr std::uint64_t kExactDigitsLimit = std::uint64_t(1) << 24;
}  // namespace detail

/// The short road for a number of few digits and a small exponent: when `digits` < 2^24 and
/// |power| <= 10, both digits and 10^|power| are exact floats, so the one multiplication or
/// division of digits * 10^power is correctly rounded; sets `value` (negated for `negative`)
/// and gives true. False outside that range, where `to_float` takes the general road.
inline bool short_to_float(std::uint64_t digits, long power, bool negative, float& value) {
  using namespace detail;
  const auto in_range = [&] {
    return digits < kExactDigitsLimit && power <= kMaxExactPower && power >= -kMaxExactPower;
  };
  if (!in_range()) {
    // Trailing zeros of the fraction (1.50000000) may bring it into range.
    while (power < 0 && digits != 0 && digits % 10 == 0) {
      digits /= 10;
      ++power;
    }
    if (!in_range()) return false;
  }
  const float d = static_cast<float>(static_cast<std::uint32_t>(digits));
  const float magnitude = power < 0 ? d / kExactPowersOfTen[-power] : d * kExactPowersOfTen[power];
  value = negative ? -magnitude : magnitude;
  return true;
}

/// Reads the exponent digits `digits` (all decimal digits, at least one) with `negative` sign,
/// saturating far outside any float's range.
long exponent_value(std::string_view digits, bool negative);

}  // namespace kelva::textio
