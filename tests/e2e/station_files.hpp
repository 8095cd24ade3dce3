// The files of a survey that a test writes itself: settings under which a run asks nothing, and
// the data files of stations S00001, S00002, ... whose transfer functions stand in them.
#pragma once

#include <string>

namespace kelva::e2e {

/// Settings of a survey whose transfer functions stand in its data files: nothing is asked.
extern const char* const kSurveyConfig;

/// The name of the `i`-th station: S00001 for 1.
std::string station_of(int i);

/// The data file of `station`: the four impedance blocks and the two transfer-function blocks,
/// each of `periods` periods; `holds` false: the station line names another, so that the site
/// has no data.
std::string data_file(const std::string& station, int periods, bool holds = true);

}  // namespace kelva::e2e
