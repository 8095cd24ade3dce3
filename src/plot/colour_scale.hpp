// The colour scales of the survey page: phases from 0° to 90° (the ellipses' φmin and the phase
// pseudo-sections), the skew angle β from -10° to 10°, and resistivities over decades (low red,
// where the conductors are, to high blue). A scale is a few colours at fractions of its range,
// between which the colour goes linearly in sRGB, as an SVG gradient draws it; the page's
// script is given the same stops, so that a fill and its colour bar agree.
#pragma once

#include <string>
#include <vector>

namespace kelva::plot {

struct ColourStop {
  double at;           // 0 to 1 along the scale
  const char* colour;  // "#rrggbb"
};

struct ColourScale {
  const char* id;    // of its gradient in the page: "colours-phase"
  double low, high;  // the values at its ends (decades for a logarithmic scale)
  std::vector<ColourStop> stops;
};

/// φ from 0° to 90°: blue, through pale yellow at 45°, to red, changing fastest from 30° to 60°.
const ColourScale& phase_colours();
/// β from -10° to 10°: blue, white at 0°, red.
const ColourScale& skew_colours();
/// ρa from 10^low_decade to 10^high_decade Ω·m: red, through yellow, to blue.
ColourScale resistivity_colours(int low_decade, int high_decade);

/// Appends the <linearGradient> of `scale`, left to right, for a <defs> element.
void append_gradient(std::string& out, const ColourScale& scale);

/// Appends the stops of `scale` as JSON, [[0,"#4575b4"],...], for the page's script.
void append_stops_json(std::string& out, const ColourScale& scale);

/// A colour bar at (x, y) of `width` and `height`, filled by the gradient of `scale`, framed,
/// with `labels` (text, at which value) under it and `title` to its left, in a group of
/// `group_class` ("" for none).
struct BarLabel {
  std::string text;
  double value;
};
void append_colour_bar(std::string& out, const ColourScale& scale, double x, double y, double width,
                       double height, const std::string& title, const std::vector<BarLabel>& labels,
                       const std::string& group_class);

}  // namespace kelva::plot
