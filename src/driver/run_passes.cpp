#include "driver/run_passes.hpp"

#include <limits>

#include "console/console.hpp"
#include "console/iofile.hpp"
#include "driver/edi_names_check.hpp"
#include "driver/inputs_kept.hpp"
#include "driver/site_commits.hpp"
#include "driver/site_questions.hpp"
#include "driver/stop.hpp"
#include "edi/edi.hpp"
#include "readers/line_key.hpp"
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

namespace {

// Why a site's conversion found no response type: the station is not in its data file, or has
// none of the run's types there.
std::string why_no_data(textio::InputFile& data, const section::SiteResult& result,
                        const Site& site) {
  const std::string file(textio::rstrip(site.fin));
  const std::string name(textio::rstrip(result.shown_station));
  if (!readers::holds_station(data, textio::fixed(result.station, 6))) {
    return "station " + name + " is not in " + file;
  }
  return "station " + name + " has no block of the response types in " + file;
}

void convert_sites(console::Console& con, RunState& run, SiteCommits& commits) {
  console::Unit data(DATA_UNIT);
  data.in.read_at_open(std::numeric_limits<std::size_t>::max());  // the conversion reads it all
  console::Unit tf(DATA_UNIT);
  std::string tf_name = run.last_name;  // the TF data file question's default, site to site
  const section::Conversion conversion = conversion_of(run);
  for (std::size_t i = 0; i < run.sites.size(); ++i) {
    const Site& site = run.sites[i];
    const int index = static_cast<int>(i) + 1;
    std::string name = site.fin;
    if (console::iofile(con, " ", data, name) == console::OpenEnd::stopped) {
      textio::InputFile again;
      const std::string file(textio::rstrip(site.fin));
      throw StopRun{"cannot open data file " + file + " again: " +
                    textio::open_error_text(again.open(file))};
    }
    con.free(console::FreeLine() << ">>>>>>>> station ----------->" << site.station);

    std::string text = edi_text_before_section(run, site, index);
    SiteQuestions questions(con, run.settings.gbdata, data.in, tf, tf_name,
                            [&run](const std::string& path) {
                              return is_output_of_the_run(run, path) ? textio::kWrittenByTheRun
                                                                      : 0;
                            },
                            run.tf_name_pattern);
    const section::SiteResult result =
        section::convert_site(con, conversion, {index, site.station}, data.in, questions, text);
    if (result.end == section::SiteEnd::stopped) throw StopRun{result.stop_cause};
    SiteOutput out;
    out.index = i;
    out.edi_name = std::string(textio::rstrip(site.fedi));
    out.text = std::move(text);
    if (!result.has_data) {
      out.no_data = why_no_data(data.in, result, site);
    } else if (!result.has_impedances &&
               !readers::holds_station(data.in, textio::fixed(result.station, 6))) {
      // Tippers from its TF data file alone: the site's own data file does not hold it.
      out.no_impedances = "station " + std::string(textio::rstrip(result.shown_station)) +
                          " is not in " + std::string(textio::rstrip(site.fin));
    }
    out.standing = site.standing;
    data.in.close();
    tf.in.close();
    commits.add(std::move(out));
  }
}

// Puts out every site pending; when one cannot be put out, the lines still held go with it.
void settle(console::Console& con, SiteCommits& commits) {
  try {
    commits.settle();
  } catch (...) {
    con.drop_held();
    throw;
  }
}

}  // namespace

void pass_sections(console::Console& con, RunState& run, EdiLedger& ledger) {
  SiteCommits commits(con, ledger, run.plot, run.picture_folder);
  con.mark_final();  // the lines of the list and of the first passes
  try {
    convert_sites(con, run, commits);
  } catch (...) {
    if (commits.failed()) {  // a site before the one in hand: nothing after it is shown
      con.drop_held();
      throw;
    }
    // A stop, or a failure of a site's conversion: the sites before it are put out first, as
    // they were finished before it began, and its own lines after them.
    const console::Console::Held own = con.take_held();
    settle(con, commits);
    con.drop_held();
    con.show(own);
    throw;
  }
  settle(con, commits);
  con.release();
  commits.write_survey_page();
}

}  // namespace kelva::driver
