// kelva-read: shows the responses of one station as KELVA reads them, the averaged types
// included, as text tables or as one CSV table; without a data file, through the readers' own
// dialogue.
//
// Exit status: 0 when every type asked for was read, 1 when one was not found or its block
// could not be used (or the dialogue was stopped), 2 for an input/output failure or a usage
// error, 3 for an internal error.
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "station/view/readview.hpp"
#include "station/view/stream_sink.hpp"
#include "textio/files/out_of_memory.hpp"
#include "textio/files/outcome.hpp"
#include "textio/files/signals.hpp"
#include "textio/files/standard_streams.hpp"
#include "textio/text/fixed_text.hpp"
#include "textio/text/free_format.hpp"
#include "usertext/cli/command_line.hpp"
#include "usertext/cli/parse_or_answer.hpp"
#include "usertext/cli/show_text.hpp"
#include "version/program_version.hpp"

namespace {

using kelva::cli::kUsageOrWriteFailure;
using kelva::readview::Layout;
using kelva::readview::ViewEnd;

// An upper limit: shorter station names pass. kTypeLength below is exact, so a type with fewer
// letters is refused as well.
constexpr std::size_t kStationLength = 6;
constexpr std::size_t kTypeLength = 3;

// Ties the rows of the option table to the cases of take(). A new option needs an enumerator, a
// row in kReadProgram and, if it is one of the program's own, a case in take(), whose default
// would otherwise accept it without effect.
enum OptionId { kStation, kPrintLevel, kCsv, kHelp, kVersion };

const kelva::cli::Program kReadProgram{
    kelva::readview::kProgramName,
    kelva::kVersionNumber,
    {
        {kStation, 's', "station", "STATION",
         "read STATION instead of the station of the file name", kelva::cli::OptionKind::program,
         "a STATION"},
        {kPrintLevel, 'p', "print-level", "LEVEL",
         "show the readers' lines up to LEVEL (default 0)"},
        {kCsv, '\0', "csv", "", "one CSV table of all types instead of text tables"},
        {kHelp, 'h', "help", "", "show this help and exit", kelva::cli::OptionKind::help},
        {kVersion, 'V', "version", "", "show the version and exit",
         kelva::cli::OptionKind::version},
    },
    "Usage: kelva-read [OPTION]... DATAFILE [TYPE]...\n"
    "Shows the responses of one station as KELVA reads them: each TYPE of the\n"
    "station read from DATAFILE (\".dat\" is added to a name without a type), as a\n"
    "table on standard output.\n"
    "\n",
    "\n"
    "TYPE: a code of three letters: RXX, RXY, RYX, RYY (resistivity and phase), ZXX,\n"
    "ZXY, ZYX, ZYY (impedance), TZX, TZY (vertical field), MXY, MYX, MZX, MZY (model\n"
    "data), or an average formed from the resistivity/phase blocks: RAV\n"
    "(Berdichevsky average), RDE (determinant average), REG, REM, REP (Eggers\n"
    "eigenstate responses).\n"
    "Without TYPE: every impedance, resistivity/phase and vertical-field block the\n"
    "file holds for the station, in file order. Without DATAFILE: the readers' own\n"
    "dialogue asks for the file, the station and the type.\n"
    "\n"
    "The tables alone go to standard output; the readers' lines (at LEVEL 1 and more\n"
    "their progress and traces) and the reports go to standard error.\n"
    "\n"
    "Exit status: 0 when every TYPE was read; 1 when one was not found or its block\n"
    "could not be used (the others are still shown); 2 for an input/output failure\n"
    "or a usage error; 3 for an internal error (a fault of KELVA; please report it).\n",
    "end of options; a DATAFILE may then begin with \"-\"",
};

struct Settings {
  std::string station;
  kelva::messages::PrintLevel print_level = kelva::messages::PrintLevel::normal;
  Layout layout = Layout::text;
};

// Compares with the ASCII ranges, so the locale has no say and accented letters fail. Empty text
// passes, which is why request_of tests the length as well.
bool is_letters(const std::string& text) {
  for (const char c : text) {
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  }
  return true;
}

std::optional<std::string> take(const kelva::cli::Option& option, const std::string& typed,
                                const std::string& value, Settings& settings) {
  switch (option.id) {
    case kStation:
      if (value.empty() || value.size() > kStationLength || value.find(' ') != std::string::npos) {
        return "option '" + typed +
               "' needs a station of 1 to 6 characters without blanks, "
               "not '" +
               value + "'";
      }
      settings.station = value;
      return std::nullopt;
    case kPrintLevel:
      if (const std::optional<int> level = kelva::textio::parse_int(value)) {
        settings.print_level = kelva::messages::print_level_of(*level);
        return std::nullopt;
      }
      return "print level '" + value + "' is not an integer";
    case kCsv: settings.layout = Layout::csv; return std::nullopt;
    default: return std::nullopt;
  }
}

// The operands as a request: the data file, then its types. A data file that is a folder or an
// EDI file is a usage error, found before anything is read.
std::variant<kelva::readview::StationRequest, kelva::cli::UsageError> request_of(
    const std::vector<std::string>& operands, const Settings& settings) {
  kelva::readview::StationRequest request;
  request.data_file = operands.front();
  if (kelva::textio::is_blank(request.data_file)) {
    return kelva::cli::UsageError{"the data file name is blank"};
  }
  request.types.assign(operands.begin() + 1, operands.end());
  for (const std::string& type : request.types) {
    if (type.size() != kTypeLength || !is_letters(type)) {
      return kelva::cli::UsageError{"type '" + type + "' is not a code of three letters"};
    }
  }
  if (std::optional<std::string> reason = kelva::readview::data_file_refusal(request.data_file)) {
    return kelva::cli::UsageError{std::move(*reason)};
  }
  request.station = settings.station;
  request.layout = settings.layout;
  return request;
}

// The switch has no default, so a compiler can warn when ViewEnd gains an enumerator without a
// status. The 3 after it answers for a value outside the three.
int exit_status(ViewEnd end) {
  switch (end) {
    case ViewEnd::all_read: return 0;
    case ViewEnd::not_all_read: return 1;
    case ViewEnd::failed: return 2;
  }
  return 3;
}

int run(kelva::textio::StandardStreams& streams, const std::vector<std::string>& operands,
        const Settings& settings) {
  kelva::readview::ViewOutcome outcome;
  if (operands.empty()) {
    outcome =
        kelva::readview::show_dialogue(streams.in(), streams.out(), streams.err(),
                                       settings.print_level, settings.station, settings.layout);
  } else {
    const auto request = request_of(operands, settings);
    if (const auto* error = std::get_if<kelva::cli::UsageError>(&request)) {
      streams.err() << kelva::cli::usage_error_text(kReadProgram, *error);
      return kUsageOrWriteFailure;
    }
    kelva::readview::StreamSink lines(streams.err(), settings.print_level);
    outcome = kelva::readview::show_station(std::get<kelva::readview::StationRequest>(request),
                                            streams.out(), lines);
  }
  // Standard output is flushed through its checked path on every way out.
  try {
    streams.flush_out();
  } catch (const kelva::IoFailure& e) {
    if (outcome.end != ViewEnd::failed) outcome = {ViewEnd::failed, e.what()};
  }
  if (outcome.end == ViewEnd::failed) {
    streams.err() << kReadProgram.name << ": " << outcome.failure << '\n';
  }
  return exit_status(outcome.end);
}

// Before any static object is made, so that memory running out there ends the program with
// this line too.
[[gnu::constructor(101)]] void take_out_of_memory_line() {
  kelva::textio::set_out_of_memory_line("kelva-read: not enough memory to go on\n");
}

}  // namespace

// Memory that runs out where the view cannot take it, from the first line on, is a failure too.
int main(int argc, char** argv) try {
  kelva::textio::StandardStreams streams;
  kelva::textio::ignore_write_signals();

  Settings settings;
  const auto parsed = kelva::cli::parse_or_answer(
      streams, kReadProgram, argc, argv,
      [&](const kelva::cli::Option& option, const std::string& typed, const std::string& value) {
        return take(option, typed, value, settings);
      });
  if (const int* answered = std::get_if<int>(&parsed)) return *answered;
  const kelva::cli::Request& request = std::get<kelva::cli::Request>(parsed);
  try {
    return run(streams, request.operands, settings);
  } catch (const std::bad_alloc&) {
    return kelva::textio::out_of_memory();
  } catch (const std::exception& e) {
    streams.err() << kReadProgram.name << ": internal error: " << e.what() << '\n';
    return 3;
  }
} catch (const std::bad_alloc&) {
  return kelva::textio::out_of_memory();
}
