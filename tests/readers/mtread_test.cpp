// mtread over single resistivity/phase and model blocks: the searches, the count line, the data
// lines, the statuses, and the file dialogue.
#include "readers/mtread.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "mtread_harness.hpp"
#include "textio/outcome.hpp"

namespace kelva::readers {
namespace {

using testing::MtReadCall;
using testing::expect_period;

// The first tests open this file in place and the dialogue tests copy it into a temporary folder.
// Their expected station SIT001, count of 3 and rho values depend on its contents.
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

// Station and type go in as lower case and come back in capitals through the arguments themselves,
// which the harness keeps in stat and type.
TEST(MtRead, ExampleFileGivesItsRxyBlock) {
  MtReadCall call;
  ASSERT_EQ(call.unit.in.open(kExample), 0);
  EXPECT_EQ(call.read("sit001", "rxy"), 0);
  EXPECT_EQ(call.nper, 3);
  EXPECT_EQ(call.stat, "SIT001");
  EXPECT_EQ(call.type, "RXY");
  expect_period(call.b, 0, {0.01f, 105.0f, 47.5f, 115.0f, 95.0f, 50.0f, 45.0f, 1.0f, 1.0f});
  expect_period(call.b, 1, {0.1f, 120.0f, 52.0f, 130.0f, 110.0f, 55.0f, 49.0f, 1.0f, 1.0f});
  // line 11 gives a frequency of 1 Hz
  expect_period(call.b, 2, {1.0f, 150.0f, 55.0f, 170.0f, 135.0f, 59.0f, 51.0f, 1.0f, 1.0f});
  EXPECT_EQ(call.out.str(),
            " Type RXY located with nper =  3\n"
            " MTREAD: successful completion\n");
}

// The harness sets fin to "*", which reads the file already open on the unit. The first call
// leaves that file behind the RYX block, so the second has to go back to the top before it
// searches. That rewind is silent: the line about a rewind belongs to a search that met the end of
// the file, and the last expectation rules it out.
TEST(MtRead, ModeStarRewindsTheFileFirst) {
  MtReadCall call;
  ASSERT_EQ(call.unit.in.open(kExample), 0);
  ASSERT_EQ(call.read("SIT001", "RYX"), 0);
  EXPECT_EQ(call.read("SIT001", "RXY"), 0);  // RXY stands before where RYX left the file
  EXPECT_EQ(call.nper, 3);
  EXPECT_FLOAT_EQ(call.b.rho[0], 105.0f);
  EXPECT_EQ(call.out.str().find("rewind made"), std::string::npos);
}

// One file text and the search made in it. Rows of 7s mark blocks that must be passed over, so a
// wrong match shows as a rho of 7 instead of rho1.
struct LineCase {
  const char* what;
  const char* file;
  const char* stat;
  const char* type;
  float rho1;  // rho of the block found
};

// GoogleTest finds this overload through the argument's namespace and prints the description of a
// failing case instead of the bytes of the struct.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.what; }

class MtReadLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(MtReadLines, FindTheBlockOfTheStation) {
  const LineCase& c = GetParam();
  MtReadCall call;
  call.open_text(c.file);
  ASSERT_EQ(call.read(c.stat, c.type), 0) << call.out.str();
  EXPECT_FLOAT_EQ(call.b.rho[0], c.rho1);
}

// A station line counts by its first six columns, with leading blanks and case ignored: "  sit0"
// matches SIT0, while "SIT0XX" does not. A type line counts by its first three characters from
// column one, so " RXY" fails and "rxyz" passes. The cases are named by index because the
// descriptions hold blanks and commas, which test names may not.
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

// SIT0 stands behind the RXY block, so the type search runs to the end of the file and goes on
// from the top. It does not look for the station again there: that would pass the RXY block a
// second time and print a second rewind line.
TEST(MtRead, TypeBlockBeforeTheStationLineIsFoundAfterOneRewind) {
  MtReadCall call;
  call.open_text(
      "RXY\n2\n1 100 45 110 90 50 40 1 1\n2 100 45 110 90 50 40 1 1\nSIT0\nRYX\n1\n1 7 7 7 7 7 7 7 "
      "7\n");
  EXPECT_EQ(call.read("SIT0", "RXY"), 0);
  EXPECT_EQ(call.nper, 2);
  EXPECT_FLOAT_EQ(call.b.rho[0], 100.0f);
  EXPECT_EQ(call.out.str(),
            " MTREAD: EOF encountered for stat=SIT0   type=RXY-- rewind made\n"
            " Type RXY located with nper =  2\n"
            " MTREAD: successful completion\n");
}

// Each end of file prints the rewind line, the fourth included, and then the call returns 1 with
// nper at -2. The station is shown in capitals, although it was given in lower case.
TEST(MtRead, MissingStationGivesUpAtTheFourthEndOfFile) {
  const std::string eof_line = " MTREAD: EOF encountered for stat=NOSTAT type=RXY-- rewind made\n";
  MtReadCall call;
  call.open_text(kTwoStations);
  EXPECT_EQ(call.read("nostat", "RXY"), 1);
  EXPECT_EQ(call.nper, -2);
  EXPECT_EQ(call.out.str(), eof_line + eof_line + eof_line + eof_line);

  // Print level 0 drops the lines but leaves the return value and nper as they are at level 1.
  MtReadCall quiet(0);
  quiet.open_text(kTwoStations);
  EXPECT_EQ(quiet.read("NOSTAT", "RXY"), 1);
  EXPECT_EQ(quiet.nper, -2);
  EXPECT_EQ(quiet.out.str(), "");
}

// SIT0 is found here, so it is the type search that runs out, with the same limit and the same
// statuses as for a missing station. The message pads the station to six columns, hence the three
// blanks after SIT0.
TEST(MtRead, MissingTypeGivesUpAtTheFourthEndOfFile) {
  const std::string eof_line = " MTREAD: EOF encountered for stat=SIT0   type=RYY-- rewind made\n";
  MtReadCall call;
  call.open_text(kTwoStations);
  EXPECT_EQ(call.read("SIT0", "RYY"), 1);
  EXPECT_EQ(call.nper, -2);
  EXPECT_EQ(call.out.str(), eof_line + eof_line + eof_line + eof_line);
}

// Each row has its own values in the nine columns, so an array left out of the reordering, or a
// maximum exchanged with a minimum, shows up as a mismatch.
TEST(MtRead, DecreasingPeriodsComeBackIncreasingInAllNineArrays) {
  MtReadCall call(0);
  call.open_text(
      "SIT0\nRXY\n3\n"
      "1.0  300 53 330 270 58 48 5 6\n"
      "0.1  200 52 220 180 57 47 3 4\n"
      "0.01 100 51 110  90 56 46 1 2\n");
  ASSERT_EQ(call.read("SIT0", "RXY"), 0);
  ASSERT_EQ(call.nper, 3);
  expect_period(call.b, 0, {0.01f, 100, 51, 110, 90, 56, 46, 1, 2});
  expect_period(call.b, 1, {0.1f, 200, 52, 220, 180, 57, 47, 3, 4});
  expect_period(call.b, 2, {1.0f, 300, 53, 330, 270, 58, 48, 5, 6});
}

// -100.0 stands for 100 Hz and gives 1 / 100 = 0.01 s; -10 gives 0.1 s. The periods come out
// increasing, so this test does not depend on the reordering.
TEST(MtRead, NegativePeriodsAreFrequencies) {
  MtReadCall call(0);
  call.open_text("SIT0\nRXY\n2\n-100.0 100 45 110 90 50 40 1 1\n-10 100 45 110 90 50 40 1 1\n");
  ASSERT_EQ(call.read("SIT0", "RXY"), 0);
  EXPECT_FLOAT_EQ(call.b.period[0], 0.01f);
  EXPECT_FLOAT_EQ(call.b.period[1], 0.1f);
}

// Both data lines can be read, so the failure comes from the check that follows the reading. The
// count of 2 is then replaced by -2, and the completion line is not printed.
TEST(MtRead, ZeroPeriodFailsTheCheck) {
  MtReadCall call;
  call.open_text("SIT0\nRXY\n2\n0.01 100 45 110 90 50 40 1 1\n0 100 45 110 90 50 40 1 1\n");
  EXPECT_EQ(call.read("SIT0", "RXY"), 1);
  EXPECT_EQ(call.nper, -2);
  EXPECT_TRUE(call.shows(" MTREAD: error in mtcheck")) << call.out.str();
  EXPECT_FALSE(call.shows(" MTREAD: successful completion"));
}

// The empty line before the count is passed over, and the count is the first integer of its line,
// 2, not the 3 further on. Commas separate numbers as blanks do, and an exponent may be written
// with D or E: 1.0D-1 is 0.1. Each period starts on a new line, so 77 and 88 do not slip into the
// second one, and the row of 9s stays unread.
TEST(MtRead, CountLineAndDataLinesInFreeFormat) {
  MtReadCall call(0);
  call.open_text(
      "SIT0\nRXY\n"
      "\n"
      "   2 periods, 3 of them\n"
      "0.01, 105.0 47.5\n"          // a read goes on over the next lines ...
      "115.0 95.0\n"
      "50.0 45.0 1.0 2.0 77 88\n"   // ... and ignores what follows its ninth number
      "1.0D-1 1.2E2 52 130 110 55 49 3 4\n"
      "9 9 9 9 9 9 9 9 9\n");
  ASSERT_EQ(call.read("SIT0", "RXY"), 0);
  ASSERT_EQ(call.nper, 2);
  expect_period(call.b, 0, {0.01f, 105.0f, 47.5f, 115.0f, 95.0f, 50.0f, 45.0f, 1.0f, 2.0f});
  expect_period(call.b, 1, {0.1f, 120.0f, 52.0f, 130.0f, 110.0f, 55.0f, 49.0f, 3.0f, 4.0f});
}

// A model line needs only period, rho and phase, and the 9 9 behind the second one is ignored. The
// third period is still taken as a frequency, 1 / 100 = 0.01, so that conversion applies to model
// blocks too, although the reordering does not.
TEST(MtRead, ModelBlockTakesThreeValuesAndSkipsTheCheck) {
  MtReadCall call;
  call.open_text("SIT0\nMXY\n3\n1.0 100 45\n0.1 200 50 9 9\n-100 300 55\n");
  ASSERT_EQ(call.read("SIT0", "mxy"), 0);
  ASSERT_EQ(call.nper, 3);
  EXPECT_EQ(call.type, "MXY");
  // decreasing periods stay as written, bounds are the values, aux values 1
  expect_period(call.b, 0, {1.0f, 100, 45, 100, 100, 45, 45, 1, 1});
  expect_period(call.b, 1, {0.1f, 200, 50, 200, 200, 50, 50, 1, 1});
  expect_period(call.b, 2, {0.01f, 300, 55, 300, 300, 55, 55, 1, 1});
  EXPECT_EQ(call.out.str(),
            " Type MXY located with nper =  3\n"
            " MTREAD: successful completion\n");
}

// A count of 0 is a success that ends early: the located line is printed, the completion line is
// not. The 42 and 43 would be overwritten by 1 and 100 if the data line were read.
TEST(MtRead, CountZeroLeavesTheArraysUntouched) {
  MtReadCall call;
  call.b.period[0] = 42.0f;
  call.b.rho[0] = 43.0f;
  call.open_text("SIT0\nRXY\n0\n1 100 45 110 90 50 40 1 1\n");
  EXPECT_EQ(call.read("SIT0", "RXY"), 0);
  EXPECT_EQ(call.nper, 0);
  EXPECT_FLOAT_EQ(call.b.period[0], 42.0f);
  EXPECT_FLOAT_EQ(call.b.rho[0], 43.0f);
  EXPECT_EQ(call.out.str(), " Type RXY located with nper =  0\n");
}

// The count is text because it is pasted into the file as its count line. The capacity is the size
// the block is built with, and located and report are the two whole output lines without their
// line ends.
struct CountCase {
  std::string count;
  int capacity;
  std::string located;  // the " Type RXY located" line
  std::string report;
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << "count " << c.count; }

class MtReadOversized : public ::testing::TestWithParam<CountCase> {};

// The located line is printed before the count is refused, so the output holds both lines in that
// order and nothing after them.
TEST_P(MtReadOversized, CountBeyondTheArraysReadsNothing) {
  const CountCase& c = GetParam();
  MtReadCall call(1, c.capacity);
  // fewer data lines than the count: reading any of them would show in the arrays
  call.open_text("SIT0\nRXY\n" + c.count + "\n1 100 45 110 90 50 40 1 1\n");
  call.b.rho[0] = 43.0f;
  EXPECT_EQ(call.read("SIT0", "RXY"), 1);
  EXPECT_EQ(call.nper, -2);
  EXPECT_FLOAT_EQ(call.b.rho[0], 43.0f);
  EXPECT_EQ(call.out.str(), c.located + "\n" + c.report + "\n");
}

// The located line gives the count two columns: 3 and -1 fit, while 201, 100000 and -2147483648
// turn into asterisks. The limit is the capacity of the block passed in, so 3 is already too many
// for a block of 2, and 201 is the first count beyond 200. The last case is the smallest 32-bit
// integer, which the report writes out in full.
INSTANTIATE_TEST_SUITE_P(
    MtReadCounts, MtReadOversized,
    ::testing::Values(
        CountCase{"201", MAXF, " Type RXY located with nper = **",
                  " MTREAD: Number of points too large for arrays, MAXF =   200"},
        CountCase{"100000", MAXF, " Type RXY located with nper = **",
                  " MTREAD: Number of points too large for arrays, MAXF =   200"},
        CountCase{"3", 2, " Type RXY located with nper =  3",
                  " MTREAD: Number of points too large for arrays, MAXF =     2"},
        CountCase{"-1", MAXF, " Type RXY located with nper = -1",
                  " MTREAD: Negative number of points, nper =    -1"},
        CountCase{"-2147483648", MAXF, " Type RXY located with nper = **",
                  " MTREAD: Negative number of points, nper = -2147483648"}),
    [](const auto& param) { return "Case" + std::to_string(param.index); });

// An unreadable count is thrown as IoFailure, whereas a count out of range or a bad data line
// returns 1 with nper at -2. The message has to name the type, the station and the file.
// 4294967296 is 2 to the power 32, one more than 32 bits can hold.
TEST(MtRead, CountLineWithoutAnIntegerIsAnInputFailure) {
  const std::vector<std::string> tails = {
      "word 3\n1 100 45 110 90 50 40 1 1\n",   // no integer first
      "3.0\n1 100 45 110 90 50 40 1 1\n",      // a real
      "4294967296\n",                          // does not fit 4 bytes
      "\n\n",                                  // the file ends before it
  };
  for (const std::string& tail : tails) {
    MtReadCall call;
    const std::string path = call.open_text("SIT0\nRXY\n" + tail);
    try {
      call.read("SIT0", "RXY");
      // Reached only when read returns normally; without this line a missing exception would let
      // the case pass.
      ADD_FAILURE() << "no failure for " << tail;
    } catch (const IoFailure& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find("RXY"), std::string::npos) << what;
      EXPECT_NE(what.find("SIT0"), std::string::npos) << what;
      EXPECT_NE(what.find(path), std::string::npos) << what;
    }
  }
}

// A number that cannot be read and an end of file have their own messages but share the statuses.
// The index counts periods from 1: the x stands in the second period, and in the other case two
// periods are complete before the third ends after 2 of its 9 numbers.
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
    EXPECT_EQ(call.read("SIT0", "RXY"), 1);
    EXPECT_EQ(call.nper, -2);
    EXPECT_EQ(call.out.str(), std::string(" Type RXY located with nper =  3\n") + c.line + "\n");
  }
}

// At print level 10 the lines met in the station search are shown in capitals and cut or padded to
// six columns, so "#x" appears as "#X" with four blanks. The type search shows three characters of
// each line. RYX is read and passed over before rxy matches.
TEST(MtRead, TracesTheArgumentsTheSearchesAndEachPeriod) {
  MtReadCall call(10);
  call.open_text("#x\nSit0\nRYX\nrxy\n1\n1 100 45 110 90 50 40 1 1\n");
  ASSERT_EQ(call.read("sit0", "rxy"), 0);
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
      " " " " "    1" " " "  1.000000    " " " "  100.0000    " " " "  45.00000    "
      " " "  110.0000    " " " "  90.00000    " " " "  50.00000    " " " "  40.00000    "
      " " "  1.000000    " " " "  1.000000    ",
  };
  const std::vector<std::string> got = call.lines();
  // This has to be an ASSERT: the loop below would index past the end of a shorter output. Lines
  // between the compared ones and the last are allowed and not looked at.
  ASSERT_GE(got.size(), want.size()) << call.out.str();
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got[i], want[i]) << "line " << i;
  EXPECT_EQ(got.back(), " MTREAD: successful completion");
}

// The dialogue, run in a temporary working folder.
class MtReadDialogue : public ::testing::Test {
 protected:
  // Each test works in a folder named after itself, and removing it first clears anything an
  // interrupted run left there. The working folder is changed last, so that a relative fixture
  // path would still be resolved from the old one.
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    folder_ = std::filesystem::path(::testing::TempDir()) /
              ("mtread_dialogue_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "data");
    std::filesystem::copy_file(kExample, folder_ / "data" / "sit001.dat");
    std::filesystem::current_path(folder_);
  }
  // The old working folder comes back before the deletion, because some platforms refuse to remove
  // a folder that is in use as the current one, and later tests would otherwise start in a folder
  // that is gone.
  void TearDown() override {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
  }

  std::filesystem::path previous_, folder_;
};

// Both questions break off before the default value, which the tests append together with the
// closing " ] >".
const std::string kFileQuestion = "Give mt datafile (\"stop\"=stop; \"0\"=no file)  [default: ";
const std::string kStationQuestion = "Give station (\"XXXXXX\" to stop)  [default: ";

// An extension in fin instead of "*" starts the dialogue. The first answer lacks an extension and
// gets .dat; the two empty answers accept the station and type offered. The station offered comes
// from the file name, so SIT001 replaces the OTHER passed in.
TEST_F(MtReadDialogue, DefaultExtensionAndStationFromTheName) {
  MtReadCall call;
  call.fin = ".dat";
  call.answers("data/sit001\n\n\n");
  EXPECT_EQ(call.read("OTHER", "rxy"), 0);
  EXPECT_EQ(call.nper, 3);
  EXPECT_EQ(call.stat, "SIT001");
  EXPECT_EQ(call.unit.in.name(), "data/sit001.dat");
  EXPECT_EQ(textio::rstrip(call.fin), "data/sit001.dat");
  EXPECT_EQ(call.out.str(), kFileQuestion + ".dat ] >" + kStationQuestion + "SIT001 ] >" +
                                "SIT001 located; type (\"XXX\"=stop) >  [default: RXY ] >" +
                                " Type RXY located with nper =  3\n"
                                " MTREAD: successful completion\n");
}

// The station offered is the first six characters of the file name without its folder, in
// capitals: sit001.dat gives SIT001 and ab.dat gives AB.DAT. A station passed in survives only
// when the name needed no completion. The answer XXXXXX then ends each call with 1 and leaves nper
// at the 12345 set by the harness.
TEST_F(MtReadDialogue, StationDefaultFromTheWholeNameWhenNoneIsGiven) {
  // A name shorter than six characters is needed for the dot and extension to fall within the
  // station's columns.
  std::filesystem::copy_file("data/sit001.dat", "ab.dat");
  struct Case {
    const char* fin;
    const char* answer;
    const char* stat_in;
    const char* stat_shown;
  } cases[] = {
      {".dat", "data/sit001.dat", "", "SIT001"},  // typed with its extension
      {".dat", "ab.dat", "", "AB.DAT"},           // a short name brings its extension along
      {".dat", "data/sit001.dat", "given", "GIVEN"},
      {".dat", "ab", "given", "AB"},              // a completed name replaces a given station
      {"ab.dat", "", "", "AB.DAT"},               // a full default is no extension
  };
  for (const Case& c : cases) {
    MtReadCall call;
    call.fin = c.fin;
    call.answers(std::string(c.answer) + "\nXXXXXX\n");
    EXPECT_EQ(call.read(c.stat_in, "RXY"), 1);
    EXPECT_NE(call.out.str().find(kStationQuestion + c.stat_shown + " ] >"),
              std::string::npos)
        << c.answer << ": " << call.out.str();
    EXPECT_EQ(call.nper, 12345);
  }
}

// "0" means no file and is a success with a count of 0, also with blanks before it, while "stop"
// returns 1 with nper at -1. The unit stays closed in all three cases.
TEST_F(MtReadDialogue, FileAnswersThatEndTheCall) {
  struct Case {
    const char* answer;
    int flag;
    int nper;
  } cases[] = {{"0", 0, 0}, {"  0", 0, 0}, {"stop", 1, -1}};
  for (const Case& c : cases) {
    MtReadCall call;
    call.fin = ".dat";
    call.answers(std::string(c.answer) + "\n");
    EXPECT_EQ(call.read("SIT001", "RXY"), c.flag) << c.answer;
    EXPECT_EQ(call.nper, c.nper) << c.answer;
    EXPECT_FALSE(call.unit.in.is_open());
  }
}

// A file that cannot be opened does not come back as a status: the report is printed first, and
// then StopRun leaves the call. STOP.dat has 8 characters, so 72 blanks fill the name up to 80.
TEST_F(MtReadDialogue, FailedOpenStopsTheRun) {
  MtReadCall call;
  call.fin = ".dat";
  call.answers("STOP\n");  // only "stop" in lower case stops: this opens STOP.dat
  EXPECT_THROW(call.read("SIT001", "RXY"), StopRun);
  // the report shows the name with the whole length of fin, its 80 characters
  EXPECT_EQ(call.out.str(), kFileQuestion + ".dat ] >" +
                                " MTREAD: error opening file -- correct name? iostat=     2\n"
                                " IO_error number:   2 for file: STOP.dat" + std::string(72, ' ') +
                                "\n Stop\a\n");
}

// At the station and type questions the stop answers also work in lower case. They return 1
// without touching nper, unlike "stop" at the file question, which sets it to -1.
TEST_F(MtReadDialogue, StopAnswersLeaveTheCountAsItWas) {
  MtReadCall at_station;
  at_station.fin = ".dat";
  at_station.answers("data/sit001\nxxxxxx\n");
  EXPECT_EQ(at_station.read("", "RXY"), 1);
  EXPECT_EQ(at_station.nper, 12345);

  // The empty answer accepts the station offered, so that xxx reaches the type question.
  MtReadCall at_type;
  at_type.fin = ".dat";
  at_type.answers("data/sit001\n\nxxx\n");
  EXPECT_EQ(at_type.read("", "RXY"), 1);
  EXPECT_EQ(at_type.nper, 12345);
}

// An answer beginning with T, in either case, asks for a transfer function: the call returns 0
// with nper at -9. A caller therefore has to look at nper as well, since the return value is the
// same as for a block that was read.
TEST_F(MtReadDialogue, TypeAnswersByFirstLetter) {
  const std::string question = "SIT001 located; type (\"XXX\"=stop) >  [default: ";
  MtReadCall transfer;
  transfer.fin = ".dat";
  transfer.answers("data/sit001\n\ntzx\n");
  EXPECT_EQ(transfer.read("", "RXY"), 0);
  EXPECT_EQ(transfer.nper, -9);
  EXPECT_NE(transfer.out.str().find(
                question + "RXY ] >  You are trying to read a transfer function in --- going "
                           "to TFREAD\n"),
            std::string::npos)
      << transfer.out.str();

  // A first letter that is not allowed repeats the question, and the refused answer becomes its
  // new default, hence ZXY in the second prompt. The answer ryx is then taken, and 98 is the first
  // rho of the example's RYX block.
  MtReadCall refused;
  refused.fin = ".dat";
  refused.answers("data/sit001\n\nZXY\nryx\n");
  EXPECT_EQ(refused.read("", "RXY"), 0);
  EXPECT_EQ(refused.nper, 3);
  EXPECT_EQ(refused.type, "RYX");
  EXPECT_FLOAT_EQ(refused.b.rho[0], 98.0f);
  EXPECT_NE(refused.out.str().find(
                question + "RXY ] >  First character of TYPE must be the letter \"R\" or \"S\" or "
                           "\"M\", try again\a\n" +
                question + "ZXY ] >"),
            std::string::npos)
      << refused.out.str();
}

}  // namespace
}  // namespace kelva::readers
