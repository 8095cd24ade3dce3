/*
 * Merges the period lists of all sites into one rising list without repeats and turns each site's
 * list into indices into it. Identical lists are first folded into one, so rounding and lookup run
 * once per distinct list, while list_of keeps one entry per site in the order given.
 */
#include "plot/survey_periods.hpp"

#include <algorithm>
#include <charconv>
#include <map>

#include "plot/number_text.hpp"

namespace kelva::plot {

namespace {

// The period to 4 significant digits, as the pictures write it, read back.
double rounded(double t) {
  char buf[kNumberRoom];
  const char* end = put_significant(buf, t);
  // Starts at t, so text that from_chars cannot parse leaves the period unrounded.
  double value = t;
  std::from_chars(buf, end, value);
  return value;
}

}  // namespace

SurveyPeriods survey_periods(const std::vector<const std::vector<double>*>& site_periods) {
  SurveyPeriods survey;
  // The distinct lists first: a survey's sites mostly share theirs.
  std::map<std::vector<double>, std::size_t> known;
  // Borrowed pointers: the caller's lists must outlive the call. They are compared unrounded, so
  // lists that differ only past the fourth digit stay separate here yet get the same indices.
  std::vector<const std::vector<double>*> distinct;
  for (const std::vector<double>* periods : site_periods) {
    // Most often the periods of the site before.
    if (!survey.list_of.empty() && *periods == *distinct[survey.list_of.back()]) {
      survey.list_of.push_back(survey.list_of.back());
      continue;
    }
    auto at = known.find(*periods);
    if (at == known.end()) {
      at = known.emplace(*periods, distinct.size()).first;
      distinct.push_back(periods);
    }
    survey.list_of.push_back(at->second);
  }
  std::vector<std::vector<double>> rounded_lists;
  for (const std::vector<double>* periods : distinct) {
    std::vector<double> list;
    for (const double t : *periods) list.push_back(rounded(t));
    survey.periods.insert(survey.periods.end(), list.begin(), list.end());
    rounded_lists.push_back(std::move(list));
  }
  std::sort(survey.periods.begin(), survey.periods.end());
  survey.periods.erase(std::unique(survey.periods.begin(), survey.periods.end()),
                       survey.periods.end());
  for (const std::vector<double>& periods : rounded_lists) {
    std::vector<std::size_t> list;
    for (const double t : periods) {
      // Finds t exactly, since the same rounded value was merged above. A site's own order is
      // kept: periods 10, 1, 100 among 1, 10, 100 give 1, 0, 2.
      list.push_back(static_cast<std::size_t>(
          std::lower_bound(survey.periods.begin(), survey.periods.end(), t) -
          survey.periods.begin()));
    }
    survey.lists.push_back(std::move(list));
  }
  return survey;
}

}  // namespace kelva::plot
