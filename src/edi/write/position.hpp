// Positions in the measurement definitions: a decimal angle split into degrees, minutes and
// whole seconds and rebuilt from them, the REFLAT/REFLONG texts, and UTM metres rounded.
#pragma once

#include <string>

namespace kelva::edi {

/// An angle in degrees, minutes and truncated seconds. `negative` carries the sign, so that
/// angles between -1 and 0 degrees keep it although their degrees are 0.
struct Dms {
  bool negative = false;
  int degrees = 0;  // not negative
  int minutes = 0;  // 0 to 59
  int seconds = 0;  // 0 to 59
};

/// Splits `v` through one total of whole seconds, total = trunc(|v| * 3600) with the product in
/// single precision: degrees = total / 3600, minutes = (total / 60) mod 60, seconds = total mod
/// 60. The total must fit an int (|v| up to about 596,000 degrees; the run admits 360 at most).
Dms split_dms(float v);

/// The decimal angle rebuilt from `dms` (whole seconds; the fraction of a second is lost).
float rebuild_dms(const Dms& dms);

/// "dd:mm:ss" with the degrees right-justified in `degree_columns` columns, in at least
/// `degree_columns` - 1 digits with leading zeros, and a minus sign when negative:
/// 3 columns for REFLAT (" 45:30:00"), 4 for REFLONG ("-075:15:00").
std::string dms_text(const Dms& dms, int degree_columns);

/// A UTM coordinate rounded to whole metres: x + 0.5 when above 0, else x - 0.5, truncated.
float round_metres(float x);

}  // namespace kelva::edi
