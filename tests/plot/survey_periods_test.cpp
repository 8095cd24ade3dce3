/*
 * Checks how survey_periods merges the periods of several sites into one ascending list, with each
 * site's own list kept as places in it.
 */
#include "plot/survey_periods.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace kelva::plot {
namespace {

TEST(SurveyPeriods, EverySitesPeriodsOnceInOrderAndSharedLists) {
  const std::vector<double> a = {100, 10, 1}, b = {0.1, 1, 10}, c = {100, 10, 1}, none = {};
  const SurveyPeriods survey = survey_periods({&a, &b, &c, &none});
  EXPECT_EQ(survey.periods, (std::vector<double>{0.1, 1, 10, 100}));
  // a and c share list 0, and the site without periods still gets a list, number 2.
  EXPECT_EQ(survey.list_of, (std::vector<std::size_t>{0, 1, 0, 2}));
  ASSERT_EQ(survey.lists.size(), 3u);
  EXPECT_EQ(survey.lists[0], (std::vector<std::size_t>{3, 2, 1}));
  EXPECT_EQ(survey.lists[1], (std::vector<std::size_t>{0, 1, 2}));
  EXPECT_TRUE(survey.lists[2].empty());
}

TEST(SurveyPeriods, PeriodsThePicturesShowAlikeAreOne) {
  const std::vector<double> a = {1.0 / 3, 1 / 46.42526, 1e7}, b = {0.33333334, 0.021540004};
  const SurveyPeriods survey = survey_periods({&a, &b});
  // Four significant digits decide: 1/3 and 0.33333334 both become 0.3333, and the rounded value
  // is what is stored.
  EXPECT_EQ(survey.periods, (std::vector<double>{0.02154, 0.3333, 1e7}));
  EXPECT_EQ(survey.lists[0], (std::vector<std::size_t>{1, 0, 2}));
  EXPECT_EQ(survey.lists[1], (std::vector<std::size_t>{1, 0}));
}

}  // namespace
}  // namespace kelva::plot
