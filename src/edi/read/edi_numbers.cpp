// The reals of an EDI file are read by the program's one number scanner, in double precision;
// the counts and angles here are the EDI file's own.
#include "edi/read/edi_numbers.hpp"

#include <charconv>
#include <system_error>

#include "textio/text/real_scan.hpp"

namespace kelva::ediread {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

const char* scan_edi_number(const char* p, const char* end, double& value) {
  return textio::scan_real<double>(p, end, value);
}

std::optional<double> parse_edi_number(std::string_view text) {
  return textio::whole_real<double>(text);
}

std::optional<long> parse_whole_number(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  // from_chars takes a minus by itself, so asking for a digit first is what refuses "-5" and
  // "+-5"; a result is therefore never negative.
  if (text.empty() || !is_digit(text.front())) return std::nullopt;
  long value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A number too large for a long sets `ec`, and "12a" leaves `ptr` at the a; both give nullopt.
  if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<double> parse_edi_angle(std::string_view text) {
  bool negative = false;
  // The sign is kept apart from the degrees because a zero would lose it: -0:30:00 has parts 0, 30
  // and 0, makes 0.5 and returns -0.5.
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
  double parts[3] = {0, 0, 0};
  int count = 0;
  for (;;) {
    const std::size_t colon = text.find(':');
    // Stops a fourth part, as in 1:2:3:4, before it is stored beyond the end of `parts`.
    if (count == 3) return std::nullopt;
    const std::string_view piece = text.substr(0, colon);
    const auto part = parse_edi_number(piece);
    // The search for a sign catches "-0", which is not below 0, and "+30"; it also refuses an
    // exponent with a sign, such as 1e+1.
    if (!part || *part < 0 || piece.find_first_of("+-") != std::string_view::npos) {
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
