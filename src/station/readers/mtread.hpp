// The reader of resistivity/phase blocks (and model blocks, and the averaged types RAV, RDE,
// REG, REM, REP) of one station in an MT data file.
#pragma once

#include <string>
#include <string_view>

#include "station/readers/blocks.hpp"
#include "textio/files/text_file.hpp"
#include "usertext/messages/sink.hpp"

namespace kelva::readers {

/// The start of every mtread: `stat` and `type` cut or padded to 6 and 3 characters and
/// upper-cased, then, at print level 5 or more, the three entry lines with `fin` (the file
/// argument as given: "*" for the file in hand).
void mtread_entry(messages::Sink& sink, std::string_view fin, std::string& stat, std::string& type);

/// Reads the block of `type` of station `stat` from `file`, rewound first: the read of the
/// conversion, which asks nothing. Fills b[0..count-1]; a count line of 0 leaves b untouched. A
/// block of more periods than b holds, or an averaged type whose component blocks hold more than
/// MAX_AVERAGED, is reported and gives too_many_periods without being read. Throws IoFailure when
/// a count line holds no 4-byte integer or the file ends before it.
ReadResult mtread(messages::Sink& sink, textio::InputFile& file, std::string stat, std::string type,
                  RhoPhaseBlock& b);

}  // namespace kelva::readers
