// The text of one value of a table: the shortest decimal that reads back as the same
// single-precision value, or the table's mark of a missing value.
#pragma once

#include <string>
#include <string_view>

namespace kelva::readview {

/// The shortest text that a correctly rounding reader of single precision turns back into `x`
/// exactly (std::to_chars without a precision): 0.01f gives "0.01", 1.0E32f "1e+32", 150.0f
/// "150". A value that is not finite gives "inf", "-inf" or "nan" (with a sign when it has one).
std::string shortest_text(float x);

/// `missing` for the readers' mark of an absent value (-999.0), else shortest_text(x).
std::string value_text(float x, std::string_view missing);

}  // namespace kelva::readview
