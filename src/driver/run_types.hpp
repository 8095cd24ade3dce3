// The response types converted for every site, fixed once from the settings.
#pragma once

#include <string>
#include <vector>

#include "config/settings.hpp"

namespace kelva::driver {

/// RXY RYX with GBDATA, else MXY MYX with MODELDATA, else RXX RXY RYX RYY; then with TFDATA
/// MZX MZY when MODELDATA is true (GBDATA does not change this), else TZX TZY.
std::vector<std::string> response_types(const config::Settings& settings);

}  // namespace kelva::driver
