/*
 * Words the warning for a settings text that was cut: one function gives the setting's name, the
 * other the sentence quoting what is kept.
 */
#include "config/text_warning.hpp"

#include "textio/text/fixed_text.hpp"

namespace kelva::config {

// A label without "=" is taken whole, since find then gives npos.
std::string_view setting_name(const ConfigLine& line) {
  return textio::rstrip(line.label.substr(0, line.label.find('=')));
}

std::string text_cut_warning(const std::string& what, std::string_view keepers,
                             const SettingText& value) {
  return "kelva: warning: " + what + " is longer than its " + std::to_string(kSettingTextLength) +
         " characters; " + std::string(keepers) + " keep \"" + std::string(value.value()) + "\"";
}

}  // namespace kelva::config
