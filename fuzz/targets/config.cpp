// The configuration step through a whole run: the input holds kelva.cfg (absent when the first
// part is empty, which takes the creation dialogue) and the console answers.
#include <cstdint>
#include <string>

#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kelva;
  auto parts = fuzz::split_parts(data, size, 2);
  fuzz::enter_fresh_scratch_dir();
  if (!parts[0].empty()) fuzz::write_file("kelva.cfg", parts[0]);
  fuzz::run_kelva(parts[1]);
  return 0;
}
