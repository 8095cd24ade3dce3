// The three passes over the sites. Each pass appends one group of blocks to every EDI file;
// between passes every EDI file is closed and incomplete. The EDI files are created, opened
// and closed through the run's EdiRecord.
#pragma once

#include "driver/run_state.hpp"

namespace kelva::console {
class Console;
}

namespace kelva::driver {

class EdiRecord;

/// Pass 1: creates each EDI file under the name of its site's `fedi` (IoFailure when it exists
/// already; it is never touched) and writes the head and information blocks.
void pass_head(console::Console& con, RunState& run, EdiRecord& edi_files);

/// Pass 2: appends the measurement definitions to each EDI file that pass 1 created.
void pass_definemeas(console::Console& con, RunState& run, EdiRecord& edi_files);

/// Pass 3: appends the MT section, impedance and tipper blocks and the end mark to each EDI
/// file that pass 1 created, with the station line before and the "Wrote" line after each site;
/// with `run.plot`, each EDI file completed is drawn as NAME.svg beside it, with its own
/// "Wrote" line (IoFailure when it cannot be drawn or written).
void pass_sections(console::Console& con, RunState& run, EdiRecord& edi_files);

}  // namespace kelva::driver
