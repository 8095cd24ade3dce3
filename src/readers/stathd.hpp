// The station header: the >AZIMUTH, >LATITUDE, >LONGITUDE and >ELEVATION lines among the
// information lines of an MT or TF data file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "messages/sink.hpp"
#include "readers/blocks.hpp"
#include "textio/fixed_field.hpp"
#include "textio/text_file.hpp"

namespace kelva::readers {

/// The keywords of the station header, upper case as they must be written.
inline constexpr std::string_view kAzimuthKeyword = ">AZIMUTH";
inline constexpr std::string_view kLatitudeKeyword = ">LATITUDE";
inline constexpr std::string_view kLongitudeKeyword = ">LONGITUDE";
inline constexpr std::string_view kElevationKeyword = ">ELEVATION";

/// A fixed-field line of the header (>LATITUDE, >LONGITUDE, >ELEVATION): where it stands, its
/// field as written and how the field was read.
struct HeaderField {
  std::string_view keyword;  // ">LATITUDE" ...; empty when no such line was taken
  std::size_t line = 0;      // from 1
  std::string text;          // the 12 characters that follow the "=", blank-padded
  textio::FixedFieldReading reading;
};

struct StationHeader {
  float azimuth = MISSING;    // degrees from true north
  float latitude = MISSING;   // decimal degrees
  float longitude = MISSING;  // decimal degrees
  float elevation = MISSING;  // metres
  // The lines the last three values were taken from (of a keyword met again, the last).
  HeaderField latitude_field;
  HeaderField longitude_field;
  HeaderField elevation_field;
  // The fixed field that did not read, where the search stopped.
  HeaderField unread;
};

/// Finds the four keywords from where `file` stands (rewinding once at its end); MISSING for each
/// value not found. A value that does not read ends the search: it is reported, and a fixed
/// field among them is kept in `unread`. Throws IoFailure when an >AZIMUTH line holds only
/// blanks after its "=".
StationHeader getstathd(messages::Sink& sink, textio::InputFile& file);

/// Writes the four lines of the canonical layout; on a failed write reports it and sets the
/// azimuth to MISSING.
void wristathd(messages::Sink& sink, textio::OutputFile& file, StationHeader& header);

}  // namespace kelva::readers
