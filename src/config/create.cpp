/*
 * Walks kConfigLines once, and each pass both fills a member of the settings and appends the
 * finished record to the text, so the two agree. Nothing is written to disk here: the caller gets
 * the text to store once all questions are answered.
 */
#include "config/create.hpp"

#include "config/dates.hpp"
#include "config/lines.hpp"
#include "config/text_warning.hpp"
#include "console/console.hpp"
#include "console/pinput.hpp"
#include "textio/fixed_text.hpp"

namespace kelva::config {

Settings create_config(console::Console& con, std::string& out) {
  out += std::string(kVersionLabel) + textio::fixed(kConfigFormatVersion, 4) + "\n";

  Settings settings;  // holds the defaults of the questions
  for (const ConfigLine& line : kConfigLines) {
    std::string record(line.label);
    switch (line.kind) {
      case ConfigKind::logical: {
        bool& flag = settings.*line.flag;
        // TFINMT is asked only after a yes to TFDATA, which its earlier place in the table has
        // already settled. A flag not asked keeps its default, and its line is still written.
        const bool asked = !line.question.empty() &&
                           (line.flag != &Settings::tfinmt || settings.tfdata);
        if (asked) console::lin(con, line.question, flag);
        record += flag ? 'T' : 'F';
        break;
      }
      case ConfigKind::text:
      case ConfigKind::date: {
        SettingText& value = settings.*line.text;
        bool cut = false;
        value.len = getline(con, line.question, value.text, &cut);
        if (line.kind == ConfigKind::date) {
          // Repeats until chkdat returns 0 or less, so the record below holds only an accepted
          // date.
          while (chkdat(con, value.text, value.len) > 0) {
            value.len = getline(con, line.question, value.text, &cut);
          }
        }
        if (cut) {
          warn_text_cut(con, "the answer for " + std::string(setting_name(line)),
                        "kelva.cfg and the EDI files", value);
        }
        record += value.text;
        break;
      }
      case ConfigKind::edifile:
        record += textio::rstrip(settings.edifile);
        break;
    }
    out += record + "\n";
  }
  return settings;
}

}  // namespace kelva::config
