// One vertical-field type of a site (TZX, TZY, MZX, MZY): read from the MT data file or from
// the site's TF data file, screened, aligned with the MT periods and written, or kept back for
// the rotation at the site's end.
#pragma once

#include <string>

#include "section/site_state.hpp"

namespace kelva::section {

/// Converts the list entry `entry` and writes its three blocks (or keeps them for the rotation).
/// Stops the site for the stops of the TF data file: STOP or no file at its question, a file of
/// another station, no TF period matching the first MT period.
Step convert_tipper_type(SiteState& st, const std::string& entry);

/// At the site's end: rotates the kept-back transfer functions into the MT azimuth and writes
/// their six blocks; nothing when the site needs no rotation.
void write_rotated_tippers(SiteState& st);

}  // namespace kelva::section
