// One scan reads a real and finds where it ends. The common case is turned into its double
// with one exact multiplication or division; any other goes through std::from_chars, which is
// exact too and, unlike strtod, ignores the locale.
#include "ediread/edi_numbers.hpp"

#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>

namespace kelva::ediread {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// 10^0 ... 10^22, each exact as a double.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The real in [begin, end), whose layout has been checked: from_chars after its exponent
// letter is made 'e' and a leading '+' dropped, which from_chars does not take.
bool read_general(const char* begin, const char* end, double& value) {
  thread_local std::string text;
  text.clear();
  if (*begin == '+') ++begin;
  for (const char* p = begin; p < end; ++p) {
    text += (*p == 'E' || *p == 'D' || *p == 'd') ? 'e' : *p;
  }
  const char* const last = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), last, value, std::chars_format::general);
  return ec == std::errc() && ptr == last;
}

}  // namespace

const char* scan_edi_number(const char* p, const char* end, double& value) {
  const char* const begin = p;
  bool negative = false;
  if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
  // Every digit, leading zeros too, goes into `digits`: 19 of them cannot overflow.
  std::uint64_t digits = 0;
  const char* const first = p;
  unsigned d = 0;
  while (p < end && (d = static_cast<unsigned char>(*p) - '0') < 10) {
    digits = digits * 10 + d;
    ++p;
  }
  std::ptrdiff_t count = p - first;
  long exponent = 0;
  if (p < end && *p == '.') {
    const char* const fraction = ++p;
    while (p < end && (d = static_cast<unsigned char>(*p) - '0') < 10) {
      digits = digits * 10 + d;
      ++p;
    }
    count += p - fraction;
    exponent = -(p - fraction);
  }
  if (count == 0) return nullptr;
  if (p < end && (*p == 'E' || *p == 'e' || *p == 'D' || *p == 'd')) {
    ++p;
    bool minus = false;
    if (p < end && (*p == '+' || *p == '-')) minus = *p++ == '-';
    if (p == end || !is_digit(*p)) return nullptr;
    long e = 0;
    for (; p < end && is_digit(*p); ++p) {
      if (e < 100000) e = e * 10 + (*p - '0');
    }
    exponent += minus ? -e : e;
  }
  if (count <= 19 && digits <= (std::uint64_t{1} << 53)) {
    // Digits that leave room take part of a large exponent (1.0E32 is 10^10 · 10^22).
    while (exponent > 22 && digits < 100000000000000ULL) {
      digits *= 10;
      --exponent;
    }
    if (exponent >= -22 && exponent <= 22) {
      const double whole = static_cast<double>(digits);
      value = exponent < 0 ? whole / kExactPowers[-exponent] : whole * kExactPowers[exponent];
      if (negative) value = -value;
      return p;
    }
  }
  return read_general(begin, p, value) ? p : nullptr;
}

std::optional<double> parse_edi_number(std::string_view text) {
  double value = 0;
  const char* const end = text.data() + text.size();
  if (scan_edi_number(text.data(), end, value) != end) return std::nullopt;
  return value;
}

std::optional<long> parse_whole_number(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  // from_chars would accept a minus, so asking for a digit first turns down "-5" and "+-5".
  if (text.empty() || !is_digit(text.front())) return std::nullopt;
  long value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Both tests are needed: ec reports a value too large for long, and ptr stops short of the end
  // for "12a".
  if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<double> parse_edi_angle(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    // The sign is kept apart from the degrees, because "-0:30" must give -0.5 and a zero degree
    // part could not carry it.
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
  double parts[3] = {0, 0, 0};
  int count = 0;
  for (;;) {
    const std::size_t colon = text.find(':');
    // A fourth piece is refused before it could be written beyond parts.
    if (count == 3) return std::nullopt;
    const std::string_view piece = text.substr(0, colon);
    const auto part = parse_edi_number(piece);
    // Searching the piece for signs also refuses a signed exponent such as "1e-3".
    if (!part || *part < 0 || piece.find_first_of("+-") != std::string_view::npos) {
      return std::nullopt;
    }
    parts[count++] = *part;
    if (colon == std::string_view::npos) break;
    text.remove_prefix(colon + 1);
  }
  if (count > 1 && (parts[1] >= 60 || parts[2] >= 60)) return std::nullopt;
  // For "-081:30:00" this is 81 + 30/60 + 0/3600 = 81.5, returned as -81.5; pieces not given count
  // as 0.
  const double degrees = parts[0] + parts[1] / 60.0 + parts[2] / 3600.0;
  return negative ? -degrees : degrees;
}

}  // namespace kelva::ediread
