// The rotation of a site's two transfer-function components from the azimuth of the TF data
// file into the azimuth of the MT responses.
#pragma once

#include "section/site_state.hpp"

namespace kelva::section {

/// Rotates periods 0 to count-1 of (x, y) by `angle` degrees: Tx' = Tx cos + Ty sin,
/// Ty' = Ty cos - Tx sin; both variances become the square root of their product. A period
/// where any part of either component is missing stays missing in both, and a missing variance
/// makes both variances missing.
void rotate_tippers(PeriodValues& x, PeriodValues& y, int count, float angle);

}  // namespace kelva::section
