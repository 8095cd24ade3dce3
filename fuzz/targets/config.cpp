// The configuration step through a whole run: the input holds kelva.cfg (absent when the first
// part is empty, which takes the creation dialogue) and the console answers.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "console/console.hpp"
#include "driver/run.hpp"
#include "fuzz_support.hpp"
#include "textio/outcome.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kelva;
  auto parts = fuzz::split_parts(data, size, 2);
  const std::string& dir = fuzz::scratch_dir();
  fuzz::clear_dir(dir);
  if (chdir(dir.c_str()) != 0) std::abort();
  if (!parts[0].empty()) fuzz::write_file("kelva.cfg", parts[0]);
  std::istringstream in(parts[1]);
  std::ostringstream out, err;
  console::Console con(in, out, err);
  try {
    (void)driver::run(con);
  } catch (const StopRun&) {
  } catch (const IoFailure&) {
  }
  return 0;
}
