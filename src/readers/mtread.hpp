// The reader of resistivity/phase blocks (and model blocks, and the averaged types RAV, RDE,
// REG, REM, REP) of one station in an MT data file.
#pragma once

#include <string>

#include "readers/blocks.hpp"

namespace kelva::console {
class Console;
struct Unit;
}

namespace kelva::readers {

/// Finds station `stat` (6 characters) and type `type` (3 characters) and reads its block into
/// `b`. `fin` "*" reads the file open on `unit`; any other `fin` runs the dialogue and opens the
/// file on `unit`. `stat` and `type` are upper-cased in place; `type` returns the code of the
/// block read. Sets `nper` (count, 0, -1, -2, -9, or unchanged) and returns the return flag.
/// A negative count, or one larger than b's capacity (or, for a later block of an averaged type,
/// than its work set of MAX_AVERAGED periods), is reported and gives -2 without reading the block.
/// In the dialogue a `fin` shorter than 80 characters is first blank-padded to 80, so that a
/// typed name fits.
int mtread(console::Console& con, console::Unit& unit, std::string& fin, std::string& stat,
           std::string& type, int& nper, RhoPhaseBlock& b);

}  // namespace kelva::readers
