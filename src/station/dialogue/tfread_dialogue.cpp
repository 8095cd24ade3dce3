/*
 * Repeats the file question until a file opens or the answer ends the dialogue, then settles the
 * station and asks for types until one is read or the search fails. On the one search object the
 * station is found first, then the type, then the block is read.
 */
#include "station/dialogue/reader_dialogue.hpp"
#include "station/readers/station_names.hpp"
#include "station/readers/tfread.hpp"
#include "textio/text/fixed_text.hpp"
#include "usertext/console/pinput.hpp"

namespace kelva::dialogue {
namespace {

using console::Console;
using console::FreeLine;

bool is_marker(std::string_view text, std::string_view word) {
  return textio::rstrip(text) == word;
}

}  // namespace

DialogueResult tfread_dialogue(Console& con, textio::InputFile& file, std::string fin,
                               std::string stat, std::string type, readers::ComplexBlock& b) {
  readers::tfread_entry(con, fin, stat, type);
  DialogueResult result;
  result.type = type;
  const auto end = [&](DialogueEnd how) { return ended(result, how, fin, stat); };

  for (;;) {
    console::tin_name(con, "Give TF datafile (\"STOP\"=stop; \"0\"=no file) >", fin);
    if (is_marker(fin, "0")) return end(DialogueEnd::no_file);
    if (is_marker(fin, "STOP")) return end(DialogueEnd::stopped);
    if (file.open(std::string(textio::rstrip(fin))) == 0) break;
    con.free(FreeLine() << " TFREAD: error opening file -- correct name ?");
  }
  if (textio::is_blank(stat) || stat[0] == '\0') {
    stat = readers::tf_dialogue_station(textio::rstrip(fin));
  }
  console::tin(con, "Give station (\"XXXXXX\" to stop) >", stat);
  // Brought to 6 characters before the comparison with the 6-character stop word and before the
  // search uses it.
  stat = textio::fixed(stat, 6);
  console::shiftup(con, stat);
  if (stat == "XXXXXX") return end(DialogueEnd::stopped);

  readers::TfSearch search(con, file, stat);
  for (;;) {
    // Stands inside the loop because a missed type rewinds the file, so the station line must be
    // found again before the next type question.
    if (!search.find_station()) {
      result.read = {readers::ReadOutcome::not_found, 0, stat, type};
      return end(DialogueEnd::block);
    }
    console::tin(con, stat + " located; give type (\"XXX\" to stop) >", type);
    console::shiftup(con, type);
    // Recorded before the stop test, so a dialogue stopped here leaves "XXX" as its type.
    result.type = type;
    if (type == "XXX") return end(DialogueEnd::stopped);
    switch (search.find_type(type)) {
      case readers::TypeSearch::found:
        result.read = search.read_block(type, b);
        return end(DialogueEnd::block);
      // Continues the for loop, not the switch; the missed type stays in `type` as the next
      // default.
      case readers::TypeSearch::rewound: continue;
      case readers::TypeSearch::failed:
        result.read = {readers::ReadOutcome::not_found, 0, stat, type};
        return end(DialogueEnd::block);
    }
  }
}

}  // namespace kelva::dialogue
