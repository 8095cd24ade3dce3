#include "driver/run_passes.hpp"

#include "console/console.hpp"
#include "console/iofile.hpp"
#include "driver/edi_record.hpp"
#include "edi/edi.hpp"
#include "plot/plot.hpp"
#include "section/section.hpp"
#include "textio/fixed_text.hpp"
#include "textio/outcome.hpp"

namespace kelva::driver {

namespace {

using edi::write_definemeas;
using edi::write_head_info;
using section::convert_site;
using section::Pass3Carry;

// Opens the site's data file again by its stored name, without a question.
void reopen_data(console::Console& con, const Site& site, console::Unit& unit) {
  std::string name = site.fin;
  if (console::iofile(con, 2, " ", unit, name) == 1) throw StopRun{};
}

// Draws the EDI file just completed as NAME.svg beside it. The file is KELVA's own, so a
// picture that cannot be drawn is a failure of the run, like a write that fails.
void plot_edi(console::Console& con, const std::string& edi_name) {
  const std::string svg_name = plot::svg_path_for(edi_name);
  try {
    plot::plot_edi_file(edi_name, svg_name);
  } catch (const plot::PlotError& e) {
    throw IoFailure(std::string("cannot draw ") + e.what());
  }
  con.free(console::FreeLine() << "Wrote " << textio::fixed(svg_name, 80));
}

}  // namespace

void pass_head(console::Console& con, RunState& run, EdiRecord& edi_files) {
  console::Unit unit(DATA_UNIT);
  for (const Site& site : run.sites) {
    textio::OutputFile& edi = edi_files.create(std::string(textio::rstrip(site.fedi)));
    reopen_data(con, site, unit);
    write_head_info(con, {run.settings, run.version, run.start_time}, site, unit.in, edi);
    edi_files.close();
    unit.in.close();
  }
}

void pass_definemeas(console::Console& con, RunState& run, EdiRecord& edi_files) {
  console::Unit unit(DATA_UNIT);
  for (std::size_t i = 0; i < run.sites.size(); ++i) {
    const Site& site = run.sites[i];
    textio::OutputFile& edi = edi_files.reopen(con, i);
    reopen_data(con, site, unit);
    write_definemeas(con, static_cast<int>(i) + 1, site, edi);
    edi_files.close();
    unit.in.close();
  }
}

void pass_sections(console::Console& con, RunState& run, EdiRecord& edi_files) {
  console::Unit unit(DATA_UNIT);
  Pass3Carry carry{run.last_name};
  for (std::size_t i = 0; i < run.sites.size(); ++i) {
    Site& site = run.sites[i];
    textio::OutputFile& edi = edi_files.reopen(con, i);
    reopen_data(con, site, unit);
    con.free(console::FreeLine() << ">>>>>>>> station ----------->" << site.station);
    convert_site(con, run.settings, run.types, static_cast<int>(i) + 1, site, unit, edi, carry);
    edi_files.close_complete();
    con.free(console::FreeLine() << "Wrote " << textio::fixed(site.fedi, 80));
    unit.in.close();
    if (run.plot) plot_edi(con, std::string(textio::rstrip(site.fedi)));
  }
}

}  // namespace kelva::driver
