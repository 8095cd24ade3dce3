#include "driver/edi_ledger.hpp"

#include "driver/edi_count.hpp"
#include "textio/files/signals.hpp"
#include "usertext/messages/name_list.hpp"

namespace kelva::driver {

EdiLedger::EdiLedger() { note_change(); }

void EdiLedger::expect(const std::vector<std::string>& names) {
  names_ = names;
  written_.assign(names.size(), false);
  done_ = 0;
  first_missing_ = 0;
  converting_ = true;
  note_change();
}

void EdiLedger::written(std::size_t index) {
  if (!written_.at(index)) ++done_;
  written_[index] = true;
  while (first_missing_ < written_.size() && written_[first_missing_]) ++first_missing_;
  note_change();
}

// Told after every file put in place, so its cost does not grow with the list: the files are
// put in place in list order, and only the first ten missing are looked for from the first.
std::string EdiLedger::left_behind() const {
  const std::size_t done = done_;
  messages::NameList missing;
  std::size_t named = 0;
  for (std::size_t i = first_missing_; i < names_.size() && missing.shows_more(); ++i) {
    if (!written_[i]) {
      missing.add(names_[i]);
      ++named;
    }
  }
  missing.count_more(names_.size() - done - named);
  if (names_.empty()) return "no EDI file was written";
  if (missing.empty()) {
    return done == 1 ? "the EDI file was written" : "all " + edi_files(done) + " were written";
  }
  return std::to_string(missing.size()) + " of " + edi_files(names_.size()) +
         (missing.size() == 1 ? " was not written (" : " were not written (") + missing.text() +
         ")";
}

namespace {

// "1 EDI file holds no data (site07.edi: ...)" for the sites of `whys`.
std::string short_of(const std::vector<std::string>& whys, const char* what) {
  messages::NameList sites("; ");  // each names its site, station and data file
  for (const std::string& why : whys) sites.add(why);
  return edi_files(whys.size()) + (whys.size() == 1 ? " holds no " : " hold no ") + what + " (" +
         sites.text() + ")";
}

}  // namespace

std::vector<std::string> EdiLedger::short_of_data() const {
  std::vector<std::string> lines;
  if (!no_data_.empty()) lines.push_back(short_of(no_data_, "data"));
  if (!no_impedances_.empty()) lines.push_back(short_of(no_impedances_, "impedances"));
  return lines;
}

void EdiLedger::note_change() const {
  textio::set_interrupt_line("kelva: interrupted: " + left_behind() + "\n");
}

}  // namespace kelva::driver
