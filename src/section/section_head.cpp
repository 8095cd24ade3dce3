#include "section/section_head.hpp"

#include "station/readers/stathd.hpp"

namespace kelva::section {

Step write_section_head(SiteState& st, int count, const float* periods, bool from_impedance) {
  if (st.head.written || count <= 0)
    return Step::go_on;  // a response without periods heads nothing
  const readers::HeaderSearch search =
      readers::search_header(st.sink, st.data->header_lines, st.position, st.data->name);
  st.position = search.end_line;
  if (search.failure) {
    st.failure = search.failure;
    return Step::end;
  }
  float azimuth = search.header.azimuth;
  if (azimuth == readers::MISSING) azimuth = st.questions.azimuth_for(st.shown, st.sink.text());

  MtSection& section = st.section;
  section.periods.assign(periods, periods + count);
  section.station = st.shown;
  section.index = st.index;
  section.azimuth = azimuth;
  st.head.written = true;
  st.head.from_impedance = from_impedance;
  st.head.nfreq = count;
  return Step::go_on;
}

}  // namespace kelva::section
