// The list of data files of a run and the check that every station has a position.
#pragma once

#include "driver/run_state.hpp"

namespace kelva::console {
class Console;
}

namespace kelva::driver {

/// Asks for data files (default type ".dat") until STOP, an empty answer or a file that could
/// not be opened; reads each station header and closes the file. Answers beyond the MAXS-th
/// file are not added: each gets a message, and the dialogue goes on. Leaves what the dialogue
/// left in its name in `run.last_name` and shows the count line.
void collect_data_files(console::Console& con, RunState& run);

/// Shows an error line for every station whose latitude or longitude is missing (-999.0) or
/// beyond the earth (|latitude| > 90, |longitude| > 360 degrees), then stops the run (StopRun)
/// when there was any.
void check_positions(console::Console& con, const RunState& run);

}  // namespace kelva::driver
