/*
 * Turns the blocks of one site into points ready to be drawn against period. site_curves computes
 * the periods first, then fills each element from its impedances or else from its given
 * resistivities and phases, and last the tipper parts. The helpers skip entries that cannot be
 * drawn, so a list may be shorter than the periods, and Point::index is what ties a point to its
 * period.
 */
#include "plot/site_curves.hpp"

#include <cmath>

#include "compute/rho_phase.hpp"
#include "plot/quantities.hpp"

namespace kelva::plot {

namespace {

using ediread::EdiSite;
using ediread::ResistivityPhase;
using ediread::Response;

// Tipper values beyond this are not measurements, and would make the axis overflow.
constexpr double kLargestTipper = 1e300;

// EMPTY is tested before the conversion, or the mark for a missing value would be turned into an
// error.
std::optional<double> error_of(const EdiSite& site, const Response& r, std::size_t i) {
  if (!r.has_variance() || site.is_empty(r.var[i])) return std::nullopt;
  return error_from_variance(r.var[i]);
}

// Drops only the error: a point whose error overflows is still drawn, without a bar.
std::optional<double> finite(std::optional<double> v) {
  if (v && !std::isfinite(*v)) return std::nullopt;
  return v;
}

// An error as a block of errors gives it: positive, finite and not EMPTY.
std::optional<double> given_error(const EdiSite& site, const std::vector<double>& errors,
                                  std::size_t i) {
  // The order matters: without an .ERR block `errors` has no entry i to read.
  if (errors.empty() || site.is_empty(errors[i])) return std::nullopt;
  const double e = errors[i];
  // Written as !(e > 0) so that NaN is refused too.
  if (!(e > 0) || !std::isfinite(e)) return std::nullopt;
  return e;
}

void add_impedance_points(const EdiSite& site, int element, const std::vector<double>& periods,
                          SiteCurves& curves) {
  const Response& z = site.z[element];
  curves.rho[element].reserve(periods.size());
  curves.phase[element].reserve(periods.size());
  for (std::size_t i = 0; i < periods.size(); ++i) {
    const double t = periods[i];
    // Both parts are needed for the modulus, so one EMPTY part drops resistivity and phase alike.
    if (!drawable_period(t) || site.is_empty(z.re[i]) || site.is_empty(z.im[i])) continue;
    const double re = z.re[i], im = z.im[i];
    const double size = compute::impedance_modulus(re, im);
    const auto dz = error_of(site, z, i);
    const double rho = compute::apparent_resistivity(t, size);
    // The modulus can be sound while the resistivity overflows or comes out as 0. Only the
    // resistivity is then left out, and the phase below is judged by itself.
    if (rho > 0 && std::isfinite(rho)) {
      std::optional<double> error;
      if (dz) error = finite(compute::apparent_resistivity_error(t, size, *dz));
      curves.rho[element].push_back(Point{static_cast<int>(i), rho, error});
    }
    if (size > 0) {
      // For yx with re = -1 and im = -1 the phase is -135 degrees, and the shift by 180 puts it at
      // 45, beside that of xy.
      const double phase =
          element == ediread::yx ? shifted_phase_degrees(re, im) : compute::phase_deg(re, im);
      const auto error = dz ? finite(compute::phase_error_deg(size, *dz)) : std::nullopt;
      curves.phase[element].push_back(Point{static_cast<int>(i), phase, error});
    }
  }
}

// The points of a block of resistivities (which must be above 0) or phases, with the errors of
// its .ERR block.
void add_given_points(const EdiSite& site, const std::vector<double>& values,
                      const std::vector<double>& errors, bool positive,
                      const std::vector<double>& periods, std::vector<Point>& points) {
  // Values are matched to periods by position, so `periods` must be at least as long as `values`.
  points.reserve(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    const double v = values[i];
    if (!drawable_period(periods[i]) || site.is_empty(v) || !std::isfinite(v)) continue;
    // Applies to resistivities only; a phase of zero or below is a valid value.
    if (positive && !(v > 0)) continue;
    points.push_back(Point{static_cast<int>(i), v, given_error(site, errors, i)});
  }
}

// Called once for the real and once for the imaginary part, so one can be drawn where the other is
// EMPTY. Both take their error from the same variance of `r`.
void add_part(const EdiSite& site, const std::vector<double>& part, const Response& r,
              const std::vector<double>& periods, std::vector<Point>& points) {
  points.reserve(periods.size());
  for (std::size_t i = 0; i < periods.size(); ++i) {
    const double t = periods[i];
    if (!drawable_period(t) || site.is_empty(part[i])) continue;
    // The negated comparison also refuses NaN, which a plain > test would let through.
    if (!(std::fabs(part[i]) <= kLargestTipper)) continue;
    points.push_back(Point{static_cast<int>(i), part[i], error_of(site, r, i)});
  }
}

}  // namespace

bool SiteCurves::any_diagonal_value() const {
  for (const int e : {ediread::xx, ediread::yy}) {
    if (!rho[e].empty() || !phase[e].empty()) return true;
  }
  return false;
}

SiteCurves site_curves(const EdiSite& site) {
  SiteCurves curves;
  curves.periods.reserve(site.freq.size());
  // A frequency of 0 gives an infinite period, which stays in the list so that indices keep
  // matching the file; drawable_period rejects it later.
  for (const double f : site.freq) curves.periods.push_back(1.0 / f);
  for (int e = 0; e < 4; ++e) {
    if (site.z[e].present()) {
      curves.has_z[e] = true;
      add_impedance_points(site, e, curves.periods, curves);
      // Impedances win as a whole: even if all their entries are EMPTY, the given blocks are not
      // consulted.
      continue;
    }
    const ResistivityPhase& given = site.rho_phase[e];
    if (!given.present()) continue;
    curves.has_z[e] = true;
    curves.phase_as_given[e] = !given.phase.empty();
    add_given_points(site, given.rho, given.rho_err, true, curves.periods, curves.rho[e]);
    add_given_points(site, given.phase, given.phase_err, false, curves.periods, curves.phase[e]);
  }
  for (int c = 0; c < 2; ++c) {
    const Response& t = site.tipper[c];
    if (!t.present()) continue;
    add_part(site, t.re, t, curves.periods, curves.tipper_re[c]);
    add_part(site, t.im, t, curves.periods, curves.tipper_im[c]);
    // Set from the points that were kept, unlike has_z, which is true as soon as the block is
    // there.
    curves.has_tipper[c] = !curves.tipper_re[c].empty() || !curves.tipper_im[c].empty();
  }
  return curves;
}

}  // namespace kelva::plot
