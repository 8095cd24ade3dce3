// The searches and block reads of one mtread over an MT data file: the steps that the reader of
// the conversion runs one after the other, and that the readers' own dialogue runs with its
// questions between them.
#pragma once

#include <string>

#include "station/readers/blocks.hpp"
#include "textio/files/text_file.hpp"
#include "usertext/messages/sink.hpp"

namespace kelva::readers {

/// One call's view of the data file. The end-of-file count is shared by every search of the
/// call: the first three ends of file rewind and repeat the search that ran into them from the
/// top of the file; the fourth gives up. `station` (6 characters) and the type in hand are the
/// call's own texts, shown at the moment a line is written, so a component search shows its code.
class MtSearch {
 public:
  MtSearch(messages::Sink& sink, textio::InputFile& file, std::string station)
      : sink_(sink), file_(file), station_(std::move(station)) {}

  /// Passes lines until one whose first six characters, left-justified and upper-cased, are the
  /// station. False when the call gave up.
  bool find_station();

  /// Reads the block of `type` (3 characters, upper-cased) from where the file stands: an
  /// averaged code (RAV, RDE, REG, REM, REP) through its component blocks; a code beginning with
  /// M as a model block of three values a period; any other as nine values a period, checked.
  /// At most `capacity` periods are read (MAX_AVERAGED for an averaged type's blocks). An
  /// averaged type whose first block is too long gives too_many_periods after the reader's line,
  /// so that a caller may ask for another type and call again. Throws IoFailure when a count line
  /// holds no 4-byte integer or the file ends before it.
  ReadResult read_type(const std::string& type, RhoPhaseBlock& b);

  // The steps of read_type, for the averaged types.
  /// The type search; `trace` gives the line-by-line trace. False when the call gave up.
  bool find_type(bool trace);
  /// Reads the count line after the type line and shows the " Type ... located" line.
  int read_count();
  /// Reads `nper` periods of `values` numbers (9, or 3 for a model block) into b[0..nper-1],
  /// turning negative periods (frequencies) into periods; `trace` shows each nine-value period.
  /// The caller has made sure that b holds `nper` periods. False after the error line.
  bool read_periods(int nper, int values, bool trace, RhoPhaseBlock& b);

  messages::Sink& sink() { return sink_; }
  const std::string& station() const { return station_; }
  /// The type in hand, shown in the end-of-file lines.
  std::string& type() { return type_; }

 private:
  bool rewind_after_end_of_file();
  /// The search of both: lines until one whose first `n` characters, upper-cased, are `key`;
  /// with `trace`, at print level 10 the trace line "MTREAD: line HEAD" and `trace_end` for each.
  bool find_record(std::size_t n, const std::string& key, bool trace, const char* trace_end);
  /// The same without trace lines, when the print level shows none.
  bool find_key(std::size_t n, const std::string& key);

  messages::Sink& sink_;
  textio::InputFile& file_;
  std::string station_;
  std::string type_ = "   ";
  int end_of_file_count_ = 0;
};

/// The line of a first block of an averaged type that exceeds the work sets.
void report_too_many_for_average(messages::Sink& sink);

/// Guards a block count against the arrays it is read into. A negative count, or one above
/// `capacity`, is reported (the averaged work sets with the too-many line of the averages,
/// the caller's arrays with their own capacity) and gives false.
bool count_fits(messages::Sink& sink, int nper, int capacity, bool work_set);

/// Runs the check over the first `nper` periods of `b`; on failure writes its line and gives
/// false.
bool passes_mtcheck(messages::Sink& sink, int nper, RhoPhaseBlock& b);

}  // namespace kelva::readers
