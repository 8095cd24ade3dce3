/*
 * Puts sites out strictly in the order they were added, although their files are prepared on other
 * threads. add() stages a site's files, queues an entry with its future and the console lines
 * taken for it, then works from the front of the queue; settle() drains what is left. Both go
 * through put_out_first(), which removes an entry only after it has succeeded. The console holds
 * further lines for as long as the queue is not empty.
 */
#include "driver/site_commits.hpp"

#include <chrono>

#include "driver/edi_file_write.hpp"
#include "messages/sink.hpp"
#include "plot/plot.hpp"
#include "plot/svg_file.hpp"
#include "textio/fixed_text.hpp"
#include "textio/outcome.hpp"

namespace kelva::driver {

SiteCommits::SiteCommits(console::Console& con, EdiLedger& ledger, bool plot, bool replace,
                         std::string survey_folder)
    : con_(con),
      ledger_(ledger),
      plot_(plot),
      replace_(replace),
      survey_folder_(std::move(survey_folder)) {
  // Without pictures one worker writes the EDI files while the next site is converted.
  workers_ = std::make_unique<SiteFileWorkers>(plot ? default_picture_workers() : 1);
  // Follows the number of threads really started, not the number asked for: 4 workers allow 16
  // pending sites, a single one 4.
  window_ = 4 * static_cast<std::size_t>(workers_->workers());
  con_.on_question_while_holding([this] { settle(); });
}

// The console's callback captures this object, so it is cleared before the object goes.
SiteCommits::~SiteCommits() { con_.on_question_while_holding({}); }

void SiteCommits::show_line(const std::string& line) {
  console::Console::Held held;
  held.pieces.push_back({false, line + "\n"});
  con_.show(held);
}

void SiteCommits::add(std::size_t index, std::string edi_name, std::string text,
                      std::string no_data) {
  Entry entry{index, std::move(edi_name), std::make_shared<const std::string>(std::move(text)),
              con_.take_held(), std::move(no_data), false, {}};
  entry.plotted = plot_ && entry.no_data.empty();
  entry.files = workers_->stage(
      entry.text, entry.edi_name,
      entry.plotted ? plot::svg_path_for(entry.edi_name, survey_folder_) : std::string());
  pending_.push_back(std::move(entry));
  // Out goes every site whose files are ready, and the first of too many.
  while (!pending_.empty()) {
    Entry& first = pending_.front();
    const bool ready =
        first.files.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    // A front entry that is not ready may wait until the queue outgrows the window; then
    // put_out_first() blocks on its future. With a window of 4, the fifth pending site forces that
    // wait.
    if (!ready && pending_.size() <= window_) break;
    put_out_first();
  }
  if (pending_.empty()) {
    con_.release();
  } else {
    con_.hold();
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

void SiteCommits::put_out(Entry& entry) {
  con_.show(entry.lines);
  StagedSite staged = entry.files.get();
  if (!staged.edi_failure.empty()) throw IoFailure(staged.edi_failure);
  place_edi_file(staged.edi, *entry.text, replace_);
  ledger_.written(entry.index);
  show_line((messages::FreeLine() << "Wrote " << textio::fixed(entry.edi_name, 80)).str());
  if (!entry.no_data.empty()) {
    ledger_.holds_no_data(entry.edi_name + ": " + entry.no_data);
    if (plot_) show_line(" No picture of " + entry.edi_name + ": it holds no MT section");
    return;
  }
  if (!entry.plotted) return;
  // By now the EDI file is in place and reported, so a failed picture does not undo it.
  if (!staged.picture_failure.empty()) throw IoFailure(staged.picture_failure);
  plot::place_picture(staged.picture);
  const std::string& svg_name = staged.picture.path();
  show_line((messages::FreeLine() << "Wrote " << textio::fixed(svg_name, 80)).str());
  if (!survey_folder_.empty()) {
    // Without a slash, npos + 1 wraps to 0 and the whole name is kept.
    surveyed_.push_back(
        {svg_name.substr(svg_name.rfind('/') + 1), entry.edi_name, staged.site, ""});
  }
}

void SiteCommits::write_survey_page() {
  if (survey_folder_.empty()) return;
  // Covers only sites already put out, so settle() has to run first for a full page.
  plot::write_survey_page(survey_folder_, surveyed_);
  const std::string page = plot::survey_page_path(survey_folder_);
  show_line((messages::FreeLine() << "Wrote " << textio::fixed(page, 80)).str());
}

}  // namespace kelva::driver
