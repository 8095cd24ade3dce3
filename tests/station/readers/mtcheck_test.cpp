/*
 * Pins how a block of periods, resistivities, phases and bounds is checked and repaired in place,
 * and how a single array is turned end for end. Each case fills a block from rows, runs the check
 * with a text sink at a chosen print level, and compares the outcome, the values and the exact
 * text. Together the cases fix an order of work: the trace shows the block as it came, negative
 * periods are converted, a zero period ends the check, and the order warnings speak of the block
 * after any reversal.
 */
#include "station/readers/mtcheck.hpp"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "usertext/messages/sink.hpp"

namespace kelva::readers {
namespace {

using Row = std::array<float, 9>;  // period, rho, pha, rhomax, rhomin, phamax, phamin, aux1, aux2

// Holds the sink of one call, made afresh for each, so that the text compared contains no lines of
// an earlier case.
struct Check {
  explicit Check(int print_level) : con(messages::print_level_of(print_level)) {}
  messages::TextSink con;
};

// The rows must not outnumber the capacity, since the copy below has no limit of its own.
RhoPhaseBlock block_of(const std::vector<Row>& rows, int capacity = MAXF) {
  RhoPhaseBlock b(capacity);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    b.period[i] = r[0];
    b.rho[i] = r[1];
    b.pha[i] = r[2];
    b.rhomax[i] = r[3];
    b.rhomin[i] = r[4];
    b.phamax[i] = r[5];
    b.phamin[i] = r[6];
    b.aux1[i] = r[7];
    b.aux2[i] = r[8];
  }
  return b;
}

Row row_of(const RhoPhaseBlock& b, std::size_t i) {
  return {b.period[i], b.rho[i],    b.pha[i],  b.rhomax[i], b.rhomin[i],
          b.phamax[i], b.phamin[i], b.aux1[i], b.aux2[i]};
}

std::vector<float> periods_of(const RhoPhaseBlock& b, int n) {
  return std::vector<float>(b.period.begin(), b.period.begin() + n);
}

// The trace lines of a reversal of all nine arrays of `n` (5 columns) elements.
std::string nine_revers_lines(const std::string& n) {
  // The text is compared character by character, so n must come padded, "    3" for 3. An array
  // left out of the reversal would show as a missing line.
  std::string lines;
  for (int k = 0; k < 9; ++k) lines += " revers: entered with n = " + n + "\n";
  return lines;
}

// A block with the given periods and sound values elsewhere.
RhoPhaseBlock block_with_periods(const std::vector<float>& periods) {
  // With 90 < 100 < 110 and 40 < 45 < 50 the bound checks find nothing, so whatever a test sees
  // comes from the periods.
  std::vector<Row> rows;
  for (float p : periods) {
    rows.push_back({p, 100.0f, 45.0f, 110.0f, 90.0f, 50.0f, 40.0f, 1.0f, 1.0f});
  }
  return block_of(rows);
}

// The three values of each column differ, so an array that was not reversed would be noticed. The
// bounds enclose rho and phase in each row, as 31 > 11 > 1.5 and 61 > 21 > 2.5 do in the first,
// which keeps the bound repairs out of the result.
TEST(Mtcheck, DecreasingPeriodsReverseAllNineArraysAlike) {
  Check c(1);
  RhoPhaseBlock b = block_of({
      {1.0f, 11.0f, 21.0f, 31.0f, 1.5f, 61.0f, 2.5f, 71.0f, 81.0f},
      {0.1f, 12.0f, 22.0f, 32.0f, 2.5f, 62.0f, 3.5f, 72.0f, 82.0f},
      {0.01f, 13.0f, 23.0f, 33.0f, 3.5f, 63.0f, 4.5f, 73.0f, 83.0f},
  });
  int nper = 3;
  EXPECT_EQ(mtcheck(c.con, nper, b), BlockCheck::passed);
  EXPECT_EQ(row_of(b, 0), (Row{0.01f, 13.0f, 23.0f, 33.0f, 3.5f, 63.0f, 4.5f, 73.0f, 83.0f}));
  EXPECT_EQ(row_of(b, 1), (Row{0.1f, 12.0f, 22.0f, 32.0f, 2.5f, 62.0f, 3.5f, 72.0f, 82.0f}));
  EXPECT_EQ(row_of(b, 2), (Row{1.0f, 11.0f, 21.0f, 31.0f, 1.5f, 61.0f, 2.5f, 71.0f, 81.0f}));
  EXPECT_EQ(c.con.text(), "  MTCHECK: reversing the data arrays\n" + nine_revers_lines("    3"));
}

TEST(Mtcheck, PeriodOrderAndWarnings) {
  const std::string warning_2_2 =
      " MTCHECK: WARNING WARNING WARNING WARNING WARNING\n"
      "     periods not monotonically increasing\n"
      " period(i), period(i+1)=   2.000000       2.000000    \n";
  const std::string warning_2_1 =
      " MTCHECK: WARNING WARNING WARNING WARNING WARNING\n"
      "     periods not monotonically increasing\n"
      " period(i), period(i+1)=   2.000000       1.000000    \n";
  // {3, 1, 2} is reversed to {2, 1, 3} before the neighbours are compared, so the warning names 2
  // and 1. Equal neighbours are warned about too, as the rise must be strict, but a warning
  // changes neither the values nor the outcome. A negative entry is replaced by the inverse of its
  // size: -10 becomes 0.1.
  const struct {
    std::vector<float> in, out;
    std::string lines;  // at print level 0: the warnings are shown at every level
  } cases[] = {
      {{1.0f, 2.0f, 2.0f, 3.0f}, {1.0f, 2.0f, 2.0f, 3.0f}, warning_2_2},
      {{3.0f, 1.0f, 2.0f}, {2.0f, 1.0f, 3.0f}, warning_2_1},
      {{-10.0f, -1.0f}, {0.1f, 1.0f}, ""},  // frequencies in hertz
      {{-1.0f, -10.0f}, {0.1f, 1.0f}, ""},  // frequencies falling: reversed
      {{5.0f}, {5.0f}, ""},                 // one period: "reversed", unchanged
      {{2.0f, 2.0f}, {2.0f, 2.0f}, warning_2_2},
  };
  for (const auto& tc : cases) {
    Check c(0);
    RhoPhaseBlock b = block_with_periods(tc.in);
    int nper = static_cast<int>(tc.in.size());
    EXPECT_EQ(mtcheck(c.con, nper, b), BlockCheck::passed);
    EXPECT_EQ(periods_of(b, nper), tc.out) << "first period " << tc.in[0];
    EXPECT_EQ(c.con.text(), tc.lines) << "first period " << tc.in[0];
  }
}

// The conversion runs in index order and stops at the zero: -10 and -1 have become 0.1 and 1,
// while -0.5 behind it is untouched. The message counts from one, so index 2 is told as 3.
TEST(Mtcheck, ZeroPeriodFailsAfterConvertingTheFrequenciesBeforeIt) {
  Check c(0);
  RhoPhaseBlock b = block_with_periods({-10.0f, -1.0f, 0.0f, -0.5f});
  int nper = 4;
  EXPECT_EQ(mtcheck(c.con, nper, b), BlockCheck::zero_period);
  EXPECT_EQ(periods_of(b, 4), (std::vector<float>{0.1f, 1.0f, 0.0f, -0.5f}));
  EXPECT_EQ(c.con.text(),
            " MTCHECK: zero period for i =      3\n"
            "          returning to main program\n");
}

// In the first case the phase is missing and its bounds are swapped, yet neither is acted on,
// because a missing rho bound ends the work on that period before the phase is looked at. In the
// swap case rho is compared after the exchange, 120 > 110 > 100, so nothing is reported.
TEST(Mtcheck, BoundsAreMarkedSwappedOrReported) {
  constexpr float M = MISSING;
  const struct {
    const char* what;
    Row in, out;
    std::string lines;  // at print level 1
  } cases[] = {
      {"rhomax 0 is missing; phase bounds then left alone",
       {1.0f, 100.0f, M, 0.0f, 90.0f, 40.0f, 50.0f, 1.0f, 1.0f},
       {1.0f, 100.0f, M, M, 90.0f, 40.0f, 50.0f, 1.0f, 1.0f},
       ""},
      {"negative rhomin is missing",
       {1.0f, 100.0f, 45.0f, 110.0f, -5.0f, 50.0f, 40.0f, 1.0f, 1.0f},
       {1.0f, 100.0f, 45.0f, 110.0f, M, 50.0f, 40.0f, 1.0f, 1.0f},
       ""},
      {"swapped rho bounds are put right silently",
       {1.0f, 110.0f, 45.0f, 100.0f, 120.0f, 50.0f, 40.0f, 1.0f, 1.0f},
       {1.0f, 110.0f, 45.0f, 120.0f, 100.0f, 50.0f, 40.0f, 1.0f, 1.0f},
       ""},
      {"rho outside its bounds is reported and kept",
       {1.0f, 130.0f, 45.0f, 120.0f, 100.0f, 50.0f, 40.0f, 1.0f, 1.0f},
       {1.0f, 130.0f, 45.0f, 120.0f, 100.0f, 50.0f, 40.0f, 1.0f, 1.0f},
       " MTCHECK: rhomax > rho > rhomin not upheld\n"
       "         i,rhomax,rho,rhomin =     1   120.0000       130.0000       100.0000    \n"},
      {"missing phase clears both phase bounds",
       {1.0f, 100.0f, M, 110.0f, 90.0f, 50.0f, 40.0f, 1.0f, 1.0f},
       {1.0f, 100.0f, M, 110.0f, 90.0f, M, M, 1.0f, 1.0f},
       ""},
      {"one missing phase bound clears the other",
       {1.0f, 100.0f, 45.0f, 110.0f, 90.0f, M, 40.0f, 1.0f, 1.0f},
       {1.0f, 100.0f, 45.0f, 110.0f, 90.0f, M, M, 1.0f, 1.0f},
       ""},
      {"swapped phase bounds are put right silently",
       {1.0f, 100.0f, 45.0f, 110.0f, 90.0f, 40.0f, 50.0f, 1.0f, 1.0f},
       {1.0f, 100.0f, 45.0f, 110.0f, 90.0f, 50.0f, 40.0f, 1.0f, 1.0f},
       ""},
      {"phase outside its bounds is reported and kept",
       {1.0f, 100.0f, 60.0f, 110.0f, 90.0f, 50.0f, 40.0f, 1.0f, 1.0f},
       {1.0f, 100.0f, 60.0f, 110.0f, 90.0f, 50.0f, 40.0f, 1.0f, 1.0f},
       " MTCHECK: phamax > pha > phamin not upheld\n"
       "         i,phamax,pha,phamin =     1   50.00000       60.00000       40.00000    \n"},
      {"a rho that is not positive leaves everything as it is",
       {1.0f, -1.0f, 45.0f, 100.0f, 120.0f, 40.0f, 50.0f, 1.0f, 1.0f},
       {1.0f, -1.0f, 45.0f, 100.0f, 120.0f, 40.0f, 50.0f, 1.0f, 1.0f},
       ""},
  };
  // Its period of 10 follows the tested 1, so no reversal moves the tested row from index 0.
  // Coming out unchanged, it also shows that a repair stays within its own period.
  const Row second{10.0f, 100.0f, 45.0f, 110.0f, 90.0f, 50.0f, 40.0f, 1.0f, 1.0f};
  for (const auto& tc : cases) {
    for (int level : {0, 1}) {
      Check c(level);
      RhoPhaseBlock b = block_of({tc.in, second});
      int nper = 2;
      EXPECT_EQ(mtcheck(c.con, nper, b), BlockCheck::passed) << tc.what;
      EXPECT_EQ(row_of(b, 0), tc.out) << tc.what;
      EXPECT_EQ(row_of(b, 1), second) << tc.what;
      EXPECT_EQ(c.con.text(), level == 1 ? tc.lines : "") << tc.what << " at level " << level;
    }
  }
}

// The trace shows -10, so it is written before the conversion to 0.1. A single period still passes
// through the reversal, with nine lines of n = 1.
TEST(Mtcheck, TraceAtLevelFiveShowsTheBlockAsItCameIn) {
  Check c(5);
  RhoPhaseBlock b = block_of({{-10.0f, 100.0f, 45.0f, 110.0f, 90.0f, 50.0f, 40.0f, 1.0f, 2.0f}});
  int nper = 1;
  EXPECT_EQ(mtcheck(c.con, nper, b), BlockCheck::passed);
  EXPECT_EQ(c.con.text(),
            " MTCHECK entered with nper =     1\n"
            "      1  -10.00000       100.0000       45.00000       110.0000    "
            "   90.00000       50.00000       40.00000       1.000000       2.000000    \n"
            "  MTCHECK: reversing the data arrays\n" +
                nine_revers_lines("    1"));
}

// The leading zero would fail the check and the fall from 3 to 1 would draw a warning if the
// values were looked at; a count below one leaves only the entry line.
TEST(Mtcheck, EmptyOrNegativeCountPassesUntouched) {
  for (int count : {0, -3}) {
    Check c(5);
    RhoPhaseBlock b = block_with_periods({0.0f, 3.0f, 1.0f});
    int nper = count;
    EXPECT_EQ(mtcheck(c.con, nper, b), BlockCheck::passed);
    EXPECT_EQ(periods_of(b, 3), (std::vector<float>{0.0f, 3.0f, 1.0f}));
    EXPECT_EQ(c.con.text(), count == 0 ? " MTCHECK entered with nper =     0\n"
                                       : " MTCHECK entered with nper =    -3\n");
  }
}

// The count has to be limited to the capacity of three before the reversal, which then turns on
// the middle of those three. Mirrored around 100000 elements, the swaps would reach past the
// arrays.
TEST(Mtcheck, CountBeyondTheArraysLooksOnlyAtTheArrays) {
  Check c(0);
  RhoPhaseBlock b = block_of({{3.0f, 100.0f, 45.0f, 110.0f, 90.0f, 50.0f, 40.0f, 1.0f, 1.0f},
                              {2.0f, 100.0f, 45.0f, 110.0f, 90.0f, 50.0f, 40.0f, 1.0f, 1.0f},
                              {1.0f, 100.0f, 45.0f, 110.0f, 90.0f, 50.0f, 40.0f, 1.0f, 1.0f}},
                             3);
  int nper = 100000;
  EXPECT_EQ(mtcheck(c.con, nper, b), BlockCheck::passed);
  EXPECT_EQ(periods_of(b, 3), (std::vector<float>{1.0f, 2.0f, 3.0f}));
}

// An odd length leaves its middle element in place, the 3 of five here. The empty vector may hand
// over a null pointer, so n = 0 must not touch it.
TEST(Revers, SwapsAroundTheMiddle) {
  const struct {
    std::vector<float> in, out;
  } cases[] = {
      {{}, {}},
      {{1.0f}, {1.0f}},
      {{1.0f, 2.0f}, {2.0f, 1.0f}},
      {{1.0f, 2.0f, 3.0f, 4.0f, 5.0f}, {5.0f, 4.0f, 3.0f, 2.0f, 1.0f}},
      {{1.0f, 2.0f, 3.0f, 4.0f}, {4.0f, 3.0f, 2.0f, 1.0f}},
  };
  for (const auto& tc : cases) {
    Check c(0);
    std::vector<float> a = tc.in;
    revers(c.con, static_cast<int>(a.size()), a.data());
    EXPECT_EQ(a, tc.out);
    EXPECT_EQ(c.con.text(), "");
  }
  Check c(1);
  float a[3] = {1.0f, 2.0f, 3.0f};
  revers(c.con, 3, a);
  EXPECT_EQ(c.con.text(), " revers: entered with n =     3\n");
}

}  // namespace
}  // namespace kelva::readers
