// src/station/view: a station's responses as KELVA reads them, for the kelva-read program: the
// blocks of one station read through the pure readers (or through the readers' own dialogue),
// each shown as a table on an output stream, in a text layout for people or as one CSV table
// for other programs, with the readers' lines and the program's own reports on a sink. It uses
// station/readers, station/dialogue, usertext/console, usertext/messages and textio; nothing of
// the program uses it but its main.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "usertext/messages/sink.hpp"

namespace kelva::readview {

/// The name the program's own lines begin with.
inline constexpr const char* kProgramName = "kelva-read";

/// How the tables are laid out.
enum class Layout {
  text,  // one table per block, headed by its code and what it holds
  csv,   // one table for all blocks: a header row, then one row per period
};

/// What to show of one data file.
struct StationRequest {
  std::string data_file;           // as given; ".dat" is added to a name without a type
  std::string station;             // empty: the station KELVA takes from the file name
  std::vector<std::string> types;  // three-letter codes; empty: the default types
  Layout layout = Layout::text;
};

/// Why the data file `data_file` of a request (completed with ".dat" as show_station completes
/// it) is none, as the reason of a usage error: a folder, or an EDI file (by its first line).
/// Nothing for any other name, also one that cannot be opened.
std::optional<std::string> data_file_refusal(const std::string& data_file);

/// How showing ended.
enum class ViewEnd {
  all_read,      // every type asked for was read and shown
  not_all_read,  // a type was not found or its block could not be used (reported), or the
                 // dialogue was stopped
  failed,        // an input or output failure: `failure` says what
};

struct ViewOutcome {
  ViewEnd end = ViewEnd::all_read;
  std::string failure;  // for failed: one line, without the program's name
};

/// Reads each type of the request from its data file and writes its table on `out`, flushed
/// after each one; the readers' lines, and one line for each type not read, go to `lines`. The
/// default types are the impedance, resistivity/phase and vertical-field blocks (model data
/// included) that the file holds after the station line, in file order. A failed write on `out`
/// (IoFailure) ends it as failed.
ViewOutcome show_station(const StationRequest& request, std::ostream& out, messages::Sink& lines);

/// The readers' own dialogue, once: the MT reader's (the file, with ".dat" as the default type;
/// the station, `station` as its default, else taken from the file name; the type, RXY by
/// default), and for a type beginning with T the TF reader's after it, with the file, station
/// and type of the first as its defaults. Questions go to `out` (none below print level 0),
/// answers come from `in`, and every line the dialogue and the readers show goes to `err`;
/// then the table of the block read goes to `out`. See the end of each way in show_dialogue.
ViewOutcome show_dialogue(std::istream& in, std::ostream& out, std::ostream& err,
                          messages::PrintLevel print_level, const std::string& station,
                          Layout layout);

}  // namespace kelva::readview
