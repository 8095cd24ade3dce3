#include "plot/scaled_whole.hpp"

#include <cmath>

namespace kelva::plot {

char* put_scaled_whole(char* p, double v, int decimals) {
  static constexpr double kScales[] = {1, 10, 100, 1000, 10000};
  const double scale = kScales[decimals];
  const double y = v * scale;
  double r = std::nearbyint(y);  // to nearest, ties to even
  if (std::fabs(y - r) == 0.5) {
    // The product fell on a tie, which the exact product may lie on either side of: its
    // rounding error, exact by a fused multiply-add, decides.
    const double error = std::fma(v, scale, -y);
    if (error > 0) r = std::floor(y) + 1;
    if (error < 0) r = std::floor(y);
  }
  long long n = static_cast<long long>(r);
  if (n < 0) {
    *p++ = '-';
    n = -n;
  }
  char digits[24];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0);
  while (count > 0) *p++ = digits[--count];
  return p;
}

}  // namespace kelva::plot
