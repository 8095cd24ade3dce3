// src/driver: the run from start to stop: the start, the settings, the data-file list, the
// passes over the sites, the questions of the conversion, and the EDI files written. It is the
// one part of the program that asks, shows and decides; nothing below includes a header of this
// folder. It uses section, edi/write, station/readers, config, usertext (console, messages, cli),
// plot and textio.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "driver/command_line.hpp"

namespace kelva::console {
class Console;
}

namespace kelva::driver {

/// How a run ended.
enum class RunEnd {
  completed,       // every data file of the list is converted (an empty list too)
  stopped,         // an orderly stop after its messages
  failed,          // a failure of the input/output layer
  usage_error,     // a command line that cannot be used, found only as the list was read
  internal_error,  // a fault of the program itself
};

struct RunOutcome {
  RunEnd end = RunEnd::completed;
  /// failed and internal_error: what failed, one line.
  std::string failure;
  /// What the run leaves behind, to follow "stopped: " or "failed: ": "no EDI file was
  /// written", "all 3 EDI files were written", "2 of 3 EDI files were not written (s2.edi
  /// s3.edi)".
  std::string left_behind;
  /// stopped: why, to follow what it leaves behind; empty when nothing says more.
  std::string cause;
  /// Whether the run came as far as the conversion of the sites.
  bool converting = false;
  /// The data files that the list could not take (beyond the 1000th), in one line to follow
  /// "kelva: "; nothing when it took them all. A run that left any out is no success.
  std::optional<std::string> left_out;
  /// The EDI files that hold less than their sites should (no data, no impedances), a line
  /// each to follow "kelva: "; none when every file holds its data.
  std::vector<std::string> short_of_data;
};

/// Runs the whole conversion in the working directory, with the print level and the data files
/// of `command_line` when it gives them.
RunOutcome run(console::Console& con, const CommandLine& command_line);

}  // namespace kelva::driver
