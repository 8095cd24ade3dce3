#include "plot/axes.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "plot/number_text.hpp"

namespace kelva::plot {
namespace {

TEST(DecadeAxis, RoundsOutToWholeDecades) {
  struct Case {
    std::vector<double> values;
    int low, high;
  };
  const Case cases[] = {
      {{0.01, 100}, -2, 2},                 // on decades: no more
      {{0.0099999997764825820922851562}, -3, -1},  // 0.01 as a float: still the decade of 0.01
      {{0.011, 99}, -2, 2},
      {{0.009, 101}, -3, 3},
      {{5}, 0, 1},
      {{1}, -1, 1},                         // no width: one decade on each side
      {{}, 0, 3},                           // nothing to show
      {{3.2e-3, 47, 1.9e4}, -3, 5},
  };
  for (const auto& c : cases) {
    const DecadeAxis axis = decade_axis(c.values);
    EXPECT_EQ(axis.low, c.low) << testing::PrintToString(c.values);
    EXPECT_EQ(axis.high, c.high) << testing::PrintToString(c.values);
  }
}

TEST(DecadeAxis, AMarginKeepsValuesOffTheFrame) {
  EXPECT_EQ(decade_axis({1e-3, 5}, 0.03).low, -4);
  EXPECT_EQ(decade_axis({1e-3, 5}, 0.03).high, 1);
  EXPECT_EQ(decade_axis({0.0011, 900}, 0.03).low, -3);
  EXPECT_EQ(decade_axis({0.0011, 990}, 0.03).high, 4);
  EXPECT_EQ(decade_axis({0.0011, 900}, 0.03).high, 3);
}

TEST(DecadeAxis, LabelsAtMostEightDecadesAndMinorTicksOnNarrowAxes) {
  DecadeAxis eight = decade_axis({1e-4, 1e4});
  EXPECT_EQ(eight.label_step, 1);
  EXPECT_TRUE(eight.minor_ticks);
  DecadeAxis twelve = decade_axis({1e-6, 1e6});
  EXPECT_EQ(twelve.label_step, 2);
  EXPECT_TRUE(twelve.minor_ticks);
  EXPECT_TRUE(twelve.labelled(-6));
  EXPECT_FALSE(twelve.labelled(-5));
  EXPECT_TRUE(twelve.labelled(0));
  DecadeAxis wide = decade_axis({1e-300, 1e300});
  EXPECT_EQ(wide.label_step, 75);
  EXPECT_FALSE(wide.minor_ticks);
  int labels = 0;
  for (int d = wide.low; d <= wide.high; ++d) labels += wide.labelled(d);
  EXPECT_LE(labels, 9);
}

TEST(PhaseAxis, HoldsTheFirstQuadrantAndEveryValue) {
  struct Case {
    std::vector<double> values;
    double low, high, step;
  };
  const Case cases[] = {
      {{}, 0, 90, 15},
      {{36.87, 45, 87.9}, 0, 90, 15},
      {{2.1, 87.9}, 0, 90, 15},
      {{88.5}, 0, 135, 45},  // too near the frame for a marker to show whole
      {{-1}, -45, 90, 45},
      {{95}, 0, 135, 45},
      {{-99, 95}, -135, 135, 45},
      {{-146, 57}, -180, 90, 45},
      {{-180, 180}, -180, 180, 45},
  };
  for (const auto& c : cases) {
    const LinearAxis axis = phase_axis(c.values);
    EXPECT_EQ(axis.low(), c.low) << testing::PrintToString(c.values);
    EXPECT_EQ(axis.high(), c.high) << testing::PrintToString(c.values);
    EXPECT_EQ(axis.step, c.step) << testing::PrintToString(c.values);
  }
}

TEST(LinearAxis, StepsOfOneTwoOrFiveWithAMarginAndZero) {
  struct Case {
    std::vector<double> values;
    double low, high, step;
  };
  const Case cases[] = {
      {{0.1, 0.3}, 0, 0.4, 0.1},
      {{-0.08, 0.25}, -0.1, 0.3, 0.1},
      {{-0.1, 0.2979}, -0.2, 0.4, 0.1},
      {{0.0, 0.0}, -0.6, 0.6, 0.2},  // only zeros: about -0.5 to 0.5
      {{}, -0.6, 0.6, 0.2},
      {{2, 7}, 0, 8, 2},
      {{-0.003, 0.002}, -0.004, 0.004, 0.002},
      {{-0.003, 0.0005}, -0.004, 0.001, 0.001},
  };
  for (const auto& c : cases) {
    const LinearAxis axis = linear_axis(c.values);
    EXPECT_DOUBLE_EQ(axis.low(), c.low) << testing::PrintToString(c.values);
    EXPECT_DOUBLE_EQ(axis.high(), c.high) << testing::PrintToString(c.values);
    EXPECT_DOUBLE_EQ(axis.step, c.step) << testing::PrintToString(c.values);
  }
}

TEST(LinearAxis, TicksAreShortDecimalsAndNoSumOfSteps) {
  const LinearAxis axis = linear_axis({-0.18, 0.21});
  std::vector<std::string> labels;
  for (long i = axis.first; i <= axis.last; ++i) labels.push_back(significant(axis.tick(i)));
  EXPECT_EQ(labels, (std::vector<std::string>{"-0.2", "-0.1", "0", "0.1", "0.2", "0.3"}));
  EXPECT_EQ(axis.tick(3), 0.3);  // the double nearest 0.3, not 0.30000000000000004
}

TEST(LinearAxis, ValuesAtTheEndsOfTheDoublesStayFinite) {
  for (const auto& values : {std::vector<double>{-1e300, 1e300}, std::vector<double>{1e-320},
                             std::vector<double>{1.7e308}}) {
    const LinearAxis axis = linear_axis(values);
    EXPECT_TRUE(std::isfinite(axis.low()) && std::isfinite(axis.high()) && axis.low() < axis.high())
        << testing::PrintToString(values);
    EXPECT_LE(axis.last - axis.first, 10);
  }
}

}  // namespace
}  // namespace kelva::plot
