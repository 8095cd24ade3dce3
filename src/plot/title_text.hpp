// The title of a site's picture: its name, and a line with its position, elevation and the
// rotation of its impedances.
#pragma once

#include <string>

#include "ediread/edi_site.hpp"

namespace kelva::plot {

/// DATAID, or `file_name` when the head gives none.
std::string site_name(const ediread::EdiSite& site, const std::string& file_name);

/// "48.5000° N, 81.5000° W · elevation 295.5 m · ZROT 0°": the position from HEAD LAT/LONG
/// when both are given, else from REFLAT/REFLONG, in decimal degrees to 4 decimals (a longitude
/// beyond 180° given as west); "position not given" without either pair. The elevation (HEAD
/// ELEV, else REFELEV) in metres to 1 decimal when there is one. ZROT when the file has it:
/// "ZROT 15°" when every value that is not EMPTY is the same, "ZROT 0° to 15°" otherwise.
std::string position_line(const ediread::EdiSite& site);

}  // namespace kelva::plot
