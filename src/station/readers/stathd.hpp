// The station header: the >AZIMUTH, >LATITUDE, >LONGITUDE and >ELEVATION lines among the
// information lines of an MT or TF data file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "station/readers/blocks.hpp"
#include "textio/files/outcome.hpp"
#include "textio/files/text_file.hpp"
#include "textio/text/fixed_field.hpp"
#include "usertext/messages/sink.hpp"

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

/// A line of a data file that the search of the header looks at: one with a keyword of the
/// header before its first "#", within its first 80 characters.
struct HeaderLine {
  std::size_t number = 0;  // from 1
  std::string record;      // its first 80 characters, blank-padded
};

/// Every header line of `file`, from its first line to its end (where it then stands).
std::vector<HeaderLine> header_lines(textio::InputFile& file);

/// A search of the header made over the header lines of a file.
struct HeaderSearch {
  StationHeader header;
  /// Where the file stands after the search: the number of the line read last, 0 rewound.
  std::size_t end_line = 0;
  /// An >AZIMUTH line with only blanks after its "=": the search ends there.
  std::optional<IoFailure> failure;
};

/// What getstathd finds, shows and leaves in a file named `file_name` that stands after its line
/// `from` (0: at its start), from the file's header lines `lines` alone.
HeaderSearch search_header(messages::Sink& sink, const std::vector<HeaderLine>& lines,
                           std::size_t from, const std::string& file_name);

/// Writes the four lines of the canonical layout; on a failed write reports it and sets the
/// azimuth to MISSING.
void wristathd(messages::Sink& sink, textio::OutputFile& file, StationHeader& header);

}  // namespace kelva::readers
