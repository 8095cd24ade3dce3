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

/// The short road for a number of few digits and a small exponent: when `digits` < 2^24 and
/// |power| <= 10, both digits and 10^|power| are exact floats, so the one multiplication or
/// division of digits * 10^power is correctly rounded; sets `value` (negated for `negative`)
/// and gives true. False outside that range, where `to_float` takes the general road.
bool short_to_float(std::uint64_t digits, long power, bool negative, float& value);

/// Reads the exponent digits `digits` (all decimal digits, at least one) with `negative` sign,
/// saturating far outside any float's range.
long exponent_value(std::string_view digits, bool negative);

}  // namespace kelva::textio
