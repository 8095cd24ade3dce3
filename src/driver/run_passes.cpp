#include "driver/run_passes.hpp"

#include <deque>
#include <future>

#include "driver/site_commits.hpp"
#include "driver/site_files.hpp"
#include "driver/site_questions.hpp"
#include "driver/site_work.hpp"
#include "driver/stop.hpp"
#include "driver/up_to_date.hpp"
#include "edi/write/definemeas.hpp"
#include "edi/write/info_lines.hpp"
#include "section/section.hpp"
#include "textio/files/outcome.hpp"
#include "textio/files/worker_pool.hpp"
#include "textio/text/fixed_text.hpp"
#include "usertext/console/console.hpp"
#include "usertext/console/iofile.hpp"
#include "usertext/messages/transcript.hpp"

namespace kelva::driver {

void pass_head(console::Console& con, RunState& run) {
  for (Site& site : run.sites) {
    console::show_known_open(con, site.fin);
    std::vector<std::string> lines;
    for (const std::string& record : site.info_records) {
      if (std::optional<std::string> line = edi::information_line(record, con)) {
        lines.push_back(std::move(*line));
      }
    }
    if (!site.info_ended_by_line) {
      throw IoFailure("data file " + site.fin +
                      " ended while its information lines were copied into " + site.fedi);
    }
    site.info_lines = std::move(lines);
    site.info_records.clear();
  }
}

void pass_definemeas(console::Console& con, RunState& run) {
  for (std::size_t i = 0; i < run.sites.size(); ++i) {
    Site& site = run.sites[i];
    console::show_known_open(con, site.fin);
    site.measurements = edi::measurements_of(con, static_cast<int>(i) + 1, site.position);
  }
}

namespace {

// The sites of the last pass: each converted on a worker, up to a window of sites ahead of the
// one put out, or on the run's own thread in its turn when its conversion asks a question;
// put out in list order.
class SiteRun {
 public:
  SiteRun(console::Console& con, RunState& run, EdiLedger& ledger, textio::WorkerPool& pool)
      : con_(con),
        run_(run),
        pool_(pool),
        context_(run, con.print_level),
        window_(4 * static_cast<std::size_t>(pool.jobs_at_once())),
        commits_(con, ledger, pool, run.plot, run.picture_folder, window_),
        tf_name_(run.last_name) {}
  // No job of a site outlives the run it reads.
  ~SiteRun() { pool_.drain(); }
  SiteRun(const SiteRun&) = delete;
  SiteRun& operator=(const SiteRun&) = delete;

  void convert_all() {
    for (std::size_t i = 0; i < run_.sites.size(); ++i) {
      give_work_up_to(i + window_);
      std::future<SiteWork> given = std::move(ahead_.front());
      ahead_.pop_front();
      if (run_.sites[i].up_to_date) {
        keep(i);
        continue;
      }
      // A site that could ask is read in its turn, after the sites before it.
      take(i, given.valid() ? pool_.wait(given) : read_site(context_, i));
    }
    commits_.settle();
    commits_.write_survey_page(run_.picture_arguments.profile.value_or(std::vector<std::string>()));
  }

 private:
  // Gives the workers the sites up to `end`, but those that could ask a question.
  void give_work_up_to(std::size_t end) {
    for (; given_ < run_.sites.size() && given_ < end; ++given_) {
      const std::size_t i = given_;
      ahead_.push_back(could_ask(run_, i) || run_.sites[i].up_to_date
                           ? std::future<SiteWork>()
                           : pool_.run([this, i] { return work_on_site(context_, i); }));
    }
  }

  // Site `i`, whose worker has done what it could: put out, or converted here first.
  void take(std::size_t i, SiteWork work) {
    switch (work.state) {
      case SiteWork::State::done: write_files(std::move(work.output)); return;
      case SiteWork::State::needs_answers: convert_here(i, std::move(work)); return;
      case SiteWork::State::stopped: end_with(work.lines); throw StopRun{work.stop_cause};
      case SiteWork::State::failed: end_with(work.lines); throw *work.failure;
    }
  }

  // A stop, or a failure of a site's conversion: the sites before it are put out first, as they
  // were finished before it began, and its own lines after them.
  void end_with(const messages::Transcript& lines) {
    commits_.settle();
    con_.show(lines);
  }

  // Converts site `i` again, from the reads of its worker, asking what its conversion needs.
  void convert_here(std::size_t i, SiteWork work) {
    messages::Transcript& lines = work.lines;
    std::size_t shown = 0;  // of the conversion's lines, those shown before a question
    ConsoleQuestions questions(con_, run_, *work.data, tf_name_, context_.tf_refusal,
                               [&](std::string_view so_far) {
                                 commits_.settle();
                                 con_.show(lines);
                                 lines.clear();
                                 con_.show_lines(so_far.substr(shown));
                                 shown = so_far.size();
                               });
    const Site& site = run_.sites[i];
    section::ConvertedSite converted;
    try {
      converted = section::convert_site(context_.conversion,
                                        {static_cast<int>(i) + 1, site.station, con_.print_level},
                                        work.read, questions);
    } catch (...) {
      // A site before it that cannot be put out: nothing after it is shown.
      if (!commits_.failed()) end_with(lines);
      throw;
    }
    lines.add(std::string_view(converted.lines).substr(shown));
    if (converted.end == section::SiteEnd::stopped) {
      end_with(lines);
      throw StopRun{converted.stop_cause};
    }
    if (converted.end == section::SiteEnd::failed) {
      end_with(lines);
      throw *converted.failure;
    }
    write_files(output_of(context_, i, converted, work.read, std::move(lines)));
  }

  // Site `i`, whose EDI file is up to date: with --plot its picture is drawn again when it is
  // missing or older than the EDI file, and with a survey page drawn in memory for the page.
  void keep(std::size_t i) {
    const Site& site = run_.sites[i];
    SiteOutput out;
    out.index = i;
    out.edi_name = site.fedi;
    out.up_to_date = true;
    const plot::RunPictures* pictures = nullptr;
    if (run_.plot) {
      // Every file of the picture: with a page, its SVG beside a PNG or PDF too.
      for (const std::string& file : run_.pictures->files(i)) {
        out.redraw_picture =
            out.redraw_picture || !picture_up_to_date(file, site.standing->modified_ns);
      }
      if (out.redraw_picture || !run_.picture_folder.empty()) pictures = &*run_.pictures;
    }
    std::future<StagedSite> files = pool_.run_first([&run = run_, &pool = pool_, pictures, i] {
      return up_to_date_site_files(run, i, pictures, pool);
    });
    commits_.add(std::move(out), std::move(files));
  }

  // Makes and writes the files of a site converted, by a job that goes before the conversions
  // (the run's thread takes it up too while it waits), and hands the site to be put out.
  void write_files(SiteOutput out) {
    const plot::RunPictures* pictures = draws_picture(out, run_.plot) ? &*run_.pictures : nullptr;
    std::future<StagedSite> files = pool_.run_first(
        [&run = run_, &pool = pool_, section = out.section, pictures, i = out.index] {
          return write_site_files(run, i, section.get(), pictures, pool);
        });
    commits_.add(std::move(out), std::move(files));
  }

  console::Console& con_;
  RunState& run_;
  textio::WorkerPool& pool_;
  const SiteContext context_;
  std::size_t window_;
  SiteCommits commits_;
  std::string tf_name_;                      // the TF data file question's default, site to site
  std::deque<std::future<SiteWork>> ahead_;  // the work given to the workers, in list order
  std::size_t given_ = 0;
};

}  // namespace

void pass_sections(console::Console& con, RunState& run, EdiLedger& ledger,
                   textio::WorkerPool& pool) {
  con.mark_final();  // the lines of the list and of the first passes
  SiteRun sites(con, run, ledger, pool);
  sites.convert_all();
}

void pass_sections(console::Console& con, RunState& run, EdiLedger& ledger) {
  textio::WorkerPool pool(run.jobs);
  pass_sections(con, run, ledger, pool);
}

}  // namespace kelva::driver
