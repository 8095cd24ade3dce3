/*
 * Runs tfread on small files written to a temporary folder and on two example files, and compares
 * the outcome, count, rows, messages and, in places, the line the reader stops at. read_text
 * writes its text to a file and passes it to read_path, which opens the file, prepares a block
 * filled with a marker value and copies the result into the fixture's members. A later read
 * replaces those members, so a test has to check one read before it starts the next.
 */
#include "station/readers/tfread.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "textio/files/outcome.hpp"
#include "usertext/messages/sink.hpp"

namespace kelva::readers {
namespace {

namespace fs = std::filesystem;
using Row = std::array<float, 5>;  // period, real part, imaginary part, error, weight

// Arrays hold this value before a read, so an element that still equals it afterwards was not
// stored by the reader.
constexpr float kUntouched = 77.0f;
const std::string kNotFoundType =
    " TFREAD: EOF looking for type TZX in site SIT001  -- rewind made\n"
    " TFREAD: EOF again, type not found in file\n";

// Assigning a->size() elements keeps the length the constructor gave each array, so the capacity
// under test is not changed by the filling.
ComplexBlock untouched_block(int capacity = MAXF) {
  ComplexBlock b(capacity);
  for (auto* a : {&b.period, &b.re, &b.im, &b.err, &b.wt}) a->assign(a->size(), kUntouched);
  return b;
}

// Copies the first n rows so that whole blocks compare in one EXPECT_EQ. The indexing is
// unchecked, so n must not exceed the block's capacity; zero or the failure count -2 gives an
// empty vector.
std::vector<Row> rows_of(const ComplexBlock& b, int n) {
  std::vector<Row> rows;
  for (int i = 0; i < n; ++i) rows.push_back({b.period[i], b.re[i], b.im[i], b.err[i], b.wt[i]});
  return rows;
}

// The bytes of a line in the raw layout: each value's 4-byte pattern in the machine's order.
std::string raw_line(std::initializer_list<float> values) {
  // Values follow each other without separators, so five of them make a line of 20 bytes.
  std::string line;
  for (float v : values) {
    char bytes[sizeof(float)];
    std::memcpy(bytes, &v, sizeof v);
    line.append(bytes, sizeof bytes);
  }
  // A carriage return or line feed among the value bytes would split the line and spoil the test
  // data. EXPECT is used because the ASSERT macros need a function that returns void.
  EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "a value holds a line end";
  return line;
}

class TfreadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The folder carries the test's name, so tests of this fixture do not meet in one folder;
    // whatever an earlier run left there is removed first.
    dir_ = fs::path(::testing::TempDir()) / (std::string("kelva_tfread_") + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string write_file(const std::string& name, const std::string& text) {
    const fs::path path = dir_ / name;
    // Binary mode keeps raw values and line ends byte for byte. The temporary stream is closed at
    // the end of this statement, so the file is complete before its path is returned.
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }

  // Reads station `stat` and type `type` from a file holding `text`; the sink of this read
  // keeps its lines.
  ReadOutcome read_text(const std::string& text, std::string stat, std::string type,
                        int print_level = 0, int capacity = MAXF) {
    return read_path(write_file("tf.dat", text), stat, type, print_level, capacity);
  }
  ReadOutcome read_path(const std::string& path, std::string stat, std::string type,
                        int print_level = 0, int capacity = MAXF) {
    // open returns 0 on success. A failure is recorded here, but the helper still goes on to the
    // read.
    EXPECT_EQ(file_.open(path), 0) << path;
    sink_ = messages::TextSink(messages::print_level_of(print_level));
    b_ = untouched_block(capacity);
    // Station and type are taken from the result, not from the arguments, because the reader hands
    // them back in upper case.
    const ReadResult result = tfread(sink_, file_, stat, type, b_);
    stat_ = result.station;
    type_ = result.type;
    // The count of a block too long to read, else the count as the callers show it.
    nper_ = result.outcome == ReadOutcome::too_many_periods ? result.count : result.shown_count();
    return result.outcome;
  }

  // Goes on from where tfread left file_, which shows how many lines the read consumed. Each call
  // takes one more line.
  std::string next_line() {
    std::string_view line;
    return file_.read_line(line) ? std::string(line) : std::string("<end of file>");
  }

  fs::path dir_;
  messages::TextSink sink_;
  // Stays open after a read so that next_line can continue from the reader's position.
  textio::InputFile file_;
  std::string stat_, type_;
  // Holds -2 after a failed search or a malformed block, and the file's own count when that
  // exceeds the arrays.
  int nper_ = 0;
  ComplexBlock b_;
};

TEST_F(TfreadTest, ExampleTfFileGivesTzxWithItsFrequencyTurnedIntoAPeriod) {
  EXPECT_EQ(read_path(KELVA_FIXTURE_DIR "/example_tf.dat", "SIT001", "TZX"), ReadOutcome::read);
  EXPECT_EQ(nper_, 2);
  EXPECT_EQ(rows_of(b_, 2), (std::vector<Row>{{0.01f, 0.12f, -0.05f, 0.01f, 1.0f},
                                              {0.1f, 0.20f, -0.08f, 0.01f, 1.0f}}));
  // Index 2 is the first element past the two periods read, so the reader must not have stored
  // anything there.
  EXPECT_EQ(b_.period[2], kUntouched);
  EXPECT_EQ(sink_.text(), "");
  // The reader stops right after the last data line it needs, which leaves the heading of the next
  // block unread.
  EXPECT_EQ(next_line(), "TZY");
}

TEST_F(TfreadTest, TracesAtLevelOneAndUpperCasesStationAndType) {
  EXPECT_EQ(read_path(KELVA_FIXTURE_DIR "/example_tf.dat", "sit001", "tzy", 1), ReadOutcome::read);
  EXPECT_EQ(stat_, "SIT001");
  EXPECT_EQ(type_, "TZY");
  EXPECT_EQ(rows_of(b_, nper_), (std::vector<Row>{{0.01f, -0.03f, 0.04f, 0.01f, 1.0f},
                                                  {0.1f, -0.06f, 0.07f, 0.01f, 1.0f}}));
  // The trace shows station and type as the caller gave them, before they are turned into upper
  // case; the line that reports the located type already has the upper-case form.
  EXPECT_EQ(sink_.text(),
            " TFREAD entered:\n"
            "           fin = *\n"
            "          stat = sit001\n"
            "          type = tzy\n"
            " Type TZY located with nper =  2\n"
            "  Successful completion for TFREAD\n");
}

TEST_F(TfreadTest, ComplexBlocksOfTheExampleMtFile) {
  const std::string mt = KELVA_FIXTURE_DIR "/example_mt.dat";
  EXPECT_EQ(read_path(mt, "SIT001", "ZXY"), ReadOutcome::read);
  EXPECT_EQ(rows_of(b_, nper_), (std::vector<Row>{{0.01f, 0.95f, 0.88f, 0.05f, 1.0f},
                                                  {0.1f, 0.32f, 0.30f, 0.02f, 1.0f}}));
  EXPECT_EQ(read_path(mt, "SIT001", "TZX"), ReadOutcome::read);
  EXPECT_EQ(rows_of(b_, nper_), (std::vector<Row>{{0.01f, 0.12f, -0.05f, 0.01f, 1.0f},
                                                  {0.1f, 0.20f, -0.08f, 0.01f, 1.0f}}));
  // Covers the second read only, since read_path starts a new sink each time.
  EXPECT_EQ(sink_.text(), "");
}

// Only the first six columns of a line count for the station. In "  sit0 rest of line" they hold "
// sit0", which matches SIT0; in "   SIT001" they hold "   SIT", which does not match SIT001. The
// type search runs forward from the station line and does not stop at the next station, so the
// last case returns the TZX block that stands under SIT002.
TEST_F(TfreadTest, StationAndTypeSearches) {
  const std::string block = "TZX\n1\n1.0 2.0 3.0 4.0 5.0\n";
  const struct {
    const char* what;
    std::string text, stat;
    int nper;
    ReadOutcome outcome;
    std::string lines;
  } cases[] = {
      {"a station line in lower case", "# info\nsit001\n" + block, "SIT001", 1, ReadOutcome::read,
       ""},
      {"leading blanks within the six columns", "  sit0 rest of line\n" + block, "SIT0", 1,
       ReadOutcome::read, ""},
      {"a type line in lower case", "SIT001\ntzx\n1\n1 2 3 4 5\n", "SIT001", 1, ReadOutcome::read,
       ""},
      {"a type line with a leading blank is not that type", "SIT001\n TZX\n1\n1 2 3 4 5\n",
       "SIT001", -2, ReadOutcome::not_found, kNotFoundType},
      {"a station line with leading blanks beyond column six is not that station",
       "   SIT001\n" + block, "SIT001", -2, ReadOutcome::not_found,
       " TFREAD: EOF looking for site SIT001 -- rewind made\n"
       " TFREAD: EOF again, site not found in file\n"},
      {"a missing station", "SIT001\n" + block, "SIT002", -2, ReadOutcome::not_found,
       " TFREAD: EOF looking for site SIT002 -- rewind made\n"
       " TFREAD: EOF again, site not found in file\n"},
      {"a type block before the station line is not found", block + "SIT001\nTZY\n0\n", "SIT001",
       -2, ReadOutcome::not_found, kNotFoundType},
      {"the type search goes on past the next station line", "SIT001\nTZY\n0\nSIT002\n" + block,
       "SIT001", 1, ReadOutcome::read, ""},
  };
  for (const auto& tc : cases) {
    // The lines of a failed search must come out at both levels, so they do not depend on the
    // trace being switched on.
    for (int level : {-1, 0}) {
      EXPECT_EQ(read_text(tc.text, tc.stat, "tzx", level), tc.outcome) << tc.what;
      EXPECT_EQ(nper_, tc.nper) << tc.what;
      EXPECT_EQ(sink_.text(), tc.lines) << tc.what << " at level " << level;
      // Every case that finds its block has one period with the values 1 to 5, so one expected row
      // serves them all.
      if (tc.nper == 1) {
        EXPECT_EQ(rows_of(b_, 1), (std::vector<Row>{{1.0f, 2.0f, 3.0f, 4.0f, 5.0f}})) << tc.what;
      }
    }
  }
}

// A negative first value is a frequency and becomes its inverse as a period: -10.0 gives 0.1 and
// -0.5 gives 2.0, while 0.0 stays as it is. A record takes numbers across line ends until it has
// five, and what remains on its last line is dropped, so the next record starts on a new line. A D
// exponent reads like an E exponent, so 1D-2 is 0.01.
TEST_F(TfreadTest, DataLinesInFreeFormat) {
  const struct {
    const char* what;
    std::string block;
    std::vector<Row> rows;
  } cases[] = {
      {"decreasing periods and a zero period stay as written",
       "3\n1.0 1 1 1 1\n0.0 2 2 2 2\n0.5 3 3 3 3\n",
       {{1.0f, 1, 1, 1, 1}, {0.0f, 2, 2, 2, 2}, {0.5f, 3, 3, 3, 3}}},
      {"a line of four numbers takes the fifth from the next line",
       "2\n0.01 0.1 0.2 0.3\n1.0\n0.1 0.4 0.5 0.6 2.0\n",
       {{0.01f, 0.1f, 0.2f, 0.3f, 1.0f}, {0.1f, 0.4f, 0.5f, 0.6f, 2.0f}}},
      {"commas separate, numbers after the fifth are ignored",
       "2\n1,2,3,4,5,6,7\n2, 3 ,4,5,6 junk\n",
       {{1, 2, 3, 4, 5}, {2, 3, 4, 5, 6}}},
      {"frequencies and exponents",
       "2\n-10.0 1.5E-1 -2d0 1D-2 1\n-0.5 0 0 0 0\n",
       {{0.1f, 0.15f, -2.0f, 0.01f, 1.0f}, {2.0f, 0, 0, 0, 0}}},
      {"a blank line before the count and a word after it",
       "\n  1 period\n1 2 3 4 5\n",
       {{1, 2, 3, 4, 5}}},
  };
  for (const auto& tc : cases) {
    EXPECT_EQ(read_text("SIT001\nTZX\n" + tc.block, "SIT001", "TZX"), ReadOutcome::read) << tc.what;
    // A wrong count ends the test here, because rows_of would otherwise use it to index the
    // arrays.
    ASSERT_EQ(nper_, static_cast<int>(tc.rows.size())) << tc.what;
    EXPECT_EQ(rows_of(b_, nper_), tc.rows) << tc.what;
    EXPECT_EQ(sink_.text(), "") << tc.what;
  }
}

// A count of zero is a success and not a failed search: the count stays 0 instead of -2, and the
// line of numbers after it is not stored.
TEST_F(TfreadTest, CountZeroReadsNothingAndSucceeds) {
  EXPECT_EQ(read_text("SIT001\nTZX\n0\n1 2 3 4 5\n", "SIT001", "TZX", 1), ReadOutcome::read);
  EXPECT_EQ(nper_, 0);
  EXPECT_EQ(b_.period[0], kUntouched);
  EXPECT_EQ(sink_.text(),
            " TFREAD entered:\n           fin = *\n          stat = SIT001\n"
            "          type = TZX\n"
            " Type TZX located with nper =  0\n"
            "  Successful completion for TFREAD\n");
}

// The index in the message starts at 1. In the second case the second record has three numbers and
// looks for the rest on the next line, so it meets the end of the file at i = 2; with no data line
// at all the index is 1.
TEST_F(TfreadTest, BadDataLinesFailWithTheIndexOfThePeriod) {
  const struct {
    std::string block;
    std::string line;
  } cases[] = {
      {"3\n1 2 3 4 5\n1 2 x 4 5\n1 2 3 4 5\n", "  TFREAD: error during read, i =      2\n"},
      {"3\n1 2 3 4 5\n1 2 3\n", "  TFREAD: eof encountered during read, i =      2\n"},
      {"1\n", "  TFREAD: eof encountered during read, i =      1\n"},
  };
  for (const auto& tc : cases) {
    EXPECT_EQ(read_text("SIT001\nTZX\n" + tc.block, "SIT001", "TZX"), ReadOutcome::malformed);
    EXPECT_EQ(nper_, -2);
    EXPECT_EQ(sink_.text(), tc.line);
  }
}

TEST_F(TfreadTest, RawLayoutOfTheMarkedStation) {
  // The float whose four bytes are all blanks. It is the same in either byte order, and it is what
  // a value missing from the end of a short raw line reads as.
  const float blanks = [] {
    float v;
    std::memcpy(&v, "    ", sizeof v);
    return v;
  }();
  // The asterisk after the station code selects the raw layout for the data lines, while type and
  // count lines remain text. The second TZX line holds four values, 16 bytes, so its weight comes
  // from blank padding, and its -4.0 becomes the period 0.25 just as in free format. The bytes of
  // "junk" lie past the fifth value and are ignored.
  const std::string text = "SIT001*\nTZX\n2\n" + raw_line({0.5f, 1.25f, -0.75f, 0.125f, 2.0f}) +
                           "\n" + raw_line({-4.0f, 3.0f, -1.5f, 0.25f}) + "\nTZY\n1\n" +
                           raw_line({8.0f, 1.0f, 2.0f, 3.0f, 4.0f}) + "junk\n" +
                           "SIT002 \nTZX\n1\n8.0 1.0 2.0 3.0 4.0\n";
  EXPECT_EQ(read_text(text, "SIT001", "TZX"), ReadOutcome::read);
  EXPECT_EQ(rows_of(b_, nper_), (std::vector<Row>{{0.5f, 1.25f, -0.75f, 0.125f, 2.0f},
                                                  {0.25f, 3.0f, -1.5f, 0.25f, blanks}}));
  EXPECT_EQ(read_text(text, "SIT001", "TZY"), ReadOutcome::read);
  EXPECT_EQ(rows_of(b_, nper_), (std::vector<Row>{{8.0f, 1.0f, 2.0f, 3.0f, 4.0f}}));
  EXPECT_EQ(read_text(text, "SIT002", "TZX"), ReadOutcome::read);  // unmarked: digits again
  EXPECT_EQ(rows_of(b_, nper_), (std::vector<Row>{{8.0f, 1.0f, 2.0f, 3.0f, 4.0f}}));
  // The count promises two periods but one raw line follows, so the end of the file is met at the
  // second.
  EXPECT_EQ(read_text("SIT001*\nTZX\n2\n" + raw_line({1, 2, 3, 4, 5}) + "\n", "SIT001", "TZX"),
            ReadOutcome::malformed);
  EXPECT_EQ(nper_, -2);
  EXPECT_EQ(sink_.text(), "  TFREAD: eof encountered during read, i =      2\n");
}

TEST_F(TfreadTest, CountBeyondTheArraysReadsNoDataAndReturnsTheCount) {
  for (int count : {201, 100000}) {
    std::string text = "SIT001\nTZX\n" + std::to_string(count) + "\n";
    for (int i = 1; i <= 201; ++i) text += std::to_string(i) + " 1 1 1 1\n";
    EXPECT_EQ(read_text(text, "SIT001", "TZX", 1), ReadOutcome::too_many_periods);
    EXPECT_EQ(nper_, count);
    EXPECT_EQ(b_.period[0], kUntouched);
    // Rows 1 and 200 would have landed in these two elements, so both ends of the array show that
    // no row was stored.
    EXPECT_EQ(b_.period[MAXF - 1], kUntouched);
    // The reader stops after the count line, so the first data row is still waiting.
    EXPECT_EQ(next_line(), "1 1 1 1 1");
    // The count is printed in a field two characters wide; 201 and 100000 do not fit and appear as
    // asterisks.
    EXPECT_NE(sink_.text().find(" Type TZX located with nper = **\n"), std::string::npos);
    EXPECT_EQ(sink_.text().find("Successful"), std::string::npos);
  }
  // The limit is the capacity of the block passed in: three periods are too many for a block of
  // two.
  EXPECT_EQ(read_text("SIT001\nTZX\n3\n1 1 1 1 1\n2 1 1 1 1\n3 1 1 1 1\n", "SIT001", "TZX", 0, 2),
            ReadOutcome::too_many_periods);
  EXPECT_EQ(nper_, 3);
  EXPECT_EQ(b_.period[1], kUntouched);
  // A count of exactly 200 is accepted, so the reader goes on to the data and fails at the end of
  // the file instead.
  EXPECT_EQ(read_text("SIT001\nTZX\n200\n", "SIT001", "TZX"), ReadOutcome::malformed);  // fits
  EXPECT_EQ(nper_, -2);
}

TEST_F(TfreadTest, NegativeCountFails) {
  EXPECT_EQ(read_text("SIT001\nTZX\n-3\n1 2 3 4 5\n", "SIT001", "TZX"), ReadOutcome::malformed);
  // This is the general failure value; the -3 of the file appears only in the message.
  EXPECT_EQ(nper_, -2);
  EXPECT_EQ(b_.period[0], kUntouched);
  EXPECT_EQ(sink_.text(), " TFREAD: negative number of periods, nper =    -3\n");
}

TEST_F(TfreadTest, MissingCountIsAnInputFailure) {
  // None of these gives a count: nothing, blank lines, a word, a number beyond the range of a
  // 32-bit int, and a fraction.
  for (const char* after_type : {"", "\n\n", "three\n1 2 3 4 5\n", "99999999999\n", "2.5\n"}) {
    const std::string path = write_file("tf.dat", std::string("SIT001\nTZX\n") + after_type);
    // The message is compared as well as the type of the exception, hence the explicit try. It
    // contains the path, so the file is written here and not through read_text.
    try {
      read_path(path, "SIT001", "TZX");
      ADD_FAILURE() << "no failure after [" << after_type << "]";
    } catch (const IoFailure& e) {
      EXPECT_EQ(std::string(e.what()),
                "TFREAD: no count of periods after type TZX of station SIT001 in file " + path);
    }
  }
}

}  // namespace
}  // namespace kelva::readers
