/*
 * Derives from the settings alone the response types, R or M types first and any TZ or MZ pair
 * last, and the need for TF data files.
 */
#include "driver/run_types.hpp"

namespace kelva::driver {

std::vector<std::string> response_types(const config::Settings& settings) {
  std::vector<std::string> types;
  if (settings.gbdata) {
    types = {"RXY", "RYX"};
  } else if (settings.modeldata) {
    types = {"MXY", "MYX"};
  } else {
    types = {"RXX", "RXY", "RYX", "RYY"};
  }
  if (settings.tfdata) {
    // MODELDATA is tested anew here: with GBDATA, MODELDATA and TFDATA all true the list is RXY
    // RYX MZX MZY.
    if (settings.modeldata) {
      types.insert(types.end(), {"MZX", "MZY"});
    } else {
      types.insert(types.end(), {"TZX", "TZY"});
    }
  }
  return types;
}

bool takes_tf_data_files(const config::Settings& settings) {
  return settings.tfdata && !settings.tfinmt;
}

}  // namespace kelva::driver
