// The sites of pass 3 put out in list order: each site's lines, its EDI file put in place, its
// "Wrote" line, and with --plot its picture and its line, exactly as if each site were finished
// before the next began. The files are written (and the pictures drawn) on worker threads while
// the run goes on; each site's lines wait in it until the sites before it are out.
#pragma once

#include <deque>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "driver/edi_ledger.hpp"
#include "driver/site_files.hpp"
#include "edi/blocks/mt_section.hpp"
#include "plot/survey_page.hpp"
#include "textio/files/file_identity.hpp"
#include "textio/files/worker_pool.hpp"
#include "usertext/console/console.hpp"
#include "usertext/messages/transcript.hpp"

namespace kelva::driver {

namespace detail {
/// When set, called between putting a site's EDI file in place and recording it: the moment at
/// which tests interrupt the run.
extern void (*after_placing)(const std::string& edi_name);
}  // namespace detail

/// A site converted, to be put out.
struct SiteOutput {
  std::size_t index = 0;  // its place in the list, from 0
  std::string edi_name;
  /// Its MT section, which its EDI file is made of; none when it has no data.
  std::shared_ptr<const ediblocks::MtSection> section;
  messages::Transcript lines;  // of its conversion, not yet shown
  /// Why its EDI file holds no MT section ("station SITE07 is not in site07.dat"); empty when
  /// it holds one. Such a file gets no picture.
  std::string no_data;
  /// Why its EDI file holds no impedances, though it has tippers; empty when it has them.
  std::string no_impedances;
  /// With --replace or --update: the file that stood under its name when the run began, the
  /// only one it may replace.
  std::optional<textio::FileIdentity> standing;
  /// A site short of its data keeps the file that stood (with --update, only when that file
  /// holds what the new one lacks).
  bool keeps_standing = false;
  /// With --update: its EDI file is up to date and stays as it is, unconverted; with --plot its
  /// picture is drawn from it when `redraw_picture`, else only read for the survey page.
  bool up_to_date = false;
  bool redraw_picture = false;
};

/// Whether a site's picture is drawn: with --plot, when its EDI file holds an MT section and is
/// put in place (not kept as it stood).
bool draws_picture(const SiteOutput& site, bool plot);

class SiteCommits {
 public:
  /// With `plot`, the sites draw pictures; with `survey_folder` not empty, the pictures put out
  /// are listed for its page. At most `window` sites wait to be put out at once; while one is
  /// waited for, the files of others are written on this thread too (by `pool`).
  SiteCommits(console::Console& con, EdiLedger& ledger, textio::WorkerPool& pool, bool plot,
              std::string survey_folder, std::size_t window);
  SiteCommits(const SiteCommits&) = delete;
  SiteCommits& operator=(const SiteCommits&) = delete;

  /// A site is converted, its files written (or being written) into `files`. Puts out what can
  /// be put out; throws IoFailure when a file cannot be written or put in place.
  void add(SiteOutput site, std::future<StagedSite> files);

  /// Puts out every site added, waiting for their files; throws IoFailure when a file cannot be
  /// written (the sites after it are then never put out).
  void settle();

  /// Whether a site could not be put out: then no later one ever is.
  bool failed() const { return failed_; }

  /// With a survey folder: writes its page of the pictures put out, its pseudo-sections along
  /// `profile` when it names sites, and its "Wrote" line. Throws IoFailure for a profile that
  /// names what is no site put out, and then writes nothing.
  void write_survey_page(const std::vector<std::string>& profile);

 private:
  struct Entry {
    SiteOutput site;
    std::future<StagedSite> files;
  };

  void put_out(Entry& entry);
  // A site whose EDI file is up to date: only its picture, when one was drawn.
  void put_out_up_to_date(Entry& entry);
  // Puts the picture of a site in place with its line (unless only its page entry is wanted),
  // and lists it for the survey page.
  void put_out_picture(const SiteOutput& site, StagedSite& staged, bool place);
  // Keeps the EDI file that stands for a site short of its data.
  void keep_standing(const Entry& entry, const std::string& why);
  // With a survey folder: lists a site without a picture on the page, with the reason.
  void list_without_picture(const std::string& why);
  void put_out_first();
  void show_line(const std::string& line);
  // The "Wrote" line of a file put in place, final at once.
  void show_wrote(const std::string& path);

  console::Console& con_;
  EdiLedger& ledger_;
  textio::WorkerPool& pool_;
  bool plot_;
  std::deque<Entry> pending_;
  std::size_t window_;
  bool failed_ = false;
  std::string survey_folder_;
  std::vector<plot::SurveySite> surveyed_;
};

}  // namespace kelva::driver
