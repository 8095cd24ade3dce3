// mtread's averaged types: RAV from RXY and RYX, RDE/REG/REM/REP from the four tensor blocks.
// The tensors below are nearly one-dimensional (diagonal resistivities of 1e-10), so their
// averages follow by hand from the off-diagonal elements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mtread_harness.hpp"
#include "station/readers/mtread_averaged.hpp"

namespace kelva::readers {
namespace {

using testing::expect_period;
using testing::MtReadCall;

constexpr float M = MISSING;

// The count line is taken from the number of rows and is therefore true; a test that needs a false
// count has to write the code, the count and the rows by itself.
std::string block(const std::string& code, const std::vector<std::string>& rows) {
  std::string text = code + "\n" + std::to_string(rows.size()) + "\n";
  for (const std::string& row : rows) text += row + "\n";
  return text;
}

// Gives data rows alone, without code or count, so that the caller can claim another number. The
// periods run from 1 to n, so they rise and pass the order check.
std::string many_rows(int n) {
  std::string text;
  for (int i = 1; i <= n; ++i) text += std::to_string(i) + " 100 45 110 90 50 40 1 1\n";
  return text;
}

// One period of a one-dimensional tensor: RXY 100 ohm-m at 45 degrees, RYX its opposite.
const std::string kDiagonal = "1e-10 0 1e-10 1e-10 0 0 1 1";
// A row without its period, which each test puts in front: rho, pha, rhomax, rhomin, phamax,
// phamin and the two aux values. The phases 45 and -135 lie 180 degrees apart, so subtracting the
// RYX element adds the moduli: (10 + 10) / 2 = 10 at 45 degrees, which is a rho of 100 again.
const std::string kXy = "100 45 110 90 50 40 1 1";
const std::string kYx = "100 -135 110 90 -130 -140 1 1";

TEST(MtReadAveraged, ExampleFileGivesTheBerdichevskyAverageUnderRav) {
  MtReadCall call;
  ASSERT_EQ(call.file.open(std::string(KELVA_FIXTURE_DIR) + "/example_mt.dat"), 0);
  EXPECT_EQ(call.read("SIT001", "RAV"), ReadOutcome::read);
  ASSERT_EQ(call.nper, 3);
  EXPECT_EQ(call.result.type, "RAV");
  // |(sqrt(rho_xy) e^(i pha_xy) - sqrt(rho_yx) e^(i pha_yx)) / 2|^2 and its argument
  const float periods[] = {0.01f, 0.1f, 1.0f};
  const float rho[] = {0.0475618f, 0.0893679f, 0.0541518f};
  const float pha[] = {83.9498f, 89.7489f, 81.3398f};
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(call.b.period[i], periods[i]);
    EXPECT_NEAR(call.b.rho[i], rho[i], 1e-3f * rho[i]);
    EXPECT_NEAR(call.b.pha[i], pha[i], 0.01f);
    EXPECT_FLOAT_EQ(call.b.aux1[i], 1.0f);
    EXPECT_FLOAT_EQ(call.b.aux2[i], 1.0f);
  }
  // The first three lines and the last are pinned; lines between them may come and go without
  // failing the test.
  const std::vector<std::string> lines = call.lines();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], " Reading in RXY & RYX to form Berdichevsky average");
  EXPECT_EQ(lines[1], " Type RXY located with nper =  3");
  EXPECT_EQ(lines[2], " Type RYX located with nper =  3");
  EXPECT_EQ(lines.back(), " MTREAD: successful completion");
}

TEST(MtReadAveraged, RavMatchesReversedRyxAndAppliesTheMissingRules) {
  MtReadCall call(0);
  // RYX is written with falling periods, so it must be reversed on reading before its rows can be
  // paired with those of RXY. At 0.01 the pair is 100 at 45 and 100 at -135 degrees, which
  // averages to 100 at 45; the bounds are averaged in the same way.
  call.open_text(
      "SIT0\n" +
      block("RXY", {"0.01 100 45 110 90 50 40 7 8",
                    "0.1 -999 30 440 360 35 25 7 8",  // rho missing
                    "1.0 900 60 990 810 65 55 7 8"}) +
      block("RYX", {"1.0 900 -120 0 810 -115 -125 3 4",  // rhomax missing
                    "0.1 400 -150 440 360 -145 -155 3 4", "0.01 100 -135 110 90 -130 -140 3 4"}));
  ASSERT_EQ(call.read("SIT0", "RAV"), ReadOutcome::read) << call.out();
  ASSERT_EQ(call.nper, 3);
  EXPECT_EQ(call.result.type, "RAV");
  const float rel = 1e-5f;
  expect_period(call.b, 0, {0.01f, 100, 45, 110, 90, 50, 40, 7, 8}, rel);
  // A missing RXY rho costs the averaged rho and phase, but the bounds have their own values in
  // both blocks and survive. In the next period it is the other way round: one missing bound in
  // RYX clears all four, while 900 at 60 degrees stays. The aux values are those of RXY, 7 and 8,
  // not the 3 and 4 of RYX.
  expect_period(call.b, 1, {0.1f, M, M, 440, 360, 35, 25, 7, 8}, rel);
  expect_period(call.b, 2, {1.0f, 900, 60, M, M, M, M, 7, 8}, rel);
}

// Period 1: off-diagonal bounds whose impedances differ by 5 % either way (sqrt(110.25) = 10.5,
// sqrt(90.25) = 9.5), so r = 0.05. Period 2: an RYY rho of 0. Period 3: an RYX phamin missing.
const std::string kTensorCases =
    "SIT0\n" +
    block("RXX", {"0.01 1e-10 0 1e-10 1e-10 0 0 5 6", "0.1 1e-10 0 1e-10 1e-10 0 0 5 6",
                  "1.0 1e-10 0 1e-10 1e-10 0 0 5 6"}) +
    block("RXY", {"0.01 100 45 110.25 90.25 45 45 7 8", "0.1 100 45 110.25 90.25 45 45 7 8",
                  "1.0 100 45 110.25 90.25 45 45 7 8"}) +
    block("RYX",
          {"0.01 100 -135 110.25 90.25 -135 -135 7 8", "0.1 100 -135 110.25 90.25 -135 -135 7 8",
           "1.0 100 -135 110.25 90.25 -135 -999 7 8"}) +
    block("RYY", {"0.01 1e-10 0 1e-10 1e-10 0 0 7 8", "0.1 0 0 1e-10 1e-10 0 0 7 8",
                  "1.0 1e-10 0 1e-10 1e-10 0 0 7 8"});

TEST(MtReadAveraged, RdeBoundsFromTheWeightedErrorAndTheMissingRules) {
  MtReadCall call;
  call.open_text(kTensorCases);
  ASSERT_EQ(call.read("SIT0", "RDE"), ReadOutcome::read) << call.out();
  ASSERT_EQ(call.nper, 3);
  EXPECT_EQ(call.result.type, "RDE");
  // 100 * 1.1, 100 / 1.1, 45 +- atan(0.05) = 2.862405 degrees
  expect_period(call.b, 0, {0.01f, 100, 45, 110, 90.909091f, 47.862405f, 42.137595f, 5, 6}, 1e-4f);
  // Without a usable RYY the tensor is incomplete, so the whole period is marked missing, aux
  // values included; only the period itself stays.
  expect_period(call.b, 1, {0.1f, M, M, M, M, M, M, M, M});
  // One missing phase bound in RYX clears the four averaged bounds, but rho and phase do not
  // depend on bounds. The aux values 5 and 6 come from RXX, the first block read, where the other
  // three carry 7 and 8.
  expect_period(call.b, 2, {1.0f, 100, 45, M, M, M, M, 5, 6}, 1e-4f);
  const std::vector<std::string> lines = call.lines();
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], " Reading in total tensor to form Determinant average or Egger's eigenvalue");
  EXPECT_EQ(lines[1], " Type RXX located with nper =  3");
  EXPECT_EQ(lines[2], " Type RXY located with nper =  3");
  EXPECT_EQ(lines[3], " Type RYX located with nper =  3");
  EXPECT_EQ(lines[4], " Type RYY located with nper =  3");
  EXPECT_EQ(lines.back(), " MTREAD: successful completion");
}

// Resistivity goes with the square of the impedance, so an error of 0.05 counts twice: the factor
// is 1 + 2 * 0.05 = 1.1, not 1.05 squared. The lower bound divides by it, giving 90.909 and not
// 90. The phase moves by atan(0.05), about 2.86 degrees, to either side.
TEST(MtReadAveraged, BoundsFromARelativeErrorOfFivePercent) {
  const AveragedBounds b = averaged_bounds(100.0f, 45.0f, 0.05f);
  EXPECT_FLOAT_EQ(b.rhomax, 110.0f);
  EXPECT_FLOAT_EQ(b.rhomin, 100.0f / 1.1f);
  EXPECT_NEAR(b.phamax, 47.862405f, 1e-5f);
  EXPECT_NEAR(b.phamin, 42.137595f, 1e-5f);
}

// Off-diagonal moduli 10 and 20 (rho 100 and 400), at 45 degrees in period 1 and at 135 degrees
// in period 2. The eigenvalues are Zxy and -Zyx; the determinant average is their geometric mean.
TEST(MtReadAveraged, EachTensorCodeTakesItsOwnResponse) {
  const std::string file =
      "SIT0\n" + block("RXX", {"0.01 " + kDiagonal, "0.1 " + kDiagonal}) +
      block("RXY", {"0.01 100 45 100 100 45 45 1 1", "0.1 100 135 100 100 135 135 1 1"}) +
      block("RYX", {"0.01 400 -135 400 400 -135 -135 1 1", "0.1 400 -45 400 400 -45 -45 1 1"}) +
      block("RYY", {"0.01 " + kDiagonal, "0.1 " + kDiagonal});
  // Both periods are needed to tell the codes apart: REG equals REP in the first and REM in the
  // second. REG has the larger modulus each time. REP has the larger real part, 14.14 against 7.07
  // and then -7.07 against -14.14, and REM the smaller. RDE is 10 * 20 = 200 with the phase of the
  // principal square root, hence -45 and not 135 in the second period.
  struct Case {
    const char* code;
    float rho1, pha1, rho2, pha2;
  } cases[] = {
      {"RDE", 200, 45, 200, -45},
      {"REG", 400, 45, 400, 135},
      {"REM", 100, 45, 400, 135},
      {"REP", 400, 45, 100, 135},
  };
  for (const Case& c : cases) {
    MtReadCall call(0);
    call.open_text(file);
    ASSERT_EQ(call.read("SIT0", c.code), ReadOutcome::read) << c.code << call.out();
    ASSERT_EQ(call.nper, 2);
    EXPECT_EQ(call.result.type, c.code);
    EXPECT_NEAR(call.b.rho[0], c.rho1, 1e-3f * c.rho1) << c.code;
    EXPECT_NEAR(call.b.pha[0], c.pha1, 1e-3f) << c.code;
    EXPECT_NEAR(call.b.rho[1], c.rho2, 1e-3f * c.rho2) << c.code;
    EXPECT_NEAR(call.b.pha[1], c.pha2, 1e-3f) << c.code;
  }
}

// The first three blocks agree on 0.2, so the mismatch appears only when RYY brings 0.1 for its
// second period. That is why the result names RYY, the block read last. The line is written even
// at print level 0.
TEST(MtReadAveraged, PeriodsThatDifferAreAnErroneousSequence) {
  MtReadCall call(0);
  call.open_text("SIT0\n" + block("RXX", {"0.01 " + kDiagonal, "0.2 " + kDiagonal}) +
                 block("RXY", {"0.01 " + kXy, "0.2 " + kXy}) +
                 block("RYX", {"0.01 " + kYx, "0.2 " + kYx}) +
                 block("RYY", {"0.01 " + kDiagonal, "0.1 " + kDiagonal}));
  EXPECT_EQ(call.read("SIT0", "RDE"), ReadOutcome::malformed);
  EXPECT_EQ(call.nper, -2);
  EXPECT_EQ(call.result.type, "RYY");
  EXPECT_EQ(call.out(),
            " MTREAD: erroneous sequence of periods for  average determination, i =     2\n");
}

TEST(MtReadAveraged, ComponentSearchesRewindWithTheSharedEndOfFileCount) {
  const std::string blocks = block("RYY", {"0.01 " + kDiagonal, "0.1 " + kDiagonal}) +
                             block("RYX", {"0.01 " + kYx, "0.1 " + kYx}) +
                             block("RXY", {"0.01 " + kXy, "0.1 " + kXy}) +
                             block("RXX", {"0.01 " + kDiagonal, "0.1 " + kDiagonal});
  const auto eof = [](const char* type) {
    return std::string(" MTREAD: EOF encountered for stat=SIT0   type=") + type + "-- rewind made";
  };

  // The blocks stand in the reverse of the order in which they are wanted. RXX is found at the end
  // of the file, and each of the other three then costs one end of file and a rewind, three in
  // all, which one read can bear.
  MtReadCall after(1);  // station line first: each later block lies behind the one before
  after.open_text("SIT0\n" + blocks);
  ASSERT_EQ(after.read("SIT0", "RDE"), ReadOutcome::read) << after.out();
  EXPECT_EQ(after.nper, 2);
  EXPECT_EQ(after.result.type, "RDE");
  EXPECT_NEAR(after.b.rho[0], 100.0f, 1e-3f);
  const std::vector<std::string> want = {
      " Reading in total tensor to form Determinant average or Egger's eigenvalue",
      " Type RXX located with nper =  2",
      eof("RXY"),
      " Type RXY located with nper =  2",
      eof("RYX"),
      " Type RYX located with nper =  2",
      eof("RYY"),
      " Type RYY located with nper =  2"};
  const std::vector<std::string> got = after.lines();
  ASSERT_GE(got.size(), want.size());
  EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + want.size()), want);

  // With the station behind the blocks even RXX needs a rewind, so RYY meets the fourth end of
  // file and the read gives up, although RYY stands at the top of the file. If each search had a
  // count of its own, this read would succeed like the one above.
  MtReadCall before(1);  // station line last: the type search needs a rewind too
  before.open_text(blocks + "SIT0\n");
  EXPECT_EQ(before.read("SIT0", "RDE"), ReadOutcome::not_found);
  EXPECT_EQ(before.nper, -2);
  EXPECT_EQ(before.result.type, "RYY");
  for (const char* type : {"RXX", "RXY", "RYX", "RYY"}) EXPECT_TRUE(before.shows(eof(type)));
  EXPECT_FALSE(before.shows(" MTREAD: successful completion"));
}

// The number of periods compared is that of the last block. A shorter block before it therefore
// fails at its first absent period, i = 3 for two rows against three, while a shorter last block
// just limits the result to one period. The nper of -2 is the same for i = 2 and i = 3, so it is
// not the index negated.
TEST(MtReadAveraged, BlocksShorterThanTheLastOneFail) {
  struct Case {
    const char* what;
    std::string code, file;
    ReadOutcome outcome;
    int nper;
    const char* line;
  } cases[] = {
      {"first block shorter", "RAV",
       block("RXY", {"0.01 " + kXy}) + block("RYX", {"0.01 " + kYx, "0.1 " + kYx}),
       ReadOutcome::malformed, -2,
       " MTREAD: erroneous sequence of periods for  average determination, i =     2"},
      {"middle block shorter", "RDE",
       block("RXX", {"0.01 " + kDiagonal, "0.1 " + kDiagonal, "1.0 " + kDiagonal}) +
           block("RXY", {"0.01 " + kXy, "0.1 " + kXy}) +
           block("RYX", {"0.01 " + kYx, "0.1 " + kYx, "1.0 " + kYx}) +
           block("RYY", {"0.01 " + kDiagonal, "0.1 " + kDiagonal, "1.0 " + kDiagonal}),
       ReadOutcome::malformed, -2,
       " MTREAD: erroneous sequence of periods for  average determination, i =     3"},
      {"last block shorter", "RAV",
       block("RXY", {"0.01 " + kXy, "0.1 " + kXy}) + block("RYX", {"0.01 " + kYx}),
       ReadOutcome::read, 1, " MTREAD: successful completion"},
  };
  for (const Case& c : cases) {
    MtReadCall call;
    // periods left from an earlier read must not stand in for the missing ones
    for (int i = 0; i < 3; ++i) call.b.period[i] = i == 0 ? 0.01f : i == 1 ? 0.1f : 1.0f;
    call.open_text("SIT0\n" + c.file);
    EXPECT_EQ(call.read("SIT0", c.code), c.outcome) << c.what;
    EXPECT_EQ(call.nper, c.nper) << c.what;
    EXPECT_TRUE(call.shows(c.line)) << c.what << "\n" << call.out();
  }
}

TEST(MtReadAveraged, LaterBlockBeyondTheWorkSetReadsNothing) {
  const std::string too_many =
      " MTREAD: Number of points too large for  Berdichevsky or Determinant averaging or "
      "Eggers, MAXF =    100";
  // 101 is the first count over the limit of 100, and 100000 claims far more rows than the file
  // holds; both are refused on the count alone. The trace has two columns for the count and shows
  // asterisks, so the caller has to take the true number from the result.
  for (int count : {101, 100000}) {
    MtReadCall call;
    // 101 data lines: an unguarded read of 101 periods would run past the work set
    call.open_text("SIT0\n" + block("RXY", {"0.01 " + kXy, "0.1 " + kXy}) + "RYX\n" +
                   std::to_string(count) + "\n" + many_rows(101));
    EXPECT_EQ(call.read("SIT0", "RAV"), ReadOutcome::too_many_periods);
    EXPECT_EQ(call.result.count, count);
    EXPECT_EQ(call.result.type, "RYX");
    EXPECT_EQ(call.out(),
              " Reading in RXY & RYX to form Berdichevsky average\n"
              " Type RXY located with nper =  2\n"
              " Type RYX located with nper = **\n" +
                  too_many + "\n");
  }
}

// RXY of 101 periods first, then a complete tensor of two periods with its own RXY.
const std::string kRejectedFirst = "SIT001\nRXY\n101\n" + many_rows(101) +
                                   block("RXX", {"0.01 " + kDiagonal, "0.1 " + kDiagonal}) +
                                   block("RXY", {"0.01 " + kXy, "0.1 " + kXy}) +
                                   block("RYX", {"0.01 " + kYx, "0.1 " + kYx}) +
                                   block("RYY", {"0.01 " + kDiagonal, "0.1 " + kDiagonal});

const std::string kTooManyLine =
    " MTREAD: Number of points too large for  Berdichevsky or Determinant averaging or "
    "Eggers, MAXF =    100\n";
const std::string kTypeQuestion = "SIT001 located; type (\"XXX\"=stop) >  [default: ";

// The file also holds a later RXY of two periods that would fit, but the first block of the wanted
// type decides: the search does not go on to another. The output is compared whole, so neither a
// rewind nor a completion line may follow the refusal.
TEST(MtReadAveraged, ATooLargeFirstBlockIsToldAndNotRead) {
  // The conversion's read asks nothing: the block of more than MAX_AVERAGED periods is refused
  // with the reader's line and left for the caller to report.
  MtReadCall call;
  call.open_text(kRejectedFirst);
  EXPECT_EQ(call.read("SIT001", "RAV"), ReadOutcome::too_many_periods);
  EXPECT_EQ(call.result.count, 101);
  EXPECT_EQ(call.result.type, "RXY");
  EXPECT_EQ(call.out(), std::string(" Reading in RXY & RYX to form Berdichevsky average\n"
                                    " Type RXY located with nper = **\n") +
                            kTooManyLine);
}

}  // namespace
}  // namespace kelva::readers
