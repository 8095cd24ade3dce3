// kelva-read without a data file: the readers' own dialogue, once, and the table of what it
// read. How each way of ending is shown:
//   a block read                the table on standard output; status all_read
//   a block not read            the readers' lines, then the line naming the type; not_all_read
//   "0" to the file question    nothing; all_read (no file, as a block of no period)
//   "stop", "STOP", "XXXXXX", "XXX"   "kelva-read: stopped: nothing was read"; not_all_read
//   a type beginning with T     the TF reader's dialogue goes on from the MT reader's answers
//   a file that does not open   the reader's report, then failed: "cannot open data file ..."
//   the answers end             failed: "end of input while waiting for an answer to ..."
#include <ostream>

#include "station/dialogue/reader_dialogue.hpp"
#include "station/readers/line_key.hpp"
#include "station/view/questions_apart.hpp"
#include "station/view/readview.hpp"
#include "station/view/type_read.hpp"
#include "textio/files/outcome.hpp"
#include "textio/text/fixed_text.hpp"
#include "usertext/console/console.hpp"
#include "usertext/console/iofile.hpp"

namespace kelva::readview {
namespace {

using dialogue::DialogueEnd;
using dialogue::DialogueResult;

const std::string kDefaultFile = ".dat";
const std::string kDefaultType = "RXY";

void show(std::ostream& out, Layout layout, const ShownBlock& block) {
  if (layout == Layout::csv) {
    write_csv_header(out);
    write_csv_rows(out, block);
  } else {
    write_text_table(out, block);
  }
  out.flush();
}

// The end of a dialogue that read, or meant to read, one block from `file`.
ViewOutcome finish(const DialogueResult& r, Reader reader, const ReadArrays& arrays,
                   console::Console& con, textio::InputFile& file, std::ostream& out,
                   Layout layout) {
  const std::string name(textio::rstrip(r.fin));
  const auto report = [&](const std::string& text) {
    con.line(std::string(kProgramName) + ": " + text);
  };
  switch (r.end) {
    case DialogueEnd::no_file: return {};
    case DialogueEnd::stopped:
      report("stopped: nothing was read");
      return {ViewEnd::not_all_read, {}};
    case DialogueEnd::open_failed: {
      // The reader has shown the status; its description is the system's for a second try.
      const int status = file.open(name);
      file.close();
      return {ViewEnd::failed, "cannot open data file " + name +
                                   (status == 0 ? "" : ": " + textio::open_error_text(status))};
    }
    case DialogueEnd::transfer_function:  // not an end: the caller goes on with the TF reader
    case DialogueEnd::block: break;
  }
  const TypeRead read{r.read, reader};
  if (read.result.ok()) {
    show(out, layout, shown(read, arrays));
    return {};
  }
  const std::string station(textio::rstrip(r.station));
  if (!readers::holds_station(file, r.station)) {
    report("station " + station + " is not in " + name);
  } else {
    report(not_read_line(textio::rstrip(r.type), read.result, name, true));
  }
  return {ViewEnd::not_all_read, {}};
}

}  // namespace

ViewOutcome show_dialogue(std::istream& in, std::ostream& out, std::ostream& err,
                          messages::PrintLevel print_level, const std::string& station,
                          Layout layout) {
  QuestionsApart apart(out, err);
  std::ostream console_out(&apart);
  console_out.exceptions(std::ios::badbit);  // a failed write of either stream goes through
  console::Console con(in, console_out, err);
  con.print_level = print_level;
  textio::InputFile file;
  ReadArrays arrays;
  try {
    DialogueResult r =
        dialogue::mtread_dialogue(con, file, kDefaultFile, station, kDefaultType, arrays.rho_phase);
    Reader reader = Reader::mt;
    if (r.end == DialogueEnd::transfer_function) {
      r = dialogue::tfread_dialogue(con, file, r.fin, r.station, r.type, arrays.complex);
      reader = Reader::tf;
    }
    const ViewOutcome outcome = finish(r, reader, arrays, con, file, out, layout);
    console_out.flush();
    return outcome;
  } catch (const IoFailure& e) {
    return {ViewEnd::failed, e.what()};
  }
}

}  // namespace kelva::readview
