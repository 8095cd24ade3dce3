// Reading the settings from an existing kelva.cfg.
#pragma once

#include <optional>
#include <string>

#include "config/settings.hpp"
#include "textio/text_file.hpp"

namespace kelva::console {
class Console;
}

namespace kelva::config {

/// Reads the 17 lines of `file` (at its first line); rejected dates are asked for again on the
/// console and used for this run only. Gives nothing, after the lines that say so, for another
/// version than kConfigFormatVersion (config/lines.hpp); throws IoFailure for fewer than 17
/// lines or a logical line without T or F in column 11. For another version, `old_version` (when
/// given) receives the first non-blank line that says so, without its leading blank.
std::optional<Settings> read_config(console::Console& con, textio::InputFile& file,
                                    std::string* old_version = nullptr);

}  // namespace kelva::config
