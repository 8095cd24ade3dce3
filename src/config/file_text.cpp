/*
 * Renders settings already filled in as the records of the file, in the order of kConfigLines,
 * which read_settings follows when it takes the lines back by position.
 */
#include "config/file_text.hpp"

#include "config/lines.hpp"
#include "textio/text/fixed_text.hpp"

namespace kelva::config {

std::string settings_file_text(const Settings& settings) {
  std::string out = std::string(kVersionLabel) + textio::fixed(kConfigFormatVersion, 4) + "\n";
  for (const ConfigLine& line : kConfigLines) {
    std::string record(line.label);
    switch (line.kind) {
      case ConfigKind::logical: record += settings.*line.flag ? 'T' : 'F'; break;
      case ConfigKind::text:
      // Not stripped, unlike EDIFILE: the blanks that fill the text stay in the record.
      case ConfigKind::date: record += (settings.*line.text).text; break;
      case ConfigKind::edifile: record += textio::rstrip(settings.edifile); break;
    }
    out += record + "\n";
  }
  return out;
}

}  // namespace kelva::config
