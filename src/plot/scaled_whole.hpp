// A value as a whole number of tenths or thousandths, for the survey page's data: shorter and
// quicker to write than a decimal, and shown by the page with its point put back, so that
// "521" is shown as "52.1".
#pragma once

namespace kelva::plot {

/// The largest magnitude put_scaled_whole takes: its scaled value stays a whole double.
constexpr double kLargestScaled = 1e12;

/// Writes `v` times 10^decimals (decimals 0 to 4) rounded to a whole number at `p`, which has
/// room for 24 bytes, and returns the end: the digits fixed_decimals(v, decimals) gives without
/// their point (the exact value rounded, ties to even), "-" only before a number that is not 0.
/// The caller keeps |v| within kLargestScaled and v finite.
char* put_scaled_whole(char* p, double v, int decimals);

}  // namespace kelva::plot
