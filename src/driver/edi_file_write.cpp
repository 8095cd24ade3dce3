#include "driver/edi_file_write.hpp"

#include <cerrno>
#include <cstring>

#include "textio/outcome.hpp"
#include "textio/whole_file.hpp"

namespace kelva::driver {

void write_edi_file(const std::string& name, std::string_view text, bool replace) {
  const textio::WholeFileOutcome written = textio::write_whole_file(
      name, text, replace ? textio::ReplaceMode::replace : textio::ReplaceMode::never);
  if (written.ok()) return;
  const std::string reason = std::strerror(written.error);
  if (written.failed == textio::WholeFileOutcome::Step::place) {
    if (written.error == EEXIST) {
      throw IoFailure("EDI file " + name + " exists already; it is left as it is");
    }
    throw IoFailure("cannot put EDI file " + name + " in place: " + reason);
  }
  throw IoFailure("cannot write EDI file " + name + ": " + reason);
}

}  // namespace kelva::driver
