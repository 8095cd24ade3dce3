// The title of a site's picture: its name, and a line with its position, elevation and the
// rotation of its impedances.
#pragma once

#include <optional>
#include <string>

#include "edi/read/edi_site.hpp"

namespace kelva::plot {

/// A position in decimal degrees, north and east positive.
struct Position {
  double latitude = 0;
  double longitude = 0;  // within (-180°, 180°]
};

/// `longitude` (degrees, within a turn either way) brought into (-180°, 180°]: 278.5 is -81.5,
/// -270 is 90.
double longitude_within_half_turn(double longitude);

/// The position from HEAD LAT/LONG when both are given, else from REFLAT/REFLONG; nothing
/// without either pair, its longitude brought into (-180°, 180°].
std::optional<Position> site_position(const ediread::EdiSite& site);

/// DATAID, or `file_name` when the head gives none.
std::string site_name(const ediread::EdiSite& site, const std::string& file_name);

/// "48.5000° N, 81.5000° W · elevation 295.5 m · ZROT 0°": the site_position in decimal
/// degrees to 4 decimals; "position not given" without one. The elevation (HEAD
/// ELEV, else REFELEV) in metres to 1 decimal when there is one. ZROT when the file has it:
/// "ZROT 15°" when every value that is not EMPTY is the same, "ZROT 0° to 15°" otherwise.
std::string position_line(const ediread::EdiSite& site);

/// A position as the title gives it: "48.5000° N, 81.5000° W".
std::string position_text(const Position& position);

/// The line under the title that says what the error bars are, after where the picture's
/// values come from: impedances and tippers give ± one standard error, √VAR of their variance
/// blocks (carried to ρa and φ); resistivities and phases given as such give ± their .ERR
/// blocks. And that a missing or EMPTY value has no mark: "Error bars: ± one standard error,
/// √VAR of the file's variances. A missing or EMPTY value has no mark."
std::string error_bar_line(const ediread::EdiSite& site);

}  // namespace kelva::plot
