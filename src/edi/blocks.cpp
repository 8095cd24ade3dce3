#include "edi/blocks.hpp"

#include <string>
#include <vector>

#include "textio/value_lines.hpp"

namespace kelva::edi {

void write_value_block(textio::OutputFile& edi, std::string_view keyword, const float* v,
                       int count) {
  edi.write_in_place([&](std::string& out) {
    out += textio::header_line(keyword, count);
    out += '\n';
    textio::append_value_lines_reversed(out, v, count);
  });
}

void write_constant_block(textio::OutputFile& edi, std::string_view keyword, float value,
                          int count) {
  const std::vector<float> values(count > 0 ? static_cast<std::size_t>(count) : 0, value);
  write_value_block(edi, keyword, values.data(), count);
}

}  // namespace kelva::edi
