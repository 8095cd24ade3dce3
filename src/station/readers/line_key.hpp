// The keys of the line searches in MT and TF data files: the first columns of a line,
// left-justified and upper-cased, compared with a station name or a type code.
#pragma once

#include <cstddef>
#include <string_view>

#include "textio/files/text_file.hpp"
#include "usertext/messages/sink.hpp"

namespace kelva::readers {

/// The lowest print level at which left-justifying (text_calls) or upper-casing (text_steps) a
/// text writes trace lines. Below it, and below the search's own trace level, a search may use
/// `line_key_equals`.
constexpr messages::PrintLevel kTextTraceLevel = messages::PrintLevel::text_calls;

/// True when the first `n` characters of `line` (cut as textio::text_field cuts, never inside a
/// UTF-8 character, as the station names are cut), blank-padded to `n`, then left-justified and
/// upper-cased exactly as `shiftup` does it, equal `key` (so never when `key` is not `n` long).
/// A blank field, or one whose first character is NUL, is compared as it stands. Writes no
/// trace lines and allocates nothing; a line whose first non-blank character cannot begin the
/// key is turned down at once. `n` is at most `kMaxLineKey`.
bool line_key_equals(std::string_view line, std::size_t n, std::string_view key);

constexpr std::size_t kMaxLineKey = 16;

/// `line_key_equals` with its commonest answer first: a line that begins with a character
/// that upper-casing leaves alone (not a blank, NUL, a small letter or a code above 127), and
/// is not the key's first character, is turned down here without a call.
inline bool line_key_matches(std::string_view line, std::size_t n, std::string_view key) {
  if (!line.empty() && !key.empty()) {
    const auto c = static_cast<unsigned char>(line[0]);
    const bool unchanged = c != ' ' && c != '\0' && !(c >= 'a' && c <= 'z') && c < 128;
    if (unchanged && c != static_cast<unsigned char>(key[0])) return false;
  }
  return line_key_equals(line, n, key);
}

/// Reads lines of `file` until one whose first `n` characters, left-justified and upper-cased,
/// equal `key` (as line_key_equals has it) and gives it in `line`; false at end of file. Lines
/// that cannot begin the key are passed by their first non-blank byte alone.
bool read_keyed_line(textio::InputFile& file, std::size_t n, std::string_view key,
                     std::string_view& line);

/// Whether any line of `file` (read from its first) is the station line of `station` (6
/// characters, upper-cased), as the readers' searches find it. Shows nothing.
bool holds_station(textio::InputFile& file, std::string_view station);

}  // namespace kelva::readers
