// A period made missing: its real part, imaginary part and variance, and print level 1 shows
// which period it was.
#pragma once

#include "section/site_state.hpp"

namespace kelva::section {

/// Makes the real part, imaginary part and variance of period i (from 0) of `v` missing.
void set_missing(PeriodValues& v, int i);

/// "Setting period n  to GT_MISDAT" for period i (from 0), at print level 1 or more.
void show_setting_missing(SiteState& st, int i);

}  // namespace kelva::section
