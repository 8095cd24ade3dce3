/*
 * Writes the measurement definitions of one site: its reference location in degrees and the lines
 * of its electric and magnetic channels in metres from that location. Both the reference and the
 * site go through utm_of, which rounds to whole metres, and the channel coordinates are built from
 * their difference. Trace lines go to the console between these steps, depending on its print
 * level.
 */
#include "edi/definemeas.hpp"

#include <string>

#include "compute/utm.hpp"
#include "console/console.hpp"
#include "edi/ids.hpp"
#include "edi/position.hpp"
#include "textio/general_notation.hpp"

namespace kelva::edi {

namespace {

using console::FreeLine;

// Asks the UTM conversion to take the central meridian of the longitude's own zone.
constexpr float kOwnZone = 999.0f;

// Whole metres held as floats. UTM coordinates stay below 2^24 (16777216), up to which a float
// holds every whole number, so the later casts to int cut nothing off.
struct Rounded {
  float easting;
  float northing;
};

// The position rebuilt from its degrees, minutes and whole seconds, in rounded UTM metres.
Rounded utm_of(console::Console& con, float lat, float lon, bool trace_rebuilt) {
  // Splitting and rebuilding drops the fraction of a second, so the metres belong to the position
  // as REFLAT and REFLONG print it. For example 45.5001 splits into 45:30:00 and comes back as
  // 45.5.
  const float rlat = rebuild_dms(split_dms(lat));
  const float rlon = rebuild_dms(split_dms(lon));
  if (trace_rebuilt && con.at(3)) {
    con.free(FreeLine() << "Latitude and longitude =" << rlat << rlon);
  }
  // A fresh variable for each call, so nothing carries over from one conversion to the next.
  float zone = kOwnZone;
  const compute::UtmPoint utm = compute::geo2utm(rlat, rlon, zone);
  return {round_metres(utm.easting_m), round_metres(utm.northing_m)};
}

// A label and an integer right-justified in 7 columns.
std::string field(const char* label, int value) {
  // For example, the label " X=" with -50 gives " X=    -50".
  return label + textio::format_i(value, 7);
}

}  // namespace

void write_definemeas(console::Console& con, int index, const Site& site,
                      textio::OutputFile& edi) {
  if (con.at(1)) con.free(FreeLine() << "Lat/long of REFLOC=" << site.lat << site.lon);
  edi.write_line(" ");
  edi.write_line(">=DEFINEMEAS");
  edi.write_line("MAXRUN=999");
  edi.write_line("MAXMEAS=1024");
  edi.write_line("UNITS=M");
  edi.write_line("REFTYPE=CART");
  edi.write_line("REFLAT=" + dms_text(split_dms(site.lat), 3));
  edi.write_line("REFLONG=" + dms_text(split_dms(site.lon), 4));
  edi.write_line("REFELEV=" + textio::format_g(site.elev, 14, 7));
  edi.write_line(" ");

  const Rounded ref = utm_of(con, site.lat, site.lon, true);
  if (con.at(3)) con.free(FreeLine() << "east0, north0 =" << ref.easting << ref.northing);

  // Each EDI file holds one site, so the site is its own reference location.
  if (con.at(1)) con.free(FreeLine() << "Lat/long=" << site.lat << site.lon);
  // The same angles go in as for `ref`, so x and y come out as 0. The rebuilt angles are not
  // traced a second time.
  const Rounded here = utm_of(con, site.lat, site.lon, false);
  const int y = static_cast<int>(here.easting - ref.easting);
  const int x = static_cast<int>(here.northing - ref.northing);
  const int z = 0;

  auto id = [index](Channel c) { return measurement_id(index, c); };
  // The electric lines have two ends, 50 m to either side of the site: EX runs along x and EY
  // along y. With x and y at 0, EX goes from X=-50 to X2=50 with both Y values 0.
  edi.write_line(">EMEAS ID=" + id(Channel::ex) + " CHTYPE=EX" + field(" X=", x - 50) +
                 field(" Y=", y) + field(" Z=", z) + field(" X2=", x + 50) + field(" Y2=", y));
  edi.write_line(">EMEAS ID=" + id(Channel::ey) + " CHTYPE=EY" + field(" X=", x) +
                 field(" Y=", y - 50) + field(" Z=", z) + field(" X2=", x) +
                 field(" Y2=", y + 50));
  // The magnetic channels stand at a single point, so they give an azimuth in place of a second
  // end.
  edi.write_line(">HMEAS ID=" + id(Channel::hx) + " CHTYPE=HX" + field(" X=", x) +
                 field(" Y=", y) + field(" Z=", z) + " AZM=0");
  edi.write_line(">HMEAS ID=" + id(Channel::hy) + " CHTYPE=HY" + field(" X=", x) +
                 field(" Y=", y) + field(" Z=", z) + " AZM=90");
  edi.write_line(">HMEAS ID=" + id(Channel::hz) + " CHTYPE=HZ" + field(" X=", x) +
                 field(" Y=", y) + field(" Z=", z) + " AZM=0");
  edi.write_line("  ");
}

}  // namespace kelva::edi
