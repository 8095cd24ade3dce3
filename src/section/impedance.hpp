// One impedance type of a site: taken as impedances or as resistivities and phases, turned into
// field units with variances, and added to the section (with the Groom-Bailey responses).
#pragma once

#include <string>

#include "section/site_state.hpp"

namespace kelva::section {

/// Converts the list entry `entry` at position `k` (1 for the first) and adds its response.
/// Ends the site when an impedance block holds more than MAXF periods, or a read failed.
Step convert_impedance_type(SiteState& st, const std::string& entry, int k);

}  // namespace kelva::section
