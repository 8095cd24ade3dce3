// The reader of complex blocks (impedances, vertical-field transfer functions) of one station
// in an MT or TF data file.
#pragma once

#include <string>

#include "readers/blocks.hpp"

namespace kelva::console {
class Console;
struct Unit;
}

namespace kelva::readers {

/// Finds station `stat` (6 characters) and type `type` (3 characters) and reads its block into `b`.
/// `fin` "*" reads the file open on `unit`; any other `fin` runs the dialogue and opens the file
/// on `unit`. `stat` and `type` are upper-cased in place. Sets `nper` (count, 0, -1, -2, or
/// unchanged) and returns the return flag. A count larger than b's capacity reads no data and
/// returns that count with flag 1.
int tfread(console::Console& con, console::Unit& unit, std::string& fin, std::string& stat,
           std::string& type, int& nper, ComplexBlock& b);

}  // namespace kelva::readers
