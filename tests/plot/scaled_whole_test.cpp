#include "plot/scaled_whole.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "plot/number_text.hpp"

namespace kelva::plot {
namespace {

std::string scaled(double v, int decimals) { return std::to_string(scaled_whole(v, decimals)); }

// fixed_decimals(v, decimals) without its point.
std::string expected(double v, int decimals) {
  std::string text = fixed_decimals(v, decimals);
  if (const std::size_t point = text.find('.'); point != std::string::npos) text.erase(point, 1);
  const std::size_t digits = text.find_first_not_of("-0");
  if (digits == std::string::npos) return "0";
  return (text[0] == '-' ? "-" : "") + text.substr(digits);
}

TEST(ScaledWhole, RoundsAsFixedDecimalsDoes) {
  struct Case {
    double v;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {52.1, 1, "521"},   {-1.2, 1, "-12"}, {12, 1, "120"},    {0.123, 3, "123"},
      {-0.045, 3, "-45"}, {-0.04, 1, "0"},  {-0.0, 3, "0"},    {0.0005, 3, "1"},
      {0.0125, 3, "13"},  // the double above 0.0125, though 12.5 is the product's nearest double
      {0.0625, 3, "62"},  // an exact tie, to even
      {0.1875, 3, "188"}, {-0.05, 1, "-1"}, {89.95, 1, "900"}, {1e12, 3, "1000000000000000"},
      {0.15, 1, "1"},  // the double below 0.15
  };
  for (const Case& c : cases) {
    EXPECT_EQ(scaled(c.v, c.decimals), c.text) << c.v;
    EXPECT_EQ(scaled(c.v, c.decimals), expected(c.v, c.decimals)) << c.v;
  }
  // Every kind of value of a tipper or an angle, against the exact conversion.
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> spread(-4, 3);
  for (int i = 0; i < 200000; ++i) {
    const int decimals = 1 + 2 * (i % 2);
    double v = std::pow(10.0, spread(random)) * (i % 3 == 0 ? -1 : 1);
    if (i % 5 == 0) v = std::round(v * 2000) / 2000;  // ties and near-ties of thousandths
    ASSERT_EQ(scaled(v, decimals), expected(v, decimals)) << v << " " << decimals;
  }
}

}  // namespace
}  // namespace kelva::plot
