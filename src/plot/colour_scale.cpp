/*
 * Holds colour ramps as stops at fractions of a range and writes them out as an SVG gradient, a
 * JSON array or a labelled bar. The bar is filled by reference to the scale's id, so it shows its
 * colours only where the page also holds what append_gradient writes for the same scale. Stops
 * stay fractions throughout; label values become positions when the bar is drawn.
 */
#include "plot/colour_scale.hpp"

#include "plot/number_text.hpp"
#include "plot/svg_coordinates.hpp"
#include "plot/svg_text.hpp"

namespace kelva::plot {

// The stops are degrees divided by 90, so 45° lands at 0.5; the scale is built on the first call
// and shared by reference afterwards.
const ColourScale& phase_colours() {
  // Most phases lie between 30° and 60°: the colours change fastest there.
  static const ColourScale scale{"colours-phase",
                                 0,
                                 90,
                                 {{0, "#313695"},
                                  {20.0 / 90, "#4575b4"},
                                  {35.0 / 90, "#abd9e9"},
                                  {45.0 / 90, "#ffffbf"},
                                  {55.0 / 90, "#fdae61"},
                                  {70.0 / 90, "#d73027"},
                                  {1, "#a50026"}}};
  return scale;
}

const ColourScale& skew_colours() {
  static const ColourScale scale{
      "colours-skew",
      -10,
      10,
      {{0, "#2166ac"}, {0.25, "#67a9cf"}, {0.5, "#f7f7f7"}, {0.75, "#ef8a62"}, {1, "#b2182b"}}};
  return scale;
}

// Returned by value because its ends vary with the arguments. The stops are fractions of whatever
// range is given: for decades 0 to 4 the middle colour, at 0.5, means 10^2 Ω·m.
ColourScale resistivity_colours(int low_decade, int high_decade) {
  return ColourScale{"colours-resistivity",
                     static_cast<double>(low_decade),
                     static_cast<double>(high_decade),
                     {{0, "#a50026"},
                      {0.125, "#d73027"},
                      {0.25, "#f46d43"},
                      {0.375, "#fdae61"},
                      {0.5, "#fee090"},
                      {0.625, "#e0f3f8"},
                      {0.75, "#abd9e9"},
                      {0.875, "#74add1"},
                      {1, "#313695"}}};
}

void append_gradient(std::string& out, const ColourScale& scale) {
  out += "<linearGradient id=\"";
  out += scale.id;
  out += "\">";
  for (const ColourStop& s : scale.stops) {
    out += "<stop offset=\"";
    // Rounded as in append_stops_json, so that the gradient and the script agree: 20.0 / 90
    // becomes 0.2222 in both.
    out += fixed_decimals(s.at, 4);
    out += "\" stop-color=\"";
    out += s.colour;
    out += "\"/>";
  }
  out += "</linearGradient>\n";
}

void append_stops_json(std::string& out, const ColourScale& scale) {
  out += '[';
  for (std::size_t i = 0; i < scale.stops.size(); ++i) {
    if (i > 0) out += ',';
    out += '[';
    out += fixed_decimals(scale.stops[i].at, 4);
    out += ",\"";
    out += scale.stops[i].colour;
    out += "\"]";
  }
  out += ']';
}

void append_colour_bar(std::string& out, const ColourScale& scale, double x, double y, double width,
                       double height, const std::string& title, const std::vector<BarLabel>& labels,
                       const std::string& group_class) {
  out += "<g";
  if (!group_class.empty()) out += " class=\"" + group_class + "\"";
  out += ">\n<text text-anchor=\"end\"";
  append_attribute(out, "x", x - 6);
  append_attribute(out, "y", y + height / 2 + 4);
  out += '>';
  append_xml_text(out, title);
  out += "</text>\n<rect";
  append_attribute(out, "x", x);
  append_attribute(out, "y", y);
  append_attribute(out, "width", width);
  append_attribute(out, "height", height);
  out += " fill=\"url(#";
  out += scale.id;
  out +=
      ")\" stroke=\"#555\" stroke-width=\"0.6\"/>\n<g text-anchor=\"middle\" font-size=\"10\">\n";
  for (const BarLabel& label : labels) {
    // Linear in the scale's own unit, so a resistivity label gives its decade: on a scale from 0
    // to 4, value 1 stands a quarter of the way along. The ends must differ, and a value outside
    // them lands beyond the bar.
    const double at = x + width * (label.value - scale.low) / (scale.high - scale.low);
    out += "<path stroke=\"#555\" d=\"M";
    append_pair(out, at, y + height);
    out += "v3\"/><text";
    append_attribute(out, "x", at);
    append_attribute(out, "y", y + height + 13);
    out += '>';
    out += label.text;
    out += "</text>\n";
  }
  out += "</g>\n</g>\n";
}

}  // namespace kelva::plot
