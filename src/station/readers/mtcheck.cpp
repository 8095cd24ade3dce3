// The check of a resistivity/phase block after reading: frequencies turned into periods, the
// block put into increasing period order, and bounds that cannot be used marked missing.
#include "station/readers/mtcheck.hpp"

#include <algorithm>
#include <utility>

#include "usertext/messages/sink.hpp"

namespace kelva::readers {

using messages::FreeLine;
using messages::PrintLevel;

// The middle element of an odd n stays put: n = 5 swaps 0 with 4 and 1 with 3. An n of 0 or 1
// moves nothing.
void revers(messages::Sink& sink, int n, float* a) {
  if (sink.at(PrintLevel::steps)) sink.free(FreeLine() << "revers: entered with n =" << n);
  for (int i = 0; i < n / 2; ++i) std::swap(a[i], a[n - 1 - i]);
}

namespace {

void trace_block(messages::Sink& sink, int n, const RhoPhaseBlock& b) {
  for (int i = 0; i < n; ++i) {
    sink.free(FreeLine() << (i + 1) << b.period[i] << b.rho[i] << b.pha[i] << b.rhomax[i]
                         << b.rhomin[i] << b.phamax[i] << b.phamin[i] << b.aux1[i] << b.aux2[i]);
  }
}

// Expects resistivity bounds that are not positive to be marked MISSING already, so it runs after
// that pass. It puts swapped bounds in order and reports a value outside them, but leaves the
// value as it is.
void check_bounds(messages::Sink& sink, int i, RhoPhaseBlock& b) {
  // Returning here leaves the phase bounds as read, too.
  if (!(b.rho[i] > 0.0f) || b.rhomax[i] == MISSING || b.rhomin[i] == MISSING) return;
  if (b.rhomin[i] > b.rhomax[i]) std::swap(b.rhomin[i], b.rhomax[i]);
  if ((b.rho[i] > b.rhomax[i] || b.rho[i] < b.rhomin[i]) && sink.at(PrintLevel::steps)) {
    sink.free(FreeLine() << "MTCHECK: rhomax > rho > rhomin not upheld");
    sink.free(FreeLine() << "        i,rhomax,rho,rhomin =" << (i + 1) << b.rhomax[i] << b.rho[i]
                         << b.rhomin[i]);
  }
  // Phase bounds are kept as a pair or not at all: one absent value among the three marks both.
  if (b.pha[i] == MISSING || b.phamax[i] == MISSING || b.phamin[i] == MISSING) {
    b.phamax[i] = MISSING;
    b.phamin[i] = MISSING;
    return;
  }
  if (b.phamin[i] > b.phamax[i]) std::swap(b.phamin[i], b.phamax[i]);
  if ((b.pha[i] > b.phamax[i] || b.pha[i] < b.phamin[i]) && sink.at(PrintLevel::steps)) {
    sink.free(FreeLine() << "MTCHECK: phamax > pha > phamin not upheld");
    sink.free(FreeLine() << "        i,phamax,pha,phamin =" << (i + 1) << b.phamax[i] << b.pha[i]
                         << b.phamin[i]);
  }
}

}  // namespace

BlockCheck mtcheck(messages::Sink& sink, int nper, RhoPhaseBlock& b) {
  // A count beyond the arrays is the caller's fault; never look past them.
  const int n = std::min(nper, b.capacity());
  if (sink.at(PrintLevel::values)) {
    sink.free(FreeLine() << "MTCHECK entered with nper =" << nper);
    trace_block(sink, n, b);
  }
  if (n < 1) return BlockCheck::passed;

  // This must come before the order test: 5 followed by -0.1 looks like a falling pair until the
  // second becomes a period of 10.
  for (int i = 0; i < n; ++i) {
    if (b.period[i] < 0.0f) {
      b.period[i] = -1.0f / b.period[i];
    } else if (b.period[i] == 0.0f) {
      sink.free(FreeLine() << "MTCHECK: zero period for i = " << (i + 1));
      sink.free(FreeLine() << "         returning to main program");
      return BlockCheck::zero_period;
    }
  }

  // Just the two ends decide, and equal ends or a single period also go this way. The nine arrays
  // turn together so that an index still names one period.
  if (!(b.period[n - 1] > b.period[0])) {
    if (sink.at(PrintLevel::steps)) sink.free(FreeLine() << " MTCHECK: reversing the data arrays");
    for (std::vector<float>* a : {&b.period, &b.rho, &b.pha, &b.rhomax, &b.rhomin, &b.phamax,
                                  &b.phamin, &b.aux1, &b.aux2}) {
      revers(sink, n, a->data());
    }
  }

  // Reversing mends a falling block but not a shuffled one: 1, 5, 3, 10 keeps its order, is
  // reported at 5 and 3, and still passes.
  for (int i = 0; i + 1 < n; ++i) {
    if (b.period[i] >= b.period[i + 1]) {
      sink.free(FreeLine() << "MTCHECK: WARNING WARNING WARNING WARNING WARNING");
      sink.free(FreeLine() << "    periods not monotonically increasing");
      sink.free(FreeLine() << "period(i), period(i+1)=" << b.period[i] << b.period[i + 1]);
    }
  }

  for (int i = 0; i < n; ++i) {
    // The negated test also catches a NaN, which a test for <= 0 would let through.
    if (!(b.rhomax[i] > 0.0f)) b.rhomax[i] = MISSING;
    if (!(b.rhomin[i] > 0.0f)) b.rhomin[i] = MISSING;
  }
  for (int i = 0; i < n; ++i) check_bounds(sink, i, b);
  return BlockCheck::passed;
}

}  // namespace kelva::readers
