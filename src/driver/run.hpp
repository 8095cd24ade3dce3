// src/driver: the run from start to stop: the start, the data-file list, the three passes, main.
// It sits at the top: nothing below includes a header of this folder.
// The run of the program from start-up to stop.
#pragma once

#include "driver/command_line.hpp"

namespace kelva::console {
class Console;
}

namespace kelva::driver {

class EdiRecord;

/// Runs the whole conversion in the working directory, with the print level and the data files
/// of `command_line` when it gives them. Returns 0 when it is complete; throws StopRun for a
/// stop and IoFailure for a failure of the input/output layer. `edi_files` keeps the EDI files
/// created and which of them are complete; on a throw, one of them may still be open for the
/// caller to close.
int run(console::Console& con, const CommandLine& command_line, EdiRecord& edi_files);

/// The same for a caller that keeps no record: on a throw, the EDI file open is closed without
/// a check.
int run(console::Console& con, const CommandLine& command_line);

}  // namespace kelva::driver
