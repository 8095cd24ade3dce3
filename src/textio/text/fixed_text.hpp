// Fixed-length, blank-padded texts: the program's texts (names, types, settings) all have a
// fixed length; these routines left-justify, measure and upper-case them.
#pragma once

#include <string>
#include <string_view>

namespace kelva::textio {

/// `s` cut or blank-padded to exactly `n` characters (bytes): the records of the formats.
std::string fixed(std::string_view s, std::size_t n);

/// `s` blank-padded to at least `n` characters; a longer `s` is kept whole. For a name shown in
/// a column of `n`: a name is never cut.
std::string padded(std::string_view s, std::size_t n);

/// `s` without its trailing blanks (only code 32 counts as blank).
std::string_view rstrip(std::string_view s);

/// True when every character of `s` is a blank (also for an empty `s`).
bool is_blank(std::string_view s);

/// Left-justifies `text` in place (blanks move to the end, its length stays) and returns the
/// position of its last non-blank character, found by bisection over the left-justified text;
/// 0 for a blank or empty text, which is left unchanged. Only the blank counts as blank: a tab
/// is text.
int trunc(std::string& text);
/// `trunc` over the `length` characters at `text`.
int trunc(char* text, std::size_t length);

/// The upper-case table: a..z to A..Z, codes 1..128 to themselves, codes 129..255 to NUL, 0 to 0.
/// Stations and types are compared through it.
unsigned char upper_code(unsigned char c);

/// The capitals of a text kept as written (the answers to the settings questions): a..z to A..Z,
/// every other byte as it is, so that "Société" keeps its é.
unsigned char letter_upper_code(unsigned char c);

/// A table of capitals: `upper_code` or `letter_upper_code`.
using UpperCode = unsigned char (*)(unsigned char);

/// Left-justifies `text` and upper-cases its non-blank part through `upper` (the upper-case
/// table by default). A blank text, or one whose first character is NUL, is left unchanged.
void shiftup(std::string& text, UpperCode upper = upper_code);
/// `shiftup` over the `length` characters at `text`.
void shiftup(char* text, std::size_t length, UpperCode upper = upper_code);

}  // namespace kelva::textio
