// src/config: kelva.cfg, read or created from the answers, its dates and the settings of a run.
// It depends on console and textio only, never on the EDI writers, a site's section or the run.
// The configuration step of a run: kelva.cfg in the working directory is read, or created from
// the answers to one question per setting when it cannot be opened.
#pragma once

#include <optional>

#include "config/lines.hpp"
#include "config/settings.hpp"

namespace kelva::console {
class Console;
}

namespace kelva::config {

/// Reads kelva.cfg, or creates it from the answers, and returns the settings with MULTIEDI true.
/// Gives nothing (the run stops) for a file of another format version than
/// kConfigFormatVersion, after the lines that say so; `old_version` then holds the first of
/// them ("kelva.cfg is an old version: ver = v2.6"). Throws IoFailure for a malformed file, a
/// kelva.cfg that exists but cannot be opened or created, or end of input.
std::optional<Settings> configure(console::Console& con, std::string& old_version);

/// The settings from the file `path` named on the command line: read as kelva.cfg is, but never
/// created. Throws IoFailure naming it when it is missing or cannot be read.
std::optional<Settings> configure_from(console::Console& con, const std::string& path,
                                       std::string& old_version);

}  // namespace kelva::config
