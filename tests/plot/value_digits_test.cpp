/*
 * Checks that append_value_digits adds two base-64 digits per value behind the existing text,
 * after shifting by 2048 so that -2048 becomes 0.
 */
#include "plot/value_digits.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelva::plot {
namespace {

TEST(ValueDigits, TwoDigitsForEachNumberOf12Bits) {
  const std::vector<std::int16_t> values = {-2048, -2047, -1, 0, 1, 531, 2047};
  std::string out = "x";
  append_value_digits(out, values.data(), values.size());
  // 0 -> AA, 1 -> AB, 2047 -> f/, 2048 -> gA, 2049 -> gB, 2579 = 40 * 64 + 19 -> oT, 4095 -> //.
  EXPECT_EQ(out, "xAAABf/gAgBoT//");
}

}  // namespace
}  // namespace kelva::plot
