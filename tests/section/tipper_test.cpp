/*
 * Takes tipper values through alignment to the MT periods, screening, conversion and rotation,
 * each step tested by itself. The first steps work on a ComplexBlock, where a missing value is the
 * number kMissingInBlock; rotation works on PeriodValues, where it is an empty optional.
 * period_values leads from one to the other and squares the error into a variance. The screens and
 * the rotation change their arguments in place, so a block has to be screened before it is
 * converted.
 */
#include <gtest/gtest.h>

#include <vector>

#include "section/tipper_rotate.hpp"
#include "section/tipper_screen.hpp"
#include "textio/text/general_notation.hpp"

namespace kelva::section {
namespace {

using readers::ComplexBlock;

// err is an error, not a variance: 0.5 here becomes 0.25 in period_values.
struct Entry {
  float period, re, im, err, wt;
};

// Fills the arrays from index 0 and sets no count, so each test passes the number of entries along
// with the block.
ComplexBlock block_of(const std::vector<Entry>& entries) {
  ComplexBlock b;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    b.period[i] = entries[i].period;
    b.re[i] = entries[i].re;
    b.im[i] = entries[i].im;
    b.err[i] = entries[i].err;
    b.wt[i] = entries[i].wt;
  }
  return b;
}

ComplexBlock periods_only(const std::vector<float>& periods) {
  std::vector<Entry> entries;
  for (float p : periods) entries.push_back({p, 0.1f, 0.1f, 0.01f, 1.0f});
  return block_of(entries);
}

TEST(AlignmentStartTest, FindsTheTfPeriodOfTheFirstMtPeriod) {
  // Five TF periods against MT periods starting at 0.01 s: only the third is within 5 %.
  const ComplexBlock tf = periods_only({0.001f, 0.00316f, 0.01f, 0.0316f, 0.1f});
  // The result counts from 1, which leaves 0 free to say that no period matches.
  EXPECT_EQ(3, alignment_start(0.01f, tf, 5));
  // Only the periods read count.
  EXPECT_EQ(0, alignment_start(0.01f, tf, 2));
}

TEST(AlignmentStartTest, LastMatchWinsAndTheWindowIsStrict) {
  // 0.97 is 3 % off and 1.04 is 4 % off, both inside the window; the later one wins although the
  // first is nearer.
  EXPECT_EQ(2, alignment_start(1.0f, periods_only({0.97f, 1.04f, 2.0f}), 3));
  EXPECT_EQ(0, alignment_start(1.0f, periods_only({0.95f, 1.05f}), 2));
  EXPECT_EQ(0, alignment_start(1.0f, periods_only({}), 0));
}

TEST(AlignToPeriodsTest, CopiesFromTheStartAndIsMissingBeyondTheTfCount) {
  const ComplexBlock tf = block_of({{0.001f, 0.9f, 0.9f, 0.09f, 1.0f},
                                    {0.01f, 0.1f, 0.05f, 0.01f, 1.0f},
                                    {0.1f, 0.2f, 0.1f, 0.0f, 1.0f},       // error 0
                                    {1.0f, 0.3f, 0.15f, 0.03f, -1.0f}});  // negative weight
  // A later read left values beyond the four read; they must not be used.
  ComplexBlock stale = tf;
  stale.re[4] = 0.5f;
  stale.err[4] = 0.05f;
  stale.wt[4] = 1.0f;
  const float mt_periods[] = {0.01f, 0.1f, 1.0f, 10.0f};
  ComplexBlock out;
  // Start 2 counts from 1, so the first MT period takes the TF entry at index 1, and the fourth
  // would need index 4, which is beyond the count of 4.
  align_to_periods(stale, 4, 2, 4, mt_periods, out);
  EXPECT_EQ(0.1f, out.re[0]);
  EXPECT_EQ(0.05f, out.im[0]);
  EXPECT_EQ(0.01f, out.err[0]);
  EXPECT_EQ(1.0f, out.wt[0]);
  // Three different reasons give the same marks: index 1 meets the error 0, index 2 the negative
  // weight, and index 3 the end of the TF periods.
  for (int i : {1, 2, 3}) {
    EXPECT_EQ(kMissingInBlock, out.re[i]) << i;
    EXPECT_EQ(kMissingInBlock, out.im[i]) << i;
    EXPECT_EQ(kMissingInBlock, out.err[i]) << i;
    EXPECT_EQ(kMissingInBlock, out.wt[i]) << i;
  }
  // The period comes from the MT list, so it is set even where no value could be copied.
  EXPECT_EQ(10.0f, out.period[3]);
}

TEST(TipperScreenTest, ZeroValuesBecomeSmallValuesWithTheSquaredErrorAsVariance) {
  ComplexBlock b = block_of({{1.0f, 0.0f, 0.0f, 0.02f, 1.0f}, {2.0f, 0.0f, 0.1f, 0.02f, 1.0f}});
  replace_zero_values(b, 2);
  EXPECT_EQ(0.0f, b.wt[0]);
  EXPECT_FALSE(is_rejected(b, 0));
  // The given error of 0.02 would square to 4.0E-4. A variance near 1.0E-18 shows that the error
  // was replaced together with the two parts.
  const PeriodValues v = period_values(b, 2);
  EXPECT_EQ(" 0.1000000E-09", textio::format_g(v.re[0].value(), 14, 7));
  EXPECT_EQ(" 0.1000000E-09", textio::format_g(v.im[0].value(), 14, 7));
  // The square of the single-precision 1.0E-9.
  EXPECT_EQ(" 0.9999999E-18", textio::format_g(v.var[0].value(), 14, 7));
  // Only both parts zero count.
  EXPECT_EQ(0.0f, v.re[1].value());
}

TEST(TipperScreenTest, ClipsAboveTwo) {
  ComplexBlock b = block_of({{1.0f, 2.0f, -2.0f, 0.1f, 1.0f},
                             {2.0f, 2.01f, 0.1f, 0.1f, 1.0f},
                             {3.0f, 0.1f, -2.01f, 0.1f, 1.0f}});
  // The limit holds for the size of each part: exactly 2 or -2 stays, while 2.01 in one part drops
  // both parts and the error. The weight becomes 0 and not the missing mark.
  clip_large_values(b, 3);
  EXPECT_EQ(2.0f, b.re[0]);
  EXPECT_EQ(-2.0f, b.im[0]);
  for (int i : {1, 2}) {
    EXPECT_EQ(kMissingInBlock, b.re[i]) << i;
    EXPECT_EQ(kMissingInBlock, b.im[i]) << i;
    EXPECT_EQ(kMissingInBlock, b.err[i]) << i;
    EXPECT_EQ(0.0f, b.wt[i]) << i;
  }
}

TEST(TipperScreenTest, MissingMarksAreMissingValues) {
  const ComplexBlock b = block_of({{1.0f, -999.0f, 0.2f, -999.0f, 1.0f},
                                   {2.0f, 0.1f, -999.0f, kMissingInBlock, 1.0f},
                                   {3.0f, 0.1f, 0.2f, 0.5f, 1.0f},
                                   {4.0f, kMissingInBlock, 0.2f, 0.5f, 1.0f}});
  // Each value is judged alone, so a missing real part leaves the imaginary 0.2 in place. The mark
  // has to be recognised before squaring, or an error of -999 would turn into a variance of
  // 998001.
  const PeriodValues v = period_values(b, 4);
  EXPECT_FALSE(v.re[0]);
  EXPECT_EQ(0.2f, v.im[0]);
  EXPECT_FALSE(v.var[0]);
  EXPECT_FALSE(v.im[1]);
  EXPECT_FALSE(v.var[1]);
  EXPECT_EQ(0.25f, v.var[2]);
  // A value equal to EMPTY is missing, as no file could tell the two apart.
  EXPECT_FALSE(v.re[3]);
  EXPECT_EQ(0.2f, v.im[3]);
}

PeriodValues values_of(float re, float im, float var) {
  PeriodValues v;
  v.count = 1;
  v.re[0] = re;
  v.im[0] = im;
  v.var[0] = var;
  return v;
}

TEST(RotateTippersTest, TurnsBothComponents) {
  PeriodValues x = values_of(1.0f, 0.0f, 4.0E-4f);
  PeriodValues y = values_of(0.0f, 0.0f, 1.0E-4f);
  // With x = 1 and y = 0, a turn by 30 degrees gives cos 30 = 0.866 for x and -sin 30 = -0.5 for
  // y. Both variances become 2.0E-4, the root of 4.0E-4 times 1.0E-4, and not the mean of 2.5E-4.
  rotate_tippers(x, y, 1, 30.0f);
  EXPECT_NEAR(0.8660254f, x.re[0].value(), 1e-6f);
  EXPECT_NEAR(0.0f, x.im[0].value(), 1e-7f);
  EXPECT_NEAR(-0.5f, y.re[0].value(), 1e-6f);
  EXPECT_NEAR(0.0f, y.im[0].value(), 1e-7f);
  EXPECT_NEAR(2.0E-4f, x.var[0].value(), 1e-10f);
  EXPECT_EQ(x.var[0], y.var[0]);
}

TEST(RotateTippersTest, NeverTurnsAMissingValueIntoNumbers) {
  {
    PeriodValues x = values_of(1.0f, 0.1f, 1.0E-4f);
    x.re[0] = std::nullopt;
    PeriodValues y = values_of(0.2f, 0.3f, 1.0E-4f);
    // Each turned component mixes x and y, so one missing real part leaves no part of either
    // known. The variances are combined separately and survive.
    rotate_tippers(x, y, 1, 10.0f);
    EXPECT_FALSE(x.re[0]);
    EXPECT_FALSE(x.im[0]);
    EXPECT_FALSE(y.re[0]);
    EXPECT_FALSE(y.im[0]);
    EXPECT_NEAR(1.0E-4f, x.var[0].value(), 1e-10f);
  }
  {
    // A missing variance leaves the values to rotate but makes both variances missing.
    PeriodValues x = values_of(1.0f, 0.0f, 1.0E-4f);
    PeriodValues y = values_of(0.0f, 0.0f, 1.0f);
    y.var[0] = std::nullopt;
    // At 90 degrees y becomes -x, hence the -1 even though the variance of y is missing.
    rotate_tippers(x, y, 1, 90.0f);
    EXPECT_NEAR(-1.0f, y.re[0].value(), 1e-6f);
    EXPECT_FALSE(x.var[0]);
    EXPECT_FALSE(y.var[0]);
  }
}

}  // namespace
}  // namespace kelva::section
