/*
 * Checks the ranges a user can give for a picture's axes, in two stages. parse_range judges only
 * the form of the text; range_fault then judges the numbers for a kind of axis and returns an
 * empty string when there is nothing to say. options_fault applies that to the ranges set in
 * PictureOptions and names the one at fault.
 */
#include "plot/picture_options.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace kelva::plot {
namespace {

TEST(PictureOptions, ARangeIsTwoNumbersWithAComma) {
  struct Case {
    const char* text;
    bool reads;
    double min, max;
  };
  // "10,1" reads although it runs backwards, since the order is left to range_fault. "1,1e999"
  // does not, as its number overflows.
  const Case cases[] = {
      {"1e-3,1e4", true, 1e-3, 1e4},
      {"0,90", true, 0, 90},
      {"-0.5,.5", true, -0.5, 0.5},
      {"10,1", true, 10, 1},
      {"1D-2,1d2", true, 0.01, 100},
      {"1,", false, 0, 0},
      {",1", false, 0, 0},
      {"1 2", false, 0, 0},
      {"1,2,3", false, 0, 0},
      {"1, 2", false, 0, 0},
      {"", false, 0, 0},
      {"nan,1", false, 0, 0},
      {"1,inf", false, 0, 0},
      {"1,1e999", false, 0, 0},
  };
  for (const auto& c : cases) {
    const auto range = parse_range(c.text);
    EXPECT_EQ(range.has_value(), c.reads) << c.text;
    // A refused text has no numbers to compare.
    if (range && c.reads) {
      EXPECT_EQ(range->min, c.min) << c.text;
      EXPECT_EQ(range->max, c.max) << c.text;
    }
  }
}

TEST(PictureOptions, TheFaultsOfARange) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    ValueRange range;
    RangeKind kind;
    std::string fault;
  };
  // Periods and resistivities must be above 0, phases and tippers need not be. NaN makes every
  // comparison false, so a test of the order alone could not find it. A range whose width
  // overflows a double is still accepted.
  const Case cases[] = {
      {{1e-3, 1e4}, RangeKind::period, ""},
      {{0, 1e4}, RangeKind::period, "MIN is not above 0"},
      {{-1, 10}, RangeKind::rho, "MIN is not above 0"},
      {{-1, 10}, RangeKind::phase, ""},
      {{10, 10}, RangeKind::tipper, "MIN is not below MAX"},
      {{10, 1}, RangeKind::rho, "MIN is not below MAX"},
      {{nan, 1}, RangeKind::phase, "MIN or MAX is not finite"},
      {{0, HUGE_VAL}, RangeKind::tipper, "MIN or MAX is not finite"},
      {{1, 1 + 1e-12}, RangeKind::rho, "the range is too narrow to draw"},
      {{0, 1e-301}, RangeKind::tipper, "the range is too narrow to draw"},
      {{-1.7e308, 1.7e308}, RangeKind::tipper, ""},
      {{5e-324, 1.7e308}, RangeKind::period, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(range_fault(c.range, c.kind), c.fault) << c.range.min << "," << c.range.max;
  }
  PictureOptions options;
  EXPECT_EQ(options_fault(options), "");
  options.phase_range = ValueRange{0, 90};
  options.tipper_range = ValueRange{1, -1};
  EXPECT_EQ(options_fault(options), "the tipper range: MIN is not below MAX");
  options.rho_range = ValueRange{0, 1};
  // Both ranges are at fault now, and the resistivity is reported ahead of the tipper.
  EXPECT_EQ(options_fault(options), "the resistivity range: MIN is not above 0");
}

}  // namespace
}  // namespace kelva::plot
