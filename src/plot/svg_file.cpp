/*
 * Splits the writing of a file into staging its bytes and putting them in place, and turns a
 * failed outcome of either step into an IoFailure that names the path and the system's reason.
 */
#include "plot/svg_file.hpp"

#include <system_error>

#include "textio/files/outcome.hpp"
#include "textio/files/whole_file.hpp"

namespace kelva::plot {

namespace {

// The message of the error code, which unlike strerror may be asked for on any thread.
[[noreturn]] void fail(const char* what, const std::string& path, int error) {
  throw IoFailure(what + path + ": " + std::generic_category().message(error));
}

}  // namespace

textio::StagedFile stage_picture(const std::string& path, std::string_view bytes) {
  textio::WholeFileOutcome outcome;
  textio::StagedFile staged = textio::StagedFile::stage(path, bytes, outcome);
  if (!outcome.ok()) fail("cannot write ", path, outcome.error);
  return staged;
}

void place_picture(textio::StagedFile& picture) {
  const textio::WholeFileOutcome outcome = picture.place_replacing();
  if (!outcome.ok()) fail("cannot replace ", picture.path(), outcome.error);
}

void write_file_replacing(const std::string& path, std::string_view bytes) {
  // A throw while staging skips the placing, so a file already at the path is replaced only by
  // complete bytes.
  textio::StagedFile staged = stage_picture(path, bytes);
  place_picture(staged);
}

}  // namespace kelva::plot
