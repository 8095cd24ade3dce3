/*
 * Empties a period's values and reports it in two independent functions, so callers may use them
 * in either order.
 */
#include "section/missing_period.hpp"

namespace kelva::section {

using messages::PrintLevel;

void set_missing(PeriodValues& v, int i) {
  const auto at = static_cast<std::size_t>(i);
  v.re[at] = v.im[at] = v.var[at] = std::nullopt;
}

void show_setting_missing(SiteState& st, int i) {
  if (!st.sink.at(PrintLevel::steps)) return;
  st.sink.free(messages::FreeLine() << "Setting period" << i + 1 << "  to GT_MISDAT");
}

}  // namespace kelva::section
