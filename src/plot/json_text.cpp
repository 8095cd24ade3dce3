/*
 * Writes a JSON string in one pass, copying well-formed multi-byte sequences whole and escaping
 * single bytes where needed.
 */
#include "plot/json_text.hpp"

#include "plot/svg_text.hpp"

namespace kelva::plot {

void append_json_string(std::string& out, std::string_view text) {
  static const char* const kHex = "0123456789abcdef";
  out += '"';
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      const std::size_t n = allowed_sequence_length(text, i);
      if (n == 0) {
        out += "\\ufffd";
        // Only one byte is skipped, so the bytes after a bad one are judged afresh and a valid
        // character there survives.
        ++i;
      } else {
        out.append(text.substr(i, n));
        i += n;
      }
      continue;
    }
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c == '<' || c == '>' || c == '&' || c == 0x7f) {
      out += "\\u00";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
    ++i;
  }
  out += '"';
}

}  // namespace kelva::plot
