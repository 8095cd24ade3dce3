#include "station/readers/line_key.hpp"

#include <cstring>

#include "textio/text/fixed_text.hpp"
#include "textio/text/utf8_cut.hpp"

namespace kelva::readers {

bool line_key_equals(std::string_view line, std::size_t n, std::string_view key) {
  if (key.size() != n || n > kMaxLineKey) return false;
  if (n == 0) return true;
  // The field is cut as a station name is cut, so that the two agree.
  const std::size_t taken = textio::utf8_cut_length(line, n);

  // The first non-blank character becomes the first character of the key, upper-cased.
  std::size_t first = 0;
  while (first < taken && line[first] == ' ') ++first;
  if (first == taken) return textio::is_blank(key);  // a blank field stays blank
  if (line[0] != '\0' && textio::upper_code(static_cast<unsigned char>(line[first])) !=
                             static_cast<unsigned char>(key[0])) {
    return false;
  }

  char field[kMaxLineKey];
  std::memcpy(field, line.data(), taken);
  std::memset(field + taken, ' ', n - taken);
  textio::shiftup(field, n);
  return std::memcmp(field, key.data(), n) == 0;
}

bool read_keyed_line(textio::InputFile& file, std::size_t n, std::string_view key,
                     std::string_view& line) {
  // The first character of a line that may equal the key: the key's own, a small letter for
  // its capital, and NUL, before which a line is compared as it stands. A blank key matches a
  // line whose first n characters are blank, whatever follows them: no filter for it.
  const unsigned char first = key.empty() ? 0 : static_cast<unsigned char>(key[0]);
  if (first == ' ' || first == '\0' || n > textio::InputFile::kLeadSpan) {
    while (file.read_line(line)) {
      if (line_key_matches(line, n, key)) return true;
    }
    return false;
  }
  const unsigned char small = first >= 'A' && first <= 'Z' ? first - 'A' + 'a' : first;
  const textio::InputFile::Leads leads{first, small, '\0'};
  while (file.read_line_led(line, leads)) {
    if (line_key_equals(line, n, key)) return true;
  }
  return false;
}

bool holds_station(textio::InputFile& file, std::string_view station) {
  file.rewind();
  std::string_view line;
  return read_keyed_line(file, station.size(), station, line);
}

}  // namespace kelva::readers
