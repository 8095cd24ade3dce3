// The kinds of line of an EDI file: comment lines (>!...!), section lines (>=MTSECT), block
// header lines (>ZXYR ROT=ZROT //40) and the text, option or value lines between them; and the
// KEY=VALUE options of head and section lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelva::ediread {

struct EdiLine {
  enum Kind { text, comment, section, block };
  Kind kind = text;
  std::string name;       // section or block name in capitals ("MTSECT", "ZXYR")
  std::string_view rest;  // what follows the name on its line
};

/// Classifies a line: one whose first character after blanks is '>' is a comment, a section
/// or a block header line; any other is text.
EdiLine classify_line(std::string_view line);

/// The count after "//" in the rest of a block header line ("ROT=ZROT //40" gives 40).
/// nullopt when there is no "//"; -1 when what follows it is not a whole number.
std::optional<long> declared_count(std::string_view rest);

/// One KEY=VALUE option: the key in capitals, the value without its quotes.
struct Option {
  std::string key;
  std::string_view value;
};

/// Calls `take(option)` for each KEY=VALUE pair of `text`; blanks may surround the '=', a value
/// in double quotes may hold blanks. Words without '=' are passed over.
template <typename Take>
void for_each_option(std::string_view text, Take&& take);

// Finds the option beginning at or after `pos`; false when there is none.
bool next_option(std::string_view text, std::size_t& pos, Option& option);

template <typename Take>
void for_each_option(std::string_view text, Take&& take) {
  std::size_t pos = 0;
  Option option;
  while (next_option(text, pos, option)) take(option);
}

/// `text` without the blanks and tabs at its ends.
std::string_view trim(std::string_view text);

}  // namespace kelva::ediread
