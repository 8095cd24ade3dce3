/*
 * Appends the opening of an MT section line by line through the append_ helpers, with head.count
 * setting both NFREQ and the lengths of the two blocks.
 */
#include "edi/section_head.hpp"

#include <vector>

#include "edi/blocks.hpp"
#include "edi/ids.hpp"
#include "edi/line.hpp"
#include "textio/fixed_text.hpp"
#include "textio/general_notation.hpp"

namespace kelva::edi {

void append_section_head(std::string& out, const SectionHead& head) {
  const int n = head.count;
  append_line(out, " ");
  append_line(out, ">=MTSECT");
  append_line(out, "NFREQ=" + textio::format_i(n, 5));
  append_line(out, "SECTID=\"" + textio::fixed(head.station, 6) + "\"");
  const int L = head.index;
  append_line(out, "EX=" + measurement_id(L, Channel::ex) + " EY=" + measurement_id(L, Channel::ey) +
                       " HX=" + measurement_id(L, Channel::hx) + " HY=" +
                       measurement_id(L, Channel::hy) + " HZ=" + measurement_id(L, Channel::hz));
  append_line(out, " ");

  std::vector<float> frequencies(head.periods, head.periods + n);
  // The inversion works on a copy because head.periods is const, and that array must hold at least
  // n values. It keeps the periods' order: 10 s then 100 s becomes 0.1 then 0.01.
  for (float& f : frequencies) f = 1.0f / f;
  append_value_block(out, ">FREQ ORDER=INC  //", frequencies.data(), n);
  append_line(out, " ");
  append_constant_block(out, ">ZROT   //", head.azimuth, n);
}

}  // namespace kelva::edi
