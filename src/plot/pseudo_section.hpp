// The pseudo-sections of a profile: apparent resistivity and phase of the xy and yx elements
// against period (downwards) and the sites' distance along the profile, as four framed panels
// with their axes and colour bars. Their cells are painted by the page's script from the page's
// values into each panel's <image id="section-N">, from the column and row edges this gives it:
// a cell where a site has a value at a period of the survey, blank where it has none, never
// interpolated across.
#pragma once

#include <string>
#include <vector>

namespace kelva::plot {

/// The sites of a pseudo-section, in their order along it.
struct SectionSites {
  std::vector<std::size_t> index;  // into the page's sites
  std::vector<double> at;          // along the profile: km, or the site's number in order
  bool in_km = true;               // else evenly spaced in the order given
  std::vector<std::string> names;  // as a picture holds them, escaped
};

/// Appends the <svg id="pseudo-sections"> of `sites` (at least two) over `periods` (s, rising,
/// at least one) to `html`, the resistivities coloured over 10^low_decade to 10^high_decade
/// Ω·m, and the JSON member "section" the script paints them from to `json`: the page's sites
/// in order ("sites"), the column edges across and the row edges down the frame as fractions
/// of it ("cols", "rows", one more than the columns and the periods), and the decades of the
/// resistivity colours ("rho").
void append_pseudo_sections(std::string& html, std::string& json, const SectionSites& sites,
                            const std::vector<double>& periods, int low_decade, int high_decade);

}  // namespace kelva::plot
