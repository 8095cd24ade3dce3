/*
 * Works in place on one period at a time, treating the four real and imaginary parts as one unit
 * and the two variances as another, so a period can lose its variances and keep its values.
 */
#include "section/tipper_rotate.hpp"

#include <cmath>

#include "compute/trig.hpp"

namespace kelva::section {

void rotate_tippers(PeriodValues& x, PeriodValues& y, int count, float angle) {
  using compute::Complex;
  for (int i = 0; i < count; ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (!x.re[at] || !x.im[at] || !y.re[at] || !y.im[at]) {
      x.re[at] = x.im[at] = y.re[at] = y.im[at] = std::nullopt;
    } else {
      const Complex tx(*x.re[at], *x.im[at]);
      const Complex ty(*y.re[at], *y.im[at]);
      const Complex new_tx = compute::rottf(tx, ty, angle);
      // Passing -tx as the second component gives Ty cos - Tx sin from the same function.
      const Complex new_ty = compute::rottf(ty, -tx, angle);
      x.re[at] = number(new_tx.real());
      x.im[at] = number(new_tx.imag());
      y.re[at] = number(new_ty.real());
      y.im[at] = number(new_ty.imag());
    }
    if (!x.var[at] || !y.var[at]) {
      x.var[at] = y.var[at] = std::nullopt;
    } else {
      // Variances 0.01 and 0.04 both become 0.02.
      x.var[at] = y.var[at] = number(std::sqrt(*x.var[at] * *y.var[at]));
    }
  }
}

}  // namespace kelva::section
