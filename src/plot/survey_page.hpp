// A survey at a glance: one page, index.html, with a map of the sites and every site's picture
// below it, for a browser. The pictures are the SVG files beside the page, linked and shown
// with <img loading="lazy">, never put into the page itself, so that a page of a thousand sites
// opens at once; the page needs no script, font or file from elsewhere.
#pragma once

#include <string>
#include <vector>

#include "plot/plot.hpp"

namespace kelva::plot {

/// One site of a survey page: a file that was plotted, or one that could not be.
struct SurveySite {
  std::string picture;   // the file name of its picture, in the page's folder
  std::string edi_file;  // its EDI file, as the user named it
  PlottedSite site;      // its name, its position and the size of its picture
  std::string failure;   // empty when it was plotted; else why not, the line reported for it
                         // ("bad.edi: line 5: no MT section (>=MTSECT)"), and the rest unused
};

/// The name of the page in its folder.
constexpr const char* kSurveyPageName = "index.html";

/// The page's path in `folder` ("" is the working folder): "plots/index.html".
std::string survey_page_path(const std::string& folder);

/// The page of `sites`, in the order given: a title with the number of sites plotted, the map
/// of those with a position (one labelled mark for each, a link to its picture on the page),
/// those without one listed apart, the files that could not be plotted listed apart with the
/// reason of each, then per site plotted its name, its position and its EDI file's name over
/// its picture, which links to the picture's file.
std::string survey_page(const std::vector<SurveySite>& sites);

/// Writes survey_page(sites) as index.html in `folder` (which must exist), replacing a page of
/// that name through a temporary file, so that it is never left half-written. Throws
/// IoFailure when it cannot be written ("cannot write plots/index.html: REASON", or "cannot
/// replace ..." when it cannot be put in place).
void write_survey_page(const std::string& folder, const std::vector<SurveySite>& sites);

}  // namespace kelva::plot
