// A survey at a glance: one page, index.html, with a map of the sites and every site's picture
// below it, for a browser. The pictures are the SVG files beside the page, linked and shown
// with <img loading="lazy">, never put into the page itself, so that a page of a thousand sites
// opens at once; the page needs no script, font or file from elsewhere.
#pragma once

#include <string>
#include <vector>

#include "plot/plot.hpp"

namespace kelva::plot {

/// One site of a survey page.
struct SurveySite {
  std::string picture;   // the file name of its picture, in the page's folder
  std::string edi_file;  // its EDI file, as the user named it
  PlottedSite site;      // its name, its position and the size of its picture
};

/// The name of the page in its folder.
constexpr const char* kSurveyPageName = "index.html";

/// The page of `sites`, in the order given: a title with their number, the map of the sites
/// with a position (one labelled mark for each, a link to its picture on the page), the sites
/// without one listed apart, then per site its name, its position and its EDI file's name over
/// its picture, which links to the picture's file.
std::string survey_page(const std::vector<SurveySite>& sites);

/// Writes survey_page(sites) as index.html in `folder` (which must exist), replacing a page of
/// that name through a temporary file, so that it is never left half-written. Throws
/// IoFailure when it cannot be written.
void write_survey_page(const std::string& folder, const std::vector<SurveySite>& sites);

}  // namespace kelva::plot
