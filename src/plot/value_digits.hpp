// The survey page's compact form of its many numbers: each a whole number of 12 bits, from
// -2048 to 2047, written as two digits of base64's alphabet (A-Z, a-z, 0-9, + and /) for that
// number plus 2048, the high six bits first. None of them can end a <script> element, and the
// page's script reads any value of a record without reading the others.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kelva::plot {

/// The least number two digits hold; the largest is 2047.
constexpr int kLeastDigitsValue = -2048;

/// Appends the two digits of each of the `count` numbers at `values` (each from -2048 to 2047)
/// to `out`.
void append_value_digits(std::string& out, const std::int16_t* values, std::size_t count);

}  // namespace kelva::plot
