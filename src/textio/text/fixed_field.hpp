// Fixed-width numeric fields with implied decimals (the Fw.d input edit with blanks ignored).
#pragma once

#include <optional>
#include <string_view>

namespace kelva::textio {

/// Reads `field` as one number: blanks anywhere are ignored and an all-blank field is 0; a
/// number written with a point is taken as written, one without has its last `implied_decimals`
/// digits taken as decimals; an optional sign first and an optional exponent (E, D in either
/// case, or a bare sign) after the digits. nullopt when any other character stands in the field.
std::optional<float> read_fixed_field(std::string_view field, int implied_decimals);

/// Why a fixed field gives no value.
enum class FieldFault {
  none,
  not_a_number,  // a character of no number, or number characters that make none ("1.2.3")
  out_of_range,  // a number beyond the largest float
};

/// A fixed field as read_fixed_field reads it, beside the number a person reads in its text.
struct FixedFieldReading {
  std::optional<float> value;           // what read_fixed_field gives
  FieldFault fault = FieldFault::none;  // why there is no value
  std::optional<float> written_value;   // the number with its point where the text has it
  bool implied_decimals = false;        // the implied decimals make the value another
  bool inner_blanks = false;            // blanks stand between the first and the last character

  /// The value is not the number a person reads in the text: the implied decimals change it, or
  /// blanks inside the number are passed over (so "48 31 12" and "- 81.5" are one number).
  bool read_otherwise_than_written() const {
    return value.has_value() && (implied_decimals || inner_blanks);
  }
};

/// Reads `field` as read_fixed_field does and says how its value relates to its text.
FixedFieldReading examine_fixed_field(std::string_view field, int implied_decimals);

}  // namespace kelva::textio
