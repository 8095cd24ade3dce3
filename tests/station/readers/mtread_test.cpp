// mtread over single resistivity/phase and model blocks: the searches, the count line, the data
// lines, the statuses, and the file dialogue.
#include "station/readers/mtread.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "mtread_harness.hpp"
#include "textio/files/outcome.hpp"

namespace kelva::readers {
namespace {

using testing::expect_period;
using testing::MtReadCall;

// KELVA_FIXTURE_DIR has to expand to a string literal. The std::string around it is what lets +
// append the file name.
const std::string kExample = std::string(KELVA_FIXTURE_DIR) + "/example_mt.dat";

// Two stations; SIT0 has an RXY block of two periods.
const char* const kTwoStations =
    "# two stations\n"
    "SIT9\n"
    "RXY\n"
    "1\n"
    "9 9 9 9 9 9 9 9 9\n"
    "SIT0\n"
    "RXY\n"
    "2\n"
    "0.01 100 45 110 90 50 40 1 2\n"
    "0.1  200 46 210 190 51 41 3 4\n";

// Station and type are passed in lower case and must come back in upper case in the result. The
// full text comparison also proves that the example needs no rewind, because a rewind would add
// its own line before the count.
TEST(MtRead, ExampleFileGivesItsRxyBlock) {
  MtReadCall call;
  ASSERT_EQ(call.file.open(kExample), 0);
  EXPECT_EQ(call.read("sit001", "rxy"), ReadOutcome::read);
  EXPECT_EQ(call.nper, 3);
  EXPECT_EQ(call.result.station, "SIT001");
  EXPECT_EQ(call.result.type, "RXY");
  // expect_period is called without a tolerance here, so the nine floats must match exactly, not
  // just closely.
  expect_period(call.b, 0, {0.01f, 105.0f, 47.5f, 115.0f, 95.0f, 50.0f, 45.0f, 1.0f, 1.0f});
  expect_period(call.b, 1, {0.1f, 120.0f, 52.0f, 130.0f, 110.0f, 55.0f, 49.0f, 1.0f, 1.0f});
  // line 11 gives a frequency of 1 Hz
  expect_period(call.b, 2, {1.0f, 150.0f, 55.0f, 170.0f, 135.0f, 59.0f, 51.0f, 1.0f, 1.0f});
  EXPECT_EQ(call.out(),
            " Type RXY located with nper =  3\n"
            " MTREAD: successful completion\n");
}

// Two reads share one open file, and the second asks for a block that stands above the place where
// the first one stopped.
TEST(MtRead, ModeStarRewindsTheFileFirst) {
  MtReadCall call;
  ASSERT_EQ(call.file.open(kExample), 0);
  ASSERT_EQ(call.read("SIT001", "RYX"), ReadOutcome::read);
  EXPECT_EQ(call.read("SIT001", "RXY"),
            ReadOutcome::read);  // RXY stands before where RYX left the file
  EXPECT_EQ(call.nper, 3);
  EXPECT_FLOAT_EQ(call.b.rho[0], 105.0f);
  // The sink keeps the text of both reads, so this covers the pair. The rewind at the start of a
  // read is silent; the "rewind made" line belongs to a search that met the end of the file.
  EXPECT_EQ(call.out().find("rewind made"), std::string::npos);
}

// One data file and one request. Blocks that must be passed over hold 7 in every column and the
// wanted block has a rho of 100, so a wrong match shows up as 7 against 100.
struct LineCase {
  const char* what;
  const char* file;
  const char* stat;
  const char* type;
  float rho1;  // rho of the block found
};

// GoogleTest finds this overload through the namespace of LineCase and prints the description in a
// failure, in place of the raw bytes of the struct.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.what; }

class MtReadLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(MtReadLines, FindTheBlockOfTheStation) {
  const LineCase& c = GetParam();
  MtReadCall call;
  call.open_text(c.file);
  ASSERT_EQ(call.read(c.stat, c.type), ReadOutcome::read) << call.out();
  EXPECT_FLOAT_EQ(call.b.rho[0], c.rho1);
}

// Station names are compared over six columns after left adjustment: "  sit0" matches SIT0, while
// "SIT0XX" does not match "SIT0  ". Type codes are compared over the first three columns as they
// stand, so " RXY" fails and "rxyz" passes. The cases are named by index because GoogleTest
// accepts only letters, digits and underscores in such names, which rules out the descriptions.
INSTANTIATE_TEST_SUITE_P(
    MtReadRecognition, MtReadLines,
    ::testing::Values(
        LineCase{"station line in lower case with leading blanks in its six columns",
                 "SIT\nRXY\n1\n1 7 7 7 7 7 7 7 7\n  sit0 rest of line\nRXY\n1\n1 100 45 110 90 50 "
                 "40 1 1\n",
                 "SIT0", "RXY", 100.0f},
        LineCase{"only the first six columns count, and all six of them",
                 "SIT0XX\nRXY\n1\n1 7 7 7 7 7 7 7 7\nsit0  rest\nrxy\n1\n1 100 45 110 90 50 40 1 "
                 "1\n",
                 "sit0", "RXY", 100.0f},
        LineCase{"type line with a leading blank is not that type",
                 "SIT0\n RXY\n1\n1 7 7 7 7 7 7 7 7\nRXY\n1\n1 100 45 110 90 50 40 1 1\n", "SIT0",
                 "RXY", 100.0f},
        LineCase{"type line in lower case with text after its code",
                 "SIT0\nrxyz\n1\n1 100 45 110 90 50 40 1 1\n", "SIT0", "RXY", 100.0f},
        LineCase{"the type search does not stop at the next station",
                 "SIT0\nRYX\n1\n1 7 7 7 7 7 7 7 7\nSIT1\nRXY\n1\n1 100 45 110 90 50 40 1 1\n",
                 "SIT0", "RXY", 100.0f}),
    [](const auto& param) { return "Case" + std::to_string(param.index); });

TEST(MtRead, TypeBlockBeforeTheStationLineIsFoundAfterOneRewind) {
  MtReadCall call;
  call.open_text(
      "RXY\n2\n1 100 45 110 90 50 40 1 1\n2 100 45 110 90 50 40 1 1\nSIT0\nRYX\n1\n1 7 7 7 7 7 7 7 "
      "7\n");
  EXPECT_EQ(call.read("SIT0", "RXY"), ReadOutcome::read);
  EXPECT_EQ(call.nper, 2);
  EXPECT_FLOAT_EQ(call.b.rho[0], 100.0f);
  EXPECT_EQ(call.out(),
            " MTREAD: EOF encountered for stat=SIT0   type=RXY-- rewind made\n"
            " Type RXY located with nper =  2\n"
            " MTREAD: successful completion\n");
}

// Each end of the file costs one message and the fourth ends the search, so four equal lines are
// expected. At print level 0 the outcome and the count of -2 must stay the same while the text
// disappears.
TEST(MtRead, MissingStationGivesUpAtTheFourthEndOfFile) {
  const std::string eof_line = " MTREAD: EOF encountered for stat=NOSTAT type=RXY-- rewind made\n";
  MtReadCall call;
  call.open_text(kTwoStations);
  EXPECT_EQ(call.read("nostat", "RXY"), ReadOutcome::not_found);
  EXPECT_EQ(call.nper, -2);
  EXPECT_EQ(call.out(), eof_line + eof_line + eof_line + eof_line);

  MtReadCall quiet(0);
  quiet.open_text(kTwoStations);
  EXPECT_EQ(quiet.read("NOSTAT", "RXY"), ReadOutcome::not_found);
  EXPECT_EQ(quiet.nper, -2);
  EXPECT_EQ(quiet.out(), "");
}

// Here the station is found and the type search is the one that runs out. It has the same limit
// and the same message as the station search. The station is padded to six columns, which explains
// the three blanks after SIT0.
TEST(MtRead, MissingTypeGivesUpAtTheFourthEndOfFile) {
  const std::string eof_line = " MTREAD: EOF encountered for stat=SIT0   type=RYY-- rewind made\n";
  MtReadCall call;
  call.open_text(kTwoStations);
  EXPECT_EQ(call.read("SIT0", "RYY"), ReadOutcome::not_found);
  EXPECT_EQ(call.nper, -2);
  EXPECT_EQ(call.out(), eof_line + eof_line + eof_line + eof_line);
}

// Every column differs from row to row, so an array left out of the reordering would show. The
// third data line, 0.01 with aux values 1 and 2, must arrive whole at index 0.
TEST(MtRead, DecreasingPeriodsComeBackIncreasingInAllNineArrays) {
  MtReadCall call(0);
  call.open_text(
      "SIT0\nRXY\n3\n"
      "1.0  300 53 330 270 58 48 5 6\n"
      "0.1  200 52 220 180 57 47 3 4\n"
      "0.01 100 51 110  90 56 46 1 2\n");
  ASSERT_EQ(call.read("SIT0", "RXY"), ReadOutcome::read);
  ASSERT_EQ(call.nper, 3);
  expect_period(call.b, 0, {0.01f, 100, 51, 110, 90, 56, 46, 1, 2});
  expect_period(call.b, 1, {0.1f, 200, 52, 220, 180, 57, 47, 3, 4});
  expect_period(call.b, 2, {1.0f, 300, 53, 330, 270, 58, 48, 5, 6});
}

// A negative first number is a frequency in Hz and its reciprocal is stored: -100 gives 0.01 and
// -10 gives 0.1. The frequencies fall, so the resulting periods already rise.
TEST(MtRead, NegativePeriodsAreFrequencies) {
  MtReadCall call(0);
  call.open_text("SIT0\nRXY\n2\n-100.0 100 45 110 90 50 40 1 1\n-10 100 45 110 90 50 40 1 1\n");
  ASSERT_EQ(call.read("SIT0", "RXY"), ReadOutcome::read);
  EXPECT_FLOAT_EQ(call.b.period[0], 0.01f);
  EXPECT_FLOAT_EQ(call.b.period[1], 0.1f);
}

// The line with the zero reads well as numbers; it is the check after reading that refuses it. The
// block then counts as not read, so nper is -2 although both data lines were taken from the file.
TEST(MtRead, ZeroPeriodFailsTheCheck) {
  MtReadCall call;
  call.open_text("SIT0\nRXY\n2\n0.01 100 45 110 90 50 40 1 1\n0 100 45 110 90 50 40 1 1\n");
  EXPECT_EQ(call.read("SIT0", "RXY"), ReadOutcome::malformed);
  EXPECT_EQ(call.nper, -2);
  EXPECT_TRUE(call.shows(" MTREAD: error in mtcheck")) << call.out();
  EXPECT_FALSE(call.shows(" MTREAD: successful completion"));
}

// The empty line before the count is skipped and the count is the first integer found, 2, not the
// later 3. Commas separate like blanks, and 1.0D-1 is 0.1 with a D exponent. The line of nines
// would show up if a third period were read.
TEST(MtRead, CountLineAndDataLinesInFreeFormat) {
  MtReadCall call(0);
  call.open_text(
      "SIT0\nRXY\n"
      "\n"
      "   2 periods, 3 of them\n"
      "0.01, 105.0 47.5\n"  // a read goes on over the next lines ...
      "115.0 95.0\n"
      "50.0 45.0 1.0 2.0 77 88\n"  // ... and ignores what follows its ninth number
      "1.0D-1 1.2E2 52 130 110 55 49 3 4\n"
      "9 9 9 9 9 9 9 9 9\n");
  ASSERT_EQ(call.read("SIT0", "RXY"), ReadOutcome::read);
  ASSERT_EQ(call.nper, 2);
  expect_period(call.b, 0, {0.01f, 105.0f, 47.5f, 115.0f, 95.0f, 50.0f, 45.0f, 1.0f, 2.0f});
  expect_period(call.b, 1, {0.1f, 120.0f, 52.0f, 130.0f, 110.0f, 55.0f, 49.0f, 3.0f, 4.0f});
}

// The 9 9 after the second period is dropped because a model line ends at its third number. The
// frequency rule still holds without the check: -100 becomes a period of 0.01.
TEST(MtRead, ModelBlockTakesThreeValuesAndSkipsTheCheck) {
  MtReadCall call;
  call.open_text("SIT0\nMXY\n3\n1.0 100 45\n0.1 200 50 9 9\n-100 300 55\n");
  ASSERT_EQ(call.read("SIT0", "mxy"), ReadOutcome::read);
  ASSERT_EQ(call.nper, 3);
  EXPECT_EQ(call.result.type, "MXY");
  // decreasing periods stay as written, bounds are the values, aux values 1
  expect_period(call.b, 0, {1.0f, 100, 45, 100, 100, 45, 45, 1, 1});
  expect_period(call.b, 1, {0.1f, 200, 50, 200, 200, 50, 50, 1, 1});
  expect_period(call.b, 2, {0.01f, 300, 55, 300, 300, 55, 55, 1, 1});
  EXPECT_EQ(call.out(),
            " Type MXY located with nper =  3\n"
            " MTREAD: successful completion\n");
}

// A count of zero is a successful read with nper 0, distinct from the -2 of a failure. The data
// line below the count must not be read, and the completion line is not printed.
TEST(MtRead, CountZeroLeavesTheArraysUntouched) {
  MtReadCall call;
  // Marker values that differ from the 1 and 100 in the file, so that any write to the arrays is
  // noticed.
  call.b.period[0] = 42.0f;
  call.b.rho[0] = 43.0f;
  call.open_text("SIT0\nRXY\n0\n1 100 45 110 90 50 40 1 1\n");
  EXPECT_EQ(call.read("SIT0", "RXY"), ReadOutcome::read);
  EXPECT_EQ(call.nper, 0);
  EXPECT_FLOAT_EQ(call.b.period[0], 42.0f);
  EXPECT_FLOAT_EQ(call.b.rho[0], 43.0f);
  EXPECT_EQ(call.out(), " Type RXY located with nper =  0\n");
}

// The count is kept as text because it goes straight into the data file, including values that the
// two-column output field cannot show.
struct CountCase {
  std::string count;
  int capacity;
  ReadOutcome outcome;
  // The count has two columns here: 3 and -1 fit, while 201 and -2147483648 turn into asterisks.
  std::string located;  // the " Type RXY located" line
  // Numbers are set in five columns here, but a longer one is written in full: -2147483648 appears
  // with all its digits.
  std::string report;
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << "count " << c.count; }

class MtReadOversized : public ::testing::TestWithParam<CountCase> {};

// The count has to be judged before the first data line is read. The marker 43 in rho would become
// 100 if even one line were stored.
TEST_P(MtReadOversized, CountBeyondTheArraysReadsNothing) {
  const CountCase& c = GetParam();
  MtReadCall call(1, c.capacity);
  // fewer data lines than the count: reading any of them would show in the arrays
  call.open_text("SIT0\nRXY\n" + c.count + "\n1 100 45 110 90 50 40 1 1\n");
  call.b.rho[0] = 43.0f;
  EXPECT_EQ(call.read("SIT0", "RXY"), c.outcome);
  EXPECT_EQ(call.nper, -2);
  EXPECT_FLOAT_EQ(call.b.rho[0], 43.0f);
  EXPECT_EQ(call.out(), c.located + "\n" + c.report + "\n");
}

// 201 is the first count above MAXF. The case of 3 with a capacity of 2 shows that the limit is
// the capacity of the block passed in, even though the message calls it MAXF. The last case is the
// smallest 4-byte integer: it still reads as a number and must be refused as negative.
INSTANTIATE_TEST_SUITE_P(
    MtReadCounts, MtReadOversized,
    ::testing::Values(
        CountCase{"201", MAXF, ReadOutcome::too_many_periods, " Type RXY located with nper = **",
                  " MTREAD: Number of points too large for arrays, MAXF =   200"},
        CountCase{"100000", MAXF, ReadOutcome::too_many_periods, " Type RXY located with nper = **",
                  " MTREAD: Number of points too large for arrays, MAXF =   200"},
        CountCase{"3", 2, ReadOutcome::too_many_periods, " Type RXY located with nper =  3",
                  " MTREAD: Number of points too large for arrays, MAXF =     2"},
        CountCase{"-1", MAXF, ReadOutcome::malformed, " Type RXY located with nper = -1",
                  " MTREAD: Negative number of points, nper =    -1"},
        CountCase{"-2147483648", MAXF, ReadOutcome::malformed, " Type RXY located with nper = **",
                  " MTREAD: Negative number of points, nper = -2147483648"}),
    [](const auto& param) { return "Case" + std::to_string(param.index); });

// An unreadable count is thrown as IoFailure, whereas bad data lines come back as an outcome.
// 4294967296 is 2 to the power 32; cut to 4 bytes it would be 0 and pass for an empty block, so it
// must be refused.
TEST(MtRead, CountLineWithoutAnIntegerIsAnInputFailure) {
  const std::vector<std::string> tails = {
      "word 3\n1 100 45 110 90 50 40 1 1\n",  // no integer first
      "3.0\n1 100 45 110 90 50 40 1 1\n",     // a real
      "4294967296\n",                         // does not fit 4 bytes
      "\n\n",                                 // the file ends before it
  };
  for (const std::string& tail : tails) {
    MtReadCall call;
    const std::string path = call.open_text("SIT0\nRXY\n" + tail);
    try {
      call.read("SIT0", "RXY");
      ADD_FAILURE() << "no failure for " << tail;
    } catch (const IoFailure& e) {
      // The message has to name the type, the station and the file, since no outcome reaches the
      // caller.
      const std::string what = e.what();
      EXPECT_NE(what.find("RXY"), std::string::npos) << what;
      EXPECT_NE(what.find("SIT0"), std::string::npos) << what;
      EXPECT_NE(what.find(path), std::string::npos) << what;
    }
  }
}

// The index is the number of the period, counted from 1: the x stands in the second period, and
// the third ends after two of its nine numbers. The count line has been printed by then, so it
// precedes the error.
TEST(MtRead, BadOrMissingDataLinesFailWithTheirIndex) {
  struct Case {
    const char* data;
    const char* line;
  } cases[] = {
      {"1 100 45 110 90 50 40 1 1\n2 200 x 1 1 1 1 1 1\n",
       " MTREAD: error during read, i =      2"},
      {"1 100 45 110 90 50 40 1 1\n2 200 46 1 1 1 1 1 1\n3 300\n",
       " MTREAD: EOF encountered during read, i =      3"},
  };
  for (const Case& c : cases) {
    MtReadCall call;
    call.open_text(std::string("SIT0\nRXY\n3\n") + c.data);
    EXPECT_EQ(call.read("SIT0", "RXY"), ReadOutcome::malformed);
    EXPECT_EQ(call.nper, -2);
    EXPECT_EQ(call.out(), std::string(" Type RXY located with nper =  3\n") + c.line + "\n");
  }
}

// Both searches trace each line they read, cut to its compared columns and in upper case,
// including lines that do not match, such as #x and RYX.
TEST(MtRead, TracesTheArgumentsTheSearchesAndEachPeriod) {
  MtReadCall call(10);
  call.open_text("#x\nSit0\nRYX\nrxy\n1\n1 100 45 110 90 50 40 1 1\n");
  ASSERT_EQ(call.read("sit0", "rxy"), ReadOutcome::read);
  // Adjacent literals without a comma between them join into one element, so the pieces from the
  // lone blanks down form a single expected line for the one period.
  const std::vector<std::string> want = {
      " MTREAD entered: fin  = *",
      "                 stat = SIT0  ",
      "                 type = RXY",
      " MTREAD: line #X     found looking for stat",
      " MTREAD: line SIT0   found looking for stat",
      " MTREAD: line RYX read in loking for type",
      " MTREAD: line RXY read in loking for type",
      " Type RXY located with nper =  1",
      // a blank, then each number after its own blank: i in 5 columns, values in 14
      " "
      " "
      "    1"
      " "
      "  1.000000    "
      " "
      "  100.0000    "
      " "
      "  45.00000    "
      " "
      "  110.0000    "
      " "
      "  90.00000    "
      " "
      "  50.00000    "
      " "
      "  40.00000    "
      " "
      "  1.000000    "
      " "
      "  1.000000    ",
  };
  const std::vector<std::string> got = call.lines();
  // Further lines may come between the listed ones and the last, so only a minimum is required. It
  // must be an ASSERT because the loop below indexes got by the size of want.
  ASSERT_GE(got.size(), want.size()) << call.out();
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got[i], want[i]) << "line " << i;
  EXPECT_EQ(got.back(), " MTREAD: successful completion");
}

}  // namespace
}  // namespace kelva::readers
