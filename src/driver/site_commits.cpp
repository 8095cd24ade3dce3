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
    : con_(con), ledger_(ledger), replace_(replace), survey_folder_(std::move(survey_folder)) {
  if (!plot) return;
  workers_ = std::make_unique<PictureWorkers>(default_picture_workers());
  window_ = 2 * static_cast<std::size_t>(workers_->workers());
  con_.on_question_while_holding([this] { settle(); });
}

SiteCommits::~SiteCommits() { con_.on_question_while_holding({}); }

void SiteCommits::show_line(const std::string& line) {
  console::Console::Held held;
  held.pieces.push_back({false, line + "\n"});
  con_.show(held);
}

void SiteCommits::add(std::size_t index, std::string edi_name, std::string text,
                      std::string no_data) {
  Entry entry{index, std::move(edi_name), std::make_shared<const std::string>(std::move(text)),
              con_.take_held(), std::move(no_data), std::nullopt};
  if (workers_ && entry.no_data.empty()) entry.picture = workers_->draw(entry.text, entry.edi_name);
  pending_.push_back(std::move(entry));
  // Out goes every site whose picture is ready, and the first of too many.
  while (!pending_.empty()) {
    Entry& first = pending_.front();
    const bool ready = !first.picture || first.picture->wait_for(std::chrono::seconds(0)) ==
                                             std::future_status::ready;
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
    pending_.clear();
    throw;
  }
  pending_.pop_front();
}

void SiteCommits::put_out(Entry& entry) {
  con_.show(entry.lines);
  write_edi_file(entry.edi_name, *entry.text, replace_);
  ledger_.written(entry.index);
  show_line((messages::FreeLine() << "Wrote " << textio::fixed(entry.edi_name, 80)).str());
  if (!entry.no_data.empty()) {
    ledger_.holds_no_data(entry.edi_name + ": " + entry.no_data);
    if (workers_) show_line(" No picture of " + entry.edi_name + ": it holds no MT section");
    return;
  }
  if (!entry.picture) return;
  const DrawnPicture picture = entry.picture->get();
  if (!picture.failure.empty()) throw IoFailure(picture.failure);
  const std::string svg_name = plot::svg_path_for(entry.edi_name, survey_folder_);
  plot::write_file_replacing(svg_name, picture.svg);
  show_line((messages::FreeLine() << "Wrote " << textio::fixed(svg_name, 80)).str());
  if (!survey_folder_.empty()) {
    surveyed_.push_back(
        {svg_name.substr(svg_name.rfind('/') + 1), entry.edi_name, picture.site, ""});
  }
}

void SiteCommits::write_survey_page() {
  if (survey_folder_.empty()) return;
  plot::write_survey_page(survey_folder_, surveyed_);
  const std::string page = plot::survey_page_path(survey_folder_);
  show_line((messages::FreeLine() << "Wrote " << textio::fixed(page, 80)).str());
}

}  // namespace kelva::driver
