/*
 * Checks how getstathd collects azimuth, latitude, longitude and elevation from the keyword lines
 * of a data file, and that wristathd writes lines which read back to the same values. Most tests
 * put a text into a scratch file through the fixture, run the search and compare the four values,
 * the messages and often the next unread line. The position of the file matters throughout: a
 * search starts at the current line, goes back to the top once and stops after the line that
 * completes the header. The same search over lines held in memory, search_header, is measured
 * against the one on the file.
 */
#include "station/readers/stathd.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "textio/files/outcome.hpp"
#include "textio/files/text_file.hpp"
#include "usertext/messages/sink.hpp"

namespace kelva::readers {
namespace {

namespace fs = std::filesystem;
// The value a header item keeps when its keyword was not taken, and the one wristathd puts into
// the azimuth when writing fails.
constexpr float M = -999.0f;

struct Values {
  float azimuth, latitude, longitude, elevation;
};

// Compares the four numbers exactly and nothing else; where a value came from and which field
// failed to read need their own checks.
bool operator==(const Values& a, const StationHeader& b) {
  return a.azimuth == b.azimuth && a.latitude == b.latitude && a.longitude == b.longitude &&
         a.elevation == b.elevation;
}

// Fills only the four numbers; the rest of the header keeps its defaults.
StationHeader header_of(const Values& v) {
  StationHeader h;
  h.azimuth = v.azimuth;
  h.latitude = v.latitude;
  h.longitude = v.longitude;
  h.elevation = v.elevation;
  return h;
}

// Streams print six significant digits by default, so -123.4567 appears as -123.457. Two values
// that differ further down can look alike in a failure message.
std::string show(const StationHeader& h) {
  std::ostringstream os;
  os << h.azimuth << " " << h.latitude << " " << h.longitude << " " << h.elevation;
  return os.str();
}

class StationHeaderTest : public ::testing::Test {
 protected:
  // Each test gets a directory named after it, emptied first so that files left by an earlier run
  // cannot interfere. At the normal print level the lines about found keywords stay silent, which
  // lets tests demand an empty sink.
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::path(::testing::TempDir()) / (std::string("kelva_stathd_") + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    con_.print_level = messages::PrintLevel::normal;
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Opens a scratch file holding `text`.
  textio::InputFile& open_text(const std::string& text) {
    const fs::path path = dir_ / "station.dat";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is opened for reading.
    std::ofstream(path, std::ios::binary) << text;
    EXPECT_EQ(file_.open(path.string()), 0);
    return file_;
  }
  // Consumes a line, so it serves both to check where a search stopped and to move the file
  // forward before one. The marker for the end of the file makes a failed comparison readable.
  std::string next_line() {
    std::string_view line;
    return file_.read_line(line) ? std::string(line) : std::string("<end of file>");
  }

  fs::path dir_;
  textio::InputFile file_;
  messages::TextSink con_;
};

TEST_F(StationHeaderTest, ExampleFileGivesItsFourValuesAndStandsAfterTheLastKeyword) {
  con_.print_level = messages::PrintLevel::findings;
  ASSERT_EQ(file_.open(KELVA_FIXTURE_DIR "/example_mt.dat"), 0);
  const StationHeader h = getstathd(con_, file_);
  // The outer parentheses keep the commas inside the braces from being taken as separators of
  // macro arguments.
  EXPECT_TRUE((Values{0.0f, 48.5f, -81.5f, 95.5f} == h)) << show(h);
  EXPECT_EQ(con_.text(),
            "  getstathd: azimuth found:    0.000000    \n"
            "  getstathd: latitude found:    48.50000    \n"
            "  getstathd: longitude found:   -81.50000    \n"
            "  getstathd: elev found:    95.50000    \n");
  EXPECT_EQ(next_line(), "SIT001");
}

// Latitude, longitude and elevation are read from the 12 characters after the "=", with blanks
// ignored and, without a point, implied decimals: four for the coordinates, one for the elevation.
// So 45 becomes 0.0045, -1234567 becomes -123.4567 and 350 becomes 35.0. The azimuth is free
// format, and there 45 stays 45.
TEST_F(StationHeaderTest, ValuesAndTheLinesThatAreNotTaken) {
  // The first line is 18 characters long with its line break, so substr(18) in the cases below
  // drops the azimuth line and keeps the other three.
  const std::string all_four =
      ">AZIMUTH   = 10.0\n>LATITUDE  = 20.0\n>LONGITUDE = 30.0\n>ELEVATION = 40.0\n";
  const struct {
    const char* what;
    std::string text;
    Values expected;
  } cases[] = {
      {"fixed fields without a point have implied decimals; the azimuth is free format",
       ">AZIMUTH = 45\n>LATITUDE = 45\n>LONGITUDE =-1234567\n>ELEVATION = 350\n",
       {45.0f, 0.0045f, -123.4567f, 35.0f}},
      {"blanks inside a fixed field are ignored, an all-blank field is 0",
       ">AZIMUTH = 1\n>LATITUDE =4 8.5\n>LONGITUDE =\n>ELEVATION =   1.5E2\n",
       {1.0f, 48.5f, 0.0f, 150.0f}},
      {"a word after the azimuth is ignored",
       ">AZIMUTH   =  12.5 deg\n>LATITUDE  = 1.0\n>LONGITUDE = 2.0\n>ELEVATION = 3.0\n",
       {12.5f, 1.0f, 2.0f, 3.0f}},
      {"the azimuth ends at a comma",
       ">AZIMUTH=7.5,8\n" + all_four.substr(18),
       {7.5f, 20.0f, 30.0f, 40.0f}},
      {"a comment after the 12-character field is harmless",
       ">AZIMUTH = 1 # north\n>LATITUDE  =     48.5000 # south\n>LONGITUDE = 2.0\n"
       ">ELEVATION = 3.0\n",
       {1.0f, 48.5f, 2.0f, 3.0f}},
      {"keyword lines beginning with # are not taken",
       "#>AZIMUTH = 1\n# >LATITUDE = 2\n#>LONGITUDE = 3\n#>ELEVATION = 4\n" + all_four,
       {10.0f, 20.0f, 30.0f, 40.0f}},
      {"lower-case keywords are not recognised",
       ">azimuth = 1\n>Latitude = 2\n>longitude = 3\n>elevation = 4\n",
       {M, M, M, M}},
      {"a missing keyword leaves its value missing",
       ">AZIMUTH   = 0.0\n>LATITUDE  = 48.5\n>LONGITUDE = -81.5\n",
       {0.0f, 48.5f, -81.5f, M}},
      {"a line with two keywords sets the first of the order only",
       ">LATITUDE >AZIMUTH = 5.0\n>LONGITUDE = 2.0\n>ELEVATION = 3.0\n",
       {5.0f, M, 2.0f, 3.0f}},
      {"the later of two azimuth lines wins",
       ">AZIMUTH = 1.0\n>LATITUDE = 2.0\n>AZIMUTH = 9.0\n>LONGITUDE = 3.0\n>ELEVATION = 4.0\n"
       ">AZIMUTH = 5.0\n",
       {9.0f, 2.0f, 3.0f, 4.0f}},
      {"the value follows the first = of the line, also one before the keyword",
       "x= 6.0 >AZIMUTH\n>LATITUDE = 2.0         = 7\n>LONGITUDE = 3.0\n>ELEVATION = 4.0\n",
       {6.0f, 2.0f, 3.0f, 4.0f}},
      {"a keyword past column 80 is not seen",
       std::string(75, ' ') + ">AZIMUTH = 1.0\n" + all_four.substr(18),
       {M, 20.0f, 30.0f, 40.0f}},
      {"a header below the start is found, indented keywords too",
       "SIT001\nRXY\n0\n  >AZIMUTH = 1.5\n\t>LATITUDE = 2.5\n>LONGITUDE = 3.5\n>ELEVATION = 4.5\n",
       {1.5f, 2.5f, 3.5f, 4.5f}},
      {"an empty file", "", {M, M, M, M}},
  };
  for (const auto& tc : cases) {
    // The sink gathers text across calls, so it is emptied for each case.
    con_.clear();
    const StationHeader h = getstathd(con_, open_text(tc.text));
    EXPECT_TRUE(tc.expected == h) << tc.what << ": " << show(h);
    // Even a header with missing keywords gives no message at the normal print level.
    EXPECT_EQ(con_.text(), "") << tc.what;
  }
}

TEST_F(StationHeaderTest, SearchStartsWhereTheFileStandsAndRewindsOnce) {
  textio::InputFile& file =
      open_text(">LATITUDE  = 1.0\n>LONGITUDE = 2.0\nSIT001\n>AZIMUTH   = 3.0\n>ELEVATION = 4.0\n");
  next_line();
  next_line();
  const StationHeader h = getstathd(con_, file);
  EXPECT_TRUE((Values{3.0f, 1.0f, 2.0f, 4.0f} == h)) << show(h);
  EXPECT_EQ(next_line(), "SIT001");  // stands after the line that completed it
}

TEST_F(StationHeaderTest, IncompleteHeaderReadsTheFileTwiceAndLeavesItRewound) {
  const std::string text = ">AZIMUTH   = 0.0\n>LATITUDE  = 48.5\n>LONGITUDE = -81.5\nSIT001\n";
  for (int level : {1, 2}) {
    con_.clear();
    con_.print_level = messages::print_level_of(level);
    const StationHeader h = getstathd(con_, open_text(text));
    EXPECT_TRUE((Values{0.0f, 48.5f, -81.5f, M} == h)) << show(h);
    const std::string found_lines =
        "  getstathd: azimuth found:    0.000000    \n"
        "  getstathd: latitude found:    48.50000    \n"
        "  getstathd: longitude found:   -81.50000    \n";
    const std::string unable = " getstathd: unable to find all station header keywords\n";
    EXPECT_EQ(con_.text(), level == 2 ? found_lines + found_lines + unable : "");
    EXPECT_EQ(next_line(), ">AZIMUTH   = 0.0");
  }
}

// The search over a file's header lines, from any line the file may stand at, finds, shows and
// leaves the file where getstathd does on the file itself: complete and incomplete headers, a
// keyword again after the station line, one without "=", a field that does not read.
TEST_F(StationHeaderTest, TheSearchOverTheHeaderLinesIsTheSearchOverTheFile) {
  const std::string texts[] = {
      ">AZIMUTH   = 3.0\n>LATITUDE  = 1.0\n>LONGITUDE = 2.0\n>ELEVATION = 4.0\nS1\n1 2 3\n",
      "# a\n>LATITUDE  = 48.5\n>LONGITUDE = -81.5\nS1\nZXY\n1\n>AZIMUTH   = 9.0\n2 3\n",
      ">AZIMUTH   = 0.0\n>LATITUDE  = 48.5\nS1\n>AZIMUTH   = 20.0 # later\n>ELEVATION  12\n",
      ">LATITUDE  = 1.0\n>ELEVATION = 12 m\n>LONGITUDE = 2.0\n>AZIMUTH   = 5\nS1\n",
  };
  for (const std::string& text : texts) {
    // Counts the line breaks, which equals the number of lines because each text ends with one.
    // The loop below includes this number itself, so the start at the very end of the file is
    // covered: the first text has 6 lines and gives 7 starts.
    std::size_t lines = 0;
    for (char c : text) lines += c == '\n';
    textio::InputFile& file = open_text(text);
    const std::vector<HeaderLine> header = header_lines(file);
    for (std::size_t from = 0; from <= lines; ++from) {
      messages::TextSink by_file(messages::PrintLevel::findings);
      messages::TextSink by_lines(messages::PrintLevel::findings);
      // Both header_lines and the getstathd of the previous round move the file, so each start is
      // counted afresh from the top.
      file.rewind();
      for (std::size_t i = 0; i < from; ++i) next_line();
      const StationHeader h = getstathd(by_file, file);
      // The start is the number of lines already passed, 0 being the top, in step with the lines
      // skipped on the file just above.
      const HeaderSearch search = search_header(by_lines, header, from, "station.dat");
      EXPECT_FALSE(search.failure);
      EXPECT_TRUE((Values{h.azimuth, h.latitude, h.longitude, h.elevation} == search.header))
          << text << from;
      EXPECT_EQ(h.unread.line, search.header.unread.line) << text << from;
      EXPECT_EQ(by_file.text(), by_lines.text()) << text << from;
      // The end is compared as a line number of the file, so the held lines must carry their
      // original numbers even when data lines stand between them.
      EXPECT_EQ(file.line_number(), search.end_line) << text << from;
    }
  }
}

// Values taken before the bad field are kept and everything after it stays missing, even where a
// good line follows. The message shows the line from its "=" to column 80: ">LATITUDE  " takes 11
// columns and "=  48.5N" takes 8, which leaves 61 blanks.
TEST_F(StationHeaderTest, UnreadableFixedFieldStopsTheSearch) {
  const struct {
    const char* what;
    std::string text;
    Values expected;
    std::string line;
  } cases[] = {
      {"a letter after the latitude",
       ">AZIMUTH   = 0.0\n>LATITUDE  =  48.5N\n>LONGITUDE = -81.5\n>ELEVATION =  95.5\n",
       {0.0f, M, M, M},
       " getstathd: unable to convert string to float:=  48.5N" + std::string(61, ' ')},
      {"a comment inside the 12-character field",
       ">ELEVATION = 95.5 # m\n>AZIMUTH   = 0.0\n",
       {M, M, M, M},
       " getstathd: unable to convert string to float:= 95.5 # m" + std::string(59, ' ')},
      {"an azimuth that is not a number",
       ">LONGITUDE = 2.0\n>AZIMUTH = north\n",
       {M, M, 2.0f, M},
       " getstathd: unable to convert string to float:= north" + std::string(64, ' ')},
  };
  for (const auto& tc : cases) {
    con_.clear();
    const StationHeader h = getstathd(con_, open_text(tc.text));
    EXPECT_TRUE(tc.expected == h) << tc.what << ": " << show(h);
    EXPECT_EQ(con_.text(), tc.line + "\n") << tc.what;
  }
}

// What the driver needs to tell how a value was read: the line it was taken from, its field as
// written and the reading of the field.
TEST_F(StationHeaderTest, EachFixedFieldValueComesWithItsLineAndItsText) {
  // The blanks in 48 31 12 are ignored, giving 483112 and with four implied decimals 48.3112; in
  // the same way -81 becomes -0.0081.
  textio::InputFile& file = open_text(
      "# site\n>AZIMUTH   = 0.0\n>ELEVATION =       296.0\n>LATITUDE  = 48 31 12   # GPS\n"
      "SIT001\n>LONGITUDE =    -81.5000\n>LONGITUDE=-81\n");
  for (int i = 0; i < 4; ++i) next_line();  // the search starts below the header and rewinds
  const StationHeader h = getstathd(con_, file);
  EXPECT_TRUE((Values{0.0f, 48.3112f, -0.0081f, 296.0f} == h)) << show(h);
  const struct {
    const HeaderField& field;
    const char* keyword;
    std::size_t line;
    // The field is kept at its full 12 characters, padded with blanks where the line is shorter.
    const char* text;
    // True where ignored blanks or implied decimals give a number other than the one a person
    // would read in the text; 296.0 has its point and reads as it looks.
    bool otherwise;
  } cases[] = {
      {h.latitude_field, ">LATITUDE", 4, " 48 31 12   ", true},
      {h.longitude_field, ">LONGITUDE", 7, "-81         ", true},  // the later of two lines
      {h.elevation_field, ">ELEVATION", 3, "       296.0", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.field.keyword, c.keyword);
    EXPECT_EQ(c.field.line, c.line) << c.keyword;
    EXPECT_EQ(c.field.text, c.text) << c.keyword;
    EXPECT_EQ(c.field.reading.read_otherwise_than_written(), c.otherwise) << c.keyword;
  }
  EXPECT_EQ(h.unread.keyword, "");
}

// The second elevation line is unreadable because its comment begins inside the 12 characters. The
// value and line number of the first one must survive, while the failed field goes to unread with
// its own line, text and fault.
TEST_F(StationHeaderTest, TheFieldThatDoesNotReadIsKeptApartFromTheValueTaken) {
  const StationHeader h =
      getstathd(con_, open_text(">ELEVATION = 95.5\n>AZIMUTH   = 0.0\n>ELEVATION = 95.5 # m\n"
                                ">LATITUDE  = 48.5\n>LONGITUDE = -81.5\n"));
  EXPECT_TRUE((Values{0.0f, M, M, 95.5f} == h)) << show(h);
  EXPECT_EQ(h.elevation_field.line, 1u);
  EXPECT_EQ(h.elevation_field.reading.value, 95.5f);
  EXPECT_EQ(h.unread.keyword, ">ELEVATION");
  EXPECT_EQ(h.unread.line, 3u);
  EXPECT_EQ(h.unread.text, " 95.5 # m   ");
  EXPECT_EQ(h.unread.reading.fault, textio::FieldFault::not_a_number);
  EXPECT_EQ(h.latitude_field.keyword, "");  // not met: the search ended at line 3
}

TEST_F(StationHeaderTest, KeywordWithoutEqualsIsPassedOver) {
  const std::string text =
      ">AZIMUTH 5.0\n>LATITUDE 1.0\n>LONGITUDE 2.0\n>ELEVATION 3.0\n"
      ">AZIMUTH   = 0.0\n>LATITUDE  = 48.5\n>LONGITUDE = -81.5\n>ELEVATION =  95.5\n";
  const StationHeader h = getstathd(con_, open_text(text));
  EXPECT_TRUE((Values{0.0f, 48.5f, -81.5f, 95.5f} == h)) << show(h);
  EXPECT_EQ(con_.text(),
            "  getstathd: missing = in >AZIMUTH tag\n"
            "  getstathd: missing = in >LATITUDE tag\n"
            "  getstathd: missing = in >LONGITUDE tag\n"
            "  getstathd: missing = in >ELEVATION tag\n");
}

// An azimuth with nothing to read is thrown as IoFailure, whereas a blank latitude, longitude or
// elevation field counts as 0.
TEST_F(StationHeaderTest, AzimuthWithOnlyBlanksAfterEqualsIsAnInputFailure) {
  // 71 blanks and the 9 characters of ">AZIMUTH=" put the "=" exactly in column 80, so no column
  // is left for a value.
  const std::string ending_at_column_80 = std::string(71, ' ') + ">AZIMUTH=\n";
  for (const std::string& text : {std::string(">AZIMUTH =   \n"), ending_at_column_80}) {
    textio::InputFile& file = open_text(text);
    try {
      getstathd(con_, file);
      ADD_FAILURE() << "no failure for [" << text << "]";
    } catch (const IoFailure& e) {
      EXPECT_NE(std::string(e.what()).find("AZIMUTH"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("station.dat"), std::string::npos) << e.what();
    }
    // Over the header lines it is the search's failure.
    const HeaderSearch search = search_header(con_, header_lines(file), 0, file.name());
    // It has to be an ASSERT because the next line dereferences the failure.
    ASSERT_TRUE(search.failure);
    EXPECT_NE(std::string(search.failure->what()).find("AZIMUTH"), std::string::npos);
  }
}

// The values have no more decimals than their fields can show, one for azimuth and elevation and
// four for the coordinates, so reading them back gives the same floats. The written point also
// keeps implied decimals from applying.
TEST_F(StationHeaderTest, WrittenLinesHaveTheCanonicalLayoutAndReadBack) {
  const Values cases[] = {
      {0.0f, 48.5f, -81.5f, 95.5f},
      {-12.5f, -33.8688f, 151.2093f, 1234.5f},
      {359.9f, 0.0001f, -179.9999f, -25.0f},
  };
  for (const Values& v : cases) {
    // The distance from the start of the array is the index of the case, so the first case ends up
    // in written0.dat, which is read as text further down.
    const fs::path path = dir_ / ("written" + std::to_string(&v - cases) + ".dat");
    StationHeader h = header_of(v);
    {
      textio::OutputFile out;
      ASSERT_EQ(out.create_new(path.string()), 0);
      wristathd(con_, out, h);
      out.close();
    }
    // The header is passed in a form that wristathd can change, so a successful write has to be
    // shown to leave it alone.
    EXPECT_TRUE(v == h) << show(h);
    ASSERT_EQ(file_.open(path.string()), 0);
    const StationHeader back = getstathd(con_, file_);
    EXPECT_TRUE(v == back) << show(back);
    for (const HeaderField* f :
         {&back.latitude_field, &back.longitude_field, &back.elevation_field}) {
      EXPECT_FALSE(f->reading.read_otherwise_than_written()) << f->keyword << "[" << f->text << "]";
    }
  }
  std::ifstream written(dir_ / "written0.dat");
  std::stringstream text;
  text << written.rdbuf();
  EXPECT_EQ(text.str(),
            ">AZIMUTH   =         0.0\n"
            ">LATITUDE  =     48.5000\n"
            ">LONGITUDE =    -81.5000\n"
            ">ELEVATION =        95.5\n");
  EXPECT_EQ(con_.text(), "");
}

// With four decimals 12345678.0000 needs 13 characters and the field has 12, so the whole field is
// filled with asterisks. The other three lines are still written as usual.
TEST_F(StationHeaderTest, ValueTooWideForItsFieldIsWrittenAsAsterisks) {
  const fs::path path = dir_ / "wide.dat";
  StationHeader h = header_of({0.0f, 12345678.0f, 1.0f, 2.0f});
  textio::OutputFile out;
  ASSERT_EQ(out.create_new(path.string()), 0);
  wristathd(con_, out, h);
  // The file is closed before it is opened for reading, so that buffered text has reached it.
  out.close();
  std::ifstream written(path);
  std::stringstream text;
  text << written.rdbuf();
  EXPECT_EQ(text.str(),
            ">AZIMUTH   =         0.0\n"
            ">LATITUDE  =************\n"
            ">LONGITUDE =      1.0000\n"
            ">ELEVATION =         2.0\n");
}

// Writing to a file that was never opened fails, and the caller sees it in the header passed in:
// the azimuth changes from 10 to -999 while the other three values stay. A caller who still needs
// the azimuth after a failure has to keep a copy. The message appears at the normal print level
// too.
TEST_F(StationHeaderTest, FailedWriteIsReportedAndMarksTheAzimuthMissing) {
  textio::OutputFile not_open;
  StationHeader h = header_of({10.0f, 48.5f, -81.5f, 95.5f});
  wristathd(con_, not_open, h);
  EXPECT_TRUE((Values{M, 48.5f, -81.5f, 95.5f} == h)) << show(h);
  EXPECT_EQ(con_.text(), "  wristathd: error writing header\n");
}

}  // namespace
}  // namespace kelva::readers
