// Free-format (list-directed) reading: numbers separated by blanks or commas, one read spanning
// as many lines as it needs, the rest of its last line ignored.
#pragma once

#include <optional>
#include <string_view>

namespace kelva::textio {

class InputFile;

/// The outcome of a free-format read.
enum class ReadStatus { ok, bad, eof };

/// Parses one whole item as a real: an optional sign, digits with an optional point (2, 2.,
/// .5), an optional exponent introduced by E, e, D or d with an optional sign. Correctly rounded
/// to single precision. nullopt when the item is anything else (letters, "inf", "nan", an
/// out-of-range value).
std::optional<float> parse_real(std::string_view item);

/// Parses one whole item as a 4-byte integer: an optional sign and decimal digits.
/// nullopt when it does not read or does not fit.
std::optional<int> parse_int(std::string_view item);

/// Parses one item as a logical: an optional period, then T or F in either case; the rest of
/// the item is ignored (T, .TRUE., false, F).
std::optional<bool> parse_logical(std::string_view item);

/// The first item of a record, after leading blanks: the characters up to the next blank,
/// comma, slash or end. nullopt when the record is blank or begins (after blanks) with a comma
/// or a slash, which gives no item.
std::optional<std::string_view> first_item(std::string_view record);

/// Reads `count` reals from `file`, starting at its next line and going on over as many lines as
/// needed; whatever follows the last number on its line is ignored. Blanks (and tabs) and commas
/// separate numbers; a blank line gives no numbers. bad: an item that does not read (two commas
/// with nothing between, a slash, letters); eof: the file ended first. `*done` (if given)
/// receives how many values were stored.
ReadStatus read_reals(InputFile& file, float* out, int count, int* done = nullptr);

/// Reads the first item from the next line on (blank lines are passed over) as a 4-byte integer;
/// the rest of its line is ignored. bad: the item is not an integer or does not fit; eof: the
/// file ended before an item.
ReadStatus read_int(InputFile& file, int& value);

/// Reads the first item of `record` as a real (the rest is ignored). nullopt when there is no
/// item or it does not read.
std::optional<float> read_real_item(std::string_view record);

}  // namespace kelva::textio
