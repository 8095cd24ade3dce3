#include "config/config.hpp"

#include <cstring>

#include "config/create.hpp"
#include "config/read.hpp"
#include "console/console.hpp"
#include "textio/file_identity.hpp"
#include "textio/outcome.hpp"
#include "textio/text_file.hpp"
#include "textio/whole_file.hpp"

namespace kelva::config {

namespace {

// The new kelva.cfg is put together from the answers and written whole once the dialogue is
// over, so that a dialogue that ends early, or is interrupted, leaves no file behind; it never
// replaces a kelva.cfg that appeared meanwhile.
void write_new_config(const std::string& text) {
  using Step = textio::WholeFileOutcome::Step;
  const textio::WholeFileOutcome outcome =
      textio::write_whole_file(kConfigName, text, textio::ReplaceMode::never);
  if (outcome.ok()) return;
  const char* what = outcome.failed == Step::place ? "cannot create " : "cannot write ";
  throw IoFailure(what + kConfigName + ": " + std::strerror(outcome.error));
}

}  // namespace

namespace {

std::optional<Settings> read_opened(console::Console& con, textio::InputFile& file,
                                    const std::string& path, std::string& old_version) {
  con.line("Opened KELVA configuration file >" + path);
  std::optional<Settings> settings = read_config(con, file, &old_version);
  if (settings) settings->multiedi = true;
  return settings;
}

}  // namespace

std::optional<Settings> configure_from(console::Console& con, const std::string& path,
                                       std::string& old_version) {
  textio::InputFile file;
  if (const int rc = file.open(path); rc != 0) {
    throw IoFailure("cannot open the settings file " + path + ": " + textio::open_error_text(rc));
  }
  return read_opened(con, file, path, old_version);
}

std::optional<Settings> configure(console::Console& con, std::string& old_version) {
  textio::InputFile file;
  const int rc = file.open(kConfigName);
  if (rc == 0) return read_opened(con, file, kConfigName, old_version);

  con.free(console::FreeLine() << "KELVA configuration file not found, opening >"
                               << kConfigName + "< to write params into");
  // A file that is there but does not open is not replaced by a new one.
  if (textio::name_in_use(kConfigName)) {
    throw IoFailure("cannot open " + kConfigName + ": " + textio::open_error_text(rc));
  }
  // No questions are asked when the answers could not be kept.
  if (const int error = textio::probe_folder(""); error != 0) {
    throw IoFailure("cannot create " + kConfigName + ": " + std::strerror(error));
  }
  std::string text;
  Settings settings = create_config(con, text);
  write_new_config(text);
  settings.multiedi = true;
  return settings;
}

}  // namespace kelva::config
