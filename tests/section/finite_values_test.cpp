/*
 * Runs period values that are infinite or not a number through the finite-value guards, and checks
 * what is kept and what the site is told. The table cases pass one period to keep_finite and
 * compare the flags it returns with the values it leaves behind. The fixture tests call
 * has_frequencies and keep_values_finite on a site state and read the lines back from that state's
 * sink. The sink gathers text over all calls of a test, so the order of calls shows in the
 * expected lines, and a test clears the sink before it compares afresh.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "scripted_questions.hpp"
#include "section/finite_values.hpp"
#include "usertext/messages/sink.hpp"

namespace kelva::section {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kMax = std::numeric_limits<float>::max();

PeriodValues one_period(Number re, Number im, Number var) {
  PeriodValues v(1);
  v.count = 1;
  v.re[0] = re;
  v.im[0] = im;
  v.var[0] = var;
  return v;
}

constexpr Number kNone = std::nullopt;

// The flags name the input at fault, not what was dropped: an infinite real part beside 30 and 1
// leaves all three values missing, yet only bad_re is set. Likewise bad_var stays false when a
// part is bad, even if the variance is infinite as well.
struct GuardCase {
  Number re, im, var;                 // as computed
  Number want_re, want_im, want_var;  // as kept
  bool bad_re, bad_im, bad_var;
};

class KeepFiniteTest : public ::testing::TestWithParam<GuardCase> {};

TEST_P(KeepFiniteTest, MissingPeriodOrMissingVariance) {
  const GuardCase& c = GetParam();
  PeriodValues v = one_period(c.re, c.im, c.var);
  const NonFinite bad = keep_finite(v, 0);
  EXPECT_EQ(c.bad_re, bad.re);
  EXPECT_EQ(c.bad_im, bad.im);
  EXPECT_EQ(c.bad_var, bad.var);
  // Bit for bit: a finite value stays exactly as it is, -0 included.
  EXPECT_EQ(std::signbit(c.want_re.value_or(0.0f)), std::signbit(v.re[0].value_or(0.0f)));
  // Equality takes -0 for 0, which is why the sign is compared on its own above. NaN equals
  // nothing, so a NaN left in place would fail here.
  EXPECT_EQ(c.want_re, v.re[0]);
  EXPECT_EQ(c.want_im, v.im[0]);
  EXPECT_EQ(c.want_var, v.var[0]);
}

// A missing part does not count as one that is not finite: with no real part, 30 and an infinite
// variance, the 30 stays and only the variance goes. 1.0e-45f rounds to the smallest subnormal
// float, so that row also shows that tiny values are not flushed to zero.
INSTANTIATE_TEST_SUITE_P(
    Values, KeepFiniteTest,
    ::testing::Values(
        // Finite values stay, the largest and the smallest ones, and missing ones, too.
        GuardCase{40.0f, -30.0f, 1.0f, 40.0f, -30.0f, 1.0f, false, false, false},
        GuardCase{kMax, -kMax, kMax, kMax, -kMax, kMax, false, false, false},
        GuardCase{1.0e-45f, -0.0f, 0.0f, 1.0e-45f, -0.0f, 0.0f, false, false, false},
        GuardCase{kNone, kNone, kNone, kNone, kNone, kNone, false, false, false},
        GuardCase{kNone, 30.0f, kInf, kNone, 30.0f, kNone, false, false, true},
        // A part that is not finite makes the whole period missing.
        GuardCase{kInf, 30.0f, 1.0f, kNone, kNone, kNone, true, false, false},
        GuardCase{40.0f, -kInf, 1.0f, kNone, kNone, kNone, false, true, false},
        GuardCase{kNaN, kNaN, kNaN, kNone, kNone, kNone, true, true, false},
        GuardCase{-kInf, 30.0f, kInf, kNone, kNone, kNone, true, false, false},
        // A variance that is not finite beside finite parts is missing alone.
        GuardCase{40.0f, 30.0f, kInf, 40.0f, 30.0f, kNone, false, false, true},
        GuardCase{-0.0f, 0.0f, kNaN, -0.0f, 0.0f, kNone, false, false, true}));

// A site's conversion whose lines its state keeps; nothing is read.
class GuardLinesTest : public ::testing::Test {
 protected:
  GuardLinesTest()
      : st_(conversion_, {1, "SIT01 ", messages::PrintLevel::normal}, data_, questions_),
        sink_(st_.sink) {}

  // Reading does not empty the sink, so the lines of earlier calls come back too until the sink is
  // cleared. An empty sink gives an empty list.
  std::vector<std::string> lines() const {
    std::vector<std::string> all;
    std::istringstream s(sink_.text());
    for (std::string line; std::getline(s, line);) all.push_back(line);
    return all;
  }

  // Members are built in the order of declaration: what st_ is made from must stand above it, and
  // sink_, a reference to the sink inside st_, below it. Setting the print level through sink_
  // therefore acts on the site's own output.
  Conversion conversion_;
  readers::DataFile data_;
  testing::ScriptedQuestions questions_;
  SiteState st_;
  messages::TextSink& sink_;
};

TEST_F(GuardLinesTest, PeriodsWithoutFrequencyAreToldAtEveryPrintLevel) {
  sink_.print_level = messages::PrintLevel::quiet;
  const float fine[] = {0.01f, 0.1f};
  EXPECT_TRUE(has_frequencies(st_, "ZXY", fine, 2));
  EXPECT_EQ("", sink_.text());

  const float zero[] = {0.01f, 0.1f, 0.0f};
  EXPECT_FALSE(has_frequencies(st_, "ZXY", zero, 3));
  // 1/1.0e-39 is 1.0e39, beyond the largest float of about 3.4e38. The zero in second place gets
  // no line, as the check ends at the first bad period.
  const float tiny[] = {1.0e-39f, 0.0f};
  EXPECT_FALSE(has_frequencies(st_, "TZX", tiny, 2));
  const float not_a_number[] = {kNaN};
  EXPECT_FALSE(has_frequencies(st_, "RYX", not_a_number, 1));
  EXPECT_EQ((std::vector<std::string>{
                " Station SIT01 type ZXY period     3: the period is 0 and has no frequency;"
                " the block is not read",
                " Station SIT01 type TZX period     1: its frequency 1/period overflows;"
                " the block is not read",
                " Station SIT01 type RYX period     1: the period is not a number;"
                " the block is not read"}),
            lines());
}

TEST_F(GuardLinesTest, OverflowsAreToldAtEveryPrintLevelAndMissingPeriodsFromLevel1) {
  PeriodValues v(4);
  v.count = 4;
  const float re[] = {1.0f, kInf, 2.0f, kInf};
  const float im[] = {1.0f, 1.0f, 2.0f, -kInf};
  const float var[] = {1.0f, 1.0f, kInf, 1.0f};
  for (int i = 0; i < 4; ++i) {
    v.re[i] = re[i];
    v.im[i] = im[i];
    v.var[i] = var[i];
  }
  // The copy is taken before the first call, which changes v in place; the second run needs the
  // infinities again.
  PeriodValues at_level_1 = v;

  sink_.print_level = messages::PrintLevel::quiet;
  keep_values_finite(st_, "ZXY", v, 4);
  const std::vector<std::string> told = {
      " Station SIT01 type ZXY period     2: the real part overflows;"
      " the period is set to GT_MISDAT",
      " Station SIT01 type ZXY period     3: the variance overflows;"
      " the variance is set to GT_MISDAT",
      " Station SIT01 type ZXY period     4: the real and imaginary parts overflow;"
      " the period is set to GT_MISDAT"};
  EXPECT_EQ(told, lines());
  // Periods 2 and 4 lose their variance of 1 along with the parts, while period 3 keeps its parts
  // of 2 and loses only the infinite variance.
  EXPECT_EQ((std::vector<Number>{1.0f, kNone, 2.0f, kNone}), v.re);
  EXPECT_EQ((std::vector<Number>{1.0f, kNone, 2.0f, kNone}), v.im);
  EXPECT_EQ((std::vector<Number>{1.0f, kNone, kNone, kNone}), v.var);

  sink_.clear();
  sink_.print_level = messages::PrintLevel::steps;
  keep_values_finite(st_, "ZXY", at_level_1, 4);
  // The extra line follows the overflow line of periods 2 and 4 only; period 3 has none, because
  // the period itself is not set to missing.
  EXPECT_EQ((std::vector<std::string>{told[0], " Setting period     2  to GT_MISDAT", told[1],
                                      told[2], " Setting period     4  to GT_MISDAT"}),
            lines());

  // Only the periods of the block are looked at.
  sink_.clear();
  PeriodValues beyond(2);
  beyond.re[1] = kInf;
  // A count of 1 covers index 0 alone, so the infinity at index 1 gets no line and is still there
  // afterwards.
  keep_values_finite(st_, "TZY", beyond, 1);
  EXPECT_EQ("", sink_.text());
  EXPECT_EQ(kInf, beyond.re[1].value());
}

}  // namespace
}  // namespace kelva::section
