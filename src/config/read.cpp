#include "config/read.hpp"

#include <algorithm>

#include "config/dates.hpp"
#include "config/lines.hpp"
#include "textio/text/fixed_text.hpp"
#include "textio/text/utf8_cut.hpp"
#include "usertext/messages/sink.hpp"
#include "usertext/messages/text_traces.hpp"

namespace kelva::config {

using messages::PrintLevel;

namespace {

using messages::FreeLine;

constexpr std::size_t kRecord = 80;

// The next line of `file`, whole; nothing at the file's end.
std::optional<std::string> next_line(textio::InputFile& file) {
  // The view is copied into a string, so the caller's line does not depend on the file's next
  // read.
  std::string_view line;
  if (!file.read_line(line)) return std::nullopt;
  return std::string(line);
}

IoFailure too_short(const textio::InputFile& file, int number) {
  return IoFailure(file.name() + " ends before line " + std::to_string(number) +
                   ": it must hold 17 lines");
}

// Needs a record of at least 11 characters; the caller pads to kRecord, so a line that ends within
// its label gives a blank here and no value.
std::optional<bool> logical_value(const std::string& record) {
  switch (record[kLabelLength]) {
    case 'T':
    case 't': return true;
    case 'F':
    case 'f': return false;
    default: return std::nullopt;
  }
}

std::string old_version_lines(messages::Sink& sink, const std::string& found) {
  const FreeLine which = FreeLine() << "kelva.cfg is an old version: ver = " << found;
  sink.free(FreeLine());
  sink.free(which);
  sink.free(FreeLine() << "....delete kelva.cfg and re-run to create new cfg file....");
  sink.free(FreeLine() << "Do NOT just change the version number in the existing cfg file!!!");
  sink.free(FreeLine());
  return which.str().substr(1);
}

}  // namespace

SettingsRead read_settings(textio::InputFile& file, messages::PrintLevel print_level) {
  SettingsRead read;
  const std::optional<std::string> first = next_line(file);
  if (!first) {
    read.failure = too_short(file, 1);
    return read;
  }
  const std::string found = textio::fixed(*first, kRecord).substr(kLabelLength, 4);
  if (found != textio::fixed(kConfigFormatVersion, 4)) {
    messages::TextSink shown(print_level);
    read.old_version = old_version_lines(shown, found);
    read.version_shown = shown.text();
    return read;
  }

  Settings& settings = read.settings;
  for (const ConfigLine& line : kConfigLines) {
    const std::optional<std::string> whole = next_line(file);
    if (!whole) {
      read.failure = too_short(file, line.number);
      return read;
    }
    const std::string record = textio::fixed(*whole, kRecord);
    messages::TextSink shown(print_level);
    // Added before the value is parsed, so a line that fails is also in the list. The reference
    // holds for this pass only, as the next emplace_back may move the elements.
    LineRead& line_read = read.lines.emplace_back();
    line_read.line = &line;
    if (shown.at(PrintLevel::steps)) shown.free(FreeLine() << line.echo << textio::rstrip(record));
    switch (line.kind) {
      case ConfigKind::logical: {
        const std::optional<bool> value = logical_value(record);
        if (!value) {
          // This return skips the assignment after the switch, so the echo is stored here.
          line_read.shown = shown.text();
          read.failure = IoFailure(file.name() + " line " + std::to_string(line.number) +
                                   ": expected T or F in column 11, found >" +
                                   std::string(textio::rstrip(record)) + "<");
          return read;
        }
        settings.*line.flag = *value;
        // Only an F on the MULTIEDI line itself gets here; the flag is then set back to true.
        if (line.flag == &Settings::multiedi && !settings.multiedi) {
          shown.free(FreeLine() << "Multiple sites in one EDI file no longer "
                                << "supported as WinGLink cannot handle them");
          settings.multiedi = true;
        }
        break;
      }
      case ConfigKind::text:
      case ConfigKind::date: {
        SettingText& value = settings.*line.text;
        // A line that ends within its label holds a blank text.
        const std::string_view text =
            std::string_view(*whole).substr(std::min(whole->size(), kLabelLength));
        // A line of 6 characters starts at min(6, 10) = 6 and gives an empty text, where
        // substr(10) would throw.
        value.text = textio::text_field(text, kSettingTextLength);
        value.len = messages::trunc(shown, value.text);
        // A rejected date stays in the settings and reading goes on; only the mark tells the
        // caller.
        line_read.date_rejected = line.kind == ConfigKind::date &&
                                  check_date(shown, value.text, value.len) != DateCheck::accepted;
        // Trailing blanks do not count: the limit is 10 + 16 = 26, so 26 characters followed by
        // blanks are not marked as cut.
        line_read.text_cut = textio::rstrip(*whole).size() > kLabelLength + kSettingTextLength;
        break;
      }
      case ConfigKind::edifile: {
        // The record has 80 columns, so at most 70 characters of the value come from the file and
        // the rest is padding, which the measured length then drops.
        std::string value = textio::fixed(std::string_view(record).substr(kLabelLength), 80);
        const int len = messages::trunc(shown, value);
        settings.edifile = value.substr(0, static_cast<std::size_t>(len));
        break;
      }
    }
    line_read.shown = shown.text();
  }
  return read;
}

}  // namespace kelva::config
