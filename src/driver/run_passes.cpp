#include "driver/run_passes.hpp"

#include <limits>

#include "console/console.hpp"
#include "console/iofile.hpp"
#include "driver/edi_names_check.hpp"
#include "driver/inputs_kept.hpp"
#include "driver/site_commits.hpp"
#include "driver/site_questions.hpp"
#include "driver/stop.hpp"
#include "edi/edi_file.hpp"
#include "edi/info_lines.hpp"
#include "messages/transcript.hpp"
#include "readers/data_file.hpp"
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

void pass_definemeas(console::Console& con, RunState& run) {
  for (std::size_t i = 0; i < run.sites.size(); ++i) {
    Site& site = run.sites[i];
    console::show_known_open(con, DATA_UNIT, site.fin);
    site.measurements = edi::measurements_of(con, static_cast<int>(i) + 1, site.position);
  }
}

namespace {

// Why a site's conversion found no response type: the station is not in its data file, or has
// none of the run's types there.
std::string why_no_data(const readers::DataFile& data, const section::ConvertedSite& result,
                        const Site& site) {
  const std::string file(textio::rstrip(site.fin));
  const std::string name(textio::rstrip(result.shown_station));
  if (!data.holds_station) return "station " + name + " is not in " + file;
  return "station " + name + " has no block of the response types in " + file;
}

// The EDI file of a site, from its values.
std::string edi_text(const RunState& run, const Site& site, const section::MtSection* section) {
  return edi::edi_file_text({head_texts(run.settings),
                             site.station,
                             {run.version, run.start_time, site.fin, &site.info_lines},
                             &site.measurements,
                             section});
}

// One site of the last pass: its lines wait in `lines` until it is put out, but for those a
// question of its conversion brings out before it.
class SiteInHand {
 public:
  SiteInHand(console::Console& con, RunState& run, SiteCommits& commits, std::size_t index,
             std::string& tf_name)
      : con_(con), run_(run), commits_(commits), index_(index), tf_name_(tf_name),
        lines_(con.print_level) {}

  // Converts the site and hands it to `commits_`. Throws StopRun for a stop of its conversion
  // and IoFailure for a failure, after its lines.
  void convert() {
    const Site& site = run_.sites[index_];
    textio::InputFile data;
    data.read_at_open(std::numeric_limits<std::size_t>::max());  // the conversion reads it all
    const console::KnownOpen open = console::open_known(lines_, DATA_UNIT, site.fin, data);
    if (open.end == console::OpenEnd::stopped) {
      throw StopRun{"cannot open data file " + std::string(textio::rstrip(site.fin)) +
                    " again: " + textio::open_error_text(open.status)};
    }
    lines_.free(messages::FreeLine() << ">>>>>>>> station ----------->" << site.station);

    const section::Conversion conversion = conversion_of(run_);
    const readers::DataFile read = readers::read_data_file(
        data, site.station, section::read_plans(conversion).data_file, con_.print_level);
    SiteQuestions questions(
        con_, run_.settings.gbdata, data, tf_name_,
        [this](const std::string& path) {
          return is_output_of_the_run(run_, path) ? textio::kWrittenByTheRun : 0;
        },
        run_.tf_name_pattern, [this](std::string_view shown) { before_question(shown); });
    const int number = static_cast<int>(index_) + 1;
    section::ConvertedSite result = section::convert_site(
        conversion, {number, site.station, con_.print_level}, read, questions);
    lines_.add(std::string_view(result.lines).substr(shown_));
    if (result.end == section::SiteEnd::stopped) throw StopRun{result.stop_cause};
    if (result.end == section::SiteEnd::failed) throw *result.failure;

    SiteOutput out;
    out.index = index_;
    out.edi_name = std::string(textio::rstrip(site.fedi));
    out.text = edi_text(run_, site, result.section ? &*result.section : nullptr);
    out.lines = std::move(lines_);
    if (!result.section) {
      out.no_data = why_no_data(read, result, site);
    } else if (!result.has_impedances && !read.holds_station) {
      // Tippers from its TF data file alone: the site's own data file does not hold it.
      out.no_impedances = "station " + std::string(textio::rstrip(result.shown_station)) +
                          " is not in " + std::string(textio::rstrip(site.fin));
    }
    out.standing = site.standing;
    commits_.add(std::move(out));
  }

  // The lines of the site not yet shown, after the sites before it.
  void show_after_the_sites_before() {
    commits_.settle();
    con_.show(lines_);
    lines_.clear();
  }

 private:
  // Before a question: the sites before it put out, then its lines so far.
  void before_question(std::string_view shown) {
    show_after_the_sites_before();
    con_.show_lines(shown.substr(shown_));
    shown_ = shown.size();
  }

  console::Console& con_;
  RunState& run_;
  SiteCommits& commits_;
  std::size_t index_;
  std::string& tf_name_;
  messages::Transcript lines_;  // not yet shown
  std::size_t shown_ = 0;       // of the conversion's lines, those shown before a question
};

}  // namespace

void pass_sections(console::Console& con, RunState& run, EdiLedger& ledger) {
  SiteCommits commits(con, ledger, run.plot, run.picture_folder);
  con.mark_final();  // the lines of the list and of the first passes
  std::string tf_name = run.last_name;  // the TF data file question's default, site to site
  for (std::size_t i = 0; i < run.sites.size(); ++i) {
    SiteInHand site(con, run, commits, i, tf_name);
    try {
      site.convert();
    } catch (...) {
      // A site before the one in hand that cannot be put out: nothing after it is shown.
      if (commits.failed()) throw;
      // A stop, or a failure of a site's conversion: the sites before it are put out first, as
      // they were finished before it began, and its own lines after them.
      site.show_after_the_sites_before();
      throw;
    }
  }
  commits.settle();
  commits.write_survey_page();
}

}  // namespace kelva::driver
