// Free-format (list-directed) reading.
//
// Choices for data files: a null value (two commas with nothing but blanks between, or a comma
// that opens the read) and a slash are errors, not "leave the variable unchanged", so that a
// damaged data line never passes silently; repeat counts ("3*1.0") are not numbers here.
#include "textio/text/free_format.hpp"

#include <limits>

#include "textio/text/real_scan.hpp"

namespace kelva::textio {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r'; }

bool ends_item(char c) { return is_space(c) || c == ',' || c == '/'; }

// Passes the blanks from `p`: the spaces between the columns of a data line in a loop that asks
// one thing, then a tab or carriage return among them.
const char* skip_blanks(const char* p, const char* end) {
  for (;;) {
    while (p < end && *p == ' ') ++p;
    if (p == end || (*p != '\t' && *p != '\r')) return p;
    ++p;
  }
}

std::size_t digits_from(std::string_view s, std::size_t pos) {
  std::size_t end = pos;
  while (end < s.size() && is_digit(s[end])) ++end;
  return end;
}

std::size_t skip_spaces(std::string_view s, std::size_t pos) {
  while (pos < s.size() && is_space(s[pos])) ++pos;
  return pos;
}

std::size_t item_end(std::string_view s, std::size_t pos) {
  while (pos < s.size() && !ends_item(s[pos])) ++pos;
  return pos;
}

}  // namespace

namespace {

// Scans the item that begins at `p` (not a separator) as a real into `value` and gives the
// position after it, where a separator or the end of the text must follow; nullptr when the
// item is not a number.
[[gnu::always_inline]] inline const char* scan_item(const char* p, const char* end, float& value) {
  p = scan_real<float>(p, end, value);
  if (p == nullptr || (p < end && !ends_item(*p))) return nullptr;
  return p;
}

}  // namespace

std::optional<float> parse_real(std::string_view item) {
  float value = 0.0f;
  const char* const end = item.data() + item.size();
  if (item.empty() || scan_item(item.data(), end, value) != end) return std::nullopt;
  return value;
}

std::optional<int> parse_int(std::string_view item) {
  std::size_t pos = 0;
  bool negative = false;
  if (pos < item.size() && (item[pos] == '+' || item[pos] == '-')) {
    negative = item[pos] == '-';
    ++pos;
  }
  const std::size_t end = digits_from(item, pos);
  if (end == pos || end != item.size()) return std::nullopt;
  long long value = 0;
  constexpr long long kLimit = static_cast<long long>(std::numeric_limits<int>::max()) + 1;
  for (std::size_t i = pos; i < end; ++i) {
    value = value * 10 + (item[i] - '0');
    if (value > kLimit) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()) {
    return std::nullopt;
  }
  return static_cast<int>(value);
}

std::optional<bool> parse_logical(std::string_view item) {
  std::size_t pos = 0;
  if (pos < item.size() && item[pos] == '.') ++pos;
  if (pos >= item.size()) return std::nullopt;
  switch (item[pos]) {
    case 'T':
    case 't': return true;
    case 'F':
    case 'f': return false;
    default: return std::nullopt;
  }
}

std::optional<std::string_view> first_item(std::string_view record) {
  const std::size_t start = skip_spaces(record, 0);
  if (start >= record.size() || record[start] == ',' || record[start] == '/') {
    return std::nullopt;
  }
  return record.substr(start, item_end(record, start) - start);
}

std::optional<float> read_real_item(std::string_view record) {
  const auto item = first_item(record);
  if (!item) return std::nullopt;
  return parse_real(*item);
}

bool blank_record(std::string_view record) { return skip_spaces(record, 0) >= record.size(); }

ReadStatus scan_reals_line(std::string_view line, float* out, int count, RealsRead& read) {
  const char* p = line.data();
  const char* const end = p + line.size();
  while (read.stored < count) {
    p = skip_blanks(p, end);
    if (p >= end) break;
    const char c = *p;
    if (c == ',') {
      if (read.comma_open) return ReadStatus::bad;
      read.comma_open = true;
      ++p;
      continue;
    }
    if (c == '/') return ReadStatus::bad;
    float value = 0.0f;
    p = scan_item(p, end, value);
    if (p == nullptr) return ReadStatus::bad;
    out[read.stored++] = value;
    read.comma_open = false;
  }
  return ReadStatus::ok;
}

}  // namespace kelva::textio
