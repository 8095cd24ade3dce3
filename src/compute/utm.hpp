// Geographic latitude/longitude to UTM easting/northing on the Clarke 1866 ellipsoid.
#pragma once

namespace kelva::compute {

struct UtmPoint {
  float northing_m;
  float easting_m;
};

/// The central meridian that asks geo2utm for the one of the longitude's own zone.
inline constexpr float kZoneOfTheLongitude = 999.0f;

/// Converts (lat, lon) in degrees. `cm_deg` is the central meridian in and out: 999.0 asks for
/// the zone's meridian from the longitude (lon 0 gives -3; a multiple of 6 goes to the zone on
/// its far side), and the value used is written back. No false northing south of the equator.
UtmPoint geo2utm(float lat_deg, float lon_deg, float& cm_deg);

}  // namespace kelva::compute
