#include "edi/write/edi_file.hpp"

#include "edi/write/blocks.hpp"
#include "edi/write/mt_section_text.hpp"

namespace kelva::edi {

namespace {

// About the length of the file, so that its text is made without growing again and again: a
// value block is a header line and values of 15 characters, five to a line.
std::size_t length_of(const EdiFile& file) {
  constexpr std::size_t kBlockHead = 32, kValue = 15;
  std::size_t length = 4096 + 82 * file.info.lines->size();
  if (file.section == nullptr) return length;
  const auto block = [](std::size_t n) { return kBlockHead + n * kValue + n / 5 + 1; };
  length += 2 * block(file.section->periods.size());
  for (const ediblocks::Response& r : file.section->responses) length += 3 * block(r.re.size());
  return length;
}

}  // namespace

std::string edi_file_text(const EdiFile& file) {
  std::string text;
  text.reserve(length_of(file));
  append_head(text, file.head, file.station);
  append_info(text, file.info);
  append_definemeas(text, *file.measurements);
  if (file.section != nullptr) append_mt_section(text, *file.section);
  append_end(text);
  return text;
}

}  // namespace kelva::edi
