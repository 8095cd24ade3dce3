#include "plot/scaled_whole.hpp"

#include <cmath>

namespace kelva::plot {

long long scaled_tie(double v, double scale, double y) {
  // The exact product may lie on either side of the tie: its rounding error, exact by a fused
  // multiply-add, decides; an exact tie goes to even.
  const long long n = static_cast<long long>(y);
  const double fraction = y - static_cast<double>(n);
  const double error = std::fma(v, scale, -y);
  const long long away = fraction > 0 ? n + 1 : n - 1;
  if (error != 0) return (error > 0) == (fraction > 0) ? away : n;
  return n % 2 == 0 ? n : away;
}

}  // namespace kelva::plot
