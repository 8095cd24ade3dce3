#include "plot/site_picture.hpp"

#include <vector>

#include "plot/marker_shape.hpp"
#include "plot/panel.hpp"
#include "plot/site_curves.hpp"
#include "plot/svg_coordinates.hpp"
#include "plot/svg_text.hpp"
#include "plot/title_text.hpp"

namespace kelva::plot {

namespace {

// The layout, in picture units.
constexpr double kWidth = 780;
constexpr double kPanelLeft = 80;
constexpr double kPanelWidth = 520;
constexpr double kLegendLeft = kPanelLeft + kPanelWidth + 22;
constexpr double kFirstPanelTop = 68;
constexpr double kPanelGap = 26;  // room for the outer value labels of two panels
constexpr double kRhoHeight = 250;
constexpr double kPhaseHeight = 170;
constexpr double kTipperHeight = 150;
constexpr double kBelowPanels = 52;  // the period labels and the axis title
constexpr double kLegendLine = 18;
constexpr double kLeastCapSpacing = 8;  // mean distance of the periods for error-bar caps
// How far (in decades) a resistivity keeps from the frame, so that its marker shows whole.
constexpr double kValueMargin = 0.03;

constexpr const char* kRho = "\xCF\x81";  // ρ
constexpr const char* kPhi = "\xCF\x86";  // φ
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
  out.advance(put(shape.put_start(out.room(kMarkerRoom), coordinate_text(kLegendLeft + 6), y - 4),
                  "/>\n"));
  out += "</g>\n";
  open_text(out, kLegendLeft + 16, y);
  out += label;
  out += "</text>\n";
}

std::vector<double> values_of(const std::array<std::vector<Point>, 4>& curves) {
  std::vector<double> values;
  for (const auto& curve : curves) {
    for (const Point& p : curve) values.push_back(p.value);
  }
  return values;
}

MarkerStyle open_style(MarkerStyle style) {
  style.open = true;
  return style;
}

// Caps on the error bars only where the periods stand far enough apart for them.
bool caps_fit(const SiteCurves& curves) {
  return static_cast<double>(curves.periods.size()) * kLeastCapSpacing <= kPanelWidth;
}

void impedance_panels(PictureText& out, const SiteCurves& curves, const DecadeAxis& periods,
                      const std::vector<PeriodColumn>& columns, double& top, bool last) {
  ValueAxis rho_axis;
  rho_axis.logarithmic = true;
  rho_axis.decades = decade_axis(values_of(curves.rho), kValueMargin);
  const Panel rho(Box{kPanelLeft, top, kPanelWidth, kRhoHeight}, periods, rho_axis);
  top += kRhoHeight + kPanelGap;
  ValueAxis phase_values;
  phase_values.linear = phase_axis(values_of(curves.phase));
  const Panel phase(Box{kPanelLeft, top, kPanelWidth, kPhaseHeight}, periods, phase_values);
  top += kPhaseHeight;

  rho.draw_axes(out, false);
  phase.draw_axes(out, last);
  value_axis_title(out, rho.box(), indexed(kRho, "a", "(\xCE\xA9\xC2\xB7m)"));
  value_axis_title(out, phase.box(), std::string(kPhi) + " (" + kDegree + ")");

  const bool caps = caps_fit(curves);
  bool any_rho = false, any_phase = false;
  for (const int e : kElementDrawOrder) {
    if (!curves.has_z[e]) continue;
    const MarkerStyle& style = kElementStyles[e];
    rho.draw_points(out, curves.rho[e], columns, style,
                    {std::string(kRho) + kElementNames[e], kOhmMetre}, caps);
    phase.draw_points(out, curves.phase[e], columns, style,
                      {std::string(kPhi) + kElementNames[e], kDegree}, caps);
    any_rho = any_rho || !curves.rho[e].empty();
    any_phase = any_phase || !curves.phase[e].empty();
  }
  if (!any_rho) rho.draw_note(out, "no values");
  if (!any_phase) phase.draw_note(out, "no values");

  double rho_y = rho.box().y + 14, phase_y = phase.box().y + 14;
  for (const int e : kElementLegendOrder) {
    if (!curves.has_z[e]) continue;
    legend_entry(out, rho_y, kElementStyles[e], indexed(kRho, kElementNames[e]));
    legend_entry(out, phase_y, kElementStyles[e],
                 indexed(kPhi, kElementNames[e], e == ediread::yx ? "+ 180\xC2\xB0" : ""));
    rho_y += kLegendLine;
    phase_y += kLegendLine;
  }
}

void tipper_panel(PictureText& out, const SiteCurves& curves, const DecadeAxis& periods,
                  const std::vector<PeriodColumn>& columns, double top) {
  std::vector<double> values;
  for (int c = 0; c < 2; ++c) {
    for (const Point& p : curves.tipper_re[c]) values.push_back(p.value);
    for (const Point& p : curves.tipper_im[c]) values.push_back(p.value);
  }
  ValueAxis axis;
  axis.linear = linear_axis(values);
  const Panel panel(Box{kPanelLeft, top, kPanelWidth, kTipperHeight}, periods, axis);
  panel.draw_axes(out, true);
  value_axis_title(out, panel.box(), "Tipper");
  const bool caps = caps_fit(curves);
  for (const int c : kTipperDrawOrder) {
    if (!curves.has_tipper[c]) continue;
    const MarkerStyle& style = kTipperStyles[c];
    const std::string name = kTipperNames[c];
    panel.draw_points(out, curves.tipper_re[c], columns, style, {"Re " + name, ""}, caps);
    panel.draw_points(out, curves.tipper_im[c], columns, open_style(style), {"Im " + name, ""},
                      caps);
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
  if (values.empty()) panel.draw_note(out, "no values");
}

}  // namespace

void append_site_picture(PictureText& out, const ediread::EdiSite& site,
                         const std::string& file_name) {
  const SiteCurves curves = site_curves(site);
  std::vector<double> periods;
  for (const double t : curves.periods) {
    if (drawable_period(t)) periods.push_back(t);
  }
  const DecadeAxis period_axis = decade_axis(periods);
  // The panels share the period axis and their width, and so the periods' columns: made once.
  const std::vector<PeriodColumn> columns =
      Panel(Box{kPanelLeft, 0, kPanelWidth, 1}, period_axis, ValueAxis{}).columns(curves.periods);

  double height = kFirstPanelTop + kBelowPanels;
  if (curves.any_impedance()) height += kRhoHeight + kPanelGap + kPhaseHeight;
  if (curves.any_impedance() && curves.any_tipper()) height += kPanelGap;
  if (curves.any_tipper()) height += kTipperHeight;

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
  if (!curves.any_impedance()) {
    out += ": tipper</title>\n";
  } else {
    out += curves.any_tipper() ? ": apparent resistivity, phase and tipper</title>\n"
                               : ": apparent resistivity and phase</title>\n";
  }
  out += "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n";
  open_text(out, kPanelLeft, 28, " font-size=\"17\" font-weight=\"bold\"");
  out += name;
  out += "</text>\n";
  open_text(out, kPanelLeft, 48, " font-size=\"12\"");
  std::string position;
  append_xml_text(position, position_line(site));
  out += position;
  out += "</text>\n";

  double top = kFirstPanelTop;
  if (curves.any_impedance()) {
    impedance_panels(out, curves, period_axis, columns, top, !curves.any_tipper());
    if (curves.any_tipper()) top += kPanelGap;
  }
  if (curves.any_tipper()) {
    tipper_panel(out, curves, period_axis, columns, top);
    top += kTipperHeight;
  }
  open_text(out, kPanelLeft + kPanelWidth / 2, top + 40, " text-anchor=\"middle\" font-size=\"13\"");
  out += "Period (s)</text>\n</svg>\n";
}

}  // namespace kelva::plot
