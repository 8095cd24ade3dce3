// Free-format (list-directed) items: numbers separated by blanks or commas, read from a line of
// text; files/free_format_reads reads them from a file, one read spanning as many lines as it
// needs.
#pragma once

#include <optional>
#include <string_view>

namespace kelva::textio {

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

/// Reads the first item of `record` as a real (the rest is ignored). nullopt when there is no
/// item or it does not read.
std::optional<float> read_real_item(std::string_view record);

/// Whether `record` holds nothing but blanks (spaces, tabs, carriage returns).
bool blank_record(std::string_view record);

/// Where a free-format read of reals stands from one line to the next: the values stored so
/// far, and whether a comma is open (nothing read since the last comma or the start of the
/// read), so that a comma at the start of the next line is a null value.
struct RealsRead {
  int stored = 0;
  bool comma_open = true;
};

/// Reads reals from `line` into out[read.stored] onwards until `count` are stored or the line
/// ends; whatever follows the last number is ignored. ok, or bad at an item that does not read
/// (a null value, a slash, letters), with read.stored the values stored before it.
ReadStatus scan_reals_line(std::string_view line, float* out, int count, RealsRead& read);

}  // namespace kelva::textio
