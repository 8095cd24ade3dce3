// Keeping every number of the MT section finite: a block with a period whose frequency
// 1/period is not finite is not taken, and a value or variance that overflows is missing.
// Every finite value stays as it is.
#pragma once

#include <string>

#include "section/site_state.hpp"

namespace kelva::section {

/// What of one period was not finite.
struct NonFinite {
  bool re = false;
  bool im = false;
  bool var = false;  // only told when the real and imaginary parts are finite
  bool any() const { return re || im || var; }
};

/// Makes period i of `v` finite: a real or imaginary part that is not finite makes the period
/// missing; else a variance that is not finite is missing and the parts stay. A missing value
/// is finite. Gives what was not finite.
NonFinite keep_finite(PeriodValues& v, int i);

/// The period check of a block read: false, after one line at every print level that names the
/// station, the type and the period's index, when a period has no finite frequency.
bool has_frequencies(SiteState& st, const std::string& type, const float* periods, int count);

/// Before the response of `type` is taken: `keep_finite` for periods 0 to count-1, with one
/// line at every print level for each period it mends (and the "Setting period" line at print
/// level 1 or more for a period made missing).
void keep_values_finite(SiteState& st, const std::string& type, PeriodValues& v, int count);

}  // namespace kelva::section
