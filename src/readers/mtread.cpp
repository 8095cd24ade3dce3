/*
 * Reads one station's block from a data file, either the one already open or one chosen in a
 * dialogue. The station search, the type search and the count line must follow in that order,
 * since each goes on from where the last left the file. Only then are the periods read, checked
 * and, for an averaged type, combined. The file reader holds references to the station and type
 * texts, so a change made to either here steers its next search. The return flag and nper together
 * tell the caller how the call ended.
 */
#include "readers/mtread.hpp"

#include <algorithm>
#include <optional>
#include <string_view>

#include "console/console.hpp"
#include "console/iofile.hpp"
#include "console/pinput.hpp"
#include "readers/mtread_averaged.hpp"
#include "readers/mtread_file.hpp"
#include "textio/fixed_text.hpp"

namespace kelva::readers {
namespace {

using console::Console;
using console::FreeLine;
using mtread_detail::Averaged;
using mtread_detail::MtDataFile;

// A file name typed in the dialogue gets room for the longest name the program keeps.
constexpr std::size_t kNameLength = 80;
constexpr std::size_t kMaxExtension = 20;

// Blanks after the "*" are allowed because the text may come padded.
bool is_star(const std::string& fin) {
  return !fin.empty() && fin[0] == '*' && textio::is_blank(std::string_view(fin).substr(1));
}

// The station name from a file name: the characters after the last "/" among its first n,
// cut to six and upper-cased.
std::string station_from_name(Console& con, const std::string& name, int n) {
  // The cut to n comes before the search for "/", so a slash beyond it has no effect; "data/ab12"
  // with n = 9 gives "AB12" and with n = 7 gives "AB".
  std::string_view head(name.data(), std::min(name.size(), static_cast<std::size_t>(n)));
  const std::size_t slash = head.rfind('/');
  if (slash != std::string_view::npos) head.remove_prefix(slash + 1);
  std::string station = textio::fixed(head, 6);
  console::shiftup(con, station);
  return station;
}

// Asks for the file, opens it on the unit and asks for the station. Gives the return flag when
// the call ends here, nothing when the station search follows.
std::optional<int> open_by_dialogue(Console& con, console::Unit& unit, std::string& fin,
                                    std::string& stat, int& nper) {
  if (fin.size() < kNameLength) fin = textio::fixed(fin, kNameLength);
  const int default_length = console::trunc(con, fin);
  std::string extension;  // a default such as ".dat" completes a name typed without one
  // The incoming name counts as a default extension only when it starts with "." and is at most
  // four characters long, as ".dat" is.
  if (fin[0] == '.' && default_length <= 4) {
    extension = fin.substr(0, std::min(static_cast<std::size_t>(default_length), kMaxExtension));
  }

  console::tin(con, "Give mt datafile (\"stop\"=stop; \"0\"=no file)", fin);
  const std::string_view answer = textio::rstrip(fin);
  if (answer == "0") {
    nper = 0;
    return 0;
  }
  if (answer == "stop") {
    nper = -1;
    return 1;
  }
  // With ".dat" as default, a typed "ab12" becomes "ab12.dat". The extension overwrites padding
  // and is cut to the room left, so fin keeps its length.
  if (fin.find('.') == std::string::npos && !extension.empty()) {
    const int n = console::trunc(con, fin);
    const std::size_t room = fin.size() - static_cast<std::size_t>(n);
    const std::size_t taken = std::min(room, extension.size());
    fin.replace(static_cast<std::size_t>(n), taken, extension, 0, taken);
    // Here n is the length before the extension, so the station comes out without it, and it
    // replaces the one passed in.
    if (n > 1) stat = station_from_name(con, fin, n);
  }

  const std::string path(textio::rstrip(fin));
  const int status = unit.in.open(path);
  if (status != 0) {
    con.free(FreeLine() << "MTREAD: error opening file -- correct name? iostat=" << status);
    console::io_error(con, fin, status);
  }
  // A station that was given, or was set just above, is kept; this default takes in the extension
  // too, as "ab.dat" gives "AB.DAT".
  if (textio::is_blank(stat) || stat[0] == '\0') {
    const int n = console::trunc(con, fin);
    if (n > 1) stat = station_from_name(con, fin, n);
  }

  console::tin(con, "Give station (\"XXXXXX\" to stop)", stat);
  console::shiftup(con, stat);
  // Stopping here leaves nper unchanged.
  if (stat == "XXXXXX") return 1;
  return std::nullopt;
}

enum class TypeAnswer { read, stop, transfer_function };

// Repeats the question until the answer can be used. "XXX" is tested whole, while other answers
// are judged by their first letter alone, so an unknown code such as "RZZ" is accepted here and
// fails only in the type search.
TypeAnswer ask_type(Console& con, const std::string& stat, std::string& type) {
  const std::string question = stat + " located; type (\"XXX\"=stop" + ") >";
  for (;;) {
    console::tin(con, question, type);
    console::shiftup(con, type);
    if (type == "XXX") return TypeAnswer::stop;
    const char first = type[0];
    if (first == 'T') {
      con.free(FreeLine() << " You are trying to read a transfer"
                          << " function in --- going to TFREAD");
      return TypeAnswer::transfer_function;
    }
    if (first == 'R' || first == 'S' || first == 'M') return TypeAnswer::read;
    con.free(FreeLine() << " First character of TYPE must be the "
                        << "letter \"R\" or \"S\" or \"M\", try again" << '\a');
  }
}

// An averaged code is read through its first component block.
Averaged select_type(Console& con, std::string& type) {
  // The code must be taken before type is overwritten with that of the first component;
  // form_averaged needs it later to know which average to form.
  const Averaged kind = mtread_detail::averaged_code(type);
  if (kind == Averaged::rav) {
    if (con.at(1)) con.free(FreeLine() << "Reading in RXY & RYX to form Berdichevsky average");
    type = "RXY";
  } else if (kind != Averaged::none) {
    if (con.at(1)) {
      con.free(FreeLine()
               << "Reading in total tensor to form Determinant average or Egger's eigenvalue");
    }
    type = "RXX";
  }
  return kind;
}

int failed(int& nper) {
  nper = -2;
  return 1;
}

}  // namespace

int mtread(Console& con, console::Unit& unit, std::string& fin, std::string& stat,
           std::string& type, int& nper, RhoPhaseBlock& b) {
  stat = textio::fixed(stat, 6);
  type = textio::fixed(type, 3);
  console::shiftup(con, stat);
  console::shiftup(con, type);
  if (con.at(5)) {
    con.free(FreeLine() << "MTREAD entered: fin  = " << textio::rstrip(fin));
    con.free(FreeLine() << "                stat = " << stat);
    con.free(FreeLine() << "                type = " << type);
  }

  const bool star = is_star(fin);
  if (star) {
    unit.in.rewind();
  } else if (const std::optional<int> flag = open_by_dialogue(con, unit, fin, stat, nper)) {
    return *flag;
  }

  MtDataFile file(con, unit.in, stat, type);
  if (!file.find_station()) return failed(nper);

  // With "*" the caller's type is used for the first try; a rejected count turns the question on
  // for that case too.
  bool ask = !star;
  bool count_rejected = false;  // nper then holds a count that was not read
  Averaged kind = Averaged::none;
  for (;;) {
    if (ask) {
      switch (ask_type(con, stat, type)) {
        case TypeAnswer::stop:
          // After a rejected count nper may hold, say, 150 with nothing read, so it is replaced by
          // -2; otherwise stopping leaves nper alone.
          return count_rejected ? failed(nper) : 1;
        case TypeAnswer::transfer_function:
          nper = -9;
          return 0;
        case TypeAnswer::read:
          break;
      }
    }
    kind = select_type(con, type);
    if (!file.find_type(true)) return failed(nper);
    nper = file.read_count();
    if (nper == 0) return 0;
    // An averaged type with 150 periods exceeds MAX_AVERAGED and leads to a new question, whereas
    // a plain type goes on to the capacity test. Negative counts also leave the loop here and are
    // refused by count_fits.
    if (kind == Averaged::none || nper <= MAX_AVERAGED) break;
    mtread_detail::report_too_many_for_average(con);
    count_rejected = true;
    ask = true;
  }

  // This must precede read_periods, which relies on b having room for nper periods.
  if (!mtread_detail::count_fits(con, nper, b.capacity(), false)) return failed(nper);
  const bool model = type[0] == 'M';
  if (!file.read_periods(nper, model ? 3 : 9, true, b)) return failed(nper);
  // Model blocks carry three values per period and skip the check, which works on resistivity and
  // phase bounds.
  if (!model && !mtread_detail::checked(con, nper, b)) return 1;
  if (kind != Averaged::none && mtread_detail::form_averaged(file, kind, type, nper, b) != 0) {
    return 1;
  }

  if (con.at(1)) con.free(FreeLine() << "MTREAD: successful completion");
  return 0;
}

}  // namespace kelva::readers
