// A settings text longer than its 16 characters is cut: the warning that says so, once a run.
#pragma once

#include <string>
#include <string_view>

#include "config/lines.hpp"
#include "config/settings.hpp"

namespace kelva::config {

/// The name of the setting of `line`: its label up to the "=", without blanks ("ACQBY").
std::string_view setting_name(const ConfigLine& line);

/// The warning for standard error that `what` ("kelva.cfg line 9: ACQBY") is longer than its 16
/// characters and that `keepers` ("the EDI files") keep `value`, as it was cut.
std::string text_cut_warning(const std::string& what, std::string_view keepers,
                             const SettingText& value);

}  // namespace kelva::config
