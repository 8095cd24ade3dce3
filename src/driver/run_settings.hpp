// The settings of a run: kelva.cfg read, with a date that does not read asked for again, or
// created from the answers to one question per setting when it is missing.
#pragma once

#include <string>

#include "config/settings.hpp"

namespace kelva::console {
class Console;
}

namespace kelva::driver {

/// Reads kelva.cfg of the working folder, or creates it from the answers, and returns the
/// settings with MULTIEDI true. Throws StopRun for a file of another format version than
/// config::kConfigFormatVersion, after the lines that say so, and IoFailure for a malformed
/// file, a kelva.cfg that exists but cannot be opened or created, or end of input.
config::Settings configure(console::Console& con);

/// The settings from the file `path` named on the command line: read as kelva.cfg is, but never
/// created. Throws IoFailure naming it when it is missing or cannot be read.
config::Settings configure_from(console::Console& con, const std::string& path);

/// Asks the questions of a new kelva.cfg, in the order of its lines: logical settings (TFINMT
/// only with TFDATA), texts stored in capitals of a-z and cut to their 16 characters with a
/// warning, dates asked until they are accepted. Throws IoFailure at the end of input.
config::Settings ask_settings(console::Console& con);

}  // namespace kelva::driver
