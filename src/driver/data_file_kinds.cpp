/*
 * Tells data files from what cannot be one, at three moments of a run. data_files_refusal() goes
 * through the names of the command line and gives the text of a usage error. The data-file
 * dialogue uses the two functions at the end, one on the name before opening and one on the
 * content after it, and they give a status instead, 0 meaning go on. Both name checks rest on
 * what_is_not_carried(), so they refuse the same characters.
 */
#include "driver/data_file_kinds.hpp"

#include <cstdio>

#include "station/readers/input_kind.hpp"
#include "textio/files/text_file.hpp"
#include "textio/text/fixed_text.hpp"
#include "textio/text/path_names.hpp"
#include "usertext/console/iofile.hpp"

namespace kelva::driver {

namespace {

// Takes an unsigned char because a signed one would make the bytes of UTF-8 letters negative, and
// so less than 32.
bool is_control(unsigned char c) { return c < 32 || c == 127; }

// What in `name` an EDI file cannot carry, first found: "a quote", "a newline", "a control
// character"; nothing when nothing.
std::optional<std::string> what_is_not_carried(const std::string& name) {
  for (const char c : name) {
    if (c == '"') return "a quote";
    // Has to come before the general test, which would call a newline (code 10) a control
    // character.
    if (c == '\n') return "a newline";
    if (is_control(static_cast<unsigned char>(c))) return "a control character";
  }
  return std::nullopt;
}

// How to give the data files of `folder` instead.
std::string its_data_files(const std::string& folder) {
  return "kelva " + textio::folder_prefix(folder) + "*.dat";
}

}  // namespace

std::string shown_name(const std::string& name) {
  std::string shown;
  for (const char c : name) {
    const auto code = static_cast<unsigned char>(c);
    if (!is_control(code)) {
      shown += c;
    } else if (c == '\n') {
      shown += "\\n";
    } else if (c == '\t') {
      shown += "\\t";
    } else if (c == '\r') {
      shown += "\\r";
    } else {
      // Room for the backslash, the x, two digits and the closing null: code 27 becomes \x1B.
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", code);
      shown += hex;
    }
  }
  return shown;
}

bool name_not_carried(const std::string& name) { return what_is_not_carried(name).has_value(); }

std::optional<std::string> data_files_refusal(const std::vector<std::string>& given) {
  for (const std::string& typed : given) {
    if (textio::is_blank(typed)) continue;  // the list says so when it is taken
    const std::string name = console::completed_name(typed, ".dat");
    if (const std::optional<std::string> what = what_is_not_carried(name)) {
      return "the data file name " + shown_name(name) + " holds " + *what +
             ", which an EDI file cannot carry";
    }
    // Relies on the blank names being skipped above: without a non-blank character `first` would
    // be npos and substr would throw.
    const std::size_t first = typed.find_first_not_of(' ');
    const std::string as_given(textio::rstrip(std::string_view(typed).substr(first)));
    // Both forms are handed over: for "raw" the completed name and "raw" itself, which may be the
    // folder.
    const std::optional<readers::NotADataFile> none =
        readers::not_a_data_file(name, as_given, false);
    if (!none) continue;
    switch (none->kind) {
      case readers::InputKind::folder:
        return none->name +
               " is a folder, not a data file; give its data files: " + its_data_files(none->name);
      case readers::InputKind::edi_file: return edi_file_given(none->name);
    }
  }
  return std::nullopt;
}

std::string edi_file_given(const std::string& name) {
  return name + " is an EDI file, not a data file; kelva-plot draws EDI files: kelva-plot " + name;
}

int data_file_name_refusal(const std::string& path) {
  return name_not_carried(path) ? textio::kNameNotCarried : 0;
}

int data_file_content_refusal(textio::InputFile& file) {
  return readers::begins_as_edi_file(file) ? textio::kEdiFile : 0;
}

}  // namespace kelva::driver
