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

/// Where a period stands across the panels, and its text in hover titles; made once for every
/// frequency of a site.
struct PeriodColumn {
  double x = 0;
  ShortText<16> x_text;       // x as a coordinate
  ShortText<32> period_text;  // the period to 4 significant digits
};

class Panel {
 public:
  Panel(Box box, DecadeAxis periods, ValueAxis values);

  /// The grid lines, the ticks, the frame and the value labels; the period labels too when
  /// `period_labels` (the lowest panel).
  void draw_axes(PictureText& out, bool period_labels) const;

  /// The columns of `periods` (a period that is not a drawable_period gets an empty column,
  /// which no point uses).
  std::vector<PeriodColumn> columns(const std::vector<double>& periods) const;

  /// The points of one curve: their error bars (cut at the frame; with `caps`, the ends that
  /// are not cut have caps) and their markers, each with its hover title.
  void draw_points(PictureText& out, const std::vector<Point>& points,
                   const std::vector<PeriodColumn>& columns, const MarkerStyle& style,
                   const MarkerText& text, bool caps) const;

  /// A note in the middle of a panel that has no point to show.
  void draw_note(PictureText& out, std::string_view note) const;

  const Box& box() const { return box_; }
  double x_of(double period) const;
  double y_of(double value) const;
  /// Where a period or value of 10^decade stands.
  double x_of_decade(double decade) const;
  double y_of_decade(double decade) const;  // on a logarithmic value axis

 private:
  void draw_value_labels(PictureText& out) const;
  void draw_period_labels(PictureText& out) const;

  Box box_;
  DecadeAxis periods_;
  ValueAxis values_;
  // The axes as x_of and y_of need them: the top of the value axis (in decades, or in halves of
  // a linear axis's values) and the picture units per decade or value.
  double value_high_ = 1;
  double units_per_value_ = 1;
  double units_per_decade_ = 1;
};

/// The text of a tick label for 10^decade: "10" and the exponent raised.
std::string decade_label(int decade);

}  // namespace kelva::plot
