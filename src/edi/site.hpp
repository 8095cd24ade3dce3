// One site of a survey as its EDI file describes it: the data file it comes from, the EDI file
// written beside it, its station and its position.
#pragma once

#include <string>

namespace kelva::edi {

/// One data file of the list and its station.
struct Site {
  std::string fin;      // data-file name, 80 characters, blank-padded
  std::string fedi;     // EDI file name, 80 characters, blank-padded
  std::string station;  // 6 characters; upper-cased by the readers in pass 3
  float lat = -999.0f;
  float lon = -999.0f;
  float elev = -999.0f;
};

}  // namespace kelva::edi
