/*
 * Runs trunc and shiftup against a TextSink at chosen print levels and compares the changed text
 * with the trace collected in the sink. Both functions work in place and keep the length of the
 * text; shiftup calls trunc with the same sink, so its trace nests that of trunc.
 */
#include "usertext/messages/text_traces.hpp"

#include <gtest/gtest.h>

#include <string>

#include "usertext/messages/sink.hpp"

namespace kelva::messages {
namespace {

TEST(TracedTrunc, LeftJustifiesQuietlyBelowLevelTwenty) {
  TextSink s(print_level_of(19));
  std::string text = "  ab c  ";
  EXPECT_EQ(trunc(s, text), 4);
  EXPECT_EQ(text, "ab c    ");
  EXPECT_EQ(s.text(), "");
}

TEST(TracedTrunc, TracesTheWholeTextAndBothLengthsFromLevelTwenty) {
  TextSink s(print_level_of(20));
  std::string text = "  ab c  ";
  EXPECT_EQ(trunc(s, text), 4);
  EXPECT_EQ(text, "ab c    ");
  // The trace describes the text as it came in: length 8, last non-blank at position 6. The
  // returned 4 is the length after the two leading blanks are gone.
  EXPECT_EQ(s.text(),
            " TRUNC: entered with line=  ab c  \n"
            "  input length & last non-blank=     8     6\n");
}

TEST(TracedTrunc, BlankAndEmptyTextsGiveZeroAndStayAsTheyWere) {
  TextSink s(print_level_of(20));
  std::string blank = "   ";
  std::string empty;
  EXPECT_EQ(trunc(s, blank), 0);
  EXPECT_EQ(trunc(s, empty), 0);
  EXPECT_EQ(blank, "   ");
  EXPECT_EQ(empty, "");
  EXPECT_EQ(s.text(),
            " TRUNC: entered with line=   \n"
            "  input length & last non-blank=     3     0\n"
            " TRUNC: entered with line=\n"
            "  input length & last non-blank=     0     0\n");
}

TEST(TracedShiftup, UpperCasesQuietlyBelowLevelTwenty) {
  TextSink s(print_level_of(19));
  std::string text = "  rxy";
  shiftup(s, text);
  EXPECT_EQ(text, "RXY  ");
  EXPECT_EQ(s.text(), "");
}

TEST(TracedShiftup, TracesGrowWithThePrintLevel) {
  const std::string trunc_lines =
      " TRUNC: entered with line=  rxy\n"
      "  input length & last non-blank=     5     5\n";
  const std::string entered = " SHIFTUP: entered with string=  rxy\n";
  const std::string after = " SHIFTUP: after TRUNC, ns, string=     3 rxy\n";
  const std::string leaving = " SHIFTUP: leaving with string=RXY\n";
  // The code is that of the letter before the change and the character is the one after it: 114 is
  // r, shown as R.
  const std::string characters =
      " i, ic, string(i:i)=     1   114 R\n"
      " i, ic, string(i:i)=     2   120 X\n"
      " i, ic, string(i:i)=     3   121 Y\n";
  struct Case {
    int level;
    std::string expected;
  };
  // The pairs 29/30 and 49/50 pin the levels where the traces of shiftup and of its single
  // characters begin.
  const Case cases[] = {
      {20, trunc_lines},
      {29, trunc_lines},
      {30, entered + trunc_lines + after + leaving},
      {49, entered + trunc_lines + after + leaving},
      {50, entered + trunc_lines + after + characters + leaving},
  };
  for (const Case& c : cases) {
    TextSink s(print_level_of(c.level));
    std::string text = "  rxy";
    shiftup(s, text);
    EXPECT_EQ(text, "RXY  ") << "level " << c.level;
    EXPECT_EQ(s.text(), c.expected) << "level " << c.level;
  }
}

TEST(TracedShiftup, BlankTextAndLeadingNulStopAfterTheFirstTrace) {
  TextSink s(print_level_of(50));
  std::string blank = "    ";
  // The explicit length keeps the NUL and what follows; without it the string would end at once.
  std::string nul_first = std::string("\0ab ", 4);
  shiftup(s, blank);
  shiftup(s, nul_first);
  EXPECT_EQ(blank, "    ");
  EXPECT_EQ(nul_first, std::string("\0ab ", 4));
  // 35 is the 30 characters of the label, the 4 of the text and the newline. No TRUNC line follows
  // either entry, so both texts return before trunc is called.
  EXPECT_EQ(s.text(), " SHIFTUP: entered with string=    \n" +
                          std::string(" SHIFTUP: entered with string=\0ab \n", 35));
}

TEST(TracedShiftup, HighCodesBecomeNulAndOtherCodesStay) {
  TextSink s;
  // Byte 0xE9 turns into NUL with the length kept at 8, while the tab, hyphen and digit pass
  // unchanged.
  std::string text = "\tstop-1\xe9";
  shiftup(s, text);
  EXPECT_EQ(text, std::string("\tSTOP-1\0", 8));
}

}  // namespace
}  // namespace kelva::messages
