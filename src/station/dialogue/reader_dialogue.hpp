// src/station/dialogue: the readers' own dialogue, for a person who reads one block of a data
// file: the file, the station and the type are asked on the console, with their defaults and the
// answers that end the dialogue, and the pure readers do the reading between the questions. It
// uses usertext/console and station/readers; the conversion never uses it.
#pragma once

#include <string>

#include "station/readers/blocks.hpp"
#include "usertext/console/console.hpp"
#include "usertext/console/iofile.hpp"

namespace kelva::dialogue {

/// How the dialogue ended.
enum class DialogueEnd {
  block,              // a type was asked for and read: `read` tells how the read ended
  no_file,            // the answer "0" to the file question
  stopped,            // "stop" (MT) or "STOP" (TF) to the file question, "XXXXXX" to the
                      // station question, "XXX" to the type question
  transfer_function,  // MT only: a type beginning with T at the type question
  open_failed,        // MT only: the file did not open; its report is shown, the run stops
};

struct DialogueResult {
  DialogueEnd end = DialogueEnd::stopped;
  readers::ReadResult read;  // for block: how the read ended, the station and the type
  std::string fin;           // the file name as the dialogue left it
  std::string station;       // the station as the dialogue left it, 6 characters
  std::string type;          // the type asked for last, 3 characters, upper-cased (the default
                             // type before the type question is answered); for an averaged
                             // type its own code, while read.type names the block in hand
};

/// `result` with how the dialogue ended and the file name and station it leaves.
inline DialogueResult ended(DialogueResult& result, DialogueEnd how, const std::string& fin,
                            const std::string& station) {
  result.end = how;
  result.fin = fin;
  result.station = station;
  return result;
}

/// The MT response reader's dialogue: "Give mt datafile ..." with `fin` as its default (a type
/// such as ".dat" of at most 4 characters completes a name typed without one, and then gives the
/// station default from the name), opens the file as `file`, asks the station (`stat` as default,
/// or taken from the file name when blank) and then, once the station line is found, the type
/// (`type` as default). An averaged type whose first block is too long asks the type again.
DialogueResult mtread_dialogue(console::Console& con, textio::InputFile& file, std::string fin,
                               std::string stat, std::string type, readers::RhoPhaseBlock& b);

/// The transfer-function reader's dialogue: "Give TF datafile ..." until a file opens (`fin` as
/// default), the station (`stat` as default, from the file name when blank), and, once the
/// station line is found, the type; a type missed before the end of the file asks the type
/// again after the rewind.
DialogueResult tfread_dialogue(console::Console& con, textio::InputFile& file, std::string fin,
                               std::string stat, std::string type, readers::ComplexBlock& b);

}  // namespace kelva::dialogue
