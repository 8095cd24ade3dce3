// Writing the value blocks of the EDI file: a header line with the keyword and the count, then
// the values five to a line, from the last period to the first.
#pragma once

#include <string_view>

#include "textio/text_file.hpp"

namespace kelva::edi {

/// Marks a missing value in the EDI file; the EMPTY value of the head block.
constexpr float GT_MISDAT = 1.0E32f;

/// Writes the header line of `keyword` with `count` and the values v[count-1] down to v[0].
void write_value_block(textio::OutputFile& edi, std::string_view keyword, const float* v,
                       int count);

/// Writes the header line of `keyword` with `count` and `value` written `count` times.
void write_constant_block(textio::OutputFile& edi, std::string_view keyword, float value,
                          int count);

}  // namespace kelva::edi
