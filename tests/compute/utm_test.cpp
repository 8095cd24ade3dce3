/*
 * Checks geo2utm, which turns latitude and longitude in degrees into easting and northing in
 * metres. The third argument goes both ways: 999 asks for a central meridian chosen from the
 * longitude and is overwritten with it, while a given meridian is used and kept.
 */
#include "compute/utm.hpp"

#include <gtest/gtest.h>

namespace kelva::compute {
namespace {

TEST(Geo2utm, OnTheEquatorAtTheCentralMeridian) {
  float cm = 999.0f;
  const UtmPoint p = geo2utm(0.0f, 3.0f, cm);
  EXPECT_EQ(cm, 3.0f);
  EXPECT_EQ(p.easting_m, 500000.0f);
  EXPECT_EQ(p.northing_m, 0.0f);
}

TEST(Geo2utm, MidLatitudeSite) {
  float cm = 999.0f;
  const UtmPoint p = geo2utm(45.0f, 10.0f, cm);
  EXPECT_EQ(cm, 9.0f);
  // The site lies one degree east of its meridian, hence some 78.8 km above 500000. Floats near
  // 4983220 are 0.5 m apart, so 1 m is two steps of the northing.
  EXPECT_NEAR(p.easting_m, 578818.0f, 1.0f);
  EXPECT_NEAR(p.northing_m, 4983220.0f, 1.0f);
}

TEST(Geo2utm, ChoosesTheCentralMeridianFromTheLongitude) {
  struct Case {
    float lon, cm;
  };
  // Zones are six degrees wide, and a boundary goes to the zone farther from Greenwich: 6 gives 9,
  // -6 gives -9. Longitude 0 counts as west and gives -3.
  const Case cases[] = {
      {10.0f, 9.0f},  {-10.0f, -9.0f},  {3.0f, 3.0f},       {-3.0f, -3.0f}, {0.5f, 3.0f},
      {-0.5f, -3.0f}, {0.0f, -3.0f},    {6.0f, 9.0f},       {-6.0f, -9.0f}, {12.0f, 15.0f},
      {5.999f, 3.0f}, {179.0f, 177.0f}, {-179.0f, -177.0f},
  };
  for (const Case& c : cases) {
    // Set anew for each case, as the call overwrites it; a kept 9 would be taken as a given
    // meridian by the next case.
    float cm = 999.0f;
    geo2utm(20.0f, c.lon, cm);
    EXPECT_EQ(cm, c.cm) << c.lon;
  }
}

TEST(Geo2utm, GreenwichLiesEastOfItsCentralMeridian) {
  float cm = 999.0f;
  const UtmPoint p = geo2utm(0.0f, 0.0f, cm);
  EXPECT_EQ(cm, -3.0f);
  // Three degrees of the equator, about 333.9 km on the ellipsoid, a little more on the map.
  EXPECT_GT(p.easting_m, 500000.0f + 333000.0f);
  EXPECT_LT(p.easting_m, 500000.0f + 335000.0f);
  EXPECT_EQ(p.northing_m, 0.0f);
}

TEST(Geo2utm, SouthernSiteHasNegativeNorthing) {
  for (float lon : {3.0f, 10.0f, -71.5f}) {
    float cm_south = 999.0f;
    float cm_north = 999.0f;
    const UtmPoint south = geo2utm(-30.0f, lon, cm_south);
    const UtmPoint north = geo2utm(30.0f, lon, cm_north);
    EXPECT_LT(south.northing_m, -3.0e6f) << lon;
    // No false northing: the southern site is the mirror of the northern one.
    EXPECT_EQ(south.northing_m, -north.northing_m) << lon;
    EXPECT_EQ(south.easting_m, north.easting_m) << lon;
  }
}

TEST(Geo2utm, GivenCentralMeridianIsUsedAndKept) {
  float cm = 9.0f;
  const UtmPoint forced = geo2utm(45.0f, 14.0f, cm);
  EXPECT_EQ(cm, 9.0f);
  // Only the longitude relative to the meridian counts: 14 from 9 is 5 from 0.
  float cm_zero = 0.0f;
  const UtmPoint shifted = geo2utm(45.0f, 5.0f, cm_zero);
  EXPECT_EQ(cm_zero, 0.0f);
  EXPECT_EQ(forced.easting_m, shifted.easting_m);
  EXPECT_EQ(forced.northing_m, shifted.northing_m);

  float cm_own = 999.0f;
  // Its own meridian, 15, leaves the site one degree to the west and so below 500000; from 9 it
  // lies five degrees to the east.
  const UtmPoint own = geo2utm(45.0f, 14.0f, cm_own);
  EXPECT_EQ(cm_own, 15.0f);
  EXPECT_GT(forced.easting_m, 500000.0f);
  EXPECT_LT(own.easting_m, 500000.0f);
}

}  // namespace
}  // namespace kelva::compute
