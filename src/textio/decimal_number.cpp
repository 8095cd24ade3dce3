// Correctly rounded conversion of a decimal number to float.
#include "textio/decimal_number.hpp"

#include <charconv>
#include <string>
#include <system_error>

namespace kelva::textio {

namespace {

// Far enough outside the float range that no digit count can bring the value back in.
constexpr long kExponentLimit = 100000;

bool all_zero(std::string_view digits) {
  return digits.find_first_not_of('0') == std::string_view::npos;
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

std::optional<float> to_float(const DecimalNumber& number) {
  if (all_zero(number.integer_digits) && all_zero(number.fraction_digits)) {
    return number.negative ? -0.0f : 0.0f;
  }
  long exponent = number.exponent;
  if (exponent > kExponentLimit) exponent = kExponentLimit;
  if (exponent < -kExponentLimit) exponent = -kExponentLimit;

  // "-" digits "." digits "e" exponent, on the stack for every ordinary number.
  const std::size_t size =
      number.integer_digits.size() + number.fraction_digits.size() + 16;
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

  float value = 0.0f;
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
  if (exponent + scale < 0) return number.negative ? -0.0f : 0.0f;
  return std::nullopt;
}

}  // namespace kelva::textio
