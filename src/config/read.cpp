#include "config/read.hpp"

#include "config/dates.hpp"
#include "config/lines.hpp"
#include "config/text_warning.hpp"
#include "console/console.hpp"
#include "textio/fixed_text.hpp"
#include "textio/outcome.hpp"
#include "textio/utf8_cut.hpp"

namespace kelva::config {

namespace {

constexpr std::size_t kRecord = 80;

// Line `number` of `file`, whole; the failures name the file the settings come from.
std::string next_line(textio::InputFile& file, int number) {
  std::string_view line;
  if (!file.read_line(line)) {
    throw IoFailure(file.name() + " ends before line " + std::to_string(number) +
                    ": it must hold 17 lines");
  }
  return std::string(line);
}

bool logical_value(const textio::InputFile& file, const std::string& record, int number) {
  switch (record[10]) {
    case 'T': case 't': return true;
    case 'F': case 'f': return false;
    default:
      throw IoFailure(file.name() + " line " + std::to_string(number) +
                      ": expected T or F in column 11, found >" +
                      std::string(textio::rstrip(record)) + "<");
  }
}

std::string show_old_version(console::Console& con, const std::string& found) {
  using console::FreeLine;
  const FreeLine which = FreeLine() << "kelva.cfg is an old version: ver = " << found;
  con.free(FreeLine());
  con.free(which);
  con.free(FreeLine() << "....delete kelva.cfg and re-run to create new cfg file....");
  con.free(FreeLine() << "Do NOT just change the version number in the existing cfg file!!!");
  con.free(FreeLine());
  return which.str().substr(1);
}

// Asks for a rejected date until it is accepted; the file keeps what it holds. Gives nothing
// for a date accepted as read, else whether the answer accepted was cut to its 16 characters.
std::optional<bool> correct_date(console::Console& con, const ConfigLine& line,
                                 SettingText& date) {
  std::optional<bool> cut;
  while (chkdat(con, date.text, date.len) != 0) {
    con.prompt(line.correction, line.correction.substr(0, line.correction.rfind(" >")));
    const std::string answer = con.read_answer();
    cut = textio::rstrip(answer).size() > kSettingTextLength;
    date.text = textio::text_field(answer, kSettingTextLength);
    date.len = console::trunc(con, date.text);
  }
  return cut;
}

}  // namespace

std::optional<Settings> read_config(console::Console& con, textio::InputFile& file,
                                    std::string* old_version) {
  const std::string found = textio::fixed(next_line(file, 1), kRecord).substr(10, 4);
  if (found != textio::fixed(kConfigFormatVersion, 4)) {
    const std::string which = show_old_version(con, found);
    if (old_version != nullptr) *old_version = which;
    return std::nullopt;
  }

  Settings settings;
  for (const ConfigLine& line : kConfigLines) {
    const std::string whole = next_line(file, line.number);
    const std::string record = textio::fixed(whole, kRecord);
    if (con.at(1)) con.free(console::FreeLine() << line.echo << textio::rstrip(record));
    switch (line.kind) {
      case ConfigKind::logical:
        settings.*line.flag = logical_value(file, record, line.number);
        if (line.flag == &Settings::multiedi && !settings.multiedi) {
          con.free(console::FreeLine() << "Multiple sites in one EDI file no longer "
                                       << "supported as WinGLink cannot handle them");
          settings.multiedi = true;
        }
        break;
      case ConfigKind::text:
      case ConfigKind::date: {
        SettingText& value = settings.*line.text;
        value.text = textio::text_field(std::string_view(whole).substr(10), kSettingTextLength);
        value.len = console::trunc(con, value.text);
        const std::optional<bool> corrected =
            line.kind == ConfigKind::date ? correct_date(con, line, value) : std::nullopt;
        const std::string name(setting_name(line));
        if (corrected) {
          if (*corrected) warn_text_cut(con, "the answer for " + name, "the EDI files", value);
        } else if (textio::rstrip(whole).size() > kTextLabelLength + kSettingTextLength) {
          warn_text_cut(con, file.name() + " line " + std::to_string(line.number) + ": " + name,
                        "the EDI files", value);
        }
        break;
      }
      case ConfigKind::edifile: {
        std::string value = textio::fixed(std::string_view(record).substr(10), 80);
        const int len = console::trunc(con, value);
        settings.edifile = value.substr(0, static_cast<std::size_t>(len));
        break;
      }
    }
  }
  return settings;
}

}  // namespace kelva::config
