#include "driver/site_commits.hpp"

#include <chrono>

#include "driver/edi_file_write.hpp"
#include "messages/sink.hpp"
#include "plot/plot.hpp"
#include "plot/svg_file.hpp"
#include "textio/fixed_text.hpp"
#include "textio/outcome.hpp"
#include "textio/path_names.hpp"
#include "textio/signals.hpp"

namespace kelva::driver {

void (*detail::after_placing)(const std::string& edi_name) = nullptr;

SiteCommits::SiteCommits(console::Console& con, EdiLedger& ledger, bool plot,
                         std::string survey_folder)
    : con_(con), ledger_(ledger), plot_(plot), survey_folder_(std::move(survey_folder)) {
  // Without pictures one worker writes the EDI files while the next site is converted.
  workers_ = std::make_unique<SiteFileWorkers>(plot ? default_picture_workers() : 1);
  window_ = 4 * static_cast<std::size_t>(workers_->workers());
}

void SiteCommits::show_line(const std::string& line) { con_.line(line); }

void SiteCommits::add(SiteOutput site) {
  Entry entry{site.index,
              std::move(site.edi_name),
              std::make_shared<const std::string>(std::move(site.text)),
              std::move(site.lines),
              std::move(site.no_data),
              std::move(site.no_impedances),
              site.standing,
              false,
              {}};
  const bool kept = entry.standing && !(entry.no_data.empty() && entry.no_impedances.empty());
  entry.plotted = plot_ && entry.no_data.empty() && !kept;
  entry.files = workers_->stage(
      entry.text, entry.edi_name,
      entry.plotted ? plot::svg_path_for(entry.edi_name, survey_folder_) : std::string());
  pending_.push_back(std::move(entry));
  // Out goes every site whose files are ready, and the first of too many.
  while (!pending_.empty()) {
    Entry& first = pending_.front();
    const bool ready =
        first.files.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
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
    pending_.clear();
    throw;
  }
  pending_.pop_front();
}

void SiteCommits::keep_standing(const Entry& entry, const std::string& why) {
  {
    // As a file put in place: its record and its line go together.
    const textio::FileCreation recording;
    ledger_.written(entry.index);
    show_line(" Kept " + entry.edi_name + " as it stood: the new one would hold no " +
              (entry.no_data.empty() ? "impedances" : "data"));
    con_.mark_final();
  }
  con_.mark_final();  // a terminal shows it now
  const std::string kept = entry.edi_name + ": " + why + "; the EDI file that stood there is kept";
  if (entry.no_data.empty()) {
    ledger_.holds_no_impedances(kept);
  } else {
    ledger_.holds_no_data(kept);
  }
}

void SiteCommits::put_out(Entry& entry) {
  con_.show(entry.lines);
  StagedSite staged = entry.files.get();
  if (!staged.edi_failure.empty()) throw IoFailure(staged.edi_failure);
  const std::string& short_of = entry.no_data.empty() ? entry.no_impedances : entry.no_data;
  if (entry.standing && !short_of.empty()) {
    keep_standing(entry, short_of);
    return;
  }
  {
    // An interrupt waits while the file is put in place, recorded and its line shown, so that
    // what it says the run leaves and the lines it writes out agree with the files in place.
    const textio::FileCreation placing;
    place_edi_file(staged.edi, *entry.text, entry.standing);
    if (detail::after_placing != nullptr) detail::after_placing(entry.edi_name);
    ledger_.written(entry.index);
    show_line((messages::FreeLine() << "Wrote " << textio::padded(entry.edi_name, 80)).str());
    con_.mark_final();
  }
  con_.mark_final();  // a terminal shows it now
  if (!entry.no_data.empty()) {
    ledger_.holds_no_data(entry.edi_name + ": " + entry.no_data);
    if (plot_) {
      show_line(" No picture of " + entry.edi_name + ": it holds no MT section");
      con_.mark_final();
    }
    return;
  }
  if (!entry.no_impedances.empty()) {
    ledger_.holds_no_impedances(entry.edi_name + ": " + entry.no_impedances);
  }
  if (!entry.plotted) return;
  if (!staged.picture_failure.empty()) throw IoFailure(staged.picture_failure);
  const std::string& svg_name = staged.picture.path();
  {
    const textio::FileCreation placing;
    plot::place_picture(staged.picture);
    show_line((messages::FreeLine() << "Wrote " << textio::padded(svg_name, 80)).str());
    con_.mark_final();
  }
  con_.mark_final();  // a terminal shows it now
  if (!survey_folder_.empty()) {
    surveyed_.push_back(
        {std::string(textio::base_name(svg_name)), entry.edi_name, staged.site, ""});
  }
}

void SiteCommits::write_survey_page() {
  if (survey_folder_.empty()) return;
  plot::write_survey_page(survey_folder_, surveyed_);
  const std::string page = plot::survey_page_path(survey_folder_);
  show_line((messages::FreeLine() << "Wrote " << textio::padded(page, 80)).str());
  con_.mark_final();
}

}  // namespace kelva::driver
