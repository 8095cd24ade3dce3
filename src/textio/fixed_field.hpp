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

}  // namespace kelva::textio
