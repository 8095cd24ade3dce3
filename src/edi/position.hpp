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

/// Splits `v`: with a = |v|, degrees = trunc(a), minutes = trunc(a * 60) - 60 * degrees,
/// seconds = trunc(a * 3600) - 60 * minutes - 3600 * degrees, the products in single precision.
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
