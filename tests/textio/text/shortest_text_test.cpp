// The shortest decimal text of a float that reads back as the same float.
#include "textio/text/shortest_text.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "float_bits.hpp"

namespace kelva::textio {
namespace {

using test_support::bits_of;
using test_support::from_bits;

// The length of the shortest texts that read back as `x`, in fixed notation (with the fewest
// decimals that do) and in scientific notation (with the fewest digits that do).
std::size_t shortest_length(float x) {
  char text[400];
  std::size_t fixed = 0, scientific = 0;
  for (int decimals = 0; decimals < 60 && fixed == 0; ++decimals) {
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(x));
    if (bits_of(std::strtof(text, nullptr)) == bits_of(x)) fixed = std::strlen(text);
  }
  for (int digits = 0; digits < 9 && scientific == 0; ++digits) {
    std::snprintf(text, sizeof text, "%.*e", digits, static_cast<double>(x));
    if (bits_of(std::strtof(text, nullptr)) == bits_of(x)) scientific = std::strlen(text);
  }
  return fixed == 0 ? scientific : std::min(fixed, scientific);
}

TEST(ShortestText, OfValuesAsTheDataFilesWriteThem) {
  const struct {
    float x;
    const char* text;
  } cases[] = {
      {0.01f, "0.01"},
      {150.0f, "150"},
      {62.18f, "62.18"},
      {-135.0f, "-135"},
      {1.0E32f, "1e+32"},
      {1.5e-5f, "1.5e-05"},
      {0.0f, "0"},
      {-0.0f, "-0"},
      {299.99997f, "299.99997"},
      {1605115648.0f, "1605115648"},  // as short as 1.6051156e+09, and exact
      {8.134184e-05f, "8.134184e-05"},
      {std::numeric_limits<float>::max(), "3.4028235e+38"},
      {std::numeric_limits<float>::denorm_min(), "1e-45"},
      {std::numeric_limits<float>::infinity(), "inf"},
      {-std::numeric_limits<float>::infinity(), "-inf"},
  };
  for (const auto& c : cases) EXPECT_EQ(shortest_text(c.x), c.text) << c.text;
  EXPECT_EQ(shortest_text(std::nanf("")), "nan");
}

// Over random bit patterns: strtof gives back the very float, and no text in either notation
// that does is shorter.
TEST(ShortestText, ReadsBackAsTheSameFloatAndNoShorterTextDoes) {
  std::mt19937 random(20240614u);
  for (int n = 0; n < 100000; ++n) {
    const float x = from_bits(static_cast<std::uint32_t>(random()));
    if (!std::isfinite(x)) continue;
    const std::string text = shortest_text(x);
    ASSERT_EQ(bits_of(std::strtof(text.c_str(), nullptr)), bits_of(x)) << text;
    ASSERT_EQ(text.size(), shortest_length(x)) << text;
  }
}

}  // namespace
}  // namespace kelva::textio
