// A value as a whole number of tenths or thousandths, for the survey page's data: compact, and
// shown by the page with its point put back, so that 521 tenths are shown as "52.1", the digits
// the value has to one decimal.
#pragma once

namespace kelva::plot {

/// The largest magnitude scaled_whole takes: its scaled value stays a whole double.
constexpr double kLargestScaled = 1e12;

/// `v` times 10^decimals (decimals 0 to 4) rounded to a whole number as fixed_decimals(v,
/// decimals) rounds it: the exact value, to nearest, ties to even; -0 is 0. The caller keeps
/// |v| within kLargestScaled and v finite.
inline long long scaled_whole(double v, int decimals);

/// scaled_whole where the product `y` = v · `scale` fell on a tie of whole numbers.
long long scaled_tie(double v, double scale, double y);

inline long long scaled_whole(double v, int decimals) {
  constexpr double kScales[] = {1, 10, 100, 1000, 10000};
  const double scale = kScales[decimals];
  const double y = v * scale;
  // Whole part and fraction, both exact: the conversion truncates, the difference is exact.
  const long long n = static_cast<long long>(y);
  const double fraction = y - static_cast<double>(n);
  if (fraction == 0.5 || fraction == -0.5) return scaled_tie(v, scale, y);
  // Without a branch on the fraction, which follows no pattern.
  return n + (fraction > 0.5) - (fraction < -0.5);
}

}  // namespace kelva::plot
