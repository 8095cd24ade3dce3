// The list of data files of a run and the check that every station has a position.
#pragma once

#include <string>
#include <vector>

#include "driver/run_state.hpp"

namespace kelva::console {
class Console;
}

namespace kelva::driver {

/// Asks for data files (default type ".dat") until STOP, an empty answer or a file that could
/// not be opened (an EDI file, or a name an EDI file cannot carry, is a failed open and asked
/// for again); reads each station header and information lines and closes the file. Answers
/// beyond the kMostDataFiles-th file are not added: each gets a message, and the dialogue goes on. Leaves
/// what the dialogue left in its name in `run.last_name` and shows the count line.
void collect_data_files(console::Console& con, RunState& run);

/// Takes the data files named on the command line, in order, as if each had been answered to
/// the data-file question (".dat" added to a name without a type), and shows the count line.
/// Names beyond the kMostDataFiles-th are not opened: each gets the same message as in the dialogue. A
/// name that cannot be opened (or is blank) ends the run
/// (IoFailure). Leaves "stop" in `run.last_name`, as the dialogue does after STOP.
void take_data_files(console::Console& con, RunState& run, const std::vector<std::string>& names);

/// Shows an error line for every station whose latitude or longitude is missing (-999.0) or
/// beyond the earth (|latitude| > 90, |longitude| > 360 degrees), then stops the run (StopRun)
/// when there was any. The stop's cause names the first such site's data file, and the line,
/// keyword and field when its latitude or longitude did not read.
void check_positions(console::Console& con, const RunState& run);

/// One warning on standard error for each station name that two or more sites of the list share
/// (compared as the readers look them up, in capitals): their EDI files would carry one DATAID
/// and SECTID. The run goes on.
void warn_shared_station_names(console::Console& con, const RunState& run);

}  // namespace kelva::driver
