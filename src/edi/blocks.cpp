/*
 * Builds the value blocks of an EDI text and the header keywords that go with them. The two
 * keyword functions look a response up in the ediblocks tables and wrap its names into header
 * form; a caller passes one of the results to an append function. The constant block is written
 * through the ordinary one, so both share one layout.
 */
#include "edi/blocks.hpp"

#include <stdexcept>
#include <vector>

#include "ediblocks/block_names.hpp"
#include "textio/value_lines.hpp"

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

void append_constant_block(std::string& out, std::string_view keyword, float value, int count) {
  // A count of zero or less gives an empty vector; converted directly, a negative count would
  // become a huge size.
  const std::vector<float> values(count > 0 ? static_cast<std::size_t>(count) : 0, value);
  append_value_block(out, keyword, values.data(), count);
}

Keywords impedance_keywords(std::string_view letters) {
  const int i = ediblocks::impedance_index(letters);
  // The lookup reports an unknown name by a negative index, which must be caught before it is used
  // on the table.
  if (i < 0) throw std::logic_error("no impedance element " + std::string(letters));
  return keywords(ediblocks::kImpedanceBlocks[i]);
}

Keywords tipper_keywords(char letter) {
  const int i = ediblocks::tipper_index(letter);
  if (i < 0) throw std::logic_error(std::string("no tipper component ") + letter);
  return keywords(ediblocks::kTipperBlocks[i]);
}

void append_end(std::string& out) { out += ">END\n"; }

}  // namespace kelva::edi
