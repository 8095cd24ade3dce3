#include "plot/site_picture.hpp"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

#include "plot/marker_shape.hpp"
#include "plot/panel.hpp"
#include "plot/site_curves.hpp"
#include "plot/svg_coordinates.hpp"
#include "plot/svg_text.hpp"
#include "plot/title_text.hpp"

namespace kelva::plot {

namespace {

using ediread::xx;
using ediread::xy;
using ediread::yx;
using ediread::yy;

// The layout, in picture units.
constexpr double kWidth = 780;
constexpr double kPanelLeft = 80;
constexpr double kPanelWidth = 520;
constexpr double kLegendLeft = kPanelLeft + kPanelWidth + 22;
constexpr double kFirstPanelTop = 68;
constexpr double kPanelGap = 26;  // room for the outer value labels of two panels
constexpr double kGroupGap = 36;  // between the pairs of panels and the tipper panel
constexpr double kRhoHeight = 250;
constexpr double kPhaseHeight = 170;
constexpr double kDiagonalRhoHeight = 170;
constexpr double kDiagonalPhaseHeight = 130;
constexpr double kTipperHeight = 150;
constexpr double kBelowPanels = 52;  // the period labels and the axis title
constexpr double kLegendLine = 18;
// Room at each end of a fitted period axis for the marks of the periods there.
constexpr double kPeriodPad = 8;
// Neighbouring periods at least this far apart get marks and caps of full size; closer ones
// smaller marks, in proportion, down to a fifth.
constexpr double kFullSizeSpacing = 9;
constexpr double kSmallestScale = 0.2;
constexpr double kCap = 2.5;  // half the width of an error bar's cap at full size
constexpr double kThinnestBar = 0.5;
// How far (in decades) a resistivity keeps from the frame, so that its marker shows whole.
constexpr double kValueMargin = 0.03;

constexpr const char* kRho = "\xCF\x81";                 // ρ
constexpr const char* kPhi = "\xCF\x86";                 // φ
constexpr const char* kOhmMetre = " \xCE\xA9\xC2\xB7m";  // " Ω·m"
constexpr const char* kDegree = "\xC2\xB0";

// A symbol with a lowered index and an optional tail: ρ<sub>xy</sub>, φ<sub>yx</sub> + 180°.
// The tail is moved by dx rather than led by a blank, which renderers drop at a tspan's start.
std::string indexed(const char* symbol, const char* index, const char* tail = "") {
  std::string out = symbol;
  out += "<tspan dy=\"3\" font-size=\"9\">";
  out += index;
  out += "</tspan>";
  if (*tail != '\0') {
    out += "<tspan dx=\"3\" dy=\"-3\">";
    out += tail;
    out += "</tspan>";
  }
  return out;
}

// The title of a value axis, turned to read upwards beside the panel.
void value_axis_title(PictureText& out, const Box& box, const std::string& markup) {
  const double x = 24, y = box.y + box.height / 2;
  out += "<text text-anchor=\"middle\" font-size=\"13\" transform=\"rotate(-90 ";
  append_pair(out, x, y);
  out += ")\"";
  append_attribute(out, "x", x);
  append_attribute(out, "y", y);
  out += '>';
  out += markup;
  out += "</text>\n";
}

// One legend entry: a sample mark and its label.
void legend_entry(PictureText& out, double y, const MarkerStyle& style, const std::string& label) {
  const MarkerShape shape(style);
  shape.open_group(out);
  out.advance(
      put(shape.put_start(out.room(kMarkerRoom), coordinate_text(kLegendLeft + 6), y - 4), "/>\n"));
  out += "</g>\n";
  open_text(out, kLegendLeft + 16, y);
  out += label;
  out += "</text>\n";
}

MarkerStyle open_style(MarkerStyle style) {
  style.open = true;
  return style;
}

MarkerStyle sized(MarkerStyle style, double scale) {
  style.size *= scale;
  return style;
}

// What the panels of one picture share: the period axis, the columns of the periods and the
// size of the marks.
struct Layout {
  const SiteCurves& curves;
  DecadeAxis periods;
  double period_pad = 0;
  std::vector<PeriodColumn> columns;
  double scale = 1;  // of the marks and caps
  const PictureOptions& options;

  bool shown(const Point& p) const { return columns[static_cast<std::size_t>(p.index)].shown; }
  // Caps in proportion to the marks; bars thinner too, down to half their width, so that they
  // do not outweigh small marks.
  ErrorBars bars() const {
    return ErrorBars{kCap * scale, std::clamp(2 * scale, kThinnestBar, 1.0)};
  }
};

// The scale of the marks: full size while neighbouring periods stand kFullSizeSpacing apart
// (the middle distance of neighbours, so that a few periods close together do not shrink
// every mark), smaller in proportion when they stand closer.
double mark_scale(const std::vector<PeriodColumn>& columns) {
  std::vector<double> xs;
  for (const PeriodColumn& c : columns) {
    if (c.shown) xs.push_back(c.x);
  }
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  if (xs.size() < 2) return 1;
  std::vector<double> gaps;
  for (std::size_t i = 1; i < xs.size(); ++i) gaps.push_back(xs[i] - xs[i - 1]);
  std::nth_element(gaps.begin(), gaps.begin() + static_cast<std::ptrdiff_t>(gaps.size() / 2),
                   gaps.end());
  const double gap = gaps[gaps.size() / 2];
  return std::clamp(gap / kFullSizeSpacing, kSmallestScale, 1.0);
}

// The values of the shown points of `elements`.
std::vector<double> shown_values(const Layout& layout, const std::array<std::vector<Point>, 4>& of,
                                 const int (&elements)[2]) {
  std::vector<double> values;
  for (const int e : elements) {
    for (const Point& p : of[e]) {
      if (layout.shown(p)) values.push_back(p.value);
    }
  }
  return values;
}

// The values and the ends of the error bars of the shown phases of `elements`.
std::vector<double> shown_phase_ends(const Layout& layout, const int (&elements)[2]) {
  std::vector<double> ends;
  for (const int e : elements) {
    for (const Point& p : layout.curves.phase[e]) {
      if (!layout.shown(p)) continue;
      ends.push_back(p.value);
      if (p.error) {
        ends.push_back(p.value - *p.error);
        ends.push_back(p.value + *p.error);
      }
    }
  }
  return ends;
}

// A pair of panels, resistivity over phase, for two elements: xy and yx, or xx and yy. The
// second of the pair is drawn first, so that its squares lie under the circles of the first.
void impedance_pair(PictureText& out, const Layout& layout, const int (&elements)[2],
                    double rho_height, double phase_height,
                    const std::optional<ValueRange>& rho_range,
                    const std::optional<ValueRange>& phase_range, double& top, bool last) {
  const SiteCurves& curves = layout.curves;
  ValueAxis rho_axis;
  rho_axis.logarithmic = true;
  rho_axis.decades = rho_range
                         ? decade_range_axis(rho_range->min, rho_range->max)
                         : decade_axis(shown_values(layout, curves.rho, elements), kValueMargin);
  const Panel rho(Box{kPanelLeft, top, kPanelWidth, rho_height}, layout.periods, rho_axis,
                  layout.period_pad);
  top += rho_height + kPanelGap;
  ValueAxis phase_axis_values;
  phase_axis_values.linear = phase_range ? phase_range_axis(phase_range->min, phase_range->max)
                                         : phase_axis(shown_phase_ends(layout, elements));
  const Panel phase(Box{kPanelLeft, top, kPanelWidth, phase_height}, layout.periods,
                    phase_axis_values, layout.period_pad);
  top += phase_height;

  rho.draw_axes(out, false);
  phase.draw_axes(out, last);
  value_axis_title(out, rho.box(), indexed(kRho, "a", "(\xCE\xA9\xC2\xB7m)"));
  value_axis_title(out, phase.box(), std::string(kPhi) + " (" + kDegree + ")");

  const ErrorBars bars = layout.bars();
  std::size_t rho_drawn = 0, phase_drawn = 0;
  for (const int e : {elements[1], elements[0]}) {
    if (!curves.has_z[e]) continue;
    const MarkerStyle style = sized(kElementStyles[e], layout.scale);
    rho_drawn += rho.draw_points(out, curves.rho[e], layout.columns, style,
                                 {std::string(kRho) + kElementNames[e], kOhmMetre}, bars);
    // A hover text names what is drawn: the yx phase from Z is drawn moved by 180°.
    const std::string phase_name = std::string(kPhi) + kElementNames[e] +
                                   (e == yx && !curves.phase_as_given[e] ? " + 180\xC2\xB0" : "");
    phase_drawn +=
        phase.draw_points(out, curves.phase[e], layout.columns, style, {phase_name, kDegree}, bars);
  }
  if (rho_drawn == 0) rho.draw_note(out, "no values");
  if (phase_drawn == 0) phase.draw_note(out, "no values");

  double rho_y = rho.box().y + 14, phase_y = phase.box().y + 14;
  for (const int e : elements) {
    if (!curves.has_z[e]) continue;
    // The phase of yx computed from Z is shifted into the first quadrant; one from a >PHS
    // block is drawn as the file gives it, in whichever quadrant its writer chose.
    const char* tail = curves.phase_as_given[e] ? "(as in file)" : e == yx ? "+ 180\xC2\xB0" : "";
    legend_entry(out, rho_y, kElementStyles[e], indexed(kRho, kElementNames[e]));
    legend_entry(out, phase_y, kElementStyles[e], indexed(kPhi, kElementNames[e], tail));
    rho_y += kLegendLine;
    phase_y += kLegendLine;
  }
}

void tipper_panel(PictureText& out, const Layout& layout, double top) {
  const SiteCurves& curves = layout.curves;
  const std::optional<ValueRange>& range = layout.options.tipper_range;
  std::vector<double> values;
  for (int c = 0; c < 2; ++c) {
    for (const auto* part : {&curves.tipper_re[c], &curves.tipper_im[c]}) {
      for (const Point& p : *part) {
        if (layout.shown(p)) values.push_back(p.value);
      }
    }
  }
  ValueAxis axis;
  axis.linear = range ? linear_range_axis(range->min, range->max) : linear_axis(values);
  const Panel panel(Box{kPanelLeft, top, kPanelWidth, kTipperHeight}, layout.periods, axis,
                    layout.period_pad);
  panel.draw_axes(out, true);
  value_axis_title(out, panel.box(), "Tipper");
  const ErrorBars bars = layout.bars();
  std::size_t drawn = 0;
  for (const int c : kTipperDrawOrder) {
    if (!curves.has_tipper[c]) continue;
    const MarkerStyle style = sized(kTipperStyles[c], layout.scale);
    const std::string name = kTipperNames[c];
    drawn += panel.draw_points(out, curves.tipper_re[c], layout.columns, style, {"Re " + name, ""},
                               bars);
    drawn += panel.draw_points(out, curves.tipper_im[c], layout.columns, open_style(style),
                               {"Im " + name, ""}, bars);
  }
  double y = panel.box().y + 14;
  for (int c = 0; c < 2; ++c) {
    if (!curves.has_tipper[c]) continue;
    const MarkerStyle& style = kTipperStyles[c];
    const std::string name = kTipperNames[c];
    legend_entry(out, y, style, "Re " + name);
    legend_entry(out, y + kLegendLine, open_style(style), "Im " + name);
    y += 2 * kLegendLine;
  }
  if (drawn == 0) panel.draw_note(out, "no values");
}

}  // namespace

PictureSize append_site_picture(PictureText& out, const ediread::EdiSite& site,
                                const std::string& file_name, const PictureOptions& options) {
  if (const std::string fault = options_fault(options); !fault.empty()) {
    throw std::invalid_argument("picture options: " + fault);
  }
  const SiteCurves curves = site_curves(site);
  // The page's values first, while the site's blocks are still near at hand.
  SharedPageValues page;
  if (options.page_values) {
    page = std::make_shared<const SitePageValues>(site_page_values(site, curves));
  }
  Layout layout{curves, {}, 0, {}, 1, options};
  if (options.period_range) {
    layout.periods = decade_range_axis(options.period_range->min, options.period_range->max);
  } else {
    std::vector<double> periods;
    for (const double t : curves.periods) {
      if (drawable_period(t)) periods.push_back(t);
    }
    layout.periods = decade_axis(periods);
    layout.period_pad = kPeriodPad;
  }
  // The panels share the period axis and their width, and so the periods' columns: made once.
  layout.columns =
      Panel(Box{kPanelLeft, 0, kPanelWidth, 1}, layout.periods, ValueAxis{}, layout.period_pad)
          .columns(curves.periods);
  layout.scale = mark_scale(layout.columns);

  // The panels, from the top: xy and yx, xx and yy, the tipper. A file with impedances always
  // has the first pair, which says "no values" when it has none to show; the others appear
  // only for values to draw, but a file without impedances shows its tipper panel in any case.
  const bool principal = curves.any_impedance();
  const bool diagonal = principal && !options.no_diagonal && curves.any_diagonal_value();
  const bool tipper = curves.any_tipper() || !principal;
  double height = kFirstPanelTop + kBelowPanels;
  if (principal) height += kRhoHeight + kPanelGap + kPhaseHeight;
  if (diagonal) height += kGroupGap + kDiagonalRhoHeight + kPanelGap + kDiagonalPhaseHeight;
  if (principal && tipper) height += kGroupGap;
  if (tipper) height += kTipperHeight;

  std::string name;
  append_xml_text(name, site_name(site, file_name));
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\"";
  append_attribute(out, "width", kWidth);
  append_attribute(out, "height", height);
  out += " viewBox=\"0 0 ";
  append_pair(out, kWidth, height);
  out += "\" font-family=\"sans-serif\" font-size=\"11\">\n<title>";
  out += name;
  if (!principal) {
    out += ": tipper</title>\n";
  } else {
    out += tipper ? ": apparent resistivity, phase and tipper</title>\n"
                  : ": apparent resistivity and phase</title>\n";
  }
  out += "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n";
  open_text(out, kPanelLeft, 28, " font-size=\"17\" font-weight=\"bold\"");
  out += name;
  out += "</text>\n";
  open_text(out, kPanelLeft, 44, " font-size=\"12\"");
  std::string position;
  append_xml_text(position, position_line(site));
  out += position;
  out += "</text>\n";
  open_text(out, kPanelLeft, 60, " fill=\"#444\"");
  out += error_bar_line(site);
  out += "</text>\n";

  double top = kFirstPanelTop;
  if (principal) {
    impedance_pair(out, layout, {xy, yx}, kRhoHeight, kPhaseHeight, options.rho_range,
                   options.phase_range, top, !diagonal && !tipper);
  }
  if (diagonal) {
    top += kGroupGap;
    impedance_pair(out, layout, {xx, yy}, kDiagonalRhoHeight, kDiagonalPhaseHeight, std::nullopt,
                   std::nullopt, top, !tipper);
  }
  if (tipper) {
    if (principal) top += kGroupGap;
    tipper_panel(out, layout, top);
    top += kTipperHeight;
  }
  open_text(out, kPanelLeft + kPanelWidth / 2, top + 40,
            " text-anchor=\"middle\" font-size=\"13\"");
  out += "Period (s)</text>\n</svg>\n";
  return PictureSize{kWidth, height, std::move(page)};
}

}  // namespace kelva::plot
