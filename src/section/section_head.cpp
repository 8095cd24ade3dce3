#include "section/section_head.hpp"

#include "edi/section_head.hpp"
#include "readers/stathd.hpp"
#include "textio/fixed_text.hpp"

namespace kelva::section {

void write_section_head(SiteState& st, int count, const float* periods, bool from_impedance) {
  if (st.head.written || count <= 0) return;  // a response without periods heads nothing
  float azimuth = readers::getstathd(st.sink, *st.data).azimuth;
  if (azimuth == readers::MISSING) azimuth = st.questions.azimuth_for(st.shown);
  edi::append_section_head(st.out, {count, st.shown, st.index, periods, azimuth});

  st.head.written = true;
  st.head.from_impedance = from_impedance;
  st.head.nfreq = count;
  st.head.periods.assign(periods, periods + count);
  st.head.azimuth = azimuth;
}

}  // namespace kelva::section
