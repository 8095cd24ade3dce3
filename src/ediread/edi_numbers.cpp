#include "ediread/edi_numbers.hpp"

#include <charconv>
#include <string>
#include <system_error>

namespace kelva::ediread {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Checks the layout of a real and copies it with its exponent letter as 'e' and without a
// leading '+', which from_chars does not take. False when the layout is wrong.
bool normalise_real(std::string_view text, std::string& out) {
  std::size_t i = 0;
  out.clear();
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') out += '-';
    ++i;
  }
  std::size_t digits = 0;
  while (i < text.size() && is_digit(text[i])) out += text[i++], ++digits;
  if (i < text.size() && text[i] == '.') {
    out += text[i++];
    while (i < text.size() && is_digit(text[i])) out += text[i++], ++digits;
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    out += 'e';
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) out += text[i++];
    std::size_t exponent_digits = 0;
    while (i < text.size() && is_digit(text[i])) out += text[i++], ++exponent_digits;
    if (exponent_digits == 0) return false;
  }
  return i == text.size();
}

}  // namespace

std::optional<double> parse_edi_number(std::string_view text) {
  thread_local std::string normal;
  if (!normalise_real(text, normal)) return std::nullopt;
  double value = 0;
  const char* end = normal.data() + normal.size();
  const auto [ptr, ec] = std::from_chars(normal.data(), end, value, std::chars_format::general);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<long> parse_whole_number(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || !is_digit(text.front())) return std::nullopt;
  long value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<double> parse_edi_angle(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
  double parts[3] = {0, 0, 0};
  int count = 0;
  for (;;) {
    const std::size_t colon = text.find(':');
    if (count == 3) return std::nullopt;
    const auto part = parse_edi_number(text.substr(0, colon));
    if (!part || *part < 0 || text.substr(0, colon).find_first_of("+-") != std::string_view::npos) {
      return std::nullopt;
    }
    parts[count++] = *part;
    if (colon == std::string_view::npos) break;
    text.remove_prefix(colon + 1);
  }
  if (count > 1 && (parts[1] >= 60 || parts[2] >= 60)) return std::nullopt;
  const double degrees = parts[0] + parts[1] / 60.0 + parts[2] / 3600.0;
  return negative ? -degrees : degrees;
}

}  // namespace kelva::ediread
