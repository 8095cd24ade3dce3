// The check of a resistivity/phase block after reading: frequencies turned into periods, the
// block put into increasing period order, and bounds that cannot be used marked missing.
#include "readers/mtcheck.hpp"

#include <algorithm>
#include <utility>

#include "console/console.hpp"

namespace kelva::readers {

using console::FreeLine;

// Swaps pairs from both ends inwards: with an odd n the middle value stays, and an n of 0 or 1
// changes nothing.
void revers(console::Console& con, int n, float* a) {
  if (con.at(1)) con.free(FreeLine() << "revers: entered with n =" << n);
  for (int i = 0; i < n / 2; ++i) std::swap(a[i], a[n - 1 - i]);
}

namespace {

void trace_block(console::Console& con, int n, const RhoPhaseBlock& b) {
  for (int i = 0; i < n; ++i) {
    con.free(FreeLine() << (i + 1) << b.period[i] << b.rho[i] << b.pha[i] << b.rhomax[i]
                        << b.rhomin[i] << b.phamax[i] << b.phamin[i] << b.aux1[i] << b.aux2[i]);
  }
}

// Handles one period, after mtcheck has marked unusable resistivity bounds MISSING. Bounds in the
// wrong order are swapped; a value outside its bounds is only reported, at print level 1 or more.
void check_bounds(console::Console& con, int i, RhoPhaseBlock& b) {
  // Without a positive rho and both of its bounds, the phase bounds stay as they were read.
  if (!(b.rho[i] > 0.0f) || b.rhomax[i] == MISSING || b.rhomin[i] == MISSING) return;
  if (b.rhomin[i] > b.rhomax[i]) std::swap(b.rhomin[i], b.rhomax[i]);
  if ((b.rho[i] > b.rhomax[i] || b.rho[i] < b.rhomin[i]) && con.at(1)) {
    con.free(FreeLine() << "MTCHECK: rhomax > rho > rhomin not upheld");
    con.free(FreeLine() << "        i,rhomax,rho,rhomin =" << (i + 1) << b.rhomax[i] << b.rho[i]
                        << b.rhomin[i]);
  }
  // One missing member makes the pair useless, so both go to MISSING; otherwise -999 would be
  // ordered and compared as a real angle.
  if (b.pha[i] == MISSING || b.phamax[i] == MISSING || b.phamin[i] == MISSING) {
    b.phamax[i] = MISSING;
    b.phamin[i] = MISSING;
    return;
  }
  if (b.phamin[i] > b.phamax[i]) std::swap(b.phamin[i], b.phamax[i]);
  if ((b.pha[i] > b.phamax[i] || b.pha[i] < b.phamin[i]) && con.at(1)) {
    con.free(FreeLine() << "MTCHECK: phamax > pha > phamin not upheld");
    con.free(FreeLine() << "        i,phamax,pha,phamin =" << (i + 1) << b.phamax[i] << b.pha[i]
                        << b.phamin[i]);
  }
}

}  // namespace

int mtcheck(console::Console& con, int& nper, RhoPhaseBlock& b) {
  // A count beyond the arrays is the caller's fault; never look past them.
  const int n = std::min(nper, b.capacity());
  if (con.at(5)) {
    con.free(FreeLine() << "MTCHECK entered with nper =" << nper);
    trace_block(con, n, b);
  }
  // An empty block passes, and period[n - 1] below is not reached with an index of -1.
  if (n < 1) return 0;

  // This must come before the order test, which compares periods: -100 and -0.01 become 0.01 s and
  // 100 s, already increasing.
  for (int i = 0; i < n; ++i) {
    if (b.period[i] < 0.0f) {
      b.period[i] = -1.0f / b.period[i];
    } else if (b.period[i] == 0.0f) {
      con.free(FreeLine() << "MTCHECK: zero period for i = " << (i + 1));
      con.free(FreeLine() << "         returning to main program");
      // Entries before i have been converted by now, so the block is left partly changed.
      nper = -2;
      return 1;
    }
  }

  // Only the two ends decide the direction; equal ends, and so a single period, also take this
  // branch.
  if (!(b.period[n - 1] > b.period[0])) {
    if (con.at(1)) con.free(FreeLine() << " MTCHECK: reversing the data arrays");
    // All nine arrays turn together, or values would part from their periods.
    for (std::vector<float>* a : {&b.period, &b.rho, &b.pha, &b.rhomax, &b.rhomin, &b.phamax,
                                  &b.phamin, &b.aux1, &b.aux2}) {
      revers(con, n, a->data());
    }
  }

  // Repeated or disordered periods are only warned about; the block still passes.
  for (int i = 0; i + 1 < n; ++i) {
    if (b.period[i] >= b.period[i + 1]) {
      con.free(FreeLine() << "MTCHECK: WARNING WARNING WARNING WARNING WARNING");
      con.free(FreeLine() << "    periods not monotonically increasing");
      con.free(FreeLine() << "period(i), period(i+1)=" << b.period[i] << b.period[i + 1]);
    }
  }

  for (int i = 0; i < n; ++i) {
    // The negated test catches NaN as well as zero and negative bounds.
    if (!(b.rhomax[i] > 0.0f)) b.rhomax[i] = MISSING;
    if (!(b.rhomin[i] > 0.0f)) b.rhomin[i] = MISSING;
  }
  for (int i = 0; i < n; ++i) check_bounds(con, i, b);
  return 0;
}

}  // namespace kelva::readers
