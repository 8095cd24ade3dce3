// src/driver: the run from start to stop: the start, the data-file list, the three passes, main.
// It sits at the top: nothing below includes a header of this folder.
// The run of the program from start-up to stop.
#pragma once

#include "driver/command_line.hpp"

namespace kelva::console {
class Console;
}

namespace kelva::driver {

/// Runs the whole conversion in the working directory, with the print level and the data files
/// of `command_line` when it gives them. Returns the exit status (0); throws StopRun for a stop
/// and IoFailure for a failure of the input/output layer.
int run(console::Console& con, const CommandLine& command_line);

}  // namespace kelva::driver
