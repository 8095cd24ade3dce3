/*
 * Checks how axes are chosen from data or from a given range, without drawing anything.
 * decade_axis, phase_axis and linear_axis round outwards from the values, so that their ends
 * normally lie on ticks; the three range functions keep the given ends, so that ticks may start
 * and stop inside the frame. In both groups first and last number the outermost ticks, and on a
 * linear axis tick() turns such a number into its value.
 */
#include "plot/axes.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "plot/number_text.hpp"

namespace kelva::plot {
namespace {

TEST(DecadeAxis, RoundsOutToWholeDecades) {
  struct Case {
    std::vector<double> values;
    int low, high;
  };
  // Ends are exponents of ten. The float's 0.01 counts as exactly 10^-2, so the axis has no width
  // and gets a decade on each side, -3 to -1; a plain floor of its logarithm would give -3 to -2.
  const Case cases[] = {
      {{0.01, 100}, -2, 2},                        // on decades: no more
      {{0.0099999997764825820922851562}, -3, -1},  // 0.01 as a float: still the decade of 0.01
      {{0.011, 99}, -2, 2},
      {{0.009, 101}, -3, 3},
      {{5}, 0, 1},
      {{1}, -1, 1},  // no width: one decade on each side
      {{}, 0, 3},    // nothing to show
      {{3.2e-3, 47, 1.9e4}, -3, 5},
  };
  for (const auto& c : cases) {
    const DecadeAxis axis = decade_axis(c.values);
    EXPECT_EQ(axis.low, c.low) << testing::PrintToString(c.values);
    EXPECT_EQ(axis.high, c.high) << testing::PrintToString(c.values);
  }
}

TEST(DecadeAxis, AMarginKeepsValuesOffTheFrame) {
  // The margin is in decades: 1e-3 lies on the frame, and -3 - 0.03 rounds down to -4.
  EXPECT_EQ(decade_axis({1e-3, 5}, 0.03).low, -4);
  EXPECT_EQ(decade_axis({1e-3, 5}, 0.03).high, 1);
  EXPECT_EQ(decade_axis({0.0011, 900}, 0.03).low, -3);
  // log10 990 = 2.996, and 0.03 more passes 3, so the axis goes on to 4; 900 gives 2.954 + 0.03 =
  // 2.984 and stays at 3.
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
  // 600 decades in at most eight steps: 600 / 75 = 8.
  EXPECT_EQ(wide.label_step, 75);
  EXPECT_FALSE(wide.minor_ticks);
  int labels = 0;
  // labelled() counts as 0 or 1. Eight steps have nine ends, hence the limit of 9 labels.
  for (int d = wide.low; d <= wide.high; ++d) labels += wide.labelled(d);
  EXPECT_LE(labels, 9);
}

TEST(PhaseAxis, TheFirstQuadrantUnlessThePhasesOrTheirBarsLeaveIt) {
  struct Case {
    std::vector<double> ends;  // values and the ends of their bars
    double low, high, step;
  };
  // 0 to 90 is the least the axis shows, so data that leave it on one side extend that side only:
  // -1 moves the low end to -45 and leaves 90 alone. Any extension changes the step from 15 to 45.
  const Case cases[] = {
      {{}, 0, 90, 15},
      {{36.87, 45, 87.9}, 0, 90, 15},
      {{0, 90}, 0, 90, 15},  // on the frame is still within
      {{0.0000001, 89.9999999}, 0, 90, 15},
      {{90.001}, 0, 135, 45},  // a bar just beyond: one step of 45°
      {{-1}, -45, 90, 45},
      {{-99, 95}, -135, 135, 45},
      {{-146, 57}, -180, 90, 45},
      {{-180, 180}, -180, 180, 45},
      {{-250, 230}, -180, 180, 45},  // bars beyond half a turn are cut at the frame
  };
  for (const auto& c : cases) {
    const LinearAxis axis = phase_axis(c.ends);
    EXPECT_EQ(axis.low, c.low) << testing::PrintToString(c.ends);
    EXPECT_EQ(axis.high, c.high) << testing::PrintToString(c.ends);
    EXPECT_EQ(axis.step, c.step) << testing::PrintToString(c.ends);
    // Compared exactly: the outermost ticks must fall on the frame itself, with no rounding
    // between them.
    EXPECT_EQ(axis.tick(axis.first), axis.low);
    EXPECT_EQ(axis.tick(axis.last), axis.high);
  }
}

TEST(RangeAxes, SpanTheRangeExactlyWithTicksWithin) {
  // log10 0.003 = -2.52 and log10 300 = 2.48, so the whole decades within run from -2 to 2, while
  // the frame keeps the fractional ends.
  const DecadeAxis periods = decade_range_axis(0.003, 300);
  EXPECT_DOUBLE_EQ(periods.low, std::log10(0.003));
  EXPECT_DOUBLE_EQ(periods.high, std::log10(300.0));
  EXPECT_EQ(periods.first, -2);
  EXPECT_EQ(periods.last, 2);
  EXPECT_FALSE(periods.minor_labels);
  const DecadeAxis on_decades = decade_range_axis(1, 1000);
  EXPECT_EQ(on_decades.first, 0);
  EXPECT_EQ(on_decades.last, 3);
  // Within one decade: the minor ticks at 2 and 5 are labelled, so that the axis has labels.
  EXPECT_TRUE(decade_range_axis(2, 8).minor_labels);
  // 5 to 20 holds one whole decade, 10, and a single label would not show the scale.
  EXPECT_TRUE(decade_range_axis(5, 20).minor_labels);

  struct Case {
    double min, max;
    std::vector<std::string> ticks;
  };
  // The width sets the step and the ticks are multiples of it: -10 to 100 has ticks from 0 to 90
  // by 15, and 40 to 50 goes by 2.
  const Case phases[] = {
      {0, 90, {"0", "15", "30", "45", "60", "75", "90"}},
      {-10, 100, {"0", "15", "30", "45", "60", "75", "90"}},
      {-180, 180, {"-180", "-135", "-90", "-45", "0", "45", "90", "135", "180"}},
      {40, 50, {"40", "42", "44", "46", "48", "50"}},
  };
  for (const auto& c : phases) {
    const LinearAxis axis = phase_range_axis(c.min, c.max);
    EXPECT_EQ(axis.low, c.min);
    EXPECT_EQ(axis.high, c.max);
    std::vector<std::string> ticks;
    for (long i = axis.first; i <= axis.last; ++i) ticks.push_back(significant(axis.tick(i)));
    EXPECT_EQ(ticks, c.ticks) << c.min << " " << c.max;
  }
  const LinearAxis tipper = linear_range_axis(-0.35, 0.5);
  EXPECT_EQ(tipper.low, -0.35);
  EXPECT_EQ(tipper.high, 0.5);
  // The step is 0.2: -0.4 would lie below -0.35 and 0.6 above 0.5, so the ticks run from -0.2 to
  // 0.4.
  EXPECT_EQ(significant(tipper.tick(tipper.first)), "-0.2");
  EXPECT_EQ(significant(tipper.tick(tipper.last)), "0.4");
  // For the first pair max - min overflows to infinity, so a step taken from that difference would
  // not be finite; the second is so narrow that the step nears the small end of the doubles.
  for (const auto& [min, max] : {std::pair{-1.7e308, 1.7e308}, std::pair{0.0, 1e-300}}) {
    const LinearAxis wide = linear_range_axis(min, max);
    EXPECT_TRUE(std::isfinite(wide.step) && wide.step > 0);
    EXPECT_GE(wide.tick(wide.first), min);
    EXPECT_LE(wide.tick(wide.last), max);
    EXPECT_LE(wide.last - wide.first, 10);
  }
}

TEST(LinearAxis, StepsOfOneTwoOrFiveWithAMarginAndZero) {
  struct Case {
    std::vector<double> values;
    double low, high, step;
  };
  // Zero is always on the axis, and an end other than zero gets a margin: 0.3 lies on a step of
  // 0.1, so the axis goes on to 0.4, while the end at 0 stays. For {0.0002, 0.0003} the middle
  // 0.00025 plus and minus 0.0005 gives -0.00025 to 0.00075, which steps of 0.0002 round out to
  // -0.0004 and 0.0008.
  const Case cases[] = {
      {{0.1, 0.3}, 0, 0.4, 0.1},
      {{-0.08, 0.25}, -0.1, 0.3, 0.1},
      {{-0.1, 0.2979}, -0.2, 0.4, 0.1},
      {{0.0, 0.0}, -0.6, 0.6, 0.2},  // only zeros: about -0.5 to 0.5
      {{}, -0.6, 0.6, 0.2},
      {{2, 7}, 0, 8, 2},
      {{-0.003, 0.002}, -0.004, 0.004, 0.002},
      {{-0.003, 0.0005}, -0.004, 0.001, 0.001},
      // Within a thousandth of each other: an axis of at least 0.001 about them.
      {{1e-307, 2e-307}, -0.0006, 0.0006, 0.0002},
      {{4.9e-324}, -0.0006, 0.0006, 0.0002},
      {{0.0002, 0.0003}, -0.0004, 0.0008, 0.0002},
  };
  for (const auto& c : cases) {
    const LinearAxis axis = linear_axis(c.values);
    EXPECT_DOUBLE_EQ(axis.low, c.low) << testing::PrintToString(c.values);
    EXPECT_DOUBLE_EQ(axis.high, c.high) << testing::PrintToString(c.values);
    EXPECT_DOUBLE_EQ(axis.step, c.step) << testing::PrintToString(c.values);
  }
}

TEST(LinearAxis, TicksAreShortDecimalsAndNoSumOfSteps) {
  const LinearAxis axis = linear_axis({-0.18, 0.21});
  std::vector<std::string> labels;
  // Going by whole tick numbers makes the tick at zero exactly 0, so its label is "0" and not a
  // tiny remainder.
  for (long i = axis.first; i <= axis.last; ++i) labels.push_back(significant(axis.tick(i)));
  EXPECT_EQ(labels, (std::vector<std::string>{"-0.2", "-0.1", "0", "0.1", "0.2", "0.3"}));
  EXPECT_EQ(axis.tick(3), 0.3);  // the double nearest 0.3, not 0.30000000000000004
}

TEST(LinearAxis, ValuesAtTheEndsOfTheDoublesStayFinite) {
  // 1.7e308 rounded up to a step of 5e307 would be 2e308, above the largest double of about
  // 1.8e308; the tiny values are subnormal, and a step from their width alone could vanish.
  for (const auto& values : {std::vector<double>{-1e300, 1e300}, std::vector<double>{1e-320},
                             std::vector<double>{1.7e308}, std::vector<double>{-5e-324, 5e-324}}) {
    const LinearAxis axis = linear_axis(values);
    EXPECT_TRUE(std::isfinite(axis.low) && std::isfinite(axis.high) && axis.low < axis.high)
        << testing::PrintToString(values);
    EXPECT_LE(axis.last - axis.first, 10);
  }
}

}  // namespace
}  // namespace kelva::plot
