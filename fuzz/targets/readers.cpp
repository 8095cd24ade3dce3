// mtread and tfread as the conversion calls them: the first part of the input names station and
// type (and picks the reader and the print level), the second part is the data file. A third
// part, console input in older seeds, is not used: the readers ask nothing.
#include <cstdint>
#include <string>

#include "fuzz_support.hpp"
#include "station/readers/mtread.hpp"
#include "station/readers/tfread.hpp"
#include "textio/files/outcome.hpp"
#include "textio/text/fixed_text.hpp"
#include "usertext/messages/sink.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kelva;
  auto parts = fuzz::split_parts(data, size, 3);
  const std::string& head = parts[0];
  messages::TextSink sink(messages::print_level_of(
      head.size() > 10 ? static_cast<unsigned char>(head[10]) % 12 - 1 : 1));
  textio::InputFile file;
  file.open_text("site.dat", parts[1]);
  std::string stat = textio::fixed(head.substr(0, std::min<std::size_t>(6, head.size())), 6);
  std::string type = textio::fixed(head.size() > 6 ? head.substr(6, 3) : "RXY", 3);
  bool complex_reader = head.size() > 9 && (head[9] & 1);
  try {
    if (complex_reader) {
      readers::ComplexBlock b;
      (void)readers::tfread(sink, file, stat, type, b);
    } else {
      readers::RhoPhaseBlock b;
      (void)readers::mtread(sink, file, stat, type, b);
    }
  } catch (const IoFailure&) {
  }
  return 0;
}
