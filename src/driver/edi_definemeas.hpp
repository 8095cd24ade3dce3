// The >=DEFINEMEAS block with the reference location and the five channel lines.
#pragma once

#include "driver/run_state.hpp"
#include "textio/text_file.hpp"

namespace kelva::console {
class Console;
}

namespace kelva::driver {

/// Writes the measurement definitions of site number `index` (1 for the first) to `edi`.
void write_definemeas(console::Console& con, int index, const Site& site, textio::OutputFile& edi);

}  // namespace kelva::driver
