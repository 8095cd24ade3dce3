// What a run keeps from start to end: version, start time, settings, the response-type list and
// the table of sites.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/settings.hpp"
#include "edi/site.hpp"
#include "version/program_version.hpp"

namespace kelva::driver {

/// The version of the program, written into every EDI file and the banner.
constexpr std::string_view VERSION = kProgramVersion;

/// Most data files of one run.
constexpr int MAXS = 1000;

/// The unit on which the data file of the site in hand (or its TF data file) is open.
constexpr int DATA_UNIT = 4;

using edi::Site;

struct RunState {
  std::string version{VERSION};
  std::string start_time;          // 24 characters, ctime layout without the newline
  config::Settings settings;
  std::vector<std::string> types;  // the response-type list, 3 characters each
  std::vector<Site> sites;         // in entry order; at most MAXS
  std::string last_name;           // what the data-file dialogue left in its name (80 characters)
  bool plot = false;               // draw each EDI file completed as an SVG picture beside it
};

}  // namespace kelva::driver
