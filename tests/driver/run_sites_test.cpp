#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "console/console.hpp"
#include "driver/run_sites.hpp"
#include "driver/stop.hpp"
#include "textio/fixed_text.hpp"
#include "textio/outcome.hpp"

namespace kelva::driver {
namespace {

namespace fs = std::filesystem;

// A folder with one data file, s1.dat, whose station has a full header.
class DataFileList : public testing::Test {
 protected:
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

  std::string collect(const std::string& answers, int level = -1) {
    std::istringstream in(answers);
    std::ostringstream out, err;
    console::Console con(in, out, err);
    con.print_level = level;
    collect_data_files(con, run_);
    return out.str();
  }

  std::string dir_ = testing::TempDir() + "kelva_sites_" + std::to_string(::getpid());
  RunState run_;
};

TEST_F(DataFileList, KeepsNameStationAndPosition) {
  const std::string shown = collect(dir_ + "/s1\nSTOP\n");
  ASSERT_EQ(1u, run_.sites.size());
  const Site& site = run_.sites[0];
  EXPECT_EQ(textio::fixed(dir_ + "/s1.dat", 80), site.fin);
  EXPECT_EQ("s1    ", site.station);  // the folder does not count
  EXPECT_EQ(48.5f, site.position.lat);
  EXPECT_EQ(-81.5f, site.position.lon);
  EXPECT_EQ(95.5f, site.position.elev);
  // The information lines, which the EDI file carries, are kept from this one reading.
  ASSERT_EQ(5u, site.info_records.size());
  EXPECT_EQ(textio::fixed("# test station", 80), site.info_records[0]);
  EXPECT_EQ(textio::fixed(">ELEVATION =        95.5", 80), site.info_records[4]);
  EXPECT_TRUE(site.info_ended_by_line);
  EXPECT_EQ(textio::fixed("stop", 80), run_.last_name);
  EXPECT_EQ(" All data files opened: nfile =     1\n", shown);
}

TEST_F(DataFileList, ShowsEachFileFromPrintLevelOne) {
  const std::string shown = collect(dir_ + "/s1\n\n", 1);
  EXPECT_NE(std::string::npos,
            shown.find(" file in >" + dir_ + "/s1.dat   stat >s1    \n"));
  EXPECT_EQ(std::string(80, ' '), run_.last_name);  // ended by an empty answer
}

TEST_F(DataFileList, EmptyListCountsZero) {
  EXPECT_EQ(" All data files opened: nfile =     0\n", collect("STOP\n"));
  EXPECT_TRUE(run_.sites.empty());
}

TEST_F(DataFileList, AnswersBeyondTheLimitAreNotAddedAndTheDialogueGoesOn) {
  std::string answers;
  for (int i = 0; i < MAXS + 2; ++i) answers += dir_ + "/s1\n";
  answers += "STOP\n";
  const std::string shown = collect(answers);
  EXPECT_EQ(static_cast<std::size_t>(MAXS), run_.sites.size());
  const std::string refused =
      " Too many data files (at most 1000), not added >" + dir_ + "/s1.dat\n";
  EXPECT_EQ(refused + refused + " All data files opened: nfile =  1000\n", shown);
  EXPECT_EQ(textio::fixed("stop", 80), run_.last_name);
}

// The data files named on the command line: nothing is asked and nothing is read for them.
class CommandLineDataFiles : public DataFileList {
 protected:
  std::string take(const std::vector<std::string>& names, int level = -1) {
    std::istringstream in;  // an answer read would end the test with an IoFailure
    std::ostringstream out, err;
    console::Console con(in, out, err);
    con.print_level = level;
    take_data_files(con, run_, names);
    EXPECT_EQ("", err.str());
    return out.str();
  }

  // The IoFailure message of taking `names`, or "" when there is none.
  std::string failure(const std::vector<std::string>& names) {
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
  const std::vector<std::string> names = {dir_ + "/s1", "  " + dir_ + "/s2.txt", dir_ + "/s1.dat"};
  const std::string shown = take(names);
  EXPECT_EQ(" All data files opened: nfile =     3\n", shown);
  EXPECT_EQ(textio::fixed("stop", 80), run_.last_name);  // the first TF question offers stop

  RunState asked;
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
  EXPECT_EQ(textio::fixed(dir_ + "/s2.txt", 80), run_.sites[1].fin);
  EXPECT_EQ(-999.0f, run_.sites[1].position.lat);
}

TEST_F(CommandLineDataFiles, ShowEachFileFromPrintLevelOne) {
  const std::string shown = take({dir_ + "/s1"}, 1);
  EXPECT_EQ(" file in >" + dir_ + "/s1.dat   stat >s1    \n" +
                " All data files opened: nfile =     1\n",
            shown);
}

TEST_F(CommandLineDataFiles, ANameThatCannotBeOpenedEndsTheRun) {
  fs::create_directory(dir_ + "/folder.dat");
  ASSERT_EQ(::mkfifo((dir_ + "/pipe.dat").c_str(), 0600), 0);
  struct Case {
    std::vector<std::string> names;
    std::string message;
  };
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
  const std::string deep = dir_ + "/" + std::string(120, 'd');
  fs::create_directories(deep);
  fs::copy_file(dir_ + "/s1.dat", deep + "/s1.dat");
  take({deep + "/s1"});
  ASSERT_EQ(1u, run_.sites.size());
  EXPECT_EQ(deep + "/s1.dat", run_.sites[0].fin);
  EXPECT_EQ("s1    ", run_.sites[0].station);

  run_ = RunState{};
  collect(deep + "/s1\n" + deep + "/s1.dat\n\n");
  ASSERT_EQ(2u, run_.sites.size());
  EXPECT_EQ(deep + "/s1.dat", run_.sites[0].fin);
  EXPECT_EQ(deep + "/s1.dat", run_.sites[1].fin);
}

TEST_F(CommandLineDataFiles, NamesBeyondTheLimitAreNotOpened) {
  std::vector<std::string> names(MAXS, dir_ + "/s1");
  names.push_back(dir_ + "/nothere");
  names.push_back(dir_ + "/s1");
  const std::string shown = take(names);
  EXPECT_EQ(static_cast<std::size_t>(MAXS), run_.sites.size());
  EXPECT_EQ(" Too many data files (at most 1000), not added >" + dir_ + "/nothere.dat\n" +
                " Too many data files (at most 1000), not added >" + dir_ + "/s1.dat\n" +
                " All data files opened: nfile =  1000\n",
            shown);
}

TEST(PositionCheck, ReportsEverySiteWithoutPositionThenStops) {
  RunState run;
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
  EXPECT_EQ("  Error in lat or long for site ab    \n"
            "  Error in lat or long for site data/s\n",
            out.str());

  run.sites.erase(run.sites.begin() + 1, run.sites.begin() + 3);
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
  const Case cases[] = {{90.0f, 360.0f, false}, {-90.0f, -360.0f, false},
                        {90.01f, 0.0f, true},   {0.0f, -360.5f, true},
                        {45.0f, -810124.0f, true}, {3.4e38f, 0.0f, true}};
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
