/*
 * Guards a site's numbers before they enter the section. The periods of a block are checked first,
 * and a single one without a finite frequency rejects the whole block. The converted values are
 * mended later, in place and period by period, and both checks write to the site's sink.
 */
#include "section/finite_values.hpp"

#include <cmath>

#include "section/missing_period.hpp"
#include "textio/text/fixed_text.hpp"

namespace kelva::section {

namespace {

using messages::FreeLine;

// "Station SITE01 type ZXY period    3: " begins every line of the guard.
FreeLine about(const SiteState& st, const std::string& type, int i) {
  // `i` counts from 0 and the line from 1, so index 2 shows as period 3.
  return FreeLine() << "Station " << textio::rstrip(st.shown) << " type " << type << " period"
                    << i + 1 << ": ";
}

// Whether a value is not finite (a missing value is finite).
bool not_finite(const Number& n) { return n && !std::isfinite(*n); }

}  // namespace

NonFinite keep_finite(PeriodValues& v, int i) {
  const auto at = static_cast<std::size_t>(i);
  NonFinite bad;
  bad.re = not_finite(v.re[at]);
  bad.im = not_finite(v.im[at]);
  if (bad.re || bad.im) {
    // Clears the finite part and the variance too, so that no half of a complex value remains.
    set_missing(v, i);
  } else if (not_finite(v.var[at])) {
    bad.var = true;
    v.var[at] = std::nullopt;
  }
  return bad;
}

bool has_frequencies(SiteState& st, const std::string& type, const float* periods, int count) {
  const int i = readers::first_period_without_frequency(periods, count);
  if (i < 0) return true;
  const float p = periods[i];
  // A tiny period such as 1e-39 reaches the last case: 1e39 is beyond the largest float, about
  // 3.4e38.
  const char* why = p == 0.0f       ? "the period is 0 and has no frequency"
                    : std::isnan(p) ? "the period is not a number"
                                    : "its frequency 1/period overflows";
  st.sink.free(about(st, type, i) << why << "; the block is not read");
  return false;
}

void keep_values_finite(SiteState& st, const std::string& type, PeriodValues& v, int count) {
  for (int i = 0; i < count; ++i) {
    const NonFinite bad = keep_finite(v, i);
    if (!bad.any()) continue;
    if (bad.var) {
      st.sink.free(about(st, type, i)
                   << "the variance overflows; the variance is set to GT_MISDAT");
      continue;
    }
    // With `bad.var` ruled out, at least one part is bad, so the last case means both.
    const char* parts = !bad.im   ? "the real part overflows"
                        : !bad.re ? "the imaginary part overflows"
                                  : "the real and imaginary parts overflow";
    st.sink.free(about(st, type, i) << parts << "; the period is set to GT_MISDAT");
    show_setting_missing(st, i);
  }
}

}  // namespace kelva::section
