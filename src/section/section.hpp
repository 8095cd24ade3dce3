// src/section: the conversion of one site into the MT section of its EDI file (impedance types,
// section head, tipper steps and rotation). It may use readers, edi, config and compute, never the run.
// Pass 3 of one site: the MT section head, the impedance blocks, the tipper blocks and >END.
#pragma once

#include <string>
#include <vector>

#include "config/settings.hpp"
#include "edi/site.hpp"
#include "section/site_state.hpp"
#include "textio/text_file.hpp"

namespace kelva::console {
class Console;
struct Unit;
}

namespace kelva::section {

/// Converts the response types `types` (the run's list) of site number `index` (1 for the first) in list order and
/// appends the MT section, impedance and tipper blocks and >END to `edi`. `unit` (number 4) is
/// open on the site's data file. Throws StopRun for the stops of this pass.
void convert_site(console::Console& con, const config::Settings& settings,
                  const std::vector<std::string>& types, int index, edi::Site& site,
                  console::Unit& unit, textio::OutputFile& edi, Pass3Carry& carry);

}  // namespace kelva::section
