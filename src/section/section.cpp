#include "section/section.hpp"

#include "edi/blocks.hpp"
#include "section/impedance.hpp"
#include "section/site_state.hpp"
#include "section/tipper_step.hpp"

namespace kelva::section {

namespace {

// The impedance types: every code beginning with R, and the model types MXY and MYX.
bool is_impedance_type(const std::string& entry) {
  return entry[0] == 'R' || entry == "MXY" || entry == "MYX";
}

}  // namespace

SiteResult convert_site(messages::Sink& sink, const Conversion& conversion, const SiteFacts& site,
                        textio::InputFile& data, SiteQuestions& questions, std::string& out) {
  SiteState st(sink, conversion, site, data, questions, out);
  SiteResult result;
  const std::vector<std::string>& types = conversion.types;
  for (std::size_t k = 0; k < types.size() && result.end == SiteEnd::complete; ++k) {
    const std::string& entry = types[k];
    if (sink.at(1)) sink.free(messages::FreeLine() << "Doing type..." << entry);
    const Step step = is_impedance_type(entry)
                          ? convert_impedance_type(st, entry, static_cast<int>(k) + 1)
                          : convert_tipper_type(st, entry);
    if (step == Step::stop) result.end = SiteEnd::stopped;
  }
  if (result.end == SiteEnd::complete) {
    write_rotated_tippers(st);
    edi::append_end(out);
  }
  result.has_data = st.head.written;
  result.has_impedances = st.head.written && st.head.from_impedance;
  result.station = st.station;
  result.shown_station = st.shown;
  result.stop_cause = st.stop_cause;
  return result;
}

}  // namespace kelva::section
