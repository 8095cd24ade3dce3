// What a program may ask of a site's picture: the diagonal elements left out, fixed ranges of
// its axes for a report, so that the pictures of a survey share their scales, the resolution of
// a PNG, and the values of a survey page.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "plot/picture_format.hpp"

namespace kelva::plot {

/// A range of an axis, from `min` to `max`.
struct ValueRange {
  double min = 0;
  double max = 1;
};

/// How a site is drawn. Without a range an axis is fitted to what it shows; with one it spans
/// exactly that range, a point outside it is not drawn, and an error bar that leaves it is cut
/// at the frame, without a cap there.
struct PictureOptions {
  bool no_diagonal = false;                // no panels for the xx and yy elements
  std::optional<ValueRange> period_range;  // s, every panel
  std::optional<ValueRange> rho_range;     // Ω·m, the xy and yx resistivities
  std::optional<ValueRange> phase_range;   // degrees, the xy and yx phases
  std::optional<ValueRange> tipper_range;  // the tipper's real and imaginary parts
  int dpi = kDefaultDpi;                   // a PNG's resolution, kLeastDpi to kMostDpi
  /// The site's values for a survey page (PlottedSite::page): made only when a page is asked
  /// for, so that pictures alone do not pay for them.
  bool page_values = false;
};

/// The kinds of range, for range_fault.
enum class RangeKind { period, rho, phase, tipper };

/// Why `range` cannot be a range of this kind, or "" when it can: "MIN is not below MAX",
/// "MIN is not above 0" (period and resistivity, on logarithmic axes), "the range is too narrow
/// to draw" (a span the picture cannot scale to), "MIN or MAX is not finite".
std::string range_fault(const ValueRange& range, RangeKind kind);

/// The first fault of the ranges of `options` as "the KIND range: FAULT" (KIND: period,
/// resistivity, phase or tipper), or "the resolution: not from 10 to 600 dpi", or "" when
/// they can all be drawn.
std::string options_fault(const PictureOptions& options);

/// A range written as "MIN,MAX" (two numbers as an EDI file writes them: 1e-3,1e4); nothing for
/// any other text. Whether it suits an axis is range_fault's question.
std::optional<ValueRange> parse_range(std::string_view text);

}  // namespace kelva::plot
