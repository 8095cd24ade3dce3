// The EDI files of a run: which sites of the list have their EDI file written, and what the run
// leaves behind when it ends before the last, for its line on standard error and for the line
// an interrupt writes.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace kelva::driver {

class EdiLedger {
 public:
  /// Prepares the interrupt line, which from now on tells what the run leaves behind.
  EdiLedger();
  EdiLedger(const EdiLedger&) = delete;
  EdiLedger& operator=(const EdiLedger&) = delete;

  /// The EDI files the run is to write, in list order; from now on the run is converting.
  void expect(const std::vector<std::string>& names);
  /// The EDI file of site `index` (0 for the first) stands complete under its name (written, or
  /// kept as it stood).
  void written(std::size_t index);
  /// The EDI file of a site holds no MT section; `why` tells, after its name
  /// ("site07.edi: station SITE07 is not in site07.dat").
  void holds_no_data(std::string why) { no_data_.push_back(std::move(why)); }
  /// The EDI file of a site holds no impedances, as its station is not in its data file (its
  /// tippers came from its TF data file); `why` as for holds_no_data.
  void holds_no_impedances(std::string why) { no_impedances_.push_back(std::move(why)); }

  /// One line for each kind of EDI file that holds less than its site should:
  /// "1 EDI file holds no data (site07.edi: station SITE07 is not in site07.dat)", "2 EDI files
  /// hold no impedances (...)"; none when every EDI file holds its data.
  std::vector<std::string> short_of_data() const;

  bool converting() const { return converting_; }

  /// Before the conversion "no EDI file was written"; then "the EDI file was written", "all 3
  /// EDI files were written", or "2 of 3 EDI files were not written (s2.edi s3.edi)" (the first
  /// ten named).
  std::string left_behind() const;

 private:
  void note_change() const;

  std::vector<std::string> names_;
  std::vector<bool> written_;
  std::size_t done_ = 0;           // how many are written
  std::size_t first_missing_ = 0;  // the first not written
  std::vector<std::string> no_data_;
  std::vector<std::string> no_impedances_;
  bool converting_ = false;
};

}  // namespace kelva::driver
