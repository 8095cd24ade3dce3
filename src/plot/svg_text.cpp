/*
 * Copies text into XML, escaping markup characters and putting U+FFFD for what XML cannot hold.
 * ASCII is settled byte by byte; anything from 0x80 up goes through the sequence check, whose
 * length of 0 means a replacement.
 */
#include "plot/svg_text.hpp"

namespace kelva::plot {

namespace {

constexpr const char* kReplacement = "\xEF\xBF\xBD";  // U+FFFD

}  // namespace

std::size_t allowed_sequence_length(std::string_view text, std::size_t i) {
  const unsigned char lead = static_cast<unsigned char>(text[i]);
  std::size_t n = 0;
  unsigned long code = 0;
  // C0 and C1 could begin only overlong forms, and F5 and above only codes beyond Unicode, so
  // neither is taken as a lead.
  if (lead >= 0xC2 && lead <= 0xDF) {
    n = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    n = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    n = 4;
    code = lead & 0x07;
  } else {
    return 0;
  }
  if (i + n > text.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    const unsigned char c = static_cast<unsigned char>(text[i + k]);
    if ((c & 0xC0) != 0x80) return 0;
    code = (code << 6) | (c & 0x3F);
  }
  // Indexed by sequence length: E0 80 80 decodes to 0, below 0x800, and is refused.
  const unsigned long smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < smallest[n] || code > 0x10FFFF) return 0;  // overlong or beyond Unicode
  if (code >= 0xD800 && code <= 0xDFFF) return 0;       // surrogates
  if (code == 0xFFFE || code == 0xFFFF) return 0;
  return n;
}

void append_xml_text(std::string& out, std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default:
          if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') {
            out += kReplacement;
          } else {
            out += static_cast<char>(c);
          }
      }
      ++i;
      continue;
    }
    const std::size_t n = allowed_sequence_length(text, i);
    if (n == 0) {
      out += kReplacement;
      // Steps over one byte only, so that a valid character after a broken sequence survives: E2
      // 82 41 gives two replacements and then "A".
      ++i;
    } else {
      out.append(text.substr(i, n));
      i += n;
    }
  }
}

}  // namespace kelva::plot
