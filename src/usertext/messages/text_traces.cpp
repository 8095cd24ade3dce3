// The text routines with their trace lines: the pure versions live in textio.
#include "usertext/messages/text_traces.hpp"

#include "textio/text/fixed_text.hpp"

namespace kelva::messages {

// The traces are written before the text is changed, so they show it with its leading blanks still
// in place.
int trunc(Sink& con, std::string& text) {
  if (con.at(PrintLevel::text_calls)) {
    const int length = static_cast<int>(text.size());
    const int without_trailing = static_cast<int>(textio::rstrip(text).size());
    con.free(FreeLine() << "TRUNC: entered with line=" << text);
    con.free(FreeLine() << " input length & last non-blank=" << length << without_trailing);
  }
  return textio::trunc(text);
}

void shiftup(Sink& con, std::string& text, textio::UpperCode upper) {
  if (con.at(PrintLevel::text_steps)) {
    con.free(FreeLine() << "SHIFTUP: entered with string=" << text);
  }
  // A blank or empty text stops here unchanged, with only the entry trace shown; text[0] of an
  // empty std::string is '\0', so reading it is valid.
  if (textio::is_blank(text) || text[0] == '\0') return;

  // This left-justifies the caller's text before any character is upper-cased, and adds its own
  // traces from level 20 on.
  const int ns = trunc(con, text);
  const std::size_t n = static_cast<std::size_t>(ns);
  if (con.at(PrintLevel::text_steps)) {
    con.free(FreeLine() << "SHIFTUP: after TRUNC, ns, string=" << ns << ' ' << text.substr(0, n));
  }
  if (ns == 0) return;
  for (std::size_t i = 0; i < n; ++i) {
    // Kept before the character is overwritten, because the trace pairs the old code with the new
    // character; unsigned char keeps bytes above 127 from turning negative.
    const unsigned char old_code = static_cast<unsigned char>(text[i]);
    text[i] = static_cast<char>(upper(old_code));
    if (con.at(PrintLevel::text_characters)) {
      con.free(FreeLine() << "i, ic, string(i:i)=" << static_cast<int>(i + 1)
                          << static_cast<int>(old_code) << ' ' << text[i]);
    }
  }
  if (con.at(PrintLevel::text_steps)) {
    con.free(FreeLine() << "SHIFTUP: leaving with string=" << text.substr(0, n));
  }
}

}  // namespace kelva::messages
