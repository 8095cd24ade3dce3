#include "section/missing_period.hpp"

#include "console/console.hpp"

namespace kelva::section {

void set_missing(EdiValues& v, int i) {
  v.re[i] = GT_MISDAT;
  v.im[i] = GT_MISDAT;
  v.var[i] = GT_MISDAT;
}

void show_setting_missing(Pass3Site& st, int i) {
  if (!st.con.at(1)) return;
  st.con.free(console::FreeLine() << "Setting period" << i + 1 << "  to GT_MISDAT");
}

}  // namespace kelva::section
