// Creating the settings from answers, one question per setting, in the order of the lines of
// kelva.cfg.
#pragma once

#include <string>

#include "config/settings.hpp"
#include "textio/text_file.hpp"

namespace kelva::console {
class Console;
}

namespace kelva::config {

/// Asks the questions and writes the 17 lines to `out`, each as soon as its value is known:
/// logical lines 11 characters, text lines 26 (trailing blanks kept, answers in capitals), the
/// EDIFILE line without trailing blanks. Dates are asked until they are accepted.
Settings create_config(console::Console& con, textio::OutputFile& out, const std::string& version);

}  // namespace kelva::config
