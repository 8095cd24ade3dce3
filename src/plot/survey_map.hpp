// The map of a survey: its sites at their positions over longitude and latitude axes, each a
// labelled mark that links to the site's picture on the page, as an SVG element for the page
// to hold in its own text.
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

/// Appends the <svg> element of the map of `sites` (at least one) to `out`. Longitudes and
/// latitudes are drawn to one scale at the middle latitude, the axes in steps of 1, 2 or 5
/// times a power of ten degrees; a survey across the 180° meridian stays in one piece. Each
/// mark is <a class="site-mark" href="LINK"> around a circle, a label and a hover title.
void append_survey_map(std::string& out, const std::vector<MapSite>& sites);

}  // namespace kelva::plot
