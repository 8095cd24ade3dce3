/*
 * Compares header lines and blocks of float values with their exact text, where one blank too many
 * or too few is a failure.
 */
#include "textio/value_lines.hpp"

#include <gtest/gtest.h>

namespace kelva::textio {
namespace {

TEST(ValueLines, HeaderHoldsTheKeywordAndAFiveColumnCount) {
  EXPECT_EQ(header_line(">ZXYR  //", 20), ">ZXYR  //   20");
  EXPECT_EQ(header_line("NFREQ=", 200), "NFREQ=  200");
}

// A value fills 15 columns, so a full line has 75: 250.0 stays fixed with four blanks behind it,
// 1.0E32 and -0.05 take the exponent form.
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

// The fifth value ends both its line and the block; a second line end here would leave an empty
// line.
TEST(ValueLines, ExactlyFiveValuesMakeOneLine) {
  const float v[] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
  std::string out;
  append_value_lines(out, v, 5);
  EXPECT_EQ(out,
            "   1.000000       1.000000       1.000000       1.000000       1.000000    \n");
}

}  // namespace
}  // namespace kelva::textio
