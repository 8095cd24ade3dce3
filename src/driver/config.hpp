// The configuration step of a run: kelva.cfg in the working directory is read, or created from
// the answers to one question per setting when it cannot be opened.
#pragma once

#include <string>

#include "driver/settings.hpp"

namespace kelva::console {
class Console;
}

namespace kelva::driver {

/// The configuration file of every run, in the working directory.
inline const std::string kConfigName = "kelva.cfg";

/// Reads kelva.cfg, or creates it from the answers, and returns the settings with MULTIEDI true.
/// Throws StopRun for a file of another version than `version`, and IoFailure for a malformed
/// file, a kelva.cfg that exists but cannot be opened, or end of input.
Settings configure(console::Console& con, const std::string& version);

}  // namespace kelva::driver
