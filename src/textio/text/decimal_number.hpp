// A decimal number taken apart (sign, digits around the point, exponent) and rounded once,
// correctly, to single or double precision. Shared by the number scanner and the fixed-field
// reader.
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

namespace kelva::textio {

struct DecimalNumber {
  bool negative = false;
  std::string_view integer_digits;   // digits before the point
  std::string_view fraction_digits;  // digits after the point
  long exponent = 0;                 // power of ten applied to the digits as written
};

/// The nearest Real (float or double) to `number`, ties to even; a magnitude below the smallest
/// subnormal's half gives a signed zero, one beyond the largest finite Real gives nullopt.
template <typename Real>
std::optional<Real> to_real(const DecimalNumber& number);

extern template std::optional<float> to_real<float>(const DecimalNumber&);
extern template std::optional<double> to_real<double>(const DecimalNumber&);

/// to_real for a scanner that has gathered the number's digits as `digits` at `power` (of ten)
/// and tried exact_to_real on them. When they are all of its digits (`complete`, at most 19),
/// the roads left are taken from them without reading the digits again: for a float the road
/// through double precision (float_through_double), then the general one; else, to_real.
template <typename Real>
std::optional<Real> to_real_gathered(const DecimalNumber& number, std::uint64_t digits, long power,
                                     bool complete);

extern template std::optional<float> to_real_gathered<float>(const DecimalNumber&, std::uint64_t,
                                                             long, bool);
extern template std::optional<double> to_real_gathered<double>(const DecimalNumber&, std::uint64_t,
                                                               long, bool);

/// Exponents are read up to this magnitude and saturate there: far enough outside the range of
/// a double that no number of digits a text can hold brings the value back in.
inline constexpr long kExponentLimit = 1000000000;

namespace detail {

// The powers of ten that are exact in a Real, and the digits below which an integer is.
template <typename Real>
struct ExactPowers;

template <>
struct ExactPowers<float> {
  // 5^10 < 2^24: every power of ten up to 10^10 is exact in single precision.
  static constexpr float kOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                     1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
  static constexpr long kMaxPower = 10;
  static constexpr std::uint64_t kDigitsLimit = std::uint64_t(1) << 24;
};

template <>
struct ExactPowers<double> {
  // 5^22 < 2^53: every power of ten up to 10^22 is exact in double precision.
  static constexpr double kOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                      1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  static constexpr long kMaxPower = 22;
  static constexpr std::uint64_t kDigitsLimit = std::uint64_t(1) << 53;
};

}  // namespace detail

/// The short road for a number of few digits and a small exponent: when `digits` is at most the
/// Real's exact integers (2^24, 2^53) and |power| at most its exact powers of ten (10, 22),
/// both are exact, so the one multiplication or division of digits * 10^power is correctly
/// rounded; sets `value` (negated for `negative`) and gives true. Trailing zeros of the digits
/// and spare room in them may bring a number into that range (1.50000000000, 1.0E32). False
/// outside it, where `to_real` takes the general road.
template <typename Real>
inline bool exact_to_real(std::uint64_t digits, long power, bool negative, Real& value) {
  using Powers = detail::ExactPowers<Real>;
  if (digits > Powers::kDigitsLimit || power > Powers::kMaxPower || power < -Powers::kMaxPower) {
    while (power < 0 && digits != 0 && digits % 10 == 0) {
      digits /= 10;
      ++power;
    }
    while (power > Powers::kMaxPower && digits != 0 && digits <= Powers::kDigitsLimit / 10) {
      digits *= 10;
      --power;
    }
    if (digits > Powers::kDigitsLimit || power > Powers::kMaxPower || power < -Powers::kMaxPower) {
      return false;
    }
  }
  // The sign by an exact multiplication (-1 * 0 is -0), not by a branch that data of mixed
  // signs would mispredict; the digits through a signed integer, whose conversion is one
  // instruction.
  static constexpr Real kSigns[] = {Real(1), Real(-1)};
  const Real d = static_cast<Real>(static_cast<std::int64_t>(digits));
  const Real magnitude = power < 0 ? d / Powers::kOfTen[-power] : d * Powers::kOfTen[power];
  value = magnitude * kSigns[negative];
  return true;
}

/// The second short road, for a float: when `digits` is at most 2^53 and |power| at most 22,
/// both are exact in double precision, and the one operation gives the double nearest the
/// number, between 1e-22 and 2^53 * 1e22 (normal floats). Rounded to single precision that is
/// the float nearest the number, unless the double lies exactly halfway between two floats,
/// where the number itself may lie on either side; there, and outside the range, false.
inline bool float_through_double(std::uint64_t digits, long power, bool negative, float& value) {
  using Powers = detail::ExactPowers<double>;
  if (digits > Powers::kDigitsLimit || power > Powers::kMaxPower || power < -Powers::kMaxPower) {
    return false;
  }
  const double d = static_cast<double>(static_cast<std::int64_t>(digits));
  const double magnitude = power < 0 ? d / Powers::kOfTen[-power] : d * Powers::kOfTen[power];
  std::uint64_t bits = 0;
  std::memcpy(&bits, &magnitude, sizeof bits);
  // A double has 29 significant bits more than a float: a half of a float's last place is the
  // first of them set and the others clear.
  constexpr std::uint64_t kBelowAFloat = (std::uint64_t{1} << 29) - 1;
  constexpr std::uint64_t kHalfAFloat = std::uint64_t{1} << 28;
  if ((bits & kBelowAFloat) == kHalfAFloat) return false;
  static constexpr float kSigns[] = {1.0f, -1.0f};
  value = static_cast<float>(magnitude) * kSigns[negative];
  return true;
}

/// Reads the exponent digits `digits` (all decimal digits, at least one) with `negative` sign,
/// saturating at kExponentLimit.
long exponent_value(std::string_view digits, bool negative);

}  // namespace kelva::textio
