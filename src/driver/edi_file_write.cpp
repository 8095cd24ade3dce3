/*
 * Writes an EDI file in two steps that share a StagedFile: stage_edi_file() fills it under a
 * temporary name, and place_edi_file() then moves it to its own name. Both turn the outcome of a
 * failed step into an IoFailure naming the file and the system's reason.
 */
#include "driver/edi_file_write.hpp"

#include <cerrno>
#include <system_error>

#include "textio/files/outcome.hpp"

namespace kelva::driver {

namespace {

// The system's text of an error code, which unlike strerror may be asked for on any thread.
std::string reason(int error) { return std::generic_category().message(error); }

}  // namespace

// The failure is returned, not thrown, so that a worker thread can hand it on to the run.
std::optional<IoFailure> stage_edi_file(const std::string& name, std::string_view text,
                                        textio::StagedFile& staged) {
  textio::WholeFileOutcome outcome;
  staged = textio::StagedFile::stage(name, text, outcome);
  if (outcome.ok()) return std::nullopt;
  return IoFailure("cannot write EDI file " + name + ": " + reason(outcome.error));
}

void place_edi_file(textio::StagedFile& staged, std::string_view text,
                    const std::optional<textio::FileIdentity>& standing) {
  // Without a `standing` file nothing may be replaced; with one, only that very file.
  const textio::WholeFileOutcome placed = standing ? staged.place_over(*standing, text)
                                                   : staged.place(textio::ReplaceMode::never, text);
  if (placed.ok()) return;
  const std::string& name = staged.path();
  if (placed.failed == textio::WholeFileOutcome::Step::place) {
    // The same error code has two meanings: with `standing`, the file there is no longer the one
    // noted; without it, the name is simply taken.
    if (placed.error == EEXIST && standing) {
      throw IoFailure("EDI file " + name +
                      " is another file than the one that stood there when the run began; it "
                      "is left as it is");
    }
    if (placed.error == EEXIST) {
      throw IoFailure("EDI file " + name + " exists already; it is left as it is");
    }
    throw IoFailure("cannot put EDI file " + name + " in place: " + reason(placed.error));
  }
  // Any other step that fails is reported in the same words as a failed staging.
  throw IoFailure("cannot write EDI file " + name + ": " + reason(placed.error));
}

}  // namespace kelva::driver
