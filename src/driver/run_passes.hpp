// The passes over the sites. Each site's EDI file is made in memory and written once, whole, in
// the last pass; the first two passes work out what every EDI file carries of the list (its
// information block, its measurement definitions) and show what they showed when each wrote
// its group of blocks into every EDI file, at every print level and in the same place.
#pragma once

#include "driver/edi_ledger.hpp"
#include "driver/run_state.hpp"
#include "textio/files/worker_pool.hpp"

namespace kelva::console {
class Console;
}

namespace kelva::driver {

/// Pass 1: for each site, the lines of opening its data file again and of measuring its
/// information lines, which the site keeps as its information block carries them. Throws
/// IoFailure for a data file that ended inside its information lines.
void pass_head(console::Console& con, RunState& run);

/// Pass 2: for each site, the lines of opening its data file again and of working out its
/// measurement definitions (positions and UTM traces), which the site keeps.
void pass_definemeas(console::Console& con, RunState& run);

/// Pass 3: for each site, opens its data file, shows the station line, converts it, writes its
/// EDI file whole under its name (over no file but the one that stood, with --replace or
/// --update) and shows the "Wrote" line; with `run.plot`, draws the EDI file as its picture of
/// `run.pictures` with a "Wrote" line for each of its files, and with a survey folder writes
/// the page last. A site whose EDI file is up to date (--update) is kept as it stands, its
/// picture drawn again when it is missing or older than the EDI file. The sites are
/// converted `run.jobs` at a time on the run's workers (those that could ask a question in their
/// turn), their files put in place and their lines shown in list order. Throws StopRun for a
/// stop of a site's conversion and IoFailure for a file that cannot be written.
void pass_sections(console::Console& con, RunState& run, EdiLedger& ledger,
                   textio::WorkerPool& pool);
/// The same on a pool of its own, of `run.jobs` workers.
void pass_sections(console::Console& con, RunState& run, EdiLedger& ledger);

}  // namespace kelva::driver
