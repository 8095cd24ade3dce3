/*
 * Finds a station line and a type line in an MT file, then reads the count line and the periods
 * after it into the arrays. Each step goes on from where the one before left the file, so their
 * order matters. The searches share one end-of-file count, and the station and type they compare
 * with also name the block in messages. The free functions at the end guard a count before its
 * periods are read and run the block check afterwards.
 */
#include "station/readers/mt_search.hpp"

#include <string_view>

#include "station/readers/line_key.hpp"
#include "station/readers/mtcheck.hpp"
#include "station/readers/type_located.hpp"
#include "textio/files/free_format_reads.hpp"
#include "textio/files/outcome.hpp"
#include "textio/text/fixed_text.hpp"
#include "textio/text/utf8_cut.hpp"
#include "usertext/messages/text_traces.hpp"

namespace kelva::readers {

using messages::PrintLevel;

namespace {

using messages::FreeLine;

std::string without_trailing_blanks(std::string_view s) { return std::string(textio::rstrip(s)); }

}  // namespace

bool MtSearch::rewind_after_end_of_file() {
  if (sink_.at(PrintLevel::steps)) {
    sink_.free(FreeLine() << "MTREAD: EOF encountered for stat=" << station_ << " type=" << type_
                          << "-- rewind made");
  }
  // The count is not reset between searches: if the station search has used two rewinds, the type
  // search has one left and gives up at its second end of file.
  ++end_of_file_count_;
  if (end_of_file_count_ >= 4) return false;
  file_.rewind();
  return true;
}

bool MtSearch::find_key(std::size_t n, const std::string& key) {
  std::string_view line;
  while (!read_keyed_line(file_, n, key, line)) {
    if (!rewind_after_end_of_file()) return false;
  }
  return true;
}

bool MtSearch::find_record(std::size_t n, const std::string& key, bool trace,
                           const char* trace_end) {
  // Without any trace line to show, the lines are compared by their key alone.
  if (!sink_.at(trace ? PrintLevel::lines : kTextTraceLevel)) return find_key(n, key);
  std::string_view line;
  for (;;) {
    if (!file_.read_line(line)) {
      if (!rewind_after_end_of_file()) return false;
      continue;
    }
    std::string head = textio::text_field(line, n);  // cut as line_key_equals cuts
    messages::shiftup(sink_, head);
    if (trace && sink_.at(PrintLevel::lines)) {
      sink_.free(FreeLine() << "MTREAD: line " << head << trace_end);
    }
    if (head == key) return true;
  }
}

bool MtSearch::find_station() { return find_record(6, station_, true, " found looking for stat"); }

bool MtSearch::find_type(bool trace) {
  return find_record(3, type_, trace, " read in loking for type");
}

// Both bad ends throw, so a returned count was really read, but its sign and size are unchecked:
// count_fits has to pass it before read_periods.
int MtSearch::read_count() {
  int nper = 0;
  const textio::ReadStatus status = textio::read_int(file_, nper);
  const std::string where = "type " + without_trailing_blanks(type_) + " of station " +
                            without_trailing_blanks(station_) + " in file " + file_.name();
  if (status == textio::ReadStatus::bad) {
    throw IoFailure("MTREAD: the count line of " + where + " holds no 4-byte integer");
  }
  if (status == textio::ReadStatus::eof) {
    throw IoFailure("MTREAD: end of file before the count line of " + where);
  }
  show_type_located(sink_, type_, nper);
  return nper;
}

bool MtSearch::read_periods(int nper, int values, bool trace, RhoPhaseBlock& b) {
  float v[9] = {};
  for (int i = 0; i < nper; ++i) {
    // After a failure at i, entries 0 to i-1 are already stored, so b holds part of the block when
    // this returns false.
    const textio::ReadStatus status = textio::read_reals(file_, v, values);
    if (status == textio::ReadStatus::bad) {
      sink_.free(FreeLine() << "MTREAD: error during read, i = " << i + 1);
      return false;
    }
    if (status == textio::ReadStatus::eof) {
      sink_.free(FreeLine() << "MTREAD: EOF encountered during read, i = " << i + 1);
      return false;
    }
    if (trace && values == 9 && sink_.at(PrintLevel::values)) {
      FreeLine l;
      l << i + 1;
      for (float x : v) l << x;
      sink_.free(l);
    }
    // A negative value is a frequency: -4 becomes a period of 0.25. A zero goes through unchanged
    // and is left for mtcheck to turn down.
    if (v[0] < 0.0f) v[0] = -1.0f / v[0];
    b.period[i] = v[0];
    b.rho[i] = v[1];
    b.pha[i] = v[2];
    if (values == 9) {
      b.rhomax[i] = v[3];
      b.rhomin[i] = v[4];
      b.phamax[i] = v[5];
      b.phamin[i] = v[6];
      b.aux1[i] = v[7];
      b.aux2[i] = v[8];
    } else {  // a model response has no bounds of its own
      // The bounds take the value itself: the numbers 10, 100, 45 give 100 for rho, rhomax and
      // rhomin, and 45 for the three phases.
      b.rhomax[i] = v[1];
      b.rhomin[i] = v[1];
      b.phamax[i] = v[2];
      b.phamin[i] = v[2];
      b.aux1[i] = 1.0f;
      b.aux2[i] = 1.0f;
    }
  }
  return true;
}

void report_too_many_for_average(messages::Sink& sink) {
  sink.free(FreeLine() << "MTREAD: Number of points too large for "
                       << " Berdichevsky or Determinant averaging or Eggers,"
                       << " MAXF = " << MAX_AVERAGED);
}

bool count_fits(messages::Sink& sink, int nper, int capacity, bool work_set) {
  if (nper < 0) {
    sink.free(FreeLine() << "MTREAD: Negative number of points, nper =" << nper);
    return false;
  }
  if (nper <= capacity) return true;
  // work_set chooses just the wording: the limit tested is capacity in both cases, while the
  // averages' line shows MAX_AVERAGED.
  if (work_set) {
    report_too_many_for_average(sink);
  } else {
    sink.free(FreeLine() << "MTREAD: Number of points too large for arrays, MAXF =" << capacity);
  }
  return false;
}

// mtcheck changes b in place, even when it fails: negative periods ahead of a zero one have been
// converted by then.
bool passes_mtcheck(messages::Sink& sink, int nper, RhoPhaseBlock& b) {
  if (mtcheck(sink, nper, b) == BlockCheck::passed) return true;
  sink.free(FreeLine() << "MTREAD: error in mtcheck");
  return false;
}

}  // namespace kelva::readers
