/*
 * Checks the line that chained << operands build in a FreeLine: one leading blank, then texts and
 * numbers end to end.
 */
#include "usertext/messages/sink.hpp"

#include <gtest/gtest.h>

#include <string>

namespace kelva::messages {
namespace {

TEST(FreeLine, JoinsTextsAndRightJustifiesNumbers) {
  struct Case {
    FreeLine line;
    const char* expected;
  };
  // Integers take six columns, and one that fills them gets a blank in front, as -12345 does.
  // Reals take fifteen, the fixed form ending in four blanks.
  const Case cases[] = {
      {FreeLine(), " "},
      {FreeLine() << "abc" << std::string("de") << 'f', " abcdef"},
      {FreeLine() << "n =" << 4, " n =     4"},
      {FreeLine() << "n =" << -12345, " n = -12345"},
      {FreeLine() << "n =" << 1234567, " n = 1234567"},
      {FreeLine() << "big" << 9876543210LL, " big 9876543210"},
      {FreeLine() << "x=" << 1.5f, " x=   1.500000    "},
      {FreeLine() << "x=" << 0.0f, " x=   0.000000    "},
      {FreeLine() << "x=" << 1.0e32f << "!", " x=  0.1000000E+33!"},
      {FreeLine() << 1 << 2, "      1     2"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.line.str(), c.expected);
}

}  // namespace
}  // namespace kelva::messages
