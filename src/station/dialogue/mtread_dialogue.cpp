/*
 * Asks for the file, the station and the type in that order, each with a default, then reads the
 * block. The file has to be open before the search is used on it, and the station line found
 * before a type is read. Every exit of the dialogue passes through one lambda that records the
 * file name and station, while the type is recorded separately.
 */
#include <algorithm>

#include "station/dialogue/reader_dialogue.hpp"
#include "station/readers/mt_search.hpp"
#include "station/readers/mtread.hpp"
#include "station/readers/mtread_averaged.hpp"
#include "station/readers/station_names.hpp"
#include "textio/text/fixed_text.hpp"
#include "usertext/console/pinput.hpp"

namespace kelva::dialogue {
namespace {

using console::Console;
using console::FreeLine;

// A file name typed in the dialogue is blank-padded to 80 characters at least.
constexpr std::size_t kNameLength = 80;
constexpr std::size_t kMaxExtension = 20;

std::string station_from_name(Console& con, const std::string& name, int n) {
  std::string station = readers::mt_dialogue_station(name, static_cast<std::size_t>(n));
  console::shiftup(con, station);
  return station;
}

enum class TypeAnswer { read, stop, transfer_function };

// Repeats until the answer is XXX or begins with T, R, S or M. XXX is tested first, since its
// first letter would otherwise count as a wrong answer.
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

}  // namespace

DialogueResult mtread_dialogue(Console& con, textio::InputFile& file, std::string fin,
                               std::string stat, std::string type, readers::RhoPhaseBlock& b) {
  readers::mtread_entry(con, fin, stat, type);
  DialogueResult result;
  result.type = type;
  // Captures by reference, so fin and stat are recorded as they stand at the return; result.type
  // is not touched here and must be set beforehand.
  const auto end = [&](DialogueEnd how) { return ended(result, how, fin, stat); };

  fin = textio::padded(fin, kNameLength);
  const int default_length = console::trunc(con, fin);
  std::string extension;  // a default such as ".dat" completes a name typed without one
  // Taken before the question overwrites fin: with the default ".dat", the answer "abc001" becomes
  // "abc001.dat".
  if (fin[0] == '.' && default_length <= 4) {
    extension = fin.substr(0, std::min(static_cast<std::size_t>(default_length), kMaxExtension));
  }
  console::tin_name(con, "Give mt datafile (\"stop\"=stop; \"0\"=no file)", fin);
  // Views the text of fin, so it must not be used once fin is rebuilt below.
  const std::string_view answer = textio::rstrip(fin);
  if (answer == "0") return end(DialogueEnd::no_file);
  if (answer == "stop") return end(DialogueEnd::stopped);
  if (fin.find('.') == std::string::npos && !extension.empty()) {
    const int n = console::trunc(con, fin);
    fin = textio::padded(fin.substr(0, static_cast<std::size_t>(n)) + extension, fin.size());
    // The station from a completed name replaces even one given by the caller; in the other cases
    // the name is used only when stat is blank.
    if (n > 1) stat = station_from_name(con, fin, n);
  }

  const int status = file.open(std::string(textio::rstrip(fin)));
  if (status != 0) {
    con.free(FreeLine() << "MTREAD: error opening file -- correct name? iostat=" << status);
    console::io_error(con, fin, status);
    return end(DialogueEnd::open_failed);
  }
  if (textio::is_blank(stat) || stat[0] == '\0') {
    const int n = console::trunc(con, fin);
    if (n > 1) stat = station_from_name(con, fin, n);
  }
  console::tin(con, "Give station (\"XXXXXX\" to stop)", stat);
  console::shiftup(con, stat);
  if (stat == "XXXXXX") return end(DialogueEnd::stopped);

  readers::MtSearch search(con, file, stat);
  search.type() = type;
  if (!search.find_station()) {
    // A station not found still ends as `block`, with the default type, since no type has been
    // asked yet.
    result.read = {readers::ReadOutcome::not_found, 0, stat, type};
    return end(DialogueEnd::block);
  }
  for (;;) {
    const TypeAnswer asked = ask_type(con, stat, type);
    // Kept from the answer before the read, because `type` afterwards takes the code held by the
    // search, which can be a component of an averaged type.
    result.type = type;
    switch (asked) {
      case TypeAnswer::stop: return end(DialogueEnd::stopped);
      case TypeAnswer::transfer_function: return end(DialogueEnd::transfer_function);
      case TypeAnswer::read: break;
    }
    const readers::Averaged kind = readers::averaged_code(type);
    result.read = search.read_type(type, b);
    type = search.type();  // the code in hand is the next question's default
    // An averaged type whose first block is too long: another type may be asked for.
    const bool first_too_long = kind != readers::Averaged::none &&
                                result.read.outcome == readers::ReadOutcome::too_many_periods &&
                                search.type() == readers::first_component(kind);
    if (!first_too_long) return end(DialogueEnd::block);
  }
}

}  // namespace kelva::dialogue
