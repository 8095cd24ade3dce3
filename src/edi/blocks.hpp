// The value blocks of the EDI file: a header line with the block's keyword and its count, then
// the values five to a line, from the last period to the first; the keywords of the impedance
// and tipper blocks; and the end mark.
#pragma once

#include <string>
#include <string_view>

#include "ediblocks/block_names.hpp"

namespace kelva::edi {

/// Appends the header line of `keyword` with `count` and the values v[count-1] down to v[0].
void append_value_block(std::string& out, std::string_view keyword, const float* v, int count);

/// Appends the header line of `keyword` with `count` and `value` written `count` times.
void append_constant_block(std::string& out, std::string_view keyword, float value, int count);

/// The header keywords of the three blocks of one response.
struct Keywords {
  std::string re, im, var;
};

/// The keywords of the impedance element named by two letters ("XY" gives ">ZXYR  //",
/// ">ZXYI  //" and ">ZXY.VAR  //").
Keywords impedance_keywords(std::string_view letters);

/// The keywords of the tipper component named by its letter ('X' gives ">TXR.EXP  //",
/// ">TXI.EXP  //" and ">TXVAR.EXP  //").
Keywords tipper_keywords(char letter);

/// Appends the end mark of the file, ">END".
void append_end(std::string& out);

}  // namespace kelva::edi
