// The value blocks of the EDI file: a header line with the block's keyword and its count, then
// the values five to a line, from the last period to the first; the keywords of the impedance
// and tipper blocks; and the end mark.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "edi/blocks/block_names.hpp"
#include "edi/blocks/mt_section.hpp"

namespace kelva::edi {

/// Appends the header line of `keyword` with `count` and the values v[count-1] down to v[0].
void append_value_block(std::string& out, std::string_view keyword, const float* v, int count);

/// The same for the values of a section, a missing one written as the EMPTY value.
void append_value_block(std::string& out, std::string_view keyword,
                        const std::vector<ediblocks::Number>& v);

/// Appends the header line of `keyword` with `count` and `value` written `count` times.
void append_constant_block(std::string& out, std::string_view keyword, float value, int count);

/// The header keywords of the three blocks of one response.
struct Keywords {
  std::string re, im, var;
};

/// The keywords of a response: ">ZXYR  //", ">ZXYI  //" and ">ZXY.VAR  //" of the xy element,
/// ">TXR.EXP  //", ">TXI.EXP  //" and ">TXVAR.EXP  //" of the x component of the tipper.
Keywords response_keywords(const ediblocks::Response& response);

/// Appends the end mark of the file, ">END".
void append_end(std::string& out);

}  // namespace kelva::edi
