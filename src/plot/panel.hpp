// One panel of a picture: a frame over a logarithmic period axis and a logarithmic or linear
// value axis, with its grid, ticks and labels, and the points of the curves drawn in it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "plot/axes.hpp"
#include "plot/component_style.hpp"
#include "plot/picture_text.hpp"
#include "plot/short_text.hpp"
#include "plot/site_curves.hpp"

namespace kelva::plot {

struct Box {
  double x, y, width, height;
};

/// The value axis of a panel.
struct ValueAxis {
  bool logarithmic = false;
  DecadeAxis decades;  // when logarithmic
  LinearAxis linear;   // otherwise
};

/// What the hover title of a marker says: "<name> at T = <period> s: <value><unit> ± <error>".
struct MarkerText {
  std::string name;  // ρxy, φyx, Re Tx (plain text, no XML markup; a few characters)
  const char* unit;  // " Ω·m", "°", ""
};

/// How error bars are drawn: their width, and their caps, `cap` picture units to either side
/// (none when 0).
struct ErrorBars {
  double cap = 0;
  double width = 1;
};

/// Where a period stands across the panels, and its text in hover titles; made once for every
/// frequency of a site.
struct PeriodColumn {
  bool shown = false;  // the period is drawable and within the period axis
  double x = 0;
  ShortText<16> x_text;       // x as a coordinate
  ShortText<32> period_text;  // the period to 4 significant digits
};

class Panel {
 public:
  /// A panel whose period axis leaves `period_pad` picture units free at each end of the frame,
  /// room for the marks of the periods at its ends.
  Panel(Box box, DecadeAxis periods, ValueAxis values, double period_pad = 0);

  /// The grid lines, the ticks, the frame and the value labels; the period labels too when
  /// `period_labels` (the lowest panel).
  void draw_axes(PictureText& out, bool period_labels) const;

  /// The columns of `periods`: a period that is not a drawable_period, or lies beyond the ends
  /// of the period axis, gets a column that is not shown, whose points are not drawn.
  std::vector<PeriodColumn> columns(const std::vector<double>& periods) const;

  /// The points of one curve whose columns are shown and whose values lie on the value axis
  /// (the others are not drawn): their error bars as `bars` asks, cut at the frame, with caps
  /// at the ends that are not cut, and their markers, each with its hover title. Returns how
  /// many were drawn.
  std::size_t draw_points(PictureText& out, const std::vector<Point>& points,
                          const std::vector<PeriodColumn>& columns, const MarkerStyle& style,
                          const MarkerText& text, const ErrorBars& bars) const;

  /// A note in the middle of a panel that has no point to show.
  void draw_note(PictureText& out, std::string_view note) const;

  const Box& box() const { return box_; }
  double y_of(double value) const;
  /// Where a period or value of 10^decade stands.
  double x_of_decade(double decade) const;
  double y_of_decade(double decade) const;  // on a logarithmic value axis

 private:
  // Whether `value` lies on the value axis, and where: `y` is set when it does.
  bool place(double value, double& y) const;
  void draw_value_labels(PictureText& out) const;
  void draw_period_labels(PictureText& out) const;

  Box box_;
  DecadeAxis periods_;
  ValueAxis values_;
  double period_pad_;
  // The axes as x_of_decade and y_of need them: the ends of the value axis (in decades, or in
  // halves of a linear axis's values) and the picture units per decade or value.
  double value_low_ = 0;
  double value_high_ = 1;
  double units_per_value_ = 1;
  double units_per_decade_ = 1;
};

/// The text of a tick label for 10^decade: "10" and the exponent raised.
std::string decade_label(int decade);

}  // namespace kelva::plot
