// Pass 3 of one site: the MT section head, the impedance blocks, the tipper blocks and >END.
#pragma once

#include <string>

#include "driver/run_state.hpp"
#include "textio/text_file.hpp"

namespace kelva::console {
class Console;
struct Unit;
}

namespace kelva::driver {

/// What pass 3 carries from one site to the next.
struct Pass3Carry {
  std::string tf_name;  // the TF data file name, 80 characters: the next site's default
};

/// Converts the response types of site number `index` (1 for the first) in list order and
/// appends the MT section, impedance and tipper blocks and >END to `edi`. `unit` (number 4) is
/// open on the site's data file. Throws StopRun for the stops of this pass.
void convert_site(console::Console& con, const RunState& run, int index, Site& site,
                  console::Unit& unit, textio::OutputFile& edi, Pass3Carry& carry);

}  // namespace kelva::driver
