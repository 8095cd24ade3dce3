/*
 * Writes the frames, axes, labels and colour bars of four pseudo-section panels as SVG, and the
 * cell edges as JSON for the script that paints the cells. Site positions and the logarithms of
 * the periods become column and row edges; these set both the fractions in the JSON and the scales
 * that place every tick and label, so the painted cells and the axes agree. The panels share their
 * scales and differ only in their offset. Text is only appended, to both outputs, in the order in
 * which it is to stand.
 */
#include "plot/pseudo_section.hpp"

#include <algorithm>
#include <cmath>

#include "plot/axes.hpp"
#include "plot/colour_scale.hpp"
#include "plot/number_text.hpp"
#include "plot/panel.hpp"
#include "plot/svg_coordinates.hpp"

namespace kelva::plot {

namespace {

// The layout, in picture units: two columns of panels, resistivity and phase, over two rows,
// xy and yx.
constexpr double kWidth = 780;
constexpr double kLeft[2] = {78, 448};
constexpr double kPanelWidth = 300;
constexpr double kPanelHeight = 170;
// Together with the panel height and the gap this puts the rows at 56 and 260, their bottom at 430
// and the picture's height at 522.
constexpr double kNames = 56;  // room for the sites' names over the top panels
constexpr double kRowGap = 34;
constexpr double kBelow = 92;  // the distance labels, the axis title and the colour bars
// Names over the columns only where they are at least this far apart, and this many at most.
constexpr double kNameSpacing = 12;
constexpr std::size_t kMostNames = 60;

// The edges of cells around `centres` (rising): halfway between neighbours, and half a step
// beyond each end.
std::vector<double> edges_of(const std::vector<double>& centres) {
  const std::size_t n = centres.size();
  std::vector<double> edges(n + 1);
  if (n == 1) {
    edges[0] = centres[0] - 0.5;
    edges[1] = centres[0] + 0.5;
    return edges;
  }
  for (std::size_t i = 1; i < n; ++i) edges[i] = centres[i - 1] / 2 + centres[i] / 2;
  // The end cells reach as far outwards as the half step inwards: centres 0, 10 and 40 give the
  // edges -5, 5, 25 and 55.
  edges[0] = centres[0] - (centres[1] - centres[0]) / 2;
  edges[n] = centres[n - 1] + (centres[n - 1] - centres[n - 2]) / 2;
  return edges;
}

void fractions_json(std::string& json, const std::vector<double>& edges) {
  const double low = edges.front(), span = edges.back() - edges.front();
  json += '[';
  for (std::size_t i = 0; i < edges.size(); ++i) {
    if (i > 0) json += ',';
    json += fixed_decimals((edges[i] - low) / span, 5);
  }
  json += ']';
}

// Only a hyphen at the front is replaced; one within the text, as in an exponent, stays.
std::string minus_sign(std::string text) {
  if (!text.empty() && text[0] == '-') text.replace(0, 1, "\xE2\x88\x92");
  return text;
}

}  // namespace

void append_pseudo_sections(std::string& html, std::string& json, const SectionSites& sites,
                            const std::vector<double>& periods, int low_decade, int high_decade) {
  // A copy, as the positions may be replaced by 0, 1, 2 and so on. Were they all left equal, the
  // column edges would coincide, and fractions_json and x_of would divide by a span of zero.
  std::vector<double> across = sites.at;
  if (across.back() - across.front() <= 0) {  // all at one place: evenly spaced
    for (std::size_t i = 0; i < across.size(); ++i) across[i] = static_cast<double>(i);
  }
  const std::vector<double> columns = edges_of(across);
  std::vector<double> decades;
  // Rows are spaced by the logarithm, so periods must be positive: 0.1, 1 and 10 s become -1, 0
  // and 1, with edges from -1.5 to 1.5.
  for (const double t : periods) decades.push_back(std::log10(t));
  const std::vector<double> rows = edges_of(decades);

  // The member comes without braces around it or a comma before or after it; the caller's object
  // has to supply them.
  json += "\"section\":{\"sites\":[";
  for (std::size_t i = 0; i < sites.index.size(); ++i) {
    if (i > 0) json += ',';
    json += std::to_string(sites.index[i]);
  }
  json += "],\"cols\":";
  fractions_json(json, columns);
  json += ",\"rows\":";
  fractions_json(json, rows);
  json += ",\"rho\":[" + std::to_string(low_decade) + "," + std::to_string(high_decade) + "]}";

  const double top[2] = {kNames, kNames + kPanelHeight + kRowGap};
  const double bottom = top[1] + kPanelHeight;
  const double height = bottom + kBelow;
  html += "<svg xmlns=\"http://www.w3.org/2000/svg\" id=\"pseudo-sections\"";
  append_attribute(html, "width", kWidth);
  append_attribute(html, "height", height);
  html += " viewBox=\"0 0 ";
  append_pair(html, kWidth, height);
  html +=
      "\" font-family=\"sans-serif\" font-size=\"11\" role=\"img\">\n"
      "<title>Pseudo-sections of apparent resistivity and phase</title>\n<defs>\n";
  const ColourScale rho_colours = resistivity_colours(low_decade, high_decade);
  ColourScale phases = phase_colours();
  phases.id = "section-colours-phase";  // the map's gradient has the other id in the page
  append_gradient(html, rho_colours);
  append_gradient(html, phases);
  html += "</defs>\n<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n";

  // The axis takes its range in seconds, so the outer row edges are raised back from decades.
  const DecadeAxis period_axis =
      decade_range_axis(std::pow(10.0, rows.front()), std::pow(10.0, rows.back()));
  const LinearAxis distance_axis = linear_range_axis(columns.front(), columns.back());
  // Maps a position to panel column c, the outer edges falling on the frame: with edges from -5 to
  // 55, the position 10 in the left panel is at 78 + 300 · 15 / 60 = 153.
  auto x_of = [&](int c, double v) {
    return kLeft[c] + kPanelWidth * (v - columns.front()) / (columns.back() - columns.front());
  };
  // SVG's y grows downwards, so the shortest period is at the top. With rows from -1.5 to 1.5,
  // decade 0 in the upper panel is at 56 + 170 · 0.5 = 141.
  auto y_of = [&](int r, double decade) {
    return top[r] + kPanelHeight * (decade - rows.front()) / (rows.back() - rows.front());
  };
  // In the order of q below. The literals are split after the escape because "a" is a hexadecimal
  // digit and would otherwise be read as part of it.
  static const char* const kTitles[4] = {
      "\xCF\x81"
      "a xy (\xCE\xA9\xC2\xB7m)",
      "\xCF\x81"
      "a yx (\xCE\xA9\xC2\xB7m)",
      "\xCF\x86 xy (\xC2\xB0)", "\xCF\x86 yx + 180\xC2\xB0 (\xC2\xB0)"};
  for (int q = 0; q < 4; ++q) {
    // q runs down the left column and then the right: 0 and 1 are resistivity xy and yx, 2 and 3
    // phase xy and yx. The same number ends the image's id, by which the script finds the panel.
    const int c = q / 2, r = q % 2;
    const double x = kLeft[c], y = top[r];
    html += "<text";
    append_attribute(html, "x", x);
    append_attribute(html, "y", y - 6);
    html += " font-size=\"12\">";
    html += kTitles[q];
    // Without a kept aspect ratio, an image of any size in pixels is stretched to the whole frame,
    // which is what the edges are fractions of.
    html += "</text>\n<image id=\"section-" + std::to_string(q) + "\" preserveAspectRatio=\"none\"";
    append_attribute(html, "x", x);
    append_attribute(html, "y", y);
    append_attribute(html, "width", kPanelWidth);
    append_attribute(html, "height", kPanelHeight);
    html += "/>\n<rect fill=\"none\" stroke=\"#000\"";
    append_attribute(html, "x", x);
    append_attribute(html, "y", y);
    append_attribute(html, "width", kPanelWidth);
    append_attribute(html, "height", kPanelHeight);
    html += "/>\n";
    // The period ticks and labels at the left of each panel, the sites' ticks at its top, the
    // distance labels under the lower panels.
    html += "<path stroke=\"#000\" d=\"";
    for (int d = period_axis.first; d <= period_axis.last; ++d) {
      html += 'M';
      append_pair(html, x, y_of(r, d));
      html += "h5";
    }
    // Ticks stand at the sites themselves, not in the middle of their cells: with sites at 0, 10
    // and 40, the second cell runs from 5 to 25 but its tick is at 10.
    for (const double a : across) {
      html += 'M';
      append_pair(html, x_of(c, a), y);
      html += "v4";
    }
    html += "\"/>\n<g text-anchor=\"end\">\n";
    for (int d = period_axis.first; d <= period_axis.last; ++d) {
      // Every decade has its tick above, but only those the axis picks get a label.
      if (!period_axis.labelled(d)) continue;
      html += "<text";
      append_attribute(html, "x", x - 4);
      append_attribute(html, "y", y_of(r, d) + 4);
      html += '>' + decade_label(d) + "</text>\n";
    }
    html += "</g>\n";
    if (r == 1) {
      html += "<g text-anchor=\"middle\">\n";
      for (long i = distance_axis.first; i <= distance_axis.last; ++i) {
        const double v = distance_axis.tick(i);
        html += "<path stroke=\"#000\" d=\"M";
        append_pair(html, x_of(c, v), bottom);
        html += "v4\"/><text";
        append_attribute(html, "x", x_of(c, v));
        append_attribute(html, "y", bottom + 16);
        html += '>' + minus_sign(significant(v)) + "</text>\n";
      }
      html += "</g>\n<text text-anchor=\"middle\"";
      append_attribute(html, "x", x + kPanelWidth / 2);
      append_attribute(html, "y", bottom + 32);
      html += sites.in_km ? ">Distance along the profile (km)</text>\n"
                          : ">Sites along the profile, in the order given</text>\n";
    }
  }
  html += "<text text-anchor=\"middle\" font-size=\"12\" transform=\"rotate(-90 16 ";
  // The centre of the rotation is the text's own anchor, so the title turns in place, halfway down
  // the gap between the rows.
  append_coordinate(html, top[1] - kRowGap / 2);
  html += ")\" x=\"16\"";
  append_attribute(html, "y", top[1] - kRowGap / 2);
  html += ">Period (s)</text>\n";

  // The sites' names over the top panels, where they stand apart.
  double closest = HUGE_VAL;
  // Measured in the left panels only, since the right ones have the same width and scale. Two
  // sites at one place give 0, which leaves out all the names.
  for (std::size_t i = 1; i < across.size(); ++i) {
    closest = std::min(closest, x_of(0, across[i]) - x_of(0, across[i - 1]));
  }
  if (across.size() <= kMostNames && closest >= kNameSpacing) {
    html += "<g font-size=\"9\">\n";
    for (int c = 0; c < 2; ++c) {
      for (std::size_t i = 0; i < across.size(); ++i) {
        // The same point anchors the text and its rotation, so each slanted name starts above its
        // own site's tick.
        const double x = x_of(c, across[i]), y = top[0] - 20;
        html += "<text transform=\"rotate(-50 ";
        append_pair(html, x, y);
        html += ")\"";
        append_attribute(html, "x", x);
        append_attribute(html, "y", y);
        html += '>' + sites.names[i] + "</text>\n";
      }
    }
    html += "</g>\n";
  }

  // The colour bars under the panels.
  std::vector<BarLabel> decade_labels, phase_labels;
  // A sixth of the range rounded up, for at most seven labels: 8 decades give a step of 2 and five
  // labels. At least 1, since a step of 0, from a range of no decades, would never end the loop.
  const int step = std::max(1, (high_decade - low_decade + 5) / 6);
  for (int d = low_decade; d <= high_decade; d += step) {
    decade_labels.push_back({decade_label(d), static_cast<double>(d)});
  }
  for (const int v : {0, 30, 60, 90}) {
    phase_labels.push_back({std::to_string(v) + "\xC2\xB0", static_cast<double>(v)});
  }
  const double bar_y = bottom + 50;
  // Each bar starts 60 units into its panel and is 60 shorter, so that it ends level with the
  // frame: 138 + 240 = 378 = 78 + 300.
  append_colour_bar(html, rho_colours, kLeft[0] + 60, bar_y, kPanelWidth - 60, 12,
                    "\xCF\x81"
                    "a (\xCE\xA9\xC2\xB7m)",
                    decade_labels, "");
  append_colour_bar(html, phases, kLeft[1] + 60, bar_y, kPanelWidth - 60, 12, "\xCF\x86",
                    phase_labels, "");
  html += "</svg>\n";
}

}  // namespace kelva::plot
