// What the run tells of a data file's station header: the fixed-field values read otherwise than
// written, the fields that do not read, and why a station has no position.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "station/readers/stathd.hpp"

namespace kelva::driver {

/// The largest magnitudes of a position: a latitude beyond the poles or a longitude beyond a
/// full turn is none.
inline constexpr float kLargestLatitude = 90.0f;
inline constexpr float kLargestLongitude = 360.0f;

/// The warning lines for standard error of the header of `data_file`: one for each value taken
/// that its fixed field reads otherwise than written (what it is read as, and how to write what
/// was probably meant), and one for a field that did not read where a value stays: the
/// elevation taken as missing, or a value kept from an earlier line.
std::vector<std::string> station_header_warnings(std::string_view data_file,
                                                 const readers::StationHeader& header);

/// When the latitude or longitude is missing because its field did not read, why, for the stop:
/// "site02.dat line 3: the >LATITUDE value "48.5 # GPS" does not read: a comment must begin
/// after the 12 characters that follow "=""; else nothing.
std::optional<std::string> unread_position_cause(std::string_view data_file,
                                                 const readers::StationHeader& header);

}  // namespace kelva::driver
