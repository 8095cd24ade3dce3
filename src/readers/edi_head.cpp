/*
 * Recognises an EDI file by the start of its first line that is not blank.
 */
#include "readers/edi_head.hpp"

#include <string_view>

namespace kelva::readers {

bool begins_as_edi_file(textio::InputFile& file) {
  file.rewind();
  std::string_view line;
  bool head = false;
  while (file.read_line(line)) {
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos) continue;
    const std::string_view rest = line.substr(first);
    constexpr std::string_view kHead = ">HEAD";
    // A rest of exactly five characters must be settled before the sixth is indexed; ">HEADER"
    // fails on its second "E".
    head = rest.substr(0, kHead.size()) == kHead &&
           (rest.size() == kHead.size() || rest[kHead.size()] == ' ' ||
            rest[kHead.size()] == '\t');
    break;
  }
  file.rewind();
  return head;
}

}  // namespace kelva::readers
