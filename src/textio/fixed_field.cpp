// Fixed-width numeric fields with implied decimals.
//
// Choice: a field with a sign or a point but no digit (" - ", " . ") is unreadable rather than
// zero; only an all-blank field stands for zero.
#include "textio/fixed_field.hpp"

#include <string>

#include "textio/decimal_number.hpp"

namespace kelva::textio {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::size_t digits_from(std::string_view s, std::size_t pos) {
  while (pos < s.size() && is_digit(s[pos])) ++pos;
  return pos;
}

}  // namespace

std::optional<float> read_fixed_field(std::string_view field, int implied_decimals) {
  // Blanks anywhere in the field are ignored.
  char small[64];
  std::string large;
  char* compact = small;
  if (field.size() > sizeof small) {
    large.resize(field.size());
    compact = &large[0];
  }
  std::size_t size = 0;
  for (char c : field) {
    if (c != ' ') compact[size++] = c;
  }
  const std::string_view s(compact, size);
  if (s.empty()) return 0.0f;

  DecimalNumber number;
  std::size_t pos = 0;
  if (s[pos] == '+' || s[pos] == '-') {
    number.negative = s[pos] == '-';
    ++pos;
  }
  std::size_t end = digits_from(s, pos);
  number.integer_digits = s.substr(pos, end - pos);
  pos = end;
  bool has_point = false;
  if (pos < s.size() && s[pos] == '.') {
    has_point = true;
    end = digits_from(s, pos + 1);
    number.fraction_digits = s.substr(pos + 1, end - pos - 1);
    pos = end;
  }
  if (number.integer_digits.empty() && number.fraction_digits.empty()) return std::nullopt;

  if (pos < s.size()) {
    const char c = s[pos];
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
      ++pos;
    } else if (c != '+' && c != '-') {
      return std::nullopt;
    }
    bool negative = false;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
      negative = s[pos] == '-';
      ++pos;
    }
    end = digits_from(s, pos);
    if (end == pos || end != s.size()) return std::nullopt;
    number.exponent = exponent_value(s.substr(pos, end - pos), negative);
  }
  if (!has_point && implied_decimals > 0) number.exponent -= implied_decimals;
  return to_real<float>(number);
}

}  // namespace kelva::textio
