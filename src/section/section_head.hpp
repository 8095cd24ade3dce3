// The head of the MT section, written once per site by the first response found, with the
// azimuth of the site's data file.
#pragma once

#include "section/site_state.hpp"

namespace kelva::section {

/// Writes the section head for the response of `count` periods `periods` (seconds, file order)
/// unless the site has one already or `count` is 0 or less. The azimuth comes from the station
/// header of the data file in hand, or from the questions when the header has none.
/// `from_impedance` tells whether an impedance type writes it.
void write_section_head(SiteState& st, int count, const float* periods, bool from_impedance);

}  // namespace kelva::section
