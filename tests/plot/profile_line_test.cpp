/*
 * Checks how places are put in order along a profile, either by a line fitted through them or in
 * the order given, and how an azimuth gets its compass name. A fitted line is optional, while the
 * ratio of the spread across it to the spread along it is handed back through a pointer even when
 * there is no line.
 */
#include "plot/profile_line.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace kelva::plot {
namespace {

TEST(ProfileLine, SitesNearALineInTheirOrderAlongIt) {
  struct Case {
    std::string what;
    std::vector<PlaceKm> places;
    double azimuth;
    std::vector<std::size_t> order;
    std::vector<double> km;
  };
  // A place is east, then north: {3, 5} and {-1, 5} lie on an east-west line. Distances count from
  // the first site in the order.
  const Case cases[] = {
      {"north-east, given out of order",
       {{2, 2}, {0, 0}, {1, 1}},
       45,
       {1, 2, 0},
       {0, std::sqrt(2.0), 2 * std::sqrt(2.0)}},
      {"east-west, from the west", {{3, 5}, {-1, 5}, {0, 5}}, 90, {1, 2, 0}, {0, 1, 4}},
      {"north-south, from the south", {{7, 1}, {7, -2}}, 0, {1, 0}, {0, 3}},
      {"north-west to south-east, from the north-west",
       {{0, 0}, {-1, 1}},
       135,
       {1, 0},
       {0, std::sqrt(2.0)}},
      // Off the line by 0.5 km at most over 10 km: near it.
      {"a line with scatter",
       {{0, 0.5}, {5, -0.5}, {10, 0.5}, {2.5, 0}},
       90,
       {0, 3, 1, 2},
       {0, 2.5, 5, 10}},
  };
  for (const Case& c : cases) {
    // No ratio can be -1, so the checks below show that the call wrote it.
    double ratio = -1;
    const auto line = profile_line(c.places, &ratio);
    ASSERT_TRUE(line) << c.what;
    EXPECT_NEAR(line->azimuth, c.azimuth, 2) << c.what;
    // A line has two directions; the half-open range keeps one, so north-south is 0 and not 180.
    EXPECT_GE(line->azimuth, 0);
    EXPECT_LT(line->azimuth, 180);
    EXPECT_EQ(line->sites, c.order) << c.what;
    ASSERT_EQ(line->km.size(), c.km.size());
    for (std::size_t i = 0; i < c.km.size(); ++i) EXPECT_NEAR(line->km[i], c.km[i], 0.1) << c.what;
    EXPECT_EQ(ratio, line->spread_ratio);
    EXPECT_LE(ratio, 0.25);
  }
}

TEST(ProfileLine, NoneForAGridOrTooFewPlaces) {
  double ratio = -1;
  // A grid of 3 by 3: as wide across as along.
  std::vector<PlaceKm> grid;
  for (int i = 0; i < 9; ++i)
    grid.push_back({static_cast<double>(i % 3), static_cast<double>(i / 3)});
  EXPECT_FALSE(profile_line(grid, &ratio));
  EXPECT_NEAR(ratio, 1, 1e-9);
  // A line with one site far off it: a spread across of more than a quarter.
  EXPECT_FALSE(profile_line({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {1.5, 1.2}}, &ratio));
  // The squared deviations add up to 5 along x and 1.152 along y. Their ratio, 0.23, would pass
  // the limit; that of their roots, 0.48, does not.
  EXPECT_GT(ratio, 0.25);
  for (const auto& places : {std::vector<PlaceKm>{}, std::vector<PlaceKm>{{1, 1}},
                             std::vector<PlaceKm>{{1, 1}, {1, 1}, {1, 1}}}) {
    // Without two different places there is no direction. The ratio must be set to 0, not left
    // over from the call before.
    EXPECT_FALSE(profile_line(places, &ratio));
    EXPECT_EQ(ratio, 0);
  }
}

TEST(ProfileLine, APathMeasuresFromEachSiteToTheNext) {
  // Nothing is fitted or sorted: 5 km for the 3-4-5 step, then 4 km due south make 9.
  const ProfileOrder path = profile_path({{0, 0}, {3, 4}, {3, 0}});
  EXPECT_EQ(path.sites, (std::vector<std::size_t>{0, 1, 2}));
  EXPECT_EQ(path.km, (std::vector<double>{0, 5, 9}));
}

TEST(ProfileLine, ThePointsOfTheCompass) {
  EXPECT_EQ(compass_point(0), "north");
  // Eight points, each 45° wide about its centre: 337.6 is just past the border at 337.5 and wraps
  // to north, and -45 counts as 315.
  EXPECT_EQ(compass_point(44.8 + 180), "south-west");
  EXPECT_EQ(compass_point(270), "west");
  EXPECT_EQ(compass_point(337.6), "north");
  EXPECT_EQ(compass_point(-45), "north-west");
}

}  // namespace
}  // namespace kelva::plot
