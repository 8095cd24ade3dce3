/*
 * Orders the sites of a survey along a profile and gives each its distance in km. profile_line
 * fits a straight line through the places and orders the sites by their projection on it, or gives
 * nothing when they do not lie near one; profile_path keeps the order given and adds up the legs.
 * compass_point puts an azimuth into words.
 */
#include "plot/profile_line.hpp"

#include <algorithm>
#include <cmath>

namespace kelva::plot {

namespace {

constexpr double kDegreesPerRadian = 57.295779513082320876798;
// The spread across a line, of that along it, up to which sites lie on the line.
constexpr double kNearALine = 0.25;
// Places nearer than this (km) are one place.
constexpr double kOnePlace = 1e-6;

}  // namespace

std::optional<ProfileOrder> profile_line(const std::vector<PlaceKm>& places, double* ratio) {
  if (ratio != nullptr) *ratio = 0;
  const std::size_t n = places.size();
  if (n < 2) return std::nullopt;
  double me = 0, mn = 0;
  for (const PlaceKm& p : places) {
    me += p.east;
    mn += p.north;
  }
  me /= static_cast<double>(n);
  mn /= static_cast<double>(n);
  double see = 0, snn = 0, sen = 0;
  for (const PlaceKm& p : places) {
    const double e = p.east - me, no = p.north - mn;
    see += e * e;
    snn += no * no;
    sen += e * no;
  }
  // The principal axis of the 2 x 2 spread: its angle from east, and the spreads along and
  // across it as the eigenvalues.
  const double angle = std::atan2(2 * sen, see - snn) / 2;
  const double half_sum = (see + snn) / 2;
  const double half_gap = std::hypot((see - snn) / 2, sen);
  // Rounding can bring the difference just below zero for places exactly on a line; the square
  // root below would then be NaN.
  const double along = half_sum + half_gap, across = std::max(0.0, half_sum - half_gap);
  // Also keeps the division by `along` from being by zero. Written as a negated comparison, it
  // turns NaN away too, as does the test of the spread below.
  if (!(std::sqrt(along / static_cast<double>(n)) > kOnePlace)) return std::nullopt;
  const double spread = std::sqrt(across / along);
  if (ratio != nullptr) *ratio = spread;
  if (!(spread <= kNearALine)) return std::nullopt;
  // The direction as an azimuth within [0°, 180°).
  double de = std::cos(angle), dn = std::sin(angle);
  double azimuth = std::atan2(de, dn) * kDegreesPerRadian;
  if (azimuth < 0) {
    azimuth += 180;
    de = -de;
    dn = -dn;
  }
  // 180° is the same line as 0°. The direction turns round with the azimuth, so that positions
  // still rise towards the azimuth reported.
  if (azimuth >= 180) {
    azimuth -= 180;
    de = -de;
    dn = -dn;
  }
  std::vector<double> position(n);
  for (std::size_t i = 0; i < n; ++i) position[i] = places[i].east * de + places[i].north * dn;
  ProfileOrder order;
  order.azimuth = azimuth;
  order.spread_ratio = spread;
  for (std::size_t i = 0; i < n; ++i) order.sites.push_back(i);
  // Stable, so sites at the same distance keep the order they were given in.
  std::stable_sort(order.sites.begin(), order.sites.end(),
                   [&](std::size_t a, std::size_t b) { return position[a] < position[b]; });
  const double start = position[order.sites.front()];
  for (const std::size_t i : order.sites) order.km.push_back(position[i] - start);
  return order;
}

// For places (0, 0), (3, 4) and (3, 0) the distances are 0, 5 and 9. No places give an empty
// order.
ProfileOrder profile_path(const std::vector<PlaceKm>& places) {
  ProfileOrder order;
  double km = 0;
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (i > 0) {
      km += std::hypot(places[i].east - places[i - 1].east, places[i].north - places[i - 1].north);
    }
    order.sites.push_back(i);
    order.km.push_back(km);
  }
  return order;
}

std::string compass_point(double azimuth) {
  static const char* const kPoints[] = {"north", "north-east", "east", "south-east",
                                        "south", "south-west", "west", "north-west"};
  double a = std::fmod(azimuth, 360.0);
  if (a < 0) a += 360;
  // Rounds to the nearest eighth of the circle; the remainder brings the last half-sector back to
  // north: 350° gives 8.28, so 8, so 0.
  return kPoints[static_cast<int>(std::floor(a / 45 + 0.5)) % 8];
}

}  // namespace kelva::plot
