#include "driver/run_sites.hpp"

#include <cmath>

#include "console/console.hpp"
#include "console/iofile.hpp"
#include "edi/site_names.hpp"
#include "readers/blocks.hpp"
#include "readers/stathd.hpp"
#include "textio/fixed_text.hpp"
#include "textio/outcome.hpp"

namespace kelva::driver {

namespace {

constexpr std::size_t kNameLength = 80;

}  // namespace

void collect_data_files(console::Console& con, RunState& run) {
  using console::FreeLine;
  console::Unit unit(DATA_UNIT);
  std::string name;
  for (;;) {
    name = textio::fixed(".dat", kNameLength);
    if (console::iofile(con, 2, "Give data filename (STOP to stop)", unit, name) == 1) break;
    if (run.sites.size() >= static_cast<std::size_t>(MAXS)) {
      con.free(FreeLine() << "Too many data files (at most " << std::to_string(MAXS)
                          << "), not added >" << textio::rstrip(name));
      unit.in.close();
      continue;
    }
    Site site;
    site.fin = textio::fixed(name, kNameLength);
    site.station = edi::station_name(site.fin);
    if (con.at(1)) {
      con.free(FreeLine() << "file in >" << textio::rstrip(site.fin) << "   stat >"
                          << site.station);
    }
    const readers::StationHeader header = readers::getstathd(con, unit.in);
    site.lat = header.latitude;
    site.lon = header.longitude;
    site.elev = header.elevation;
    unit.in.close();
    run.sites.push_back(std::move(site));
  }
  run.last_name = textio::fixed(name, kNameLength);
  con.free(FreeLine() << "All data files opened: nfile =" << static_cast<int>(run.sites.size()));
}

namespace {

// A latitude beyond the poles or a longitude beyond a full turn is no position: kept, it would
// give degrees, minutes and seconds that do not fit their integers, and UTM values that overflow.
bool usable_position(const Site& site) {
  if (site.lat == readers::MISSING || site.lon == readers::MISSING) return false;
  return std::fabs(site.lat) <= 90.0f && std::fabs(site.lon) <= 360.0f;
}

}  // namespace

void check_positions(console::Console& con, const RunState& run) {
  bool missing = false;
  for (const Site& site : run.sites) {
    if (!usable_position(site)) {
      con.free(console::FreeLine() << " Error in lat or long for site " << site.station);
      missing = true;
    }
  }
  if (missing) throw StopRun{};
}

}  // namespace kelva::driver
