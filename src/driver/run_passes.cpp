#include "driver/run_passes.hpp"

#include <cerrno>
#include <cstring>

#include "console/console.hpp"
#include "console/iofile.hpp"
#include "edi/edi.hpp"
#include "section/section.hpp"
#include "textio/fixed_text.hpp"
#include "textio/outcome.hpp"

namespace kelva::driver {

namespace {

using edi::edi_name;
using edi::write_definemeas;
using edi::write_head_info;
using section::convert_site;
using section::Pass3Carry;

// Opens the site's data file again by its stored name, without a question.
void reopen_data(console::Console& con, const Site& site, console::Unit& unit) {
  std::string name = site.fin;
  if (console::iofile(con, 2, " ", unit, name) == 1) throw StopRun{};
}

void open_edi_append(console::Console& con, const Site& site, textio::OutputFile& edi) {
  const std::string name(textio::rstrip(site.fedi));
  if (const int rc = edi.open_append(name); rc != 0) {
    con.free(console::FreeLine() << "Unable to open EDI file >" << name
                                 << "< for appending: " << std::strerror(rc));
    throw StopRun{};
  }
}

}  // namespace

void pass_head(console::Console& con, RunState& run) {
  console::Unit unit(DATA_UNIT);
  for (Site& site : run.sites) {
    site.fedi = edi_name(site.fin);
    const std::string name(textio::rstrip(site.fedi));
    textio::OutputFile edi;
    if (const int rc = edi.create_new(name); rc != 0) {
      throw IoFailure(rc == EEXIST
                          ? "EDI file " + name + " exists already; it is left as it is"
                          : "cannot create EDI file " + name + ": " + std::strerror(rc));
    }
    reopen_data(con, site, unit);
    write_head_info(con, {run.settings, run.version, run.start_time}, site, unit.in, edi);
    edi.close();
    unit.in.close();
  }
}

void pass_definemeas(console::Console& con, RunState& run) {
  console::Unit unit(DATA_UNIT);
  for (std::size_t i = 0; i < run.sites.size(); ++i) {
    const Site& site = run.sites[i];
    textio::OutputFile edi;
    open_edi_append(con, site, edi);
    reopen_data(con, site, unit);
    write_definemeas(con, static_cast<int>(i) + 1, site, edi);
    edi.close();
    unit.in.close();
  }
}

void pass_sections(console::Console& con, RunState& run) {
  console::Unit unit(DATA_UNIT);
  Pass3Carry carry{run.last_name};
  for (std::size_t i = 0; i < run.sites.size(); ++i) {
    Site& site = run.sites[i];
    textio::OutputFile edi;
    open_edi_append(con, site, edi);
    reopen_data(con, site, unit);
    con.free(console::FreeLine() << ">>>>>>>> station ----------->" << site.station);
    convert_site(con, run.settings, run.types, static_cast<int>(i) + 1, site, unit, edi, carry);
    edi.close();
    con.free(console::FreeLine() << "Wrote " << textio::fixed(site.fedi, 80));
    unit.in.close();
  }
}

}  // namespace kelva::driver
