/*
 * Appends value blocks to the caller's string, each a header line and then its values in reverse
 * order. A section's optional values and a repeated constant are first laid out as plain floats,
 * then passed to the overload for a float array, so the layout is set in one place.
 */
#include "edi/write/blocks.hpp"

#include <stdexcept>

#include "textio/text/value_lines.hpp"

namespace kelva::edi {

namespace {

std::string keyword(std::string_view name) { return ">" + std::string(name) + "  //"; }

Keywords keywords(const ediblocks::ResponseBlocks& blocks) {
  return {keyword(blocks.re), keyword(blocks.im), keyword(blocks.var)};
}

}  // namespace

void append_value_block(std::string& out, std::string_view keyword, const float* v, int count) {
  out += textio::header_line(keyword, count);
  out += '\n';
  textio::append_value_lines_reversed(out, v, count);
}

void append_value_block(std::string& out, std::string_view keyword,
                        const std::vector<ediblocks::Number>& v) {
  // One buffer a thread, kept for every block after.
  thread_local std::vector<float> values;
  // The buffer still holds the previous block's values; clearing drops them but keeps the room.
  values.clear();
  for (const ediblocks::Number& n : v) values.push_back(n.value_or(ediblocks::kEmpty));
  append_value_block(out, keyword, values.data(), static_cast<int>(values.size()));
}

void append_constant_block(std::string& out, std::string_view keyword, float value, int count) {
  // A count below 0 would turn into a huge size in the cast, so it gives an empty vector instead.
  const std::vector<float> values(count > 0 ? static_cast<std::size_t>(count) : 0, value);
  append_value_block(out, keyword, values.data(), count);
}

Keywords response_keywords(const ediblocks::Response& response) {
  // A plain integer indexes the tables, so it is checked against 4 elements or 2 components first.
  const int i = response.element;
  if (response.kind == ediblocks::Response::Kind::impedance) {
    if (i < 0 || i >= 4) throw std::logic_error("no impedance element " + std::to_string(i));
    return keywords(ediblocks::kImpedanceBlocks[i]);
  }
  if (i < 0 || i >= 2) throw std::logic_error("no tipper component " + std::to_string(i));
  return keywords(ediblocks::kTipperBlocks[i]);
}

void append_end(std::string& out) { out += ">END\n"; }

}  // namespace kelva::edi
