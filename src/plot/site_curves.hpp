// The points a site's picture shows: per tensor element its apparent resistivities and phases,
// per tipper component its real and imaginary parts, each against period, with their errors.
#pragma once

#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "edi/read/edi_site.hpp"

namespace kelva::plot {

struct Point {
  int index;  // of its frequency, into SiteCurves::periods
  double value;
  std::optional<double> error;  // none: no error bar
};

struct SiteCurves {
  std::vector<double> periods;                  // of every frequency, in the file's order
  std::array<bool, 4> has_z{};                  // the element's blocks are in the file
  std::array<bool, 4> phase_as_given{};         // its phases are the file's >PHS.. block
  std::array<std::vector<Point>, 4> rho;        // Ω·m, indexed by ediread::Element
  std::array<std::vector<Point>, 4> phase;      // degrees, yx from Z shifted by 180°
  std::array<bool, 2> has_tipper{};             // the component has a value to draw
  std::array<std::vector<Point>, 2> tipper_re;  // indexed by ediread::TipperComponent
  std::array<std::vector<Point>, 2> tipper_im;

  bool any_impedance() const { return has_z[0] || has_z[1] || has_z[2] || has_z[3]; }
  bool any_tipper() const { return has_tipper[0] || has_tipper[1]; }
  /// Whether the xx or yy element has a resistivity or a phase to draw.
  bool any_diagonal_value() const;
};

/// Whether a period can stand on the period axis: above 0 and finite (the period of a frequency
/// near the smallest double is not). A period that cannot has no point and no column.
inline bool drawable_period(double t) { return t > 0 && std::isfinite(t); }

/// The points of `site`. An element's resistivities and phases come from its impedances, or,
/// when the file holds no impedance block of that element, from its >RHO.. and >PHS.. blocks,
/// the phases as the file gives them (without the shift of yx) and the errors from their .ERR
/// blocks. An entry equal to EMPTY is left out, and so is whatever cannot be drawn: a
/// resistivity of zero or below (on a logarithmic axis), the phase of a zero impedance, a
/// period or value beyond the range of a double. A missing, EMPTY or non-positive variance or
/// error gives no error, and so does one of a phase where δZ is not below |Z|.
SiteCurves site_curves(const ediread::EdiSite& site);

}  // namespace kelva::plot
