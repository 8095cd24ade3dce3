#include "config/config.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "config/create.hpp"
#include "config/read.hpp"
#include "console/console.hpp"
#include "textio/file_identity.hpp"
#include "textio/outcome.hpp"
#include "textio/signals.hpp"
#include "textio/text_file.hpp"

namespace kelva::config {

namespace {

// A configuration file under construction beside its final place. It becomes kelva.cfg only
// when complete, so a dialogue that ends early leaves no truncated file behind; until then any
// way out removes it, an interrupt too.
class PendingFile {
 public:
  explicit PendingFile(std::string final_name)
      : final_(std::move(final_name)),
        temp_(final_ + ".new-" + std::to_string(static_cast<long>(::getpid()))) {
    if (const int rc = out_.create_new(temp_); rc != 0) {
      throw IoFailure("cannot create " + temp_ + ": " + std::strerror(rc));
    }
    created_ = true;
    textio::remove_on_interrupt(temp_);
  }
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;
  ~PendingFile() {
    if (created_) {
      try {
        out_.close();
      } catch (const IoFailure&) {
        // the file is removed anyway
      }
      ::unlink(temp_.c_str());
      textio::remove_on_interrupt("");
    }
  }

  textio::OutputFile& out() { return out_; }

  /// Closes the file and gives it its final name; never replaces a file of that name.
  void commit() {
    out_.close();
    if (::link(temp_.c_str(), final_.c_str()) != 0) {
      const int err = errno;
      throw IoFailure("cannot create " + final_ + ": " + std::strerror(err));
    }
    ::unlink(temp_.c_str());
    textio::remove_on_interrupt("");
    created_ = false;
  }

 private:
  std::string final_;
  std::string temp_;
  textio::OutputFile out_;
  bool created_ = false;
};

}  // namespace

std::optional<Settings> configure(console::Console& con, const std::string& version) {
  textio::InputFile file;
  const int rc = file.open(kConfigName);
  if (rc == 0) {
    con.line("Opened KELVA configuration file >" + kConfigName);
    std::optional<Settings> settings = read_config(con, file, version);
    if (settings) settings->multiedi = true;
    return settings;
  }

  con.free(console::FreeLine() << "KELVA configuration file not found, opening >"
                               << kConfigName + "< to write params into");
  // A file that is there but does not open is not replaced by a new one.
  if (textio::name_in_use(kConfigName)) {
    throw IoFailure("cannot open " + kConfigName + ": " + textio::open_error_text(rc));
  }
  PendingFile pending(kConfigName);
  Settings settings = create_config(con, pending.out(), version);
  pending.commit();
  settings.multiedi = true;
  return settings;
}

}  // namespace kelva::config
