#include "plot/svg_file.hpp"

#include <system_error>

#include "textio/outcome.hpp"
#include "textio/whole_file.hpp"

namespace kelva::plot {

void write_file_replacing(const std::string& path, std::string_view bytes) {
  using Step = textio::WholeFileOutcome::Step;
  const textio::WholeFileOutcome outcome =
      textio::write_whole_file(path, bytes, textio::ReplaceMode::replace);
  if (outcome.ok()) return;
  // The message of the error code, which unlike strerror may be asked for on any thread.
  const char* what = outcome.failed == Step::place ? "cannot replace " : "cannot write ";
  throw IoFailure(what + path + ": " + std::generic_category().message(outcome.error));
}

}  // namespace kelva::plot
