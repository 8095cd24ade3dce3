// The shortest decimal text of a single-precision value that reads back as the same value.
#pragma once

#include <string>

namespace kelva::textio {

/// The shortest text that a correctly rounding reader of single precision turns back into `x`
/// exactly (std::to_chars without a precision): 0.01f gives "0.01", 1.0E32f "1e+32", 150.0f
/// "150". A value that is not finite gives "inf", "-inf" or "nan" (with a sign when it has one).
std::string shortest_text(float x);

}  // namespace kelva::textio
