#include "textio/text/value_lines.hpp"

#include "textio/text/general_notation.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "float_bits.hpp"

namespace kelva::textio {
namespace {

TEST(ValueLines, HeaderHoldsTheKeywordAndAFiveColumnCount) {
  EXPECT_EQ(header_line(">ZXYR  //", 20), ">ZXYR  //   20");
  EXPECT_EQ(header_line("NFREQ=", 200), "NFREQ=  200");
}

TEST(ValueLines, FiveValuesALineAndTheRestOnTheLast) {
  const float v[] = {1.0f, 250.0f, 0.0f, 1.0E32f, -0.05f, 2.0f, 3.0f};
  std::string out;
  append_value_lines(out, v, 7);
  EXPECT_EQ(out,
            "   1.000000       250.0000       0.000000      0.1000000E+33 -0.5000000E-01\n"
            "   2.000000       3.000000    \n");
}

TEST(ValueLines, ReversedOrderWritesTheLastValueFirst) {
  const float v[] = {1.0f, 2.0f, 3.0f};
  std::string out;
  append_value_lines_reversed(out, v, 3);
  EXPECT_EQ(out, "   3.000000       2.000000       1.000000    \n");
}

TEST(ValueLines, NothingForAnEmptyBlock) {
  const float v[] = {1.0f};
  std::string out = "x";
  append_value_lines(out, v, 0);
  append_value_lines_reversed(out, v, -1);
  EXPECT_EQ(out, "x");
}

// The lines are written in place after what the text already holds: each entry is a blank and
// the 14/7 field of format_g, whatever road the value takes (fixed band, exponent form, the
// full scaling for 1.0E32 and 1e-20, the general road for a subnormal value).
TEST(ValueLines, EachEntryIsABlankAndTheGeneralNotationField) {
  const float subnormal = test_support::from_bits(0x00012345u);
  const float v[] = {0.1234567f, -0.0f,     1.0E32f, -1.0e-20f,    9999999.0f, 1.0e7f,
                     -42.5f,     subnormal, 1.0E28f, 0.099999994f, 3.0e-5f};
  constexpr int n = sizeof v / sizeof v[0];
  std::string out = ">ZXYR  //   11\n";
  append_value_lines_reversed(out, v, n);
  std::string expected = ">ZXYR  //   11\n";
  for (int i = 0; i < n; ++i) {
    expected += ' ' + format_g(v[n - 1 - i], 14, 7);
    if ((i + 1) % 5 == 0 || i + 1 == n) expected += '\n';
  }
  EXPECT_EQ(out, expected);
}

TEST(ValueLines, ExactlyFiveValuesMakeOneLine) {
  const float v[] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
  std::string out;
  append_value_lines(out, v, 5);
  EXPECT_EQ(out, "   1.000000       1.000000       1.000000       1.000000       1.000000    \n");
}

}  // namespace
}  // namespace kelva::textio
