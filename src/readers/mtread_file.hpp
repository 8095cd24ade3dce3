// The searches and block reads of one mtread call over the MT data file open on its unit.
#pragma once

#include <string>

#include "readers/blocks.hpp"
#include "textio/text_file.hpp"

namespace kelva::console {
class Console;
}

namespace kelva::readers::mtread_detail {

/// One call's view of the data file. The end-of-file count is shared by every search of the
/// call: the first three ends of file rewind and repeat the search that ran into them from the
/// top of the file; the fourth gives up. `stat` and `type` are the call's own texts (6 and 3
/// characters), read at the moment a line is written, so a component search shows its code.
class MtDataFile {
 public:
  MtDataFile(console::Console& con, textio::InputFile& file, const std::string& stat,
             const std::string& type)
      : con_(con), file_(file), stat_(stat), type_(type) {}

  /// Passes lines until one whose first six characters, left-justified and upper-cased, are the
  /// station. False when the call gave up.
  bool find_station();
  /// Passes lines until one whose first three characters, left-justified and upper-cased, are
  /// the type; `trace` gives the line-by-line trace. False when the call gave up.
  bool find_type(bool trace);
  /// Reads the count line after the type line and shows the " Type ... located" line. Throws
  /// IoFailure when it holds no 4-byte integer or the file ends before it.
  int read_count();
  /// Reads `nper` periods of `values` numbers (9, or 3 for a model block) into b[0..nper-1],
  /// turning negative periods (frequencies) into periods; `trace` shows each nine-value period.
  /// The caller has made sure that b holds `nper` periods. False after the error line.
  bool read_periods(int nper, int values, bool trace, RhoPhaseBlock& b);

  console::Console& con() { return con_; }

 private:
  bool rewind_after_end_of_file();
  /// The search of both without trace lines, when the print level shows none.
  bool find_key(std::size_t n, const std::string& key);

  console::Console& con_;
  textio::InputFile& file_;
  const std::string& stat_;
  const std::string& type_;
  int end_of_file_count_ = 0;
};

/// The line of a first block of an averaged type that exceeds the work sets.
void report_too_many_for_average(console::Console& con);

/// Guards a block count against the arrays it is read into. A negative count, or one above
/// `capacity`, is reported (the averaged work sets with the too-many line of the averages,
/// the caller's arrays with their own capacity) and gives false.
bool count_fits(console::Console& con, int nper, int capacity, bool work_set);

/// Runs the check over the first `nper` periods of `b`; on failure writes its line, sets `nper`
/// to -2 and gives false.
bool checked(console::Console& con, int& nper, RhoPhaseBlock& b);

}  // namespace kelva::readers::mtread_detail
