/*
 * Overwrites one period across the three parallel arrays; `i` is not range-checked, so callers
 * must pass a valid index.
 */
#include "section/missing_period.hpp"


namespace kelva::section {

void set_missing(EdiValues& v, int i) {
  v.re[i] = GT_MISDAT;
  v.im[i] = GT_MISDAT;
  v.var[i] = GT_MISDAT;
}

void show_setting_missing(SiteState& st, int i) {
  if (!st.sink.at(1)) return;
  st.sink.free(messages::FreeLine() << "Setting period" << i + 1 << "  to GT_MISDAT");
}

}  // namespace kelva::section
