// The station header: the >AZIMUTH, >LATITUDE, >LONGITUDE and >ELEVATION lines among the
// information lines of an MT or TF data file.
#pragma once

#include "messages/sink.hpp"
#include "readers/blocks.hpp"
#include "textio/text_file.hpp"

namespace kelva::readers {

struct StationHeader {
  float azimuth = MISSING;    // degrees from true north
  float latitude = MISSING;   // decimal degrees
  float longitude = MISSING;  // decimal degrees
  float elevation = MISSING;  // metres
};

/// Finds the four keywords from where `file` stands (rewinding once at its end); MISSING for each
/// value not found. Throws IoFailure when an >AZIMUTH line holds only blanks after its "=".
StationHeader getstathd(messages::Sink& sink, textio::InputFile& file);

/// Writes the four lines of the canonical layout; on a failed write reports it and sets the
/// azimuth to MISSING.
void wristathd(messages::Sink& sink, textio::OutputFile& file, StationHeader& header);

}  // namespace kelva::readers
