/*
 * Turns the component blocks of a station into one averaged response. form_averaged finds the
 * first component already in b, reads the later ones into work blocks through read_component, and
 * combines them period by period, writing each average over b. RAV combines two off-diagonal
 * blocks and averages their bounds directly; the tensor types combine four blocks and derive the
 * bounds from a propagated impedance error. The periods of all components must agree exactly, and
 * the finished average passes the same check as a block read from the file.
 */
#include "station/readers/mtread_averaged.hpp"

#include "compute/averages.hpp"
#include "compute/convsubs.hpp"
#include "compute/eggers.hpp"
#include "compute/trig.hpp"
#include "station/readers/mt_search.hpp"
#include "usertext/messages/sink.hpp"

namespace kelva::readers {
namespace {

using compute::Complex;
using compute::RhoPhase;
using messages::FreeLine;

// Reads a later component block into a work set: searched from where the file stands, without
// the line-by-line traces, checked like the first block.
ReadOutcome read_component(MtSearch& search, const char* code, int& nper, RhoPhaseBlock& work) {
  // The code is set first because find_type searches for it and because a failed read is reported
  // under it.
  search.type() = code;
  // The count stays -2 when the block is not found, has a negative count or cannot be read; a
  // block that is too long or fails passes_mtcheck leaves its own count instead.
  nper = -2;
  if (!search.find_type(false)) return ReadOutcome::not_found;
  const int count = search.read_count();
  if (!count_fits(search.sink(), count, work.capacity(), true)) {
    if (count < 0) return ReadOutcome::malformed;
    nper = count;
    return ReadOutcome::too_many_periods;
  }
  if (!search.read_periods(count, 9, false, work)) return ReadOutcome::malformed;
  nper = count;
  return passes_mtcheck(search.sink(), nper, work) ? ReadOutcome::read : ReadOutcome::malformed;
}

// Index i (0-based) past the count of a block read earlier, or periods that differ, end the
// matching: the earlier block's values there are not its own.
ReadOutcome report_sequence(messages::Sink& sink, int i, int& nper) {
  // The message counts periods from 1, so index 18 is shown as 19. Averages already written to the
  // earlier entries of b stay there.
  sink.free(FreeLine() << "MTREAD: erroneous sequence of periods for "
                       << " average determination, i =" << i + 1);
  nper = -2;
  return ReadOutcome::malformed;
}

ReadOutcome average_off_diagonal(MtSearch& search, int& nper, RhoPhaseBlock& b) {
  // read_component overwrites nper with the count of RYX, so the count of RXY is kept aside for
  // the matching.
  const int n_xy = nper;
  RhoPhaseBlock yx(MAX_AVERAGED);
  if (const ReadOutcome r = read_component(search, "RYX", nper, yx); r != ReadOutcome::read) {
    return r;
  }

  for (int i = 0; i < nper; ++i) {
    // The count test comes first so that entries of b past its own block are never compared.
    // Periods must be equal as floats. With 20 RXY and 18 RYX periods the loop ends after 18; with
    // 18 and 20 it fails at i = 18.
    if (i >= n_xy || b.period[i] != yx.period[i]) return report_sequence(search.sink(), i, nper);
    const float t = b.period[i];
    if (b.rho[i] == MISSING || yx.rho[i] == MISSING) {
      b.rho[i] = MISSING;
      b.pha[i] = MISSING;
    } else {
      const RhoPhase a = compute::berdav(t, b.rho[i], b.pha[i], yx.rho[i], yx.pha[i]);
      b.rho[i] = a.rho;
      b.pha[i] = a.pha;
    }
    // Bounds are decided apart from the value, so a period can keep its average and lose its
    // bounds. rhomax alone decides for all four.
    if (b.rhomax[i] == MISSING || yx.rhomax[i] == MISSING) {
      b.rhomax[i] = MISSING;
      b.rhomin[i] = MISSING;
      b.phamax[i] = MISSING;
      b.phamin[i] = MISSING;
    } else {
      // Upper bounds are averaged with upper and lower with lower, as if each were a response of
      // its own; no error is propagated here.
      const RhoPhase upper =
          compute::berdav(t, b.rhomax[i], b.phamax[i], yx.rhomax[i], yx.phamax[i]);
      const RhoPhase lower =
          compute::berdav(t, b.rhomin[i], b.phamin[i], yx.rhomin[i], yx.phamin[i]);
      b.rhomax[i] = upper.rho;
      b.phamax[i] = upper.pha;
      b.rhomin[i] = lower.rho;
      b.phamin[i] = lower.pha;
    }
    // aux1 and aux2 stay those of RXY
  }
  return ReadOutcome::read;
}

// One tensor element at one period.
struct Element {
  float rho, pha, rhomax, rhomin, phamax, phamin;
};

// Returns a copy, so average_tensor can overwrite entry i of b while still using the RXX values it
// held.
Element element_at(const RhoPhaseBlock& b, int i) {
  return {b.rho[i], b.pha[i], b.rhomax[i], b.rhomin[i], b.phamax[i], b.phamin[i]};
}

// Resistivity bounds must be positive, but a phase may be zero or negative, so phases are compared
// only with MISSING.
bool bounds_usable(const Element& e) {
  return e.rhomax > 0.0f && e.rhomin > 0.0f && e.phamax != MISSING && e.phamin != MISSING;
}

Complex impedance(float rho, float pha, float t) {
  Complex z;
  compute::zconv(2, z, rho, pha, t);
  return z;
}

float relative_error(const Element& e, float t) {
  return compute::fzerr(t, e.rho, e.pha, e.rhomax, e.rhomin, e.phamax, e.phamin);
}

// The relative error of the averaged impedance: each element's error weighted with the modulus
// of its partner in the determinant (XX with YY, XY with YX).
float tensor_error(float t, RhoPhase avg, const Element& xx, const Element& xy, const Element& yx,
                   const Element& yy) {
  const float z_avg = std::abs(impedance(avg.rho, avg.pha, t));
  const float z_xx = std::abs(impedance(xx.rho, xx.pha, t));
  const float z_xy = std::abs(impedance(xy.rho, xy.pha, t));
  const float z_yx = std::abs(impedance(yx.rho, yx.pha, t));
  const float z_yy = std::abs(impedance(yy.rho, yy.pha, t));
  const float e_xx = relative_error(xx, t);
  const float e_xy = relative_error(xy, t);
  const float e_yx = relative_error(yx, t);
  const float e_yy = relative_error(yy, t);
  // With all five moduli equal and each element error 0.05, this gives 4 * 0.05 / 2 = 0.1. The
  // caller ensures that avg.rho is above 0, since a zero average would make the divisor 0.
  return (z_yy * e_xx + z_xx * e_yy + z_yx * e_xy + z_xy * e_yx) / (2.0f * z_avg);
}

using TensorAverage = RhoPhase (*)(float, float, float, float, float, float, float, float, float);

// The routines share one signature: the period, then resistivity and phase of XX, XY, YX and YY in
// that order. RDE takes the default branch.
TensorAverage tensor_routine(Averaged kind) {
  switch (kind) {
    case Averaged::reg: return compute::egg1;
    case Averaged::rem: return compute::egg_minus;
    case Averaged::rep: return compute::egg_plus;
    default: return compute::detav;
  }
}

ReadOutcome average_tensor(MtSearch& search, Averaged kind, int& nper, RhoPhaseBlock& b) {
  // b holds RXX on entry. Each read replaces nper, so the counts of the first three blocks are
  // saved and the loop runs over that of RYY.
  const int n_xx = nper;
  RhoPhaseBlock xy(MAX_AVERAGED), yx(MAX_AVERAGED), yy(MAX_AVERAGED);
  if (const ReadOutcome r = read_component(search, "RXY", nper, xy); r != ReadOutcome::read) {
    return r;
  }
  const int n_xy = nper;
  if (const ReadOutcome r = read_component(search, "RYX", nper, yx); r != ReadOutcome::read) {
    return r;
  }
  const int n_yx = nper;
  if (const ReadOutcome r = read_component(search, "RYY", nper, yy); r != ReadOutcome::read) {
    return r;
  }

  const TensorAverage routine = tensor_routine(kind);
  for (int i = 0; i < nper; ++i) {
    if (i >= n_xx || i >= n_xy || i >= n_yx || b.period[i] != xy.period[i] ||
        xy.period[i] != yx.period[i] || yx.period[i] != yy.period[i]) {
      return report_sequence(search.sink(), i, nper);
    }
    const float t = b.period[i];
    const Element e_xx = element_at(b, i), e_xy = element_at(xy, i), e_yx = element_at(yx, i),
                  e_yy = element_at(yy, i);
    // Written as a negated "all positive" so that a NaN is refused along with zero and negative
    // values. The whole period is then marked, aux1 and aux2 included.
    if (!(e_xx.rho > 0.0f && e_xy.rho > 0.0f && e_yx.rho > 0.0f && e_yy.rho > 0.0f)) {
      b.rho[i] = b.pha[i] = MISSING;
      b.rhomax[i] = b.rhomin[i] = b.phamax[i] = b.phamin[i] = MISSING;
      b.aux1[i] = b.aux2[i] = MISSING;
      continue;
    }
    const RhoPhase avg =
        routine(t, e_xx.rho, e_xx.pha, e_xy.rho, e_xy.pha, e_yx.rho, e_yx.pha, e_yy.rho, e_yy.pha);
    // Without usable bounds on all four elements no error can be propagated; the average itself is
    // still stored below.
    if (avg.rho > 0.0f && avg.pha != MISSING && bounds_usable(e_xx) && bounds_usable(e_xy) &&
        bounds_usable(e_yx) && bounds_usable(e_yy)) {
      const AveragedBounds bounds =
          averaged_bounds(avg.rho, avg.pha, tensor_error(t, avg, e_xx, e_xy, e_yx, e_yy));
      b.rhomax[i] = bounds.rhomax;
      b.rhomin[i] = bounds.rhomin;
      b.phamax[i] = bounds.phamax;
      b.phamin[i] = bounds.phamin;
    } else {
      b.rhomax[i] = b.rhomin[i] = b.phamax[i] = b.phamin[i] = MISSING;
    }
    b.rho[i] = avg.rho;
    b.pha[i] = avg.pha;
    // aux1 and aux2 stay those of RXX
  }
  return ReadOutcome::read;
}

}  // namespace

// The comparison is exact, so the code must already be upper case, as mtread_entry leaves it;
// "rav" gives none.
Averaged averaged_code(std::string_view type) {
  if (type == "RAV") return Averaged::rav;
  if (type == "RDE") return Averaged::rde;
  if (type == "REG") return Averaged::reg;
  if (type == "REM") return Averaged::rem;
  if (type == "REP") return Averaged::rep;
  return Averaged::none;
}

std::string_view first_component(Averaged kind) { return kind == Averaged::rav ? "RXY" : "RXX"; }

AveragedBounds averaged_bounds(float rho, float pha, float r) {
  // Resistivity goes with the square of the impedance, hence twice the relative error. For rho
  // 100, phase 45 and r 0.1 the factor is 1.2, giving bounds of 120 and about 83.3, and the angle
  // about 5.7 degrees, giving about 50.7 and 39.3.
  const float widening = 1.0f + 2.0f * r;
  const float angle = compute::atand(r);
  return {rho * widening, rho / widening, pha + angle, pha - angle};
}

ReadOutcome form_averaged(MtSearch& search, Averaged kind, int& nper, RhoPhaseBlock& b) {
  const ReadOutcome formed = kind == Averaged::rav ? average_off_diagonal(search, nper, b)
                                                   : average_tensor(search, kind, nper, b);
  if (formed != ReadOutcome::read) return formed;
  if (!passes_mtcheck(search.sink(), nper, b)) return ReadOutcome::malformed;
  // Indexed by the value of Averaged, so the order must follow the enum. The averaged code is
  // restored only after the check has passed.
  static constexpr const char* codes[] = {"", "RAV", "RDE", "REG", "REM", "REP"};
  search.type() = codes[static_cast<int>(kind)];
  return ReadOutcome::read;
}

}  // namespace kelva::readers
