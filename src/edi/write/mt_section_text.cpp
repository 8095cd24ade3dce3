/*
 * Writes the section in a fixed sequence: the local append_head puts out the section lines,
 * frequencies and rotation, then append_mt_section adds the re, im and var blocks response by
 * response, in the order the section holds them.
 */
#include "edi/write/mt_section_text.hpp"

#include <vector>

#include "edi/write/blocks.hpp"
#include "edi/write/ids.hpp"
#include "edi/write/line.hpp"
#include "textio/text/fixed_text.hpp"
#include "textio/text/general_notation.hpp"

namespace kelva::edi {

namespace {

void append_head(std::string& out, const ediblocks::MtSection& section) {
  // One count serves NFREQ, the frequencies and the rotation, so the three agree.
  const int n = static_cast<int>(section.periods.size());
  append_line(out, " ");
  append_line(out, ">=MTSECT");
  append_line(out, "NFREQ=" + textio::format_i(n, 5));
  append_line(out, "SECTID=\"" + textio::fixed(section.station, 6) + "\"");
  // Must equal the index given to the measurement definitions, or these identifiers match no
  // channel there.
  const int L = section.index;
  append_line(
      out, "EX=" + measurement_id(L, Channel::ex) + " EY=" + measurement_id(L, Channel::ey) +
               " HX=" + measurement_id(L, Channel::hx) + " HY=" + measurement_id(L, Channel::hy) +
               " HZ=" + measurement_id(L, Channel::hz));
  append_line(out, " ");

  // Inverted in a copy, since the section is const: a period of 0.5 becomes 2.
  std::vector<float> frequencies(section.periods);
  for (float& f : frequencies) f = 1.0f / f;
  append_value_block(out, ">FREQ ORDER=INC  //", frequencies.data(), n);
  append_line(out, " ");
  append_constant_block(out, ">ZROT   //", section.azimuth, n);
}

}  // namespace

void append_mt_section(std::string& out, const ediblocks::MtSection& section) {
  append_head(out, section);
  for (const ediblocks::Response& response : section.responses) {
    const Keywords keywords = response_keywords(response);
    append_value_block(out, keywords.re, response.re);
    append_value_block(out, keywords.im, response.im);
    append_value_block(out, keywords.var, response.var);
  }
}

}  // namespace kelva::edi
