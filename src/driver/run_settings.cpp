#include "driver/run_settings.hpp"

#include <cstring>

#include "config/config.hpp"
#include "driver/stop.hpp"
#include "textio/files/file_identity.hpp"
#include "textio/files/outcome.hpp"
#include "textio/files/text_file.hpp"
#include "textio/files/whole_file.hpp"
#include "textio/text/fixed_text.hpp"
#include "textio/text/utf8_cut.hpp"
#include "usertext/console/console.hpp"
#include "usertext/console/pinput.hpp"

namespace kelva::driver {

namespace {

using config::ConfigKind;
using config::ConfigLine;
using config::Settings;
using config::SettingText;

// Asks `question` with a blank default and puts the answer into `value` (its length kept, cut
// never inside a UTF-8 character), left-justified and in capitals of a-z; every other byte stays
// as typed. Returns the length of its non-blank part; `cut` tells whether it was longer.
int ask_text(console::Console& con, std::string_view question, std::string& value, bool& cut) {
  value.assign(value.size(), ' ');
  cut = console::tin(con, question, value);
  const int len = console::trunc(con, value);
  console::shiftup(con, value, textio::letter_upper_code);
  return len;
}

// A date of the file that the check rejected, asked for until one is accepted; the file keeps
// what it holds. Gives whether the answer accepted was cut to its 16 characters.
bool corrected_date(console::Console& con, const ConfigLine& line, SettingText& date) {
  bool cut = false;
  do {
    con.prompt(line.correction, line.correction.substr(0, line.correction.rfind(" >")));
    const std::string answer = con.read_answer();
    cut = textio::rstrip(answer).size() > config::kSettingTextLength;
    date.text = textio::text_field(answer, config::kSettingTextLength);
    date.len = console::trunc(con, date.text);
  } while (config::check_date(con, date.text, date.len) != config::DateCheck::accepted);
  return cut;
}

// Shows what reading the file showed, line by line, asking for the dates it rejected.
Settings take_settings_read(console::Console& con, config::SettingsRead read,
                            const std::string& path) {
  con.show_lines(read.version_shown);
  if (read.old_version) throw StopRun{*read.old_version + " (" + path + ")"};
  for (const config::LineRead& line_read : read.lines) {
    con.show_lines(line_read.shown);
    const ConfigLine& line = *line_read.line;
    if (line.kind != ConfigKind::text && line.kind != ConfigKind::date) continue;
    SettingText& value = read.settings.*line.text;
    const std::string name(config::setting_name(line));
    if (line_read.date_rejected) {
      if (corrected_date(con, line, value)) {
        con.error_line(config::text_cut_warning("the answer for " + name, "the EDI files", value));
      }
    } else if (line_read.text_cut) {
      con.error_line(config::text_cut_warning(
          path + " line " + std::to_string(line.number) + ": " + name, "the EDI files", value));
    }
  }
  if (read.failure) throw *read.failure;
  return read.settings;
}

Settings read_opened(console::Console& con, textio::InputFile& file, const std::string& path) {
  con.line("Opened KELVA configuration file >" + path);
  return take_settings_read(con, config::read_settings(file, con.print_level), path);
}

// The new kelva.cfg is put together from the answers and written whole once the dialogue is
// over, so that a dialogue that ends early, or is interrupted, leaves no file behind; it never
// replaces a kelva.cfg that appeared meanwhile.
void write_new_config(const std::string& text) {
  using Step = textio::WholeFileOutcome::Step;
  const textio::WholeFileOutcome outcome =
      textio::write_whole_file(config::kConfigName, text, textio::ReplaceMode::never);
  if (outcome.ok()) return;
  const char* what = outcome.failed == Step::place ? "cannot create " : "cannot write ";
  throw IoFailure(what + config::kConfigName + ": " + std::strerror(outcome.error));
}

}  // namespace

Settings ask_settings(console::Console& con) {
  Settings settings;  // holds the defaults of the questions
  for (const ConfigLine& line : config::kConfigLines) {
    switch (line.kind) {
      case ConfigKind::logical: {
        const bool asked =
            !line.question.empty() && (line.flag != &Settings::tfinmt || settings.tfdata);
        if (asked) console::lin(con, line.question, settings.*line.flag);
        break;
      }
      case ConfigKind::text:
      case ConfigKind::date: {
        SettingText& value = settings.*line.text;
        bool cut = false;
        value.len = ask_text(con, line.question, value.text, cut);
        if (line.kind == ConfigKind::date) {
          while (config::check_date(con, value.text, value.len) != config::DateCheck::accepted) {
            value.len = ask_text(con, line.question, value.text, cut);
          }
        }
        if (cut) {
          con.error_line(
              config::text_cut_warning("the answer for " + std::string(config::setting_name(line)),
                                       "kelva.cfg and the EDI files", value));
        }
        break;
      }
      case ConfigKind::edifile: break;
    }
  }
  return settings;
}

Settings configure_from(console::Console& con, const std::string& path) {
  textio::InputFile file;
  if (const int rc = file.open(path); rc != 0) {
    throw IoFailure("cannot open the settings file " + path + ": " + textio::open_error_text(rc));
  }
  return read_opened(con, file, path);
}

Settings configure(console::Console& con) {
  const std::string& name = config::kConfigName;
  textio::InputFile file;
  const int rc = file.open(name);
  if (rc == 0) return read_opened(con, file, name);

  con.free(console::FreeLine() << "KELVA configuration file not found, opening >"
                               << name + "< to write params into");
  // A file that is there but does not open is not replaced by a new one.
  if (textio::name_in_use(name)) {
    throw IoFailure("cannot open " + name + ": " + textio::open_error_text(rc));
  }
  // No questions are asked when the answers could not be kept.
  if (const int error = textio::probe_folder(""); error != 0) {
    throw IoFailure("cannot create " + name + ": " + std::strerror(error));
  }
  Settings settings = ask_settings(con);
  write_new_config(config::settings_file_text(settings));
  settings.multiedi = true;
  return settings;
}

}  // namespace kelva::driver
