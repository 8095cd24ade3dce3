#include "config/read.hpp"

#include "config/dates.hpp"
#include "config/lines.hpp"
#include "console/console.hpp"
#include "textio/fixed_text.hpp"
#include "textio/outcome.hpp"

namespace kelva::config {

namespace {

constexpr std::size_t kRecord = 80;

std::string next_record(textio::InputFile& file, int number) {
  std::string record;
  if (!file.read_record(record, kRecord)) {
    throw IoFailure(kConfigName + " ends before line " + std::to_string(number) +
                    ": it must hold 17 lines");
  }
  return record;
}

bool logical_value(const std::string& record, int number) {
  switch (record[10]) {
    case 'T': case 't': return true;
    case 'F': case 'f': return false;
    default:
      throw IoFailure(kConfigName + " line " + std::to_string(number) +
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

// Asks for a rejected date until it is accepted; the file keeps what it holds.
void correct_date(console::Console& con, const ConfigLine& line, SettingText& date) {
  while (chkdat(con, date.text, date.len) != 0) {
    con.prompt(line.correction, line.correction.substr(0, line.correction.rfind(" >")));
    date.text = textio::fixed(con.read_answer(), 16);
    date.len = console::trunc(con, date.text);
  }
}

}  // namespace

std::optional<Settings> read_config(console::Console& con, textio::InputFile& file,
                                    std::string* old_version) {
  const std::string found = next_record(file, 1).substr(10, 4);
  if (found != textio::fixed(kConfigFormatVersion, 4)) {
    const std::string which = show_old_version(con, found);
    if (old_version != nullptr) *old_version = which;
    return std::nullopt;
  }

  Settings settings;
  for (const ConfigLine& line : kConfigLines) {
    const std::string record = next_record(file, line.number);
    if (con.at(1)) con.free(console::FreeLine() << line.echo << textio::rstrip(record));
    switch (line.kind) {
      case ConfigKind::logical:
        settings.*line.flag = logical_value(record, line.number);
        if (line.flag == &Settings::multiedi && !settings.multiedi) {
          con.free(console::FreeLine() << "Multiple sites in one EDI file no longer "
                                       << "supported as WinGLink cannot handle them");
          settings.multiedi = true;
        }
        break;
      case ConfigKind::text:
      case ConfigKind::date: {
        SettingText& value = settings.*line.text;
        value.text = record.substr(10, 16);
        value.len = console::trunc(con, value.text);
        if (line.kind == ConfigKind::date) correct_date(con, line, value);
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
