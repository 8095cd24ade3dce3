// The periods of a survey: those of its sites, each rounded to 4 significant digits as the
// pictures show them, from the shortest to the longest, and each site's periods as indices
// into them. Sites of the same periods share one list, which the page holds once.
#pragma once

#include <cstddef>
#include <vector>

namespace kelva::plot {

struct SurveyPeriods {
  std::vector<double> periods;                  // rising, each once
  std::vector<std::vector<std::size_t>> lists;  // the distinct lists of the sites' periods
  std::vector<std::size_t> list_of;             // per site: its list
};

/// The survey's periods of sites whose periods (in their order) are `site_periods`; each is
/// rounded to 4 significant digits, so that two sites' periods that the pictures show alike are
/// one period of the survey.
SurveyPeriods survey_periods(const std::vector<const std::vector<double>*>& site_periods);

}  // namespace kelva::plot
