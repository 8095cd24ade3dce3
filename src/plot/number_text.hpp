// Numbers as the pictures show them, the same bytes on every machine and in every locale:
// values to four significant digits, coordinates to one decimal, fixed decimals for positions.
#pragma once

#include <string>

namespace kelva::plot {

/// Room the functions that write at `p` need there: enough for any number, and for the bytes
/// beyond its end that they may write on the way.
constexpr int kNumberRoom = 32;

/// Writes `v` rounded to 4 significant digits without trailing zeros at `p` and returns the
/// end: 100.3, 45.2, 0.01, 123500, 0.0001234; below 1e-4 or from 1e6 on in exponent form,
/// 1.5e6, 2e-5. Zero (also -0) is "0". The rounding is that of the exact binary value, to
/// nearest, ties to even. Throws std::invalid_argument for a value that is not finite.
char* put_significant(char* p, double v);
void append_significant(std::string& out, double v);
std::string significant(double v);

/// Writes `v` rounded to 1 decimal without a trailing ".0" (12.5, -3, 0.1) at `p` and returns
/// the end, for picture coordinates. Throws std::invalid_argument for a value that is not
/// finite or beyond 1e9.
char* put_coordinate(char* p, double v);
void append_coordinate(std::string& out, double v);

/// `v` with exactly `decimals` decimals (48.5000); -0 is written as 0. Throws
/// std::invalid_argument for a value that is not finite.
std::string fixed_decimals(double v, int decimals);

}  // namespace kelva::plot
