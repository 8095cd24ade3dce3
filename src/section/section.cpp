/*
 * Converts one site by passing a single SiteState through the type list. Each step adds its
 * responses there and may end the loop early; the result is then drawn from that state.
 */
#include "section/section.hpp"

#include "section/impedance.hpp"
#include "section/site_state.hpp"
#include "section/tipper_step.hpp"

namespace kelva::section {

using messages::PrintLevel;

ConvertedSite convert_site(const Conversion& conversion, const SiteFacts& site,
                           const readers::DataFile& data, SiteQuestions& questions) {
  SiteState st(conversion, site, data, questions);
  const ReadPlans plans = read_plans(conversion);
  ConvertedSite result;
  const std::vector<std::string>& types = conversion.types;
  bool ended = false;
  for (std::size_t k = 0; k < types.size() && !ended; ++k) {
    const std::string& entry = types[k];
    if (st.sink.at(PrintLevel::steps)) {
      st.sink.free(messages::FreeLine() << "Doing type..." << entry);
    }
    // The position counts from 1, and the impedance step adds the Groom-Bailey placeholders only
    // at position 2.
    const Step step = is_impedance_type(entry)
                          ? convert_impedance_type(st, entry, static_cast<int>(k) + 1)
                          : convert_tipper_type(st, entry, plans);
    ended = step == Step::end;
  }
  if (!ended) add_rotated_tippers(st);
  // Failure is tested first because a failed read also ends the loop and would otherwise count as
  // a stop.
  result.end = st.failure ? SiteEnd::failed : ended ? SiteEnd::stopped : SiteEnd::complete;
  // A stopped site still hands over the responses gathered so far, if its head was made.
  if (st.head.made) result.section = std::move(st.section);
  result.has_impedances = st.head.made && st.head.from_impedance;
  result.station = st.station;
  result.shown_station = st.shown;
  result.lines = st.sink.text();
  result.stop_cause = st.stop_cause;
  result.failure = st.failure;
  return result;
}

}  // namespace kelva::section
