// Creating the settings from answers, one question per setting, in the order of the lines of
// kelva.cfg.
#pragma once

#include <string>

#include "config/settings.hpp"

namespace kelva::console {
class Console;
}

namespace kelva::config {

/// Asks the questions and appends the 17 lines of the file to `out`, each with its line end
/// (line 1 with kConfigFormatVersion):
/// logical lines 11 characters, text lines 26 (trailing blanks kept, answers in capitals), the
/// EDIFILE line without trailing blanks. Dates are asked until they are accepted. An answer
/// longer than its text is cut, with a warning on standard error.
Settings create_config(console::Console& con, std::string& out);

}  // namespace kelva::config
