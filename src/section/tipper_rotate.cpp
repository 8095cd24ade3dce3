/*
 * Works in place on both components, period by period, and treats values and variances separately:
 * a missing variance leaves the rotated values standing.
 */
#include "section/tipper_rotate.hpp"

#include <cmath>

#include "compute/trig.hpp"

namespace kelva::section {

void rotate_tippers(EdiValues& x, EdiValues& y, int count, float angle) {
  using compute::Complex;
  for (int i = 0; i < count; ++i) {
    if (x.re[i] == GT_MISDAT || x.im[i] == GT_MISDAT || y.re[i] == GT_MISDAT ||
        y.im[i] == GT_MISDAT) {
      x.re[i] = x.im[i] = y.re[i] = y.im[i] = GT_MISDAT;
    } else {
      const Complex tx(x.re[i], x.im[i]);
      const Complex ty(y.re[i], y.im[i]);
      const Complex new_tx = compute::rottf(tx, ty, angle);
      // Passing -tx yields Ty cos - Tx sin: at 90 degrees Tx' is Ty and Ty' is -Tx.
      const Complex new_ty = compute::rottf(ty, -tx, angle);
      x.re[i] = new_tx.real();
      x.im[i] = new_tx.imag();
      y.re[i] = new_ty.real();
      y.im[i] = new_ty.imag();
    }
    if (x.var[i] == GT_MISDAT || y.var[i] == GT_MISDAT) {
      x.var[i] = y.var[i] = GT_MISDAT;
    } else {
      // Variances 4 and 9 both become 6.
      x.var[i] = y.var[i] = std::sqrt(x.var[i] * y.var[i]);
    }
  }
}

}  // namespace kelva::section
