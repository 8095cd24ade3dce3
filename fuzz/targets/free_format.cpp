// Free-format and fixed-field reading of arbitrary bytes.
#include <cstdint>
#include <string>

#include "fuzz_support.hpp"
#include "textio/files/free_format_reads.hpp"
#include "textio/files/text_file.hpp"
#include "textio/text/fixed_field.hpp"

// Reads the input twice: from a scratch file as a count and then up to 50 groups of nine reals,
// ending at the first failed read, and from memory as fixed fields. The count only has to read;
// its value does not bound the loop.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kelva::textio;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string path = kelva::fuzz::scratch_dir() + "/numbers.dat";
  kelva::fuzz::write_file(path, text);
  InputFile file;
  if (file.open(path) != 0) return 0;
  int count = 0;
  if (read_int(file, count) == ReadStatus::ok) {
    float values[9];
    for (int i = 0; i < 50; ++i) {
      if (read_reals(file, values, 9) != ReadStatus::ok) break;
    }
  }
  // 30 bytes give fields of 12, 12 and 6.
  for (std::size_t at = 0; at < text.size(); at += 12) {
    std::string_view field = text.substr(at, 12);
    (void)read_fixed_field(field, 4);
    (void)parse_real(field);
    (void)read_real_item(field);
  }
  return 0;
}
