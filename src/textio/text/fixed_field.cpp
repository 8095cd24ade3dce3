// Fixed-width numeric fields with implied decimals.
//
// Choice: a field with a sign or a point but no digit (" - ", " . ") is unreadable rather than
// zero; only an all-blank field stands for zero.
#include "textio/text/fixed_field.hpp"

#include <string>

#include "textio/text/decimal_number.hpp"

namespace kelva::textio {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::size_t digits_from(std::string_view s, std::size_t pos) {
  while (pos < s.size() && is_digit(s[pos])) ++pos;
  return pos;
}

// The characters of a field without its blanks; a field of the program's widths needs no
// allocation.
class WithoutBlanks {
 public:
  explicit WithoutBlanks(std::string_view field) {
    char* compact = small_;
    if (field.size() > sizeof small_) {
      large_.resize(field.size());
      compact = &large_[0];
    }
    for (char c : field) {
      if (c != ' ') compact[size_++] = c;
    }
    text_ = std::string_view(compact, size_);
  }
  WithoutBlanks(const WithoutBlanks&) = delete;
  WithoutBlanks& operator=(const WithoutBlanks&) = delete;
  std::string_view text() const { return text_; }

 private:
  char small_[64];
  std::string large_;
  std::size_t size_ = 0;
  std::string_view text_;
};

// Takes the number `s` (no blanks, not empty) apart into `number`, its digits viewing `s`;
// false when it is not a number.
bool take_apart(std::string_view s, DecimalNumber& number, bool& has_point) {
  std::size_t pos = 0;
  if (s[pos] == '+' || s[pos] == '-') {
    number.negative = s[pos] == '-';
    ++pos;
  }
  std::size_t end = digits_from(s, pos);
  number.integer_digits = s.substr(pos, end - pos);
  pos = end;
  has_point = false;
  if (pos < s.size() && s[pos] == '.') {
    has_point = true;
    end = digits_from(s, pos + 1);
    number.fraction_digits = s.substr(pos + 1, end - pos - 1);
    pos = end;
  }
  if (number.integer_digits.empty() && number.fraction_digits.empty()) return false;

  if (pos < s.size()) {
    const char c = s[pos];
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
      ++pos;
    } else if (c != '+' && c != '-') {
      return false;
    }
    bool negative = false;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
      negative = s[pos] == '-';
      ++pos;
    }
    end = digits_from(s, pos);
    if (end == pos || end != s.size()) return false;
    number.exponent = exponent_value(s.substr(pos, end - pos), negative);
  }
  return true;
}

bool has_inner_blank(std::string_view field) {
  const std::size_t first = field.find_first_not_of(' ');
  if (first == std::string_view::npos) return false;
  const std::size_t last = field.find_last_not_of(' ');
  return field.substr(first, last - first).find(' ') != std::string_view::npos;
}

}  // namespace

FixedFieldReading examine_fixed_field(std::string_view field, int implied_decimals) {
  FixedFieldReading reading;
  const WithoutBlanks compact(field);
  const std::string_view s = compact.text();
  if (s.empty()) {
    reading.value = reading.written_value = 0.0f;
    return reading;
  }
  DecimalNumber number;
  bool has_point = false;
  if (!take_apart(s, number, has_point)) {
    reading.fault = FieldFault::not_a_number;
    return reading;
  }
  reading.written_value = to_real<float>(number);
  if (!has_point && implied_decimals > 0) {
    number.exponent -= implied_decimals;
    reading.value = to_real<float>(number);
  } else {
    reading.value = reading.written_value;
  }
  if (!reading.value) {
    reading.fault = FieldFault::out_of_range;
    return reading;
  }
  // Compared as values: implied decimals that leave the value as it is (0, 0000, 1E-60) do not
  // read the text otherwise.
  reading.implied_decimals = reading.value != reading.written_value;
  reading.inner_blanks = has_inner_blank(field);
  return reading;
}

std::optional<float> read_fixed_field(std::string_view field, int implied_decimals) {
  return examine_fixed_field(field, implied_decimals).value;
}

}  // namespace kelva::textio
