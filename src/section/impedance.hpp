// One impedance type of a site: read as impedances or as resistivities and phases, turned into
// field units with variances, and written as its three blocks (with the Groom-Bailey blocks).
#pragma once

#include <string>

#include "section/site_state.hpp"

namespace kelva::section {

/// Converts the list entry `entry` at position `k` (1 for the first) and writes its blocks.
/// Stops the site when an impedance block holds more than MAXF periods.
Step convert_impedance_type(SiteState& st, const std::string& entry, int k);

}  // namespace kelva::section
