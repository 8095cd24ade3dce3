// What a run keeps from start to end: version, start time, settings, the response-type list and
// the table of sites.
#pragma once

#include <string>
#include <vector>

#include "driver/settings.hpp"

namespace kelva::driver {

/// Most data files of one run.
constexpr int MAXS = 1000;

/// The unit on which the data file of the site in hand (or its TF data file) is open.
constexpr int DATA_UNIT = 4;

/// One data file of the list and its station.
struct Site {
  std::string fin;      // data-file name, 80 characters, blank-padded
  std::string fedi;     // EDI file name, 80 characters, blank-padded
  std::string station;  // 6 characters; upper-cased by the readers in pass 3
  float lat = -999.0f;
  float lon = -999.0f;
  float elev = -999.0f;
};

struct RunState {
  std::string version = "v2.7";
  std::string start_time;          // 24 characters, ctime layout without the newline
  Settings settings;
  std::vector<std::string> types;  // the response-type list, 3 characters each
  std::vector<Site> sites;         // in entry order; at most MAXS
  std::string last_name;           // what the data-file dialogue left in its name (80 characters)
};

}  // namespace kelva::driver
