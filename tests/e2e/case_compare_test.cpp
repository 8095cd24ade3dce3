/*
 * Checks two text helpers against short literal inputs. The first suite feeds rows of text pairs
 * to first_difference and compares the whole message, so wording and line numbers are both pinned.
 * The second builds small EDI texts and checks which value first_non_finite_value reports, and
 * that it stays silent when the odd words stand outside the value blocks. No files are read.
 */
#include <gtest/gtest.h>

#include <string>

#include "case_compare.hpp"

namespace kelva::e2e {
namespace {

struct CompareCase {
  const char* expected;
  const char* actual;
  bool edi_dates;
  const char* difference;  // nullptr: the texts match
};

class FirstDifference : public testing::TestWithParam<CompareCase> {};

TEST_P(FirstDifference, NamesTheFirstDifferingLine) {
  const CompareCase& c = GetParam();
  const auto diff = first_difference(c.expected, c.actual, c.edi_dates);
  if (c.difference == nullptr) {
    // The message is streamed only when the expectation fails, so *diff is not evaluated on an
    // empty optional.
    EXPECT_FALSE(diff.has_value()) << *diff;
  } else {
    EXPECT_EQ(c.difference, diff.value_or("(no difference)"));
  }
}

// The rows cover a changed, an added and a missing line, then texts that differ only in the last
// line end, then the date rule, which needs the flag and the exact beginning "date : ".
INSTANTIATE_TEST_SUITE_P(
    Texts, FirstDifference,
    testing::Values(
        CompareCase{"a\nb\n", "a\nb\n", false, nullptr},
        CompareCase{"a\nb\nc\n", "a\nB\nc\n", false, "line 2: expected >b<\n        but got  >B<"},
        CompareCase{"a\n", "a\nb\n", false, "line 2: not expected >b<"},
        CompareCase{"a\nb\n", "a\n", false, "line 2: missing, expected >b<"},
        CompareCase{"a\n", "a", false, "line 1: the line end is missing"},
        CompareCase{"a", "a\n", false, "line 1: an extra line end"},
        CompareCase{"a \n", "a\n", false, "line 1: expected >a <\n        but got  >a<"},
        // In EDI files the date line holds the time of the run.
        CompareCase{">HEAD\ndate : Mon Jan  5 10:00:00 1998\nx\n",
                    ">HEAD\ndate : Tue Dec 22 11:44:09 2026\nx\n", true, nullptr},
        CompareCase{"date : Mon Jan  5 10:00:00 1998\n", "date : Tue Dec 22 11:44:09 2026\n", false,
                    "line 1: expected >date : Mon Jan  5 10:00:00 1998<\n"
                    "        but got  >date : Tue Dec 22 11:44:09 2026<"},
        CompareCase{" date : 1\n", " date : 2\n", true,
                    "line 1: expected > date : 1<\n        but got  > date : 2<"},
        CompareCase{"date : 1\n", "date: 1\n", true,
                    "line 1: expected >date : 1<\n        but got  >date: 1<"}));

TEST(FirstNonFiniteValue, LooksAtTheValuesOfTheValueBlocksOnly) {
  const std::string head = ">HEAD\nEMPTY= 0.1000000E+33\n>INFO\nInfinity and NaN in a comment\n";
  const std::string blocks =
      ">FREQ ORDER=INC  //    3\n   1.000000       10.00000       100.0000    \n \n"
      ">ZXYR  //    2\n  0.1000000E+33 -0.2000000    \n>END\n";
  EXPECT_FALSE(first_non_finite_value(head + blocks).has_value());
  EXPECT_EQ("line 6: value >Infinity<",
            first_non_finite_value(head + ">ZXYR  //    2\n   1.000000       Infinity\n")
                .value_or("(none)"));
  EXPECT_EQ("line 2: value >-nan<",
            first_non_finite_value(">ZXY.VAR  //    1\n           -nan\n").value_or("(none)"));
  EXPECT_EQ(
      "line 3: value >Inf<",
      first_non_finite_value(">TXR.EXP  //    6\n 1.0 2.0 3.0 4.0 5.0\n Inf\n").value_or("(none)"));
  EXPECT_EQ("line 2: value >NaN<",
            first_non_finite_value(">ZROT   //    1\n NaN\n").value_or("(none)"));
  EXPECT_EQ("line 2: value >inf<",
            first_non_finite_value(">ZXYI  //    1\n inf\n").value_or("(none)"));
}

}  // namespace
}  // namespace kelva::e2e
