/*
 * Builds the lines of text that describe a site: its name, its position with elevation and
 * rotation angles, and what its error bars stand for. Each value falls back to another source in
 * the site's data or is left out, so a sparse file still gives a readable line.
 */
#include "plot/title_text.hpp"

#include <algorithm>

#include "plot/number_text.hpp"

namespace kelva::plot {

namespace {

constexpr const char* kDegree = "\xC2\xB0";
constexpr const char* kSeparator = " \xC2\xB7 ";  // a middle dot

std::string hemisphere(double v, const char* positive, const char* negative) {
  // The letter carries the sign, so the number is written without it: -33.5 becomes 33.5 with the
  // negative letter. Zero takes the positive one.
  return fixed_decimals(v < 0 ? -v : v, 4) + kDegree + " " + (v < 0 ? negative : positive);
}

// 1 decimal, without a trailing ".0".
std::string metres(double v) {
  std::string text = fixed_decimals(v, 1);
  if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
  return text;
}

}  // namespace

std::string site_name(const ediread::EdiSite& site, const std::string& file_name) {
  return site.dataid.empty() ? file_name : site.dataid;
}

// Maps a longitude within a full turn to above -180 and up to 180: 190 becomes -170, and -180
// becomes 180.
double longitude_within_half_turn(double longitude) {
  if (longitude > 180) longitude -= 360;
  if (longitude <= -180) longitude += 360;
  return longitude;
}

std::optional<Position> site_position(const ediread::EdiSite& site) {
  std::optional<double> lat = site.lat, lon = site.lon;
  if (!lat || !lon) {
    // Both are replaced together, so a latitude is never paired with a longitude from the other
    // source.
    lat = site.ref_lat;
    lon = site.ref_lon;
  }
  if (!lat || !lon) return std::nullopt;
  // The reader takes longitudes within a full turn either way.
  return Position{*lat, longitude_within_half_turn(*lon)};
}

std::string position_text(const Position& position) {
  return hemisphere(position.latitude, "N", "S") + ", " + hemisphere(position.longitude, "E", "W");
}

std::string position_line(const ediread::EdiSite& site) {
  const std::optional<Position> position = site_position(site);
  std::string line = position ? position_text(*position) : "position not given";
  // Falls back on its own, whichever source the position came from.
  const std::optional<double> elev = site.elev ? site.elev : site.ref_elev;
  if (elev) line += std::string(kSeparator) + "elevation " + metres(*elev) + " m";
  std::vector<double> angles;
  for (const double a : site.zrot) {
    // An empty marker left in would pass for the smallest or largest angle.
    if (!site.is_empty(a)) angles.push_back(a);
  }
  if (!angles.empty()) {
    const auto [min, max] = std::minmax_element(angles.begin(), angles.end());
    line += std::string(kSeparator) + "ZROT " + significant(*min) + kDegree;
    if (*max != *min) line += " to " + significant(*max) + kDegree;
  }
  return line;
}

std::string error_bar_line(const ediread::EdiSite& site) {
  bool variances = site.tipper[0].present() || site.tipper[1].present();
  bool error_blocks = false;
  for (int e = 0; e < 4; ++e) {
    // Impedance goes first for each element; its resistivity and phase blocks count only where it
    // is absent, so one file can need both phrases.
    if (site.z[e].present()) {
      variances = true;
    } else if (site.rho_phase[e].present()) {
      error_blocks = true;
    }
  }
  std::string line = "Error bars: \xC2\xB1 ";
  if (variances) line += "one standard error, \xE2\x88\x9AVAR of the file's variances";
  if (variances && error_blocks) line += ", or ";
  if (error_blocks) line += variances ? "its .ERR blocks" : "the errors of the file's .ERR blocks";
  return line + ". A missing or EMPTY value has no mark.";
}

}  // namespace kelva::plot
