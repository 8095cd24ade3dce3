// The map of a survey: its sites at their positions over longitude and latitude axes, each a
// mark that links to the site's picture on the page, labelled where the label fits, with a
// scale bar in km and a north arrow, the empty layers the page's script draws the induction
// arrows and phase-tensor ellipses of a period into, and their legend; as an SVG element for
// the page to hold in its own text.
#pragma once

#include <string>
#include <vector>

#include "plot/title_text.hpp"

namespace kelva::plot {

/// A site on the map.
struct MapSite {
  std::string name;
  Position position;
  std::string link;  // where its mark leads: a URL, as it stands in an attribute
};

/// Where the map put its sites, and its scales.
struct MapPlaces {
  std::vector<double> x, y;  // of each site's mark, in the map's units, in the order given
  double km_per_unit = 1;    // kilometres per unit of the map, at its middle latitude
  double arrow_unit = 1;     // map units per unit of the tipper
  double ellipse_unit = 1;   // map units per degree of an ellipse's axis
};

/// Appends the <svg id="survey-map"> element of the map of `sites` (at least one) to `out`
/// and returns where it put them. Longitudes and latitudes are drawn to one scale at the middle
/// latitude, the axes in steps of 1, 2 or 5 times a power of ten degrees; a survey across the
/// 180° meridian stays in one piece. Each mark is <a class="site-mark" href="LINK"> around a
/// circle, a hover title and, where it fits (map_labels.hpp), a label. The scale bar is 1, 2
/// or 5 times a power of ten km, about a fifth of the frame, and it and the north arrow stand in
/// the frame's corners clearest of marks. The arrows and ellipses are sized by the typical
/// distance of neighbouring marks (an arrow of 0.5 as long as 0.8 of it, a circle of 45° as
/// wide), as the legend under the map shows, with the ellipses' colour bars, φmin (class
/// "bar-phimin") and β ("bar-beta").
MapPlaces append_survey_map(std::string& out, const std::vector<MapSite>& sites);

}  // namespace kelva::plot
