// The head of the MT section: NFREQ, SECTID, the channel identifiers, the frequencies and the
// rotation angles, written once per site by the first response found.
#pragma once

#include "section/site_state.hpp"

namespace kelva::section {

/// Writes the section head for the response of `count` periods `periods` (seconds, file order)
/// unless the site has one already or `count` is 0 or less. The azimuth comes from the station header of the file open
/// on the unit, or from the user when the header has none. `from_impedance` tells whether an
/// impedance type writes it.
void write_section_head(Pass3Site& st, int count, const float* periods, bool from_impedance);

}  // namespace kelva::section
