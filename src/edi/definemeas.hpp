// The >=DEFINEMEAS block with the reference location and the five channel lines.
#pragma once

#include "edi/site.hpp"
#include "textio/text_file.hpp"

namespace kelva::console {
class Console;
}

namespace kelva::edi {

/// Writes the measurement definitions of site number `index` (1 for the first) to `edi`.
void write_definemeas(console::Console& con, int index, const Site& site, textio::OutputFile& edi);

}  // namespace kelva::edi
