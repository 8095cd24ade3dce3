// The station header: the >AZIMUTH, >LATITUDE, >LONGITUDE and >ELEVATION lines among the
// information lines of an MT or TF data file.
#pragma once

#include "textio/text_file.hpp"

namespace kelva::console {
class Console;
}

namespace kelva::readers {

struct StationHeader {
  float azimuth = -999.0f;    // degrees from true north
  float latitude = -999.0f;   // decimal degrees
  float longitude = -999.0f;  // decimal degrees
  float elevation = -999.0f;  // metres
};

/// Finds the four keywords from where `file` stands (rewinding once at its end); -999.0 for each
/// value not found. Throws IoFailure when an >AZIMUTH line holds only blanks after its "=".
StationHeader getstathd(console::Console& con, textio::InputFile& file);

/// Writes the four lines of the canonical layout; on a failed write reports it and sets the
/// azimuth to -999.0.
void wristathd(console::Console& con, textio::OutputFile& file, StationHeader& header);

}  // namespace kelva::readers
