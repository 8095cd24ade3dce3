// One vertical-field type of a site (TZX, TZY, MZX, MZY): taken from the MT data file or from
// the site's TF data file, screened, aligned with the MT periods and added to the section, or
// kept back for the rotation at the site's end.
#pragma once

#include <string>

#include "section/site_state.hpp"

namespace kelva::section {

/// Converts the list entry `entry` and adds its response (or keeps it for the rotation); the
/// TF data file, when the site has one, is asked for with the reads of `plans`. Ends the site
/// for the stops of the TF data file: STOP or no file at its question, a file of another
/// station, no TF period matching the first MT period; and for a read that failed.
Step convert_tipper_type(SiteState& st, const std::string& entry, const ReadPlans& plans);

/// At the site's end: rotates the kept-back transfer functions into the MT azimuth and adds
/// their two responses; nothing when the site needs no rotation.
void add_rotated_tippers(SiteState& st);

}  // namespace kelva::section
