// Correctly rounded conversion of a decimal number to float or double.
#include "textio/text/decimal_number.hpp"

#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>
#include <type_traits>

namespace kelva::textio {

namespace {

bool all_zero(std::string_view digits) {
  return digits.find_first_not_of('0') == std::string_view::npos;
}

constexpr int kMaxAccumulated = 19;  // significant digits that always fit 64 bits

// Adds the digits to `m`; false once there are too many significant digits for it.
bool accumulate(std::string_view digits, std::uint64_t& m, int& significant) {
  for (char c : digits) {
    if (significant == 0 && c == '0') continue;  // leading zeros
    if (++significant > kMaxAccumulated) return false;
    m = m * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return true;
}

long saturated(long exponent) {
  if (exponent > kExponentLimit) return kExponentLimit;
  if (exponent < -kExponentLimit) return -kExponentLimit;
  return exponent;
}

// The general road: the number written out as one text and read by the library's correctly
// rounding from_chars.
template <typename Real>
std::optional<Real> general_to_real(const DecimalNumber& number) {
  const long exponent = saturated(number.exponent);

  // "-" digits "." digits "e" exponent, on the stack for every ordinary number.
  const std::size_t size = number.integer_digits.size() + number.fraction_digits.size() + 24;
  char small[128];
  std::string large;
  char* text = small;
  if (size > sizeof small) {
    large.resize(size);
    text = &large[0];
  }
  char* p = text;
  if (number.negative) *p++ = '-';
  for (char c : number.integer_digits) *p++ = c;
  if (number.integer_digits.empty()) *p++ = '0';
  *p++ = '.';
  for (char c : number.fraction_digits) *p++ = c;
  *p++ = 'e';
  p = std::to_chars(p, text + size, exponent).ptr;

  Real value = 0;
  const auto result = std::from_chars(text, p, value);
  if (result.ec == std::errc()) return value;
  if (result.ec != std::errc::result_out_of_range) return std::nullopt;

  // Out of range: tell underflow (a signed zero) from overflow by the decimal exponent of
  // the first significant digit.
  const std::string_view integer = number.integer_digits;
  const std::size_t lead = integer.find_first_not_of('0');
  long scale = 0;
  if (lead != std::string_view::npos) {
    scale = static_cast<long>(integer.size() - lead) - 1;
  } else {
    scale = -static_cast<long>(number.fraction_digits.find_first_not_of('0')) - 1;
  }
  if (exponent + scale < 0) return number.negative ? -Real(0) : Real(0);
  return std::nullopt;
}

// What is left once exact_to_real has declined `digits` at `power`, all of the number's digits:
// the road through double precision for a float, then the general road.
template <typename Real>
std::optional<Real> beyond_exact(const DecimalNumber& number, std::uint64_t digits, long power) {
  if constexpr (std::is_same_v<Real, float>) {
    if (float value = 0; float_through_double(digits, power, number.negative, value)) {
      return value;
    }
  }
  if (digits == 0) return number.negative ? -Real(0) : Real(0);
  return general_to_real<Real>(number);
}

}  // namespace

long exponent_value(std::string_view digits, bool negative) {
  long value = 0;
  for (char c : digits) {
    value = value * 10 + (c - '0');
    if (value > kExponentLimit) {
      value = kExponentLimit;
      break;
    }
  }
  return negative ? -value : value;
}

template <typename Real>
std::optional<Real> to_real(const DecimalNumber& number) {
  if (all_zero(number.integer_digits) && all_zero(number.fraction_digits)) {
    return number.negative ? -Real(0) : Real(0);
  }
  std::uint64_t digits = 0;
  int significant = 0;
  if (accumulate(number.integer_digits, digits, significant) &&
      accumulate(number.fraction_digits, digits, significant)) {
    const long power = number.exponent - static_cast<long>(number.fraction_digits.size());
    if (Real value = 0; exact_to_real<Real>(digits, power, number.negative, value)) return value;
    return beyond_exact<Real>(number, digits, power);
  }
  return general_to_real<Real>(number);
}

template std::optional<float> to_real<float>(const DecimalNumber&);
template std::optional<double> to_real<double>(const DecimalNumber&);

template <typename Real>
std::optional<Real> to_real_gathered(const DecimalNumber& number, std::uint64_t digits, long power,
                                     bool complete) {
  return complete ? beyond_exact<Real>(number, digits, power) : to_real<Real>(number);
}

template std::optional<float> to_real_gathered<float>(const DecimalNumber&, std::uint64_t, long,
                                                      bool);
template std::optional<double> to_real_gathered<double>(const DecimalNumber&, std::uint64_t, long,
                                                        bool);

}  // namespace kelva::textio
