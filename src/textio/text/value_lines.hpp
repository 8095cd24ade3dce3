// The value-block layout of the EDI file: a header line (keyword and a count in 5 columns)
// and value lines of five values, each one blank and 14 columns of general notation.
#pragma once

#include <string>
#include <string_view>

namespace kelva::textio {

/// The keyword followed directly by `count` right-justified in 5 columns, without a line end.
std::string header_line(std::string_view keyword, int count);

/// Appends the value lines for v[0..n-1] in that order, each line ended by '\n'; nothing for
/// n <= 0.
void append_value_lines(std::string& out, const float* v, int n);

/// Appends the value lines for v[n-1] down to v[0] (the EDI order: last period first).
void append_value_lines_reversed(std::string& out, const float* v, int n);

}  // namespace kelva::textio
