#include "section/finite_values.hpp"

#include <cmath>

#include "section/missing_period.hpp"
#include "textio/fixed_text.hpp"

namespace kelva::section {

namespace {

using messages::FreeLine;

// "Station SITE01 type ZXY period    3: " begins every line of the guard.
FreeLine about(const SiteState& st, const std::string& type, int i) {
  return FreeLine() << "Station " << textio::rstrip(st.shown) << " type " << type
                    << " period" << i + 1 << ": ";
}

}  // namespace

int first_period_without_frequency(const float* periods, int count) {
  for (int i = 0; i < count; ++i) {
    if (!std::isfinite(1.0f / periods[i])) return i;
  }
  return -1;
}

NonFinite keep_finite(EdiValues& v, int i) {
  NonFinite bad;
  bad.re = !std::isfinite(v.re[i]);
  bad.im = !std::isfinite(v.im[i]);
  if (bad.re || bad.im) {
    set_missing(v, i);
  } else if (!std::isfinite(v.var[i])) {
    bad.var = true;
    v.var[i] = GT_MISDAT;
  }
  return bad;
}

bool has_frequencies(SiteState& st, const std::string& type, const float* periods, int count) {
  const int i = first_period_without_frequency(periods, count);
  if (i < 0) return true;
  const float p = periods[i];
  const char* why = p == 0.0f       ? "the period is 0 and has no frequency"
                    : std::isnan(p) ? "the period is not a number"
                                    : "its frequency 1/period overflows";
  st.sink.free(about(st, type, i) << why << "; the block is not read");
  return false;
}

void keep_values_finite(SiteState& st, const std::string& type, EdiValues& v, int count) {
  for (int i = 0; i < count; ++i) {
    const NonFinite bad = keep_finite(v, i);
    if (!bad.any()) continue;
    if (bad.var) {
      st.sink.free(about(st, type, i) << "the variance overflows; the variance is set to GT_MISDAT");
      continue;
    }
    const char* parts = !bad.im   ? "the real part overflows"
                        : !bad.re ? "the imaginary part overflows"
                                  : "the real and imaginary parts overflow";
    st.sink.free(about(st, type, i) << parts << "; the period is set to GT_MISDAT");
    show_setting_missing(st, i);
  }
}

}  // namespace kelva::section
