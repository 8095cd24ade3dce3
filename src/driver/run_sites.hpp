// The list of data files of a run and the check that every station has a position.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "driver/run_state.hpp"
#include "textio/files/worker_pool.hpp"
#include "usertext/messages/transcript.hpp"

namespace kelva::console {
class Console;
}

namespace kelva::driver {

/// Asks for data files (default type ".dat") until STOP, an empty answer or a file that could
/// not be opened (an EDI file, or a name an EDI file cannot carry, is a failed open and asked
/// for again); reads each station header and information lines and closes the file. Answers
/// beyond the kMostDataFiles-th file are not added: each gets a message, and the dialogue goes on.
/// Leaves what the dialogue left in its name in `run.last_name` and shows the count line.
void collect_data_files(console::Console& con, RunState& run);

/// The data files named on the command line, read as if each had been answered to the data-file
/// question (".dat" added to a name without a type), with the lines each gives at the print
/// level of the run, which wait for their place after the settings.
struct ListedFiles {
  std::vector<Site> sites;
  std::vector<messages::Transcript> lines;  // one for each site
  /// Why the list ends before its last file (a file that cannot be opened), for its turn after
  /// the settings; nothing when every file was read.
  std::optional<std::string> failure;
  std::exception_ptr thrown;        // or what the read of a file threw
  std::vector<std::string> beyond;  // the names beyond the kMostDataFiles-th, not opened
};

/// A data file of the command line that is an EDI file: a usage error, found as the list is
/// read, before anything is written.
struct NotADataFileGiven {
  std::string reason;  // "site01.edi is an EDI file, not a data file; ..."
};

/// Reads the data files `names` of the command line, several at a time on `pool`, each opened
/// once: its station header and information lines, and its lines at `print_level`. Throws
/// NotADataFileGiven for the first (in list order) that is an EDI file. The first that cannot be
/// opened (or is blank) ends the list there, and its failure waits for its turn.
ListedFiles read_data_files(const std::vector<std::string>& names, messages::PrintLevel print_level,
                            textio::WorkerPool& pool);

/// Takes the data files read by read_data_files into the run, in order: shows the lines of
/// each, then the count line; a name beyond the kMostDataFiles-th gets the dialogue's line of a
/// file not added. Throws IoFailure where a file could not be opened. Leaves "stop" in
/// `run.last_name`, as the dialogue does after STOP.
void take_data_files(console::Console& con, RunState& run, ListedFiles listed);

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
