// The station-header reader over an arbitrary data file.
#include <cstdint>
#include <sstream>
#include <string>

#include "console/console.hpp"
#include "fuzz_support.hpp"
#include "readers/stathd.hpp"
#include "textio/outcome.hpp"
#include "textio/text_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = kelva::fuzz::scratch_dir() + "/header.dat";
  kelva::fuzz::write_file(path, std::string_view(reinterpret_cast<const char*>(data), size));
  std::istringstream in;
  std::ostringstream out, err;
  kelva::console::Console con(in, out, err);
  con.print_level = 2;
  kelva::textio::InputFile file;
  if (file.open(path) != 0) return 0;
  try {
    (void)kelva::readers::getstathd(con, file);
  } catch (const kelva::IoFailure&) {
  }
  return 0;
}
