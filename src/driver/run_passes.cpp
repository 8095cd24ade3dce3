#include "driver/run_passes.hpp"

#include "console/console.hpp"
#include "console/iofile.hpp"
#include "driver/edi_file_write.hpp"
#include "driver/site_questions.hpp"
#include "driver/stop.hpp"
#include "edi/edi.hpp"
#include "plot/plot.hpp"
#include "section/section.hpp"
#include "textio/fixed_text.hpp"
#include "textio/outcome.hpp"

namespace kelva::driver {

namespace {

edi::HeadTexts head_texts(const config::Settings& s) {
  return {s.acqby.value(), s.adate.value(),   s.fileby.value(), s.filedate.value(),
          s.country.value(), s.state.value(), s.area.value()};
}

section::Conversion conversion_of(const RunState& run) {
  const config::Settings& s = run.settings;
  return {s.rhopha, s.discard, s.gbdata, s.tfinmt, run.types};
}

// The EDI file of a site up to its MT section: head, information block and measurement
// definitions, whose lines the first two passes have shown already.
std::string edi_text_before_section(const RunState& run, const Site& site, int index) {
  std::string text;
  edi::append_head(text, head_texts(run.settings), site.station);
  edi::append_info(text, {run.version, run.start_time, site.fin, &site.info_lines});
  messages::QuietSink shown_in_pass_two;
  edi::append_definemeas(text, shown_in_pass_two, index, site.position);
  return text;
}

// Draws the EDI file just written as NAME.svg beside it. The file is KELVA's own, so a picture
// that cannot be drawn is a failure of the run, like a write that fails.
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

void pass_head(console::Console& con, RunState& run) {
  for (Site& site : run.sites) {
    console::show_known_open(con, DATA_UNIT, site.fin);
    std::vector<std::string> lines;
    for (const std::string& record : site.info_records) {
      if (std::optional<std::string> line = edi::information_line(record, con)) {
        lines.push_back(std::move(*line));
      }
    }
    if (!site.info_ended_by_line) {
      throw IoFailure("data file " + std::string(textio::rstrip(site.fin)) +
                      " ended while its information lines were copied into " +
                      std::string(textio::rstrip(site.fedi)));
    }
    site.info_lines = std::move(lines);
    site.info_records.clear();
  }
}

void pass_definemeas(console::Console& con, const RunState& run) {
  std::string unused;
  for (std::size_t i = 0; i < run.sites.size(); ++i) {
    const Site& site = run.sites[i];
    console::show_known_open(con, DATA_UNIT, site.fin);
    unused.clear();
    edi::append_definemeas(unused, con, static_cast<int>(i) + 1, site.position);
  }
}

void pass_sections(console::Console& con, RunState& run, EdiLedger& ledger) {
  console::Unit data(DATA_UNIT);
  console::Unit tf(DATA_UNIT);
  std::string tf_name = run.last_name;  // the TF data file question's default, site to site
  const section::Conversion conversion = conversion_of(run);
  for (std::size_t i = 0; i < run.sites.size(); ++i) {
    const Site& site = run.sites[i];
    const int index = static_cast<int>(i) + 1;
    std::string name = site.fin;
    if (console::iofile(con, 2, " ", data, name) == 1) throw StopRun{};
    con.free(console::FreeLine() << ">>>>>>>> station ----------->" << site.station);

    std::string text = edi_text_before_section(run, site, index);
    SiteQuestions questions(con, run.settings.gbdata, data.in, tf, tf_name);
    const section::SiteResult result =
        section::convert_site(con, conversion, {index, site.station}, data.in, questions, text);
    if (result.end == section::SiteEnd::stopped) throw StopRun{};

    const std::string edi_name(textio::rstrip(site.fedi));
    write_edi_file(edi_name, text);
    ledger.written(i);
    con.free(console::FreeLine() << "Wrote " << textio::fixed(site.fedi, 80));
    data.in.close();
    tf.in.close();
    if (run.plot) plot_edi(con, edi_name);
  }
}

}  // namespace kelva::driver
