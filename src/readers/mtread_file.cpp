/*
 * Runs the searches and block reads of an MT data file with its messages going to a console.
 * MtDataFile keeps the file, the station, the type in hand and one end-of-file count, which the
 * station and type searches share. A search stops just past the matching line, from where
 * read_count and then read_periods go on. The steps follow those of MtSearch closely, so a change
 * to the block layout or the messages concerns both.
 */
#include "readers/mtread_file.hpp"

#include <string_view>

#include "console/console.hpp"
#include "readers/line_key.hpp"
#include "readers/mtcheck.hpp"
#include "readers/type_located.hpp"
#include "textio/fixed_text.hpp"
#include "textio/free_format.hpp"
#include "textio/outcome.hpp"

namespace kelva::readers::mtread_detail {
namespace {

using console::FreeLine;

std::string trimmed(std::string_view s) { return std::string(textio::rstrip(s)); }

}  // namespace

bool MtDataFile::rewind_after_end_of_file() {
  if (con_.at(1)) {
    con_.free(FreeLine() << "MTREAD: EOF encountered for stat=" << stat_ << " type=" << type_
                         << "-- rewind made");
  }
  ++end_of_file_count_;
  // The fourth end of file of the object gives up without rewinding, whichever searches met the
  // first three. Lowering the limit would also cut the rewinds left for a type search that follows
  // a long station search.
  if (end_of_file_count_ >= 4) return false;
  file_.rewind();
  return true;
}

// Each line is tested by its key without copying it into a string, which is why this path serves
// only while no trace line is due. An end of file goes back to reading, so the search resumes at
// the top of the file.
bool MtDataFile::find_key(std::size_t n, const std::string& key) {
  std::string_view line;
  for (;;) {
    if (!file_.read_line(line)) {
      if (!rewind_after_end_of_file()) return false;
      continue;
    }
    if (line_key_matches(line, n, key)) return true;
  }
}

bool MtDataFile::find_station() {
  if (!con_.at(10)) return find_key(6, stat_);
  std::string head;
  for (;;) {
    if (!file_.read_record(head, 6)) {
      if (!rewind_after_end_of_file()) return false;
      continue;
    }
    // The text is justified and upper-cased before it is shown and compared, so the trace has the
    // form that is matched against the station: " ab12 " is compared as "AB12  ".
    console::shiftup(con_, head);
    if (con_.at(10)) con_.free(FreeLine() << "MTREAD: line " << head << " found looking for stat");
    if (head == stat_) return true;
  }
}

bool MtDataFile::find_type(bool trace) {
  // Without `trace` the slower path is still needed from kTextTraceLevel on, because shiftup
  // writes lines of its own there that the key comparison would leave out.
  if (!con_.at(trace ? 10 : kTextTraceLevel)) return find_key(3, type_);
  std::string head;
  for (;;) {
    if (!file_.read_record(head, 3)) {
      if (!rewind_after_end_of_file()) return false;
      continue;
    }
    console::shiftup(con_, head);
    if (trace && con_.at(10)) {
      con_.free(FreeLine() << "MTREAD: line " << head << " read in loking for type");
    }
    if (head == type_) return true;
  }
}

// A count line that can't be read is thrown as IoFailure, unlike a bad period line, which
// read_periods reports and answers with false. The sign and size of the count are left to
// count_fits.
int MtDataFile::read_count() {
  int nper = 0;
  const textio::ReadStatus status = textio::read_int(file_, nper);
  const std::string where = "type " + trimmed(type_) + " of station " + trimmed(stat_) +
                            " in file " + file_.name();
  if (status == textio::ReadStatus::bad) {
    throw IoFailure("MTREAD: the count line of " + where + " holds no 4-byte integer");
  }
  if (status == textio::ReadStatus::eof) {
    throw IoFailure("MTREAD: end of file before the count line of " + where);
  }
  show_type_located(con_, type_, nper);
  return nper;
}

// The caller must have checked nper against the capacity of b, as the loop writes without a test.
// With 3 values only v[0] to v[2] are used.
bool MtDataFile::read_periods(int nper, int values, bool trace, RhoPhaseBlock& b) {
  float v[9] = {};
  for (int i = 0; i < nper; ++i) {
    const textio::ReadStatus status = textio::read_reals(file_, v, values);
    if (status == textio::ReadStatus::bad) {
      con_.free(FreeLine() << "MTREAD: error during read, i = " << i + 1);
      return false;
    }
    if (status == textio::ReadStatus::eof) {
      con_.free(FreeLine() << "MTREAD: EOF encountered during read, i = " << i + 1);
      return false;
    }
    // Placed ahead of the conversion below, so a frequency is shown with its minus sign.
    if (trace && values == 9 && con_.at(5)) {
      FreeLine l;
      l << i + 1;
      for (float x : v) l << x;
      con_.free(l);
    }
    // For example -0.5, a frequency, is stored as a period of 2.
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
      // Both bounds repeat the value itself, which leaves a model response with an interval of
      // zero width.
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

void report_too_many_for_average(console::Console& con) {
  con.free(FreeLine() << "MTREAD: Number of points too large for "
                      << " Berdichevsky or Determinant averaging or Eggers," << " MAXF = "
                      << MAX_AVERAGED);
}

// Each refusal writes its line whatever the print level. A count equal to the capacity still fits,
// and zero passes, leaving read_periods with nothing to do.
bool count_fits(console::Console& con, int nper, int capacity, bool work_set) {
  if (nper < 0) {
    con.free(FreeLine() << "MTREAD: Negative number of points, nper =" << nper);
    return false;
  }
  if (nper <= capacity) return true;
  if (work_set) {
    report_too_many_for_average(con);
  } else {
    con.free(FreeLine() << "MTREAD: Number of points too large for arrays, MAXF =" << capacity);
  }
  return false;
}

// Setting nper to -2 here gives callers the same mark for every failed check, whatever mtcheck
// left in it.
bool checked(console::Console& con, int& nper, RhoPhaseBlock& b) {
  if (mtcheck(con, nper, b) == 0) return true;
  con.free(FreeLine() << "MTREAD: error in mtcheck");
  nper = -2;
  return false;
}

}  // namespace kelva::readers::mtread_detail
