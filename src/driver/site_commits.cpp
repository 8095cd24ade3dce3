#include "driver/site_commits.hpp"

#include <chrono>

#include "driver/edi_file_write.hpp"
#include "plot/svg_file.hpp"
#include "textio/files/outcome.hpp"
#include "textio/files/signals.hpp"
#include "textio/text/fixed_text.hpp"
#include "textio/text/path_names.hpp"
#include "usertext/messages/sink.hpp"

namespace kelva::driver {

void (*detail::after_placing)(const std::string& edi_name) = nullptr;

bool draws_picture(const SiteOutput& site, bool plot) {
  return plot && site.no_data.empty() && !site.keeps_standing;
}

SiteCommits::SiteCommits(console::Console& con, EdiLedger& ledger, textio::WorkerPool& pool,
                         bool plot, std::string survey_folder, std::size_t window)
    : con_(con),
      ledger_(ledger),
      pool_(pool),
      plot_(plot),
      window_(window),
      survey_folder_(std::move(survey_folder)) {}

void SiteCommits::show_line(const std::string& line) { con_.line(line); }

void SiteCommits::show_wrote(const std::string& path) {
  show_line((messages::FreeLine() << "Wrote " << textio::padded(path, 80)).str());
  con_.mark_final();
}

void SiteCommits::add(SiteOutput site, std::future<StagedSite> files) {
  pending_.push_back({std::move(site), std::move(files)});
  // Out goes every site whose files are ready, and the first of too many.
  while (!pending_.empty()) {
    Entry& first = pending_.front();
    const bool ready = first.files.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    if (!ready && pending_.size() <= window_) break;
    put_out_first();
  }
}

void SiteCommits::settle() {
  while (!pending_.empty()) put_out_first();
}

void SiteCommits::put_out_first() {
  try {
    put_out(pending_.front());
  } catch (...) {
    failed_ = true;
    // With the queue emptied, a later settle() finds nothing to do, so the sites behind the failed
    // one stay out.
    pending_.clear();
    throw;
  }
  pending_.pop_front();
}

void SiteCommits::keep_standing(const Entry& entry, const std::string& why) {
  const SiteOutput& site = entry.site;
  {
    // As a file put in place: its record and its line go together.
    const textio::FileCreation recording;
    ledger_.written(site.index);
    show_line(" Kept " + site.edi_name + " as it stood: the new one would hold no " +
              (site.no_data.empty() ? "impedances" : "data"));
    con_.mark_final();
  }
  con_.mark_final();  // a terminal shows it now
  const std::string kept = site.edi_name + ": " + why + "; the EDI file that stood there is kept";
  if (plot_) list_without_picture(kept + ", not drawn");
  if (site.no_data.empty()) {
    ledger_.holds_no_impedances(kept);
  } else {
    ledger_.holds_no_data(kept);
  }
}

void SiteCommits::list_without_picture(const std::string& why) {
  if (!survey_folder_.empty()) surveyed_.push_back({"", "", {}, why});
}

void SiteCommits::put_out_up_to_date(Entry& entry) {
  StagedSite staged = pool_.wait(entry.files);
  if (staged.edi_failure) throw *staged.edi_failure;
  if (staged.picture.valid()) put_out_picture(entry.site, staged, entry.site.redraw_picture);
}

void SiteCommits::put_out(Entry& entry) {
  const SiteOutput& site = entry.site;
  if (site.up_to_date) {
    put_out_up_to_date(entry);
    return;
  }
  con_.show(site.lines);
  StagedSite staged = pool_.wait(entry.files);
  if (staged.edi_failure) throw *staged.edi_failure;
  if (site.keeps_standing) {
    keep_standing(entry, site.no_data.empty() ? site.no_impedances : site.no_data);
    return;
  }
  {
    // An interrupt waits while the file is put in place, recorded and its line shown, so that
    // what it says the run leaves and the lines it writes out agree with the files in place.
    const textio::FileCreation placing;
    place_edi_file(staged.edi, *staged.text, site.standing);
    if (detail::after_placing != nullptr) detail::after_placing(site.edi_name);
    ledger_.written(site.index);
    show_wrote(site.edi_name);
  }
  con_.mark_final();  // a terminal shows it now
  if (!site.no_data.empty()) {
    ledger_.holds_no_data(site.edi_name + ": " + site.no_data);
    if (plot_) {
      show_line(" No picture of " + site.edi_name + ": it holds no MT section");
      con_.mark_final();
      list_without_picture(site.edi_name + ": no picture: it holds no MT section (" + site.no_data +
                           ")");
    }
    return;
  }
  if (!site.no_impedances.empty()) {
    ledger_.holds_no_impedances(site.edi_name + ": " + site.no_impedances);
  }
  if (draws_picture(site, plot_)) put_out_picture(site, staged, true);
}

void SiteCommits::put_out_picture(const SiteOutput& site, StagedSite& staged, bool place) {
  plot::StagedPicture picture = pool_.wait(staged.picture);
  if (picture.failure) throw *picture.failure;
  if (place) {
    for (textio::StagedFile& file : picture.files) {
      const textio::FileCreation placing;
      plot::place_picture(file);
      show_wrote(file.path());
    }
    con_.mark_final();  // a terminal shows it now
  }
  // Else the picture that stands is the one drawn, and the staged one goes with `picture`.
  if (!survey_folder_.empty()) {
    // The page shows the SVG, its first file.
    surveyed_.push_back({std::string(textio::base_name(picture.files.front().path())),
                         site.edi_name, picture.site, ""});
  }
}

void SiteCommits::write_survey_page(const std::vector<std::string>& profile) {
  if (survey_folder_.empty()) return;
  // A profile is known to name sites only once they are put out.
  if (const std::optional<std::string> fault = plot::profile_fault(surveyed_, profile)) {
    throw IoFailure("no survey page was written: " + *fault);
  }
  plot::write_survey_page(survey_folder_, surveyed_, {profile});
  show_wrote(plot::survey_page_path(survey_folder_));
}

}  // namespace kelva::driver
