// The >HEAD and >INFO blocks that open every EDI file.
#pragma once

#include "driver/run_state.hpp"
#include "textio/text_file.hpp"

namespace kelva::console {
class Console;
}

namespace kelva::driver {

/// Writes the head block and the information block (with the data file's leading "#" and ">"
/// lines) of `site` to `edi`; `data` stands at its first line. The measuring of each copied line
/// shows its traces on `con` at print level 20 or more. Throws IoFailure when the data file ends
/// while its information lines are copied.
void write_head_info(console::Console& con, const RunState& run, const Site& site,
                     textio::InputFile& data, textio::OutputFile& edi);

}  // namespace kelva::driver
