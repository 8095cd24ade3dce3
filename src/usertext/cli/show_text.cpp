/*
 * Writes and flushes inside one try block, because a buffered write may fail only at the flush,
 * and turns that failure into an exit status.
 */
#include "usertext/cli/show_text.hpp"

#include "textio/files/outcome.hpp"
#include "textio/files/standard_streams.hpp"

namespace kelva::cli {

int show_text(textio::StandardStreams& streams, const Program& program, std::string_view text) {
  try {
    streams.out() << text;
    streams.flush_out();
  } catch (const IoFailure& e) {
    streams.err() << program.name << ": " << e.what() << '\n';
    return kUsageOrWriteFailure;
  }
  return 0;
}

}  // namespace kelva::cli
