/*
 * Checks how a run gets its list of sites and how it turns down sites without a usable position.
 * Data files come either from the dialogue, through collect_data_files, or from command line
 * names, which read_data_files reads with a worker pool and take_data_files then puts into the
 * RunState; both ways have to leave the same state. The fixtures work on real files in a temporary
 * folder and replace the console by string streams, so shown text and warnings can be compared
 * whole. check_positions comes after the list is filled, and throws StopRun if the position of at
 * least one site is unusable. The fixtures' run_ lives as long as the test, so it is emptied or
 * set aside between two takings.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "driver/run_sites.hpp"
#include "driver/stop.hpp"
#include "station/readers/blocks.hpp"
#include "textio/files/outcome.hpp"
#include "textio/text/fixed_text.hpp"
#include "usertext/console/console.hpp"

namespace kelva::driver {
namespace {

namespace fs = std::filesystem;

// A folder with one data file, s1.dat, whose station has a full header.
class DataFileList : public testing::Test {
 protected:
  // The file ends right after its station line, with no data block: the list needs only the
  // information lines, the position and the station, so this is enough for it.
  void SetUp() override {
    fs::create_directories(dir_);
    std::ofstream(dir_ + "/s1.dat") << "# test station\n"
                                    << ">AZIMUTH   =         0.0\n"
                                    << ">LATITUDE  =     48.5000\n"
                                    << ">LONGITUDE =    -81.5000\n"
                                    << ">ELEVATION =        95.5\n"
                                    << "s1\n";
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs the dialogue with `answers` as the typed lines and returns standard output alone. At the
  // default level the closing count and the refusals are shown; level 1 adds a line for each file
  // taken.
  std::string collect(const std::string& answers, int level = -1) {
    std::istringstream in(answers);
    std::ostringstream out, err;
    console::Console con(in, out, err);
    con.print_level = messages::print_level_of(level);
    collect_data_files(con, run_);
    return out.str();
  }

  // The process id keeps test processes that run at the same time out of each other's folder,
  // which TearDown removes whole.
  std::string dir_ = testing::TempDir() + "kelva_sites_" + std::to_string(::getpid());
  RunState run_;
};

TEST_F(DataFileList, KeepsNameStationAndPosition) {
  const std::string shown = collect(dir_ + "/s1\nSTOP\n");
  ASSERT_EQ(1u, run_.sites.size());
  const Site& site = run_.sites[0];
  // The answer was given without an extension and gets ".dat"; a name that has one, such as s2.txt
  // further down, keeps it.
  EXPECT_EQ(dir_ + "/s1.dat", site.fin);
  // Stations are six characters wide, so "s1" is followed by four blanks.
  EXPECT_EQ("s1    ", site.station);  // the folder does not count
  // 48.5, 81.5 and 95.5 are exact in binary, so comparing floats for equality is sound here.
  EXPECT_EQ(48.5f, site.position.lat);
  EXPECT_EQ(-81.5f, site.position.lon);
  EXPECT_EQ(95.5f, site.position.elev);
  // The information lines, which the EDI file carries, are kept from this one reading.
  ASSERT_EQ(5u, site.info_records.size());
  EXPECT_EQ(textio::fixed("# test station", 80), site.info_records[0]);
  EXPECT_EQ(textio::fixed(">ELEVATION =        95.5", 80), site.info_records[4]);
  // The five records are the comment and the four header lines. The station line is not among
  // them: it is the line that closes them, which sets this flag.
  EXPECT_TRUE(site.info_ended_by_line);
  // The answer that ended the list is kept at 80 characters and in small letters: "STOP" was
  // typed, "stop" is stored.
  EXPECT_EQ(textio::fixed("stop", 80), run_.last_name);
  EXPECT_EQ(" All data files opened: nfile =     1\n", shown);
}

TEST_F(DataFileList, ShowsEachFileFromPrintLevelOne) {
  const std::string shown = collect(dir_ + "/s1\n\n", 1);
  EXPECT_NE(std::string::npos, shown.find(" file in >" + dir_ + "/s1.dat   stat >s1    \n"));
  EXPECT_EQ(std::string(80, ' '), run_.last_name);  // ended by an empty answer
}

TEST_F(DataFileList, EmptyListCountsZero) {
  // An empty list is no failure at this point; the dialogue ends normally with a count of zero.
  EXPECT_EQ(" All data files opened: nfile =     0\n", collect("STOP\n"));
  EXPECT_TRUE(run_.sites.empty());
}

TEST_F(DataFileList, AnswersBeyondTheLimitAreNotAddedAndTheDialogueGoesOn) {
  std::string answers;
  // 1002 answers for a limit of 1000: the last two are refused one by one.
  for (int i = 0; i < static_cast<int>(kMostDataFiles) + 2; ++i) answers += dir_ + "/s1\n";
  answers += "STOP\n";
  const std::string shown = collect(answers);
  EXPECT_EQ(kMostDataFiles, run_.sites.size());
  const std::string refused =
      " Too many data files (at most 1000), not added >" + dir_ + "/s1.dat\n";
  EXPECT_EQ(refused + refused + " All data files opened: nfile =  1000\n", shown);
  // "stop" is stored only if the dialogue read on past both refusals to the final answer.
  EXPECT_EQ(textio::fixed("stop", 80), run_.last_name);
}

// The data files named on the command line: nothing is asked and nothing is read for them.
class CommandLineDataFiles : public DataFileList {
 protected:
  // Reading and taking are two steps: the files are read first, by a pool of two workers, and only
  // then entered into run_. The sites follow the order of `names`, whichever worker finishes
  // first. A failure in either step leaves as an exception, before standard error is checked.
  std::string take(const std::vector<std::string>& names, int level = -1) {
    std::istringstream in;  // an answer read would end the test with an IoFailure
    std::ostringstream out, err;
    console::Console con(in, out, err);
    con.print_level = messages::print_level_of(level);
    textio::WorkerPool pool(2);
    take_data_files(con, run_, read_data_files(names, con.print_level, pool));
    EXPECT_EQ("", err.str());
    return out.str();
  }

  // The IoFailure message of taking `names`, or "" when there is none.
  std::string failure(const std::vector<std::string>& names) {
    // An empty result means that the names were taken, so a case that expects a message fails on
    // it.
    try {
      take(names);
    } catch (const IoFailure& e) {
      return e.what();
    }
    return "";
  }
};

TEST_F(CommandLineDataFiles, AreTakenAsTheDialogueTakesItsAnswers) {
  std::ofstream(dir_ + "/s2.txt") << "# no header\ns2\n";
  // The same file is named twice, with and without its extension, and a name with leading blanks
  // stands between. Duplicates are not merged: three names make three sites.
  const std::vector<std::string> names = {dir_ + "/s1", "  " + dir_ + "/s2.txt", dir_ + "/s1.dat"};
  const std::string shown = take(names);
  EXPECT_EQ(" All data files opened: nfile =     3\n", shown);
  EXPECT_EQ(textio::fixed("stop", 80), run_.last_name);  // the first TF question offers stop

  RunState asked;
  // Both ways fill run_, so the command line's result is parked in `asked` while the dialogue runs
  // on an empty state. The second swap puts it back, which leaves the dialogue's result in `asked`
  // for the comparison.
  std::swap(asked, run_);
  collect(dir_ + "/s1\n  " + dir_ + "/s2.txt\n" + dir_ + "/s1.dat\nSTOP\n");
  std::swap(asked, run_);
  ASSERT_EQ(asked.sites.size(), run_.sites.size());
  for (std::size_t i = 0; i < run_.sites.size(); ++i) {
    EXPECT_EQ(asked.sites[i].fin, run_.sites[i].fin);
    EXPECT_EQ(asked.sites[i].station, run_.sites[i].station);
    EXPECT_EQ(asked.sites[i].position.lat, run_.sites[i].position.lat);
    EXPECT_EQ(asked.sites[i].position.lon, run_.sites[i].position.lon);
    EXPECT_EQ(asked.sites[i].position.elev, run_.sites[i].position.elev);
  }
  EXPECT_EQ(asked.last_name, run_.last_name);
  // The leading blanks are dropped and the extension .txt is kept.
  EXPECT_EQ(dir_ + "/s2.txt", run_.sites[1].fin);
  // Without header lines the position holds -999, the value for missing. Taking the file does not
  // fail on it; that is left to check_positions.
  EXPECT_EQ(-999.0f, run_.sites[1].position.lat);
}

TEST_F(CommandLineDataFiles, ShowEachFileFromPrintLevelOne) {
  const std::string shown = take({dir_ + "/s1"}, 1);
  EXPECT_EQ(
      " file in >" + dir_ + "/s1.dat   stat >s1    \n" + " All data files opened: nfile =     1\n",
      shown);
}

TEST_F(CommandLineDataFiles, ANameThatCannotBeOpenedEndsTheRun) {
  // The names in the cases get ".dat" before they are opened, so the folder and the pipe have to
  // be made under the completed names.
  fs::create_directory(dir_ + "/folder.dat");
  // No one writes to this pipe, so a plain blocking open for reading would wait for a writer and
  // hang the test. The expected message shows that the pipe is turned down instead.
  ASSERT_EQ(::mkfifo((dir_ + "/pipe.dat").c_str(), 0600), 0);
  struct Case {
    std::vector<std::string> names;
    std::string message;
  };
  // The first case puts a good name before the bad one: one name that cannot be opened ends the
  // run even so. A blank name is a failure here, whereas an empty answer in the dialogue simply
  // ends the list.
  const Case cases[] = {
      {{dir_ + "/s1", dir_ + "/nothere"},
       "cannot open data file " + dir_ + "/nothere.dat: No such file or directory"},
      {{dir_ + "/folder"}, "cannot open data file " + dir_ + "/folder.dat: Is a directory"},
      // A named pipe is no regular file: it is turned down with the dialogue's own reason.
      {{dir_ + "/pipe"}, "cannot open data file " + dir_ + "/pipe.dat: Not a regular file"},
      {{dir_ + "/s1", " "}, "a data file name on the command line is blank"},
      {{""}, "a data file name on the command line is blank"},
  };
  for (const Case& c : cases) {
    run_ = RunState{};
    EXPECT_EQ(c.message, failure(c.names));
  }
}

// A name longer than 80 characters, from the command line or the dialogue, is kept whole.
TEST_F(CommandLineDataFiles, NamesOfAnyLengthAreKeptWhole) {
  // 120 characters in one folder name take the path past 80 wherever the temporary folder lies.
  const std::string deep = dir_ + "/" + std::string(120, 'd');
  fs::create_directories(deep);
  fs::copy_file(dir_ + "/s1.dat", deep + "/s1.dat");
  take({deep + "/s1"});
  ASSERT_EQ(1u, run_.sites.size());
  EXPECT_EQ(deep + "/s1.dat", run_.sites[0].fin);
  EXPECT_EQ("s1    ", run_.sites[0].station);

  run_ = RunState{};
  // The name is given once without and once with its extension, so both the completed and the
  // unchanged name are checked for being cut.
  collect(deep + "/s1\n" + deep + "/s1.dat\n\n");
  ASSERT_EQ(2u, run_.sites.size());
  EXPECT_EQ(deep + "/s1.dat", run_.sites[0].fin);
  EXPECT_EQ(deep + "/s1.dat", run_.sites[1].fin);
}

TEST_F(CommandLineDataFiles, NamesBeyondTheLimitAreNotOpened) {
  std::vector<std::string> names(kMostDataFiles, dir_ + "/s1");
  // Opening this name would throw an IoFailure, as the missing file does in the test above.
  // Getting a refusal line instead proves that names past the limit are turned down before they
  // are opened.
  names.push_back(dir_ + "/nothere");
  names.push_back(dir_ + "/s1");
  const std::string shown = take(names);
  EXPECT_EQ(kMostDataFiles, run_.sites.size());
  // Each refused name gets its own line, in the order given, and the count stays at the 1000 that
  // were taken.
  EXPECT_EQ(" Too many data files (at most 1000), not added >" + dir_ + "/nothere.dat\n" +
                " Too many data files (at most 1000), not added >" + dir_ + "/s1.dat\n" +
                " All data files opened: nfile =  1000\n",
            shown);
}

// The station header of one data file, h.dat, whose four lines are the canonical ones but for
// those a case gives: what the list takes, and what it says on standard error.
class StationHeaderFields : public DataFileList {
 protected:
  std::string file() const { return dir_ + "/h.dat"; }

  // Takes h.dat holding `header` and a station line; gives the warnings.
  std::string take_header(const std::string& header) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before it is read below. The line "h" is the station line that ends the header.
    std::ofstream(file()) << header << "h\n";
    // Without the fresh state a second call in the same test would add a site, and sites[0] would
    // still be that of the earlier header.
    run_ = RunState{};
    std::istringstream in;
    std::ostringstream out, err;
    console::Console con(in, out, err);
    con.print_level = messages::PrintLevel::quiet;
    textio::WorkerPool pool(2);
    take_data_files(con, run_, read_data_files({file()}, con.print_level, pool));
    return err.str();
  }
  // The whole line as it is expected on standard error; `line` counts the lines of h.dat from 1.
  std::string warning(int line, const std::string& text) const {
    return "kelva: warning: " + file() + " line " + std::to_string(line) + ": " + text + "\n";
  }
  // The cause of the position check's stop, or "" when it does not stop.
  std::string stop_cause() {
    // Works on the sites left by the last take_header. The cause travels in the StopRun and not in
    // the shown text, so the streams are dropped.
    std::istringstream in;
    std::ostringstream out, err;
    console::Console con(in, out, err);
    try {
      check_positions(con, run_);
    } catch (const StopRun& stop) {
      return stop.cause;
    }
    return "";
  }
};

// A canonical header with one line exchanged. `line` is 1 to 4 and is also the number the warnings
// give, as the header starts the file.
std::string header_with(int line, const std::string& replacement) {
  std::string lines[] = {">AZIMUTH   =         0.0", ">LATITUDE  =     48.5000",
                         ">LONGITUDE =    -81.5000", ">ELEVATION =       295.5"};
  lines[line - 1] = replacement;
  std::string header;
  for (const std::string& l : lines) header += l + "\n";
  return header;
}

// Without a decimal point the last digits count as decimals, one for an elevation and four for a
// latitude or longitude: "296" gives 29.6 and "48" gives 0.0048. An exponent applies after that,
// so "15E1" is 1.5 times 10, or 15. Blanks inside the field are dropped first: "48 31 12" becomes
// 483112 and then 48.3112.
TEST_F(StationHeaderFields, AValueReadOtherwiseThanWrittenIsKeptAndToldWithAHint) {
  const std::string implied = " (a field without a decimal point has implied decimals): ";
  const std::string blanks = " (blanks inside a field are ignored): ";
  // Used when both rules changed the value: "- 81" has a blank and no point, whereas "- 81.5" has
  // a point and so gets the text on blanks alone.
  const std::string both =
      " (blanks inside a field are ignored, and a field without a decimal point has implied "
      "decimals): ";
  // The hint follows what was probably meant. "48 31 12" passes for degrees, minutes and seconds:
  // 48 + 31/60 + 12/3600 = 48.52. "48 75" does not, as 75 is no count of minutes, and neither do
  // four groups or an elevation; these get the general advice. "485000" would be no latitude as
  // written, so the hint keeps 48.5.
  const struct {
    int line;  // 2 latitude, 3 longitude, 4 elevation
    const char* text;
    float value;
    // Empty where both readings agree, as for "0", which is zero with or without implied decimals.
    // The "# west" case is silent too, because its "#" is the 13th character after the "=".
    std::string warning;  // after "FILE line N: "; "" for none
  } cases[] = {
      {4, ">ELEVATION = 296", 29.6f,
       "the >ELEVATION value \"296\" is read as 29.6 m" + implied + "write 296.0 for 296 m"},
      {2, ">LATITUDE  = 48", 0.0048f,
       "the >LATITUDE value \"48\" is read as 0.0048 degrees" + implied +
           "write 48.0 for 48 degrees"},
      {3, ">LONGITUDE = -81", -0.0081f,
       "the >LONGITUDE value \"-81\" is read as -0.0081 degrees" + implied +
           "write -81.0 for -81 degrees"},
      {4, ">ELEVATION = 15E1", 15.0f,
       "the >ELEVATION value \"15E1\" is read as 15 m" + implied + "write 15.0E1 for 150 m"},
      // as written no position: the implied decimals are probably meant
      {2, ">LATITUDE  = 485000", 48.5f,
       "the >LATITUDE value \"485000\" is read as 48.5 degrees" + implied +
           "write 48.5000 for 48.5 degrees"},
      {2, ">LATITUDE  = 48 31 12", 48.3112f,
       "the >LATITUDE value \"48 31 12\" is read as 48.3112 degrees" + both +
           "if it means 48 degrees 31 minutes 12 seconds, write 48.5200"},
      {3, ">LONGITUDE = -81 30.6", -8130.6f,
       "the >LONGITUDE value \"-81 30.6\" is read as -8130.6 degrees" + blanks +
           "if it means -81 degrees 30.6 minutes, write -81.5100"},
      {3, ">LONGITUDE = - 81.5", -81.5f,
       "the >LONGITUDE value \"- 81.5\" is read as -81.5 degrees" + blanks +
           "write -81.5, without a blank after the sign"},
      {3, ">LONGITUDE = - 81", -0.0081f,
       "the >LONGITUDE value \"- 81\" is read as -0.0081 degrees" + both +
           "write -81.0 for -81 degrees"},
      // groupings that are no degrees, minutes and seconds
      {2, ">LATITUDE  = 48.5 0", 48.5f,
       "the >LATITUDE value \"48.5 0\" is read as 48.5 degrees" + blanks +
           "write the number without blanks inside it"},
      {2, ">LATITUDE  = 1 2 3 4", 0.1234f,
       "the >LATITUDE value \"1 2 3 4\" is read as 0.1234 degrees" + both +
           "write the number without blanks inside it and with a decimal point"},
      {2, ">LATITUDE  = 48 75", 0.4875f,
       "the >LATITUDE value \"48 75\" is read as 0.4875 degrees" + both +
           "write the number without blanks inside it and with a decimal point"},
      {4, ">ELEVATION = 29 6", 29.6f,
       "the >ELEVATION value \"29 6\" is read as 29.6 m" + both +
           "write the number without blanks inside it and with a decimal point"},
      // read as written
      {2, ">LATITUDE  = 48.5", 48.5f, ""},
      {3, ">LONGITUDE =   -81.5    # west", -81.5f, ""},
      {4, ">ELEVATION = 295.", 295.0f, ""},
      {4, ">ELEVATION = 0", 0.0f, ""},
      {2, ">LATITUDE  =     48.5000", 48.5f, ""},
      {4, ">ELEVATION = 1.5E2", 150.0f, ""},
      {4, ">ELEVATION = 1.5e+1", 15.0f, ""},
  };
  for (const auto& c : cases) {
    const std::string err = take_header(header_with(c.line, c.text));
    ASSERT_EQ(1u, run_.sites.size()) << c.text;
    const edi::Position& p = run_.sites[0].position;
    // The exchanged line decides which coordinate is compared; the others keep their canonical
    // values.
    const float taken = c.line == 2 ? p.lat : c.line == 3 ? p.lon : p.elev;
    EXPECT_EQ(c.value, taken) << c.text;
    EXPECT_EQ(c.warning.empty() ? "" : warning(c.line, c.warning), err) << c.text;
  }
}

// A keyword met again before the search has all four replaces the earlier value.
TEST_F(StationHeaderFields, OnlyTheValueTakenCounts) {
  const std::string rest = ">LATITUDE  = 48.5\n>LONGITUDE = -81.5\n";
  EXPECT_EQ("", take_header(">ELEVATION = 296\n>AZIMUTH   = 0.0\n>ELEVATION = 296.0\n" + rest));
  EXPECT_EQ(296.0f, run_.sites[0].position.elev);
  EXPECT_EQ(warning(3,
                    "the >ELEVATION value \"296\" is read as 29.6 m (a field without a "
                    "decimal point has implied decimals): write 296.0 for 296 m"),
            take_header(">ELEVATION = 296.0\n>AZIMUTH   = 0.0\n>ELEVATION = 296\n" + rest));
  EXPECT_EQ(29.6f, run_.sites[0].position.elev);
}

TEST_F(StationHeaderFields, APositionThatDoesNotReadStopsTheRunSayingWhere) {
  // In "= 48.5 # GPS" the "#" is the 7th character after the "=", inside the 12 that are read as
  // the number.
  const std::string comment = "a comment must begin after the 12 characters that follow \"=\"";
  // A letter for the hemisphere adds a note on the sign to this text; "48.5.1" has none and gets
  // the text alone.
  const std::string one_number =
      "the 12 characters that follow \"=\" must hold one number and blanks only";
  const struct {
    int line;
    const char* text;
    std::string cause;  // after "FILE line N: "
  } cases[] = {
      {2, ">LATITUDE  = 48.5 # GPS",
       "the >LATITUDE value \"48.5 # GPS\" does not read: " + comment},
      {3, ">LONGITUDE =  81.5W",
       "the >LONGITUDE value \"81.5W\" does not read: " + one_number +
           " (a longitude west of Greenwich is negative)"},
      {2, ">LATITUDE  = N48.5",
       "the >LATITUDE value \"N48.5\" does not read: " + one_number +
           " (a latitude south of the equator is negative)"},
      {2, ">LATITUDE  = 48.5.1", "the >LATITUDE value \"48.5.1\" does not read: " + one_number},
      {3, ">LONGITUDE = 1E99",
       "the >LONGITUDE value \"1E99\" does not read: the number is "
       "beyond the range of a 4-byte real"},
  };
  for (const auto& c : cases) {
    // No warning appears while the file is taken: a position that ends the run is told once, in
    // the cause of the stop.
    EXPECT_EQ("", take_header(header_with(c.line, c.text))) << c.text;
    EXPECT_EQ(file() + " line " + std::to_string(c.line) + ": " + c.cause, stop_cause()) << c.text;
  }
  // Sites after it are counted as before.
  take_header(header_with(2, ">LATITUDE  = 48.5 # GPS"));
  // Two copies of the failing site make three in all; the cause describes the first and only
  // counts the other two. The standard lets push_back take an element of the same vector even when
  // it has to reallocate.
  run_.sites.push_back(run_.sites[0]);
  run_.sites.push_back(run_.sites[0]);
  EXPECT_EQ(file() + " line 2: the >LATITUDE value \"48.5 # GPS\" does not read: " + comment +
                " (and 2 more sites with an error in lat or long)",
            stop_cause());
}

TEST_F(StationHeaderFields, AFieldThatDoesNotReadWhereAValueStaysIsAWarning) {
  EXPECT_EQ(warning(4,
                    "the >ELEVATION value \"95.5 # m\" does not read: a comment must begin "
                    "after the 12 characters that follow \"=\"; the elevation is taken as "
                    "missing"),
            take_header(header_with(4, ">ELEVATION = 95.5 # m")));
  // An elevation is not required for a position: it is set to the missing value, and the check
  // below lets the site pass.
  EXPECT_EQ(readers::MISSING, run_.sites[0].position.elev);
  EXPECT_EQ("", stop_cause());

  // A latitude met again that does not read ends the search before the longitude.
  EXPECT_EQ(warning(3,
                    "the >LATITUDE value \"48.6N\" does not read: the 12 characters that "
                    "follow \"=\" must hold one number and blanks only (a latitude south of "
                    "the equator is negative); the latitude of line 1, 48.5 degrees, is kept"),
            take_header(">LATITUDE  = 48.5\n>AZIMUTH   = 0.0\n>LATITUDE  = 48.6N\n"
                        ">LONGITUDE = -81.5\n>ELEVATION = 95.5\n"));
  EXPECT_EQ(48.5f, run_.sites[0].position.lat);
  EXPECT_EQ(file() +
                " line 3: the >LATITUDE value \"48.6N\" does not read: the 12 characters "
                "that follow \"=\" must hold one number and blanks only (a latitude south "
                "of the equator is negative)",
            stop_cause());
}

TEST(PositionCheck, ReportsEverySiteWithoutPositionThenStops) {
  RunState run;
  // Read with the next two arrays by index: "ab" lacks its latitude and "data/s" its longitude.
  // The zeros are real coordinates, so "last" at 10, 0 must pass.
  const float lat[] = {48.5f, -999.0f, 0.0f, 10.0f};
  const float lon[] = {-81.5f, 12.0f, -999.0f, 0.0f};
  const char* names[] = {"site01", "ab    ", "data/s", "last  "};
  for (int i = 0; i < 4; ++i) {
    Site site;
    site.station = names[i];
    site.position.lat = lat[i];
    site.position.lon = lon[i];
    run.sites.push_back(site);
  }
  std::istringstream in;
  std::ostringstream out, err;
  console::Console con(in, out, err);
  EXPECT_THROW(check_positions(con, run), StopRun);
  // Both bad sites are listed before the exception leaves, not just the first one, and the station
  // is shown with its padding.
  EXPECT_EQ(
      "  Error in lat or long for site ab    \n"
      "  Error in lat or long for site data/s\n",
      out.str());

  // Removes the sites at index 1 and 2, as the end of the range is excluded; "site01" and "last"
  // stay.
  run.sites.erase(run.sites.begin() + 1, run.sites.begin() + 3);
  // The console still writes to this stream, so the earlier lines have to go before silence can be
  // checked.
  out.str("");
  EXPECT_NO_THROW(check_positions(con, run));
  EXPECT_EQ("", out.str());
}

// Found by fuzzing: a longitude field of "-810  124.0" reads as -810124 degrees, whose seconds
// overflowed a 4-byte integer when the measurement definitions split it.
TEST(PositionCheck, ReportsPositionsBeyondTheEarthLikeMissingOnes) {
  struct Case {
    float lat, lon;
    bool reported;
  };
  // The limits themselves are allowed, 90 degrees of latitude and 360 of longitude with either
  // sign; 90.01 and -360.5 lie just outside. 3.4e38 is close to the largest 4-byte real and has to
  // be reported like the rest.
  const Case cases[] = {{90.0f, 360.0f, false}, {-90.0f, -360.0f, false},  {90.01f, 0.0f, true},
                        {0.0f, -360.5f, true},  {45.0f, -810124.0f, true}, {3.4e38f, 0.0f, true}};
  for (const Case& c : cases) {
    RunState run;
    Site site;
    site.station = "site01";
    site.position.lat = c.lat;
    site.position.lon = c.lon;
    run.sites.push_back(site);
    std::istringstream in;
    std::ostringstream out, err;
    console::Console con(in, out, err);
    if (c.reported) {
      EXPECT_THROW(check_positions(con, run), StopRun) << c.lat << " " << c.lon;
      EXPECT_EQ("  Error in lat or long for site site01\n", out.str());
    } else {
      EXPECT_NO_THROW(check_positions(con, run)) << c.lat << " " << c.lon;
    }
  }
}

}  // namespace
}  // namespace kelva::driver
