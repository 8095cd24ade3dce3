// What the settings fix for every site: the response types converted, and whether its transfer
// functions come from a TF data file of its own.
#pragma once

#include <string>
#include <vector>

#include "config/settings.hpp"

namespace kelva::driver {

/// RXY RYX with GBDATA, else MXY MYX with MODELDATA, else RXX RXY RYX RYY; then with TFDATA
/// MZX MZY when MODELDATA is true (GBDATA does not change this), else TZX TZY.
std::vector<std::string> response_types(const config::Settings& settings);

/// Whether each site's transfer functions are read from a TF data file of its own (TFDATA T and
/// TFINMT F), which --tf-name names or a question asks for.
bool takes_tf_data_files(const config::Settings& settings);

}  // namespace kelva::driver
