/*
 * Fills in the section's periods, station and azimuth once, from the first response that has
 * periods; later calls change nothing.
 */
#include "section/section_head.hpp"

#include <optional>

namespace kelva::section {

Step make_section_head(SiteState& st, int count, const float* periods, bool from_impedance) {
  // A response without periods heads nothing.
  if (st.head.made || count <= 0) return Step::go_on;
  // The search starts where the last read ended and moves that position. An empty result is a
  // failure already stored in `st`.
  const std::optional<float> found = header_azimuth(st);
  if (!found) return Step::end;
  float azimuth = *found;
  if (azimuth == readers::MISSING) azimuth = st.questions.azimuth_for(st.shown, st.sink.text());

  MtSection& section = st.section;
  section.periods.assign(periods, periods + count);
  section.station = st.shown;
  section.index = st.index;
  section.azimuth = azimuth;
  st.head.made = true;
  st.head.from_impedance = from_impedance;
  st.head.nfreq = count;
  return Step::go_on;
}

}  // namespace kelva::section
