// A survey at a glance: one page, index.html, for a browser. Its map shows the sites and, at a
// period chosen on the page, their phase-tensor ellipses and induction arrows; under it the
// pseudo-sections of apparent resistivity and phase along the survey's line or a profile given;
// then every site's picture. The pictures are the SVG files beside the page, linked and shown
// with <img loading="lazy">, never put into the page itself, so that a page of a thousand sites
// opens at once. The page holds the numbers of its maps and sections once per site and period,
// and its own script draws them: nothing is fetched, no font, no library, nothing from elsewhere.
#pragma once

#include <optional>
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

/// What a survey page may be asked for beyond its sites.
struct SurveyPageOptions {
  /// The sites of a profile for the pseudo-sections, named in its order; none: the sites'
  /// own line, when they lie near one.
  std::vector<std::string> profile;
};

/// The page of `sites`, in the order given: a title with the number of sites plotted; the
/// period chooser and the switches of the map; the map of those with a position (one mark for
/// each, a link to its picture on the page; survey_map.hpp); the pseudo-sections, or why there
/// are none (no line and no profile given, too few sites); those without a position listed
/// apart, the files that could not be plotted listed apart with the reason of each, then per
/// site plotted its name, its position and its EDI file's name over its picture, which links
/// to the picture's file; and the page's values and its script.
///
/// The survey's periods are those of every site, rounded to 4 significant digits as the
/// pictures show them, from the shortest to the longest; the page opens at the middle one. At
/// the period chosen each site shows the values of its own period nearest it within a factor
/// of 1.25, or a bare mark. The pseudo-sections are of `options.profile` when it names two
/// sites or more (by their names; a name of no site plotted, or given twice, is said and passed
/// over), else of the sites' line when two sites or more with a position lie near one
/// (profile_line.hpp), ordered along it with its azimuth stated.
std::string survey_page(const std::vector<SurveySite>& sites,
                        const SurveyPageOptions& options = {});

/// What `profile` names that is no site plotted of `sites` (profile_fault in section_choice.hpp):
/// a command line's profile is checked so before its page is written.
std::optional<std::string> profile_fault(const std::vector<SurveySite>& sites,
                                         const std::vector<std::string>& profile);

/// Writes survey_page(sites, options) as index.html in `folder` (which must exist), replacing
/// a page of that name through a temporary file, so that it is never left half-written. Throws
/// IoFailure when it cannot be written ("cannot write plots/index.html: REASON", or "cannot
/// replace ..." when it cannot be put in place).
void write_survey_page(const std::string& folder, const std::vector<SurveySite>& sites,
                       const SurveyPageOptions& options = {});

}  // namespace kelva::plot
