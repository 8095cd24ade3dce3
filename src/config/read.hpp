// Reading the settings from an existing kelva.cfg: the settings and, line by line, what the run
// shows of it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/lines.hpp"
#include "config/settings.hpp"
#include "textio/files/outcome.hpp"
#include "textio/files/text_file.hpp"
#include "usertext/messages/sink.hpp"

namespace kelva::config {

/// One line of the file, lines 2 to 17, as read.
struct LineRead {
  const ConfigLine* line = nullptr;
  /// What the run shows on reading it at its print level, each line with its line end: the
  /// echo (print level 1), the traces of measuring a text and of checking a date, the rejection
  /// of a date, the MULTIEDI line of a file that gives F.
  std::string shown;
  /// A date line whose date the check rejected: the run asks for another, for this run only.
  bool date_rejected = false;
  /// A text line longer than its 16 characters: the text is cut, and the run warns once.
  bool text_cut = false;
};

struct SettingsRead {
  /// Another version than kConfigFormatVersion: the first line that says so, without its
  /// leading blank ("kelva.cfg is an old version: ver = v2.6"); nothing more is read then.
  std::optional<std::string> old_version;
  /// What the run shows of line 1: the five lines of another version, or nothing.
  std::string version_shown;
  /// The settings as the lines read give them, MULTIEDI always true.
  Settings settings;
  /// Lines 2 to 17, as far as they were read.
  std::vector<LineRead> lines;
  /// Why the file cannot be used, naming it: fewer than 17 lines, or a logical line without T
  /// or F in column 11. The lines before it are read.
  std::optional<IoFailure> failure;
};

/// Reads the 17 lines of `file` (at its first line), as shown at `print_level`.
SettingsRead read_settings(textio::InputFile& file, messages::PrintLevel print_level);

}  // namespace kelva::config
