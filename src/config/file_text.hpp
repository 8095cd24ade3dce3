// The text of a new kelva.cfg, from the settings its questions were answered with.
#pragma once

#include <string>

#include "config/settings.hpp"

namespace kelva::config {

/// The 17 lines of the file, each with its line end (line 1 with kConfigFormatVersion): logical
/// lines 11 characters, text lines 26 (trailing blanks kept), the EDIFILE line without trailing
/// blanks.
std::string settings_file_text(const Settings& settings);

}  // namespace kelva::config
