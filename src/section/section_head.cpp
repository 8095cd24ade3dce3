#include "section/section_head.hpp"

#include <string>
#include <vector>

#include "console/iofile.hpp"
#include "console/pinput.hpp"
#include "edi/ids.hpp"
#include "readers/stathd.hpp"
#include "textio/fixed_text.hpp"
#include "textio/general_notation.hpp"

namespace kelva::section {

namespace {

using edi::Channel;
using edi::measurement_id;
using edi::write_constant_block;
using edi::write_value_block;

float section_azimuth(Pass3Site& st) {
  float azimuth = readers::getstathd(st.con, st.unit.in).azimuth;
  if (azimuth == readers::MISSING) {
    azimuth = 0.0f;
    console::rin(st.con,
                 "X-direction (deg from T.N.) for station " + textio::fixed(st.site.station, 6) +
                     "?",
                 azimuth);
  }
  return azimuth;
}

}  // namespace

void write_section_head(Pass3Site& st, int count, const float* periods, bool from_impedance) {
  if (st.head.written || count <= 0) return;  // a response without periods heads nothing
  textio::OutputFile& edi = st.edi;
  edi.write_line(" ");
  edi.write_line(">=MTSECT");
  edi.write_line("NFREQ=" + textio::format_i(count, 5));
  edi.write_line("SECTID=\"" + textio::fixed(st.site.station, 6) + "\"");
  const int L = st.index;
  edi.write_line("EX=" + measurement_id(L, Channel::ex) + " EY=" + measurement_id(L, Channel::ey) +
                 " HX=" + measurement_id(L, Channel::hx) + " HY=" +
                 measurement_id(L, Channel::hy) + " HZ=" + measurement_id(L, Channel::hz));
  edi.write_line(" ");

  std::vector<float> frequencies(periods, periods + count);
  for (float& f : frequencies) f = 1.0f / f;
  write_value_block(edi, ">FREQ ORDER=INC  //", frequencies.data(), count);
  edi.write_line(" ");

  const float azimuth = section_azimuth(st);
  write_constant_block(edi, ">ZROT   //", azimuth, count);

  st.head.written = true;
  st.head.from_impedance = from_impedance;
  st.head.nfreq = count;
  st.head.periods.assign(periods, periods + count);
  st.head.azimuth = azimuth;
}

}  // namespace kelva::section
