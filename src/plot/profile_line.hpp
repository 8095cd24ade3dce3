// The line of a survey: whether its sites lie near one, and where along it each lies, for the
// pseudo-sections; or the path of a profile given by its sites in order.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kelva::plot {

/// A place in kilometres east and north of some origin.
struct PlaceKm {
  double east = 0;
  double north = 0;
};

/// The sites along a profile: their indices into the places given, in order, and their
/// distances along it in km (the first at 0).
struct ProfileOrder {
  std::vector<std::size_t> sites;
  std::vector<double> km;
  double azimuth = 0;  // of a line, degrees east of north within [0°, 180°); the sites go that way
  double spread_ratio = 0;  // of a line: the sites' spread across it over that along it
};

/// The best-fitting line of `places` (the principal axis of their spread) when the sites lie
/// near it: their spread across it (the root mean square of their distances from it) at most a
/// quarter of their spread along it. Its sites in the order of their distance along it, from
/// the end opposite its azimuth. Nothing for fewer than two places apart, or sites that lie on
/// no line; `ratio`, when given, is set to their spread across over along (0 for those).
std::optional<ProfileOrder> profile_line(const std::vector<PlaceKm>& places,
                                         double* ratio = nullptr);

/// The profile through `places` in their order: the distance of each from the first along the
/// path from one to the next.
ProfileOrder profile_path(const std::vector<PlaceKm>& places);

/// The point of the compass nearest `azimuth` (degrees east of north), of eight: "north",
/// "north-east", ... "north-west".
std::string compass_point(double azimuth);

}  // namespace kelva::plot
