// The head of the MT section, made once per site by the first response found, with the azimuth
// of the station header of the file in hand.
#pragma once

#include "section/site_state.hpp"

namespace kelva::section {

/// Makes the section head for the response of `count` periods `periods` (seconds, file order)
/// unless the site has one already or `count` is 0 or less. The azimuth comes from the station
/// header of the file in hand, searched from where the file stands, or from the questions when
/// the header has none. `from_impedance` tells whether an impedance type makes it. Ends the
/// site when the search fails.
Step make_section_head(SiteState& st, int count, const float* periods, bool from_impedance);

}  // namespace kelva::section
