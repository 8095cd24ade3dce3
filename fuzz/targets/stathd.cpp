// The station-header reader over an arbitrary data file.
#include <cstdint>
#include <string>

#include "fuzz_support.hpp"
#include "station/readers/stathd.hpp"
#include "textio/files/outcome.hpp"
#include "textio/files/text_file.hpp"
#include "usertext/messages/sink.hpp"

// Hands the bytes to the header reader as text named header.dat, with no scratch file; an
// IoFailure is an orderly end, while any other exception escapes and ends the process as a
// finding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kelva::messages::TextSink sink(kelva::messages::PrintLevel::findings);
  kelva::textio::InputFile file;
  file.open_text("header.dat", std::string_view(reinterpret_cast<const char*>(data), size));
  try {
    (void)kelva::readers::getstathd(sink, file);
  } catch (const kelva::IoFailure&) {
  }
  return 0;
}
