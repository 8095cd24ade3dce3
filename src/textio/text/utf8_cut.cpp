#include "textio/text/utf8_cut.hpp"

namespace kelva::textio {

namespace {

bool in(unsigned char c, unsigned char low, unsigned char high) { return c >= low && c <= high; }

// The length of the well-formed UTF-8 character that begins at `at` (2 to 4 bytes), as the
// Unicode standard draws them: no overlong form, no surrogate, nothing beyond U+10FFFF; 0 when
// the bytes there are no such character, or one cut short by the end of `s`.
std::size_t character_length(std::string_view s, std::size_t at) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[at + k]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (in(lead, 0xC2, 0xDF)) {
    length = 2;
  } else if (in(lead, 0xE0, 0xEF)) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (in(lead, 0xF0, 0xF4)) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (s.size() - at < length || !in(byte(1), low, high)) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if (!in(byte(k), 0x80, 0xBF)) return 0;
  }
  return length;
}

bool is_continuation(char c) { return in(static_cast<unsigned char>(c), 0x80, 0xBF); }

}  // namespace

std::size_t utf8_cut_length(std::string_view s, std::size_t n) {
  if (n >= s.size()) return s.size();
  if (!is_continuation(s[n])) return n;
  // The first byte of the character the cut falls in stands at most three bytes before it.
  for (std::size_t back = 1; back <= 3 && back <= n; ++back) {
    const std::size_t at = n - back;
    if (is_continuation(s[at])) continue;
    return character_length(s, at) > back ? at : n;
  }
  return n;
}

std::string text_field(std::string_view s, std::size_t n) {
  std::string out(s.substr(0, utf8_cut_length(s, n)));
  out.resize(n, ' ');
  return out;
}

}  // namespace kelva::textio
