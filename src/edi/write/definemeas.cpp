/*
 * Prepares and writes the measurement definitions of one site. measurements_of splits the position
 * into degrees, minutes and seconds and takes whole-metre offsets from the reference, tracing its
 * steps to the sink; append_definemeas turns that record into lines of text. Reference and site go
 * through the same projection from the same position, so their offsets come out as 0.
 */
#include "edi/write/definemeas.hpp"

#include <string>

#include "compute/utm.hpp"
#include "edi/write/ids.hpp"
#include "edi/write/line.hpp"
#include "edi/write/position.hpp"
#include "textio/text/general_notation.hpp"

namespace kelva::edi {

using messages::PrintLevel;

namespace {

using messages::FreeLine;

struct Rounded {
  float easting;
  float northing;
};

// The position rebuilt from its degrees, minutes and whole seconds, in rounded UTM metres.
Rounded utm_of(messages::Sink& sink, float lat, float lon, bool trace_rebuilt) {
  // The projection starts from the same split that measurements_of stores for REFLAT and REFLONG,
  // so the metres belong to the position as written. One second of latitude is about 31 m, so the
  // unsplit degrees could give other metres.
  const float rlat = rebuild_dms(split_dms(lat));
  const float rlon = rebuild_dms(split_dms(lon));
  if (trace_rebuilt && sink.at(PrintLevel::details)) {
    sink.free(FreeLine() << "Latitude and longitude =" << rlat << rlon);
  }
  float zone = compute::kZoneOfTheLongitude;
  const compute::UtmPoint utm = compute::geo2utm(rlat, rlon, zone);
  return {round_metres(utm.easting_m), round_metres(utm.northing_m)};
}

// A label and an integer right-justified in 7 columns.
std::string field(const char* label, int value) { return label + textio::format_i(value, 7); }

}  // namespace

Measurements measurements_of(messages::Sink& sink, int index, const Position& site) {
  if (sink.at(PrintLevel::steps)) {
    sink.free(FreeLine() << "Lat/long of REFLOC=" << site.lat << site.lon);
  }
  Measurements m;
  m.index = index;
  m.lat = split_dms(site.lat);
  m.lon = split_dms(site.lon);
  m.elev = site.elev;

  const Rounded ref = utm_of(sink, site.lat, site.lon, true);
  if (sink.at(PrintLevel::details)) {
    sink.free(FreeLine() << "east0, north0 =" << ref.easting << ref.northing);
  }

  // Each EDI file holds one site, so the site is its own reference location.
  if (sink.at(PrintLevel::steps)) sink.free(FreeLine() << "Lat/long=" << site.lat << site.lon);
  // Passing false keeps the line with the rebuilt position from appearing twice for one site.
  const Rounded here = utm_of(sink, site.lat, site.lon, false);
  // The axes are x to the north and y to the east, so the easting goes into y and the northing
  // into x. The cast drops any fraction towards zero.
  m.y = static_cast<int>(here.easting - ref.easting);
  m.x = static_cast<int>(here.northing - ref.northing);
  m.z = 0;
  return m;
}

void append_definemeas(std::string& out, const Measurements& m) {
  append_line(out, " ");
  append_line(out, ">=DEFINEMEAS");
  append_line(out, "MAXRUN=999");
  append_line(out, "MAXMEAS=1024");
  append_line(out, "UNITS=M");
  append_line(out, "REFTYPE=CART");
  append_line(out, "REFLAT=" + dms_text(m.lat, 3));
  append_line(out, "REFLONG=" + dms_text(m.lon, 4));
  append_line(out, "REFELEV=" + textio::format_g(m.elev, 14, 7));
  append_line(out, " ");

  const int x = m.x, y = m.y, z = m.z;
  auto id = [&m](Channel c) { return measurement_id(m.index, c); };
  // The electric line along x is 100 m long and centred on the site: with x = y = 0 it runs from
  // X=-50 to X2=50, while Y and Y2 stay 0.
  append_line(out, ">EMEAS ID=" + id(Channel::ex) + " CHTYPE=EX" + field(" X=", x - 50) +
                       field(" Y=", y) + field(" Z=", z) + field(" X2=", x + 50) +
                       field(" Y2=", y));
  // Here the line runs along y, so Y and Y2 differ by 100 and X equals X2.
  append_line(out, ">EMEAS ID=" + id(Channel::ey) + " CHTYPE=EY" + field(" X=", x) +
                       field(" Y=", y - 50) + field(" Z=", z) + field(" X2=", x) +
                       field(" Y2=", y + 50));
  // A magnetic channel has one point and a direction instead of two ends: AZM=0 for HX and 90 for
  // HY, in keeping with x north and y east.
  append_line(out, ">HMEAS ID=" + id(Channel::hx) + " CHTYPE=HX" + field(" X=", x) +
                       field(" Y=", y) + field(" Z=", z) + " AZM=0");
  append_line(out, ">HMEAS ID=" + id(Channel::hy) + " CHTYPE=HY" + field(" X=", x) +
                       field(" Y=", y) + field(" Z=", z) + " AZM=90");
  append_line(out, ">HMEAS ID=" + id(Channel::hz) + " CHTYPE=HZ" + field(" X=", x) +
                       field(" Y=", y) + field(" Z=", z) + " AZM=0");
  append_line(out, "  ");
}

}  // namespace kelva::edi
