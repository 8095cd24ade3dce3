#include "driver/edi_names_check.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "textio/files/outcome.hpp"
#include "textio/text/fixed_text.hpp"

namespace kelva::driver {
namespace {

namespace fs = std::filesystem;

// A working folder with the files `existing` (and a folder data/); the list `names` is checked
// there.
class EdiNames : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir_ + "/data");
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(start_);
    fs::remove_all(dir_);
  }

  // The message of the failure, or "" when the list passes; the names of the list must be
  // left untouched either way.
  std::string check(const std::vector<std::string>& names,
                    const std::vector<std::string>& existing = {}, bool replace = false,
                    const std::string& output_folder = "", bool update = false) {
    for (const std::string& file : existing) std::ofstream(file) << "kept\n";
    RunState run;
    run.replace = replace;
    run.update = update;
    run.output_folder = output_folder;
    for (const std::string& name : names) {
      Site site;
      site.fin = name;
      run.sites.push_back(site);
    }
    std::string message;
    try {
      check_edi_names(run);
    } catch (const IoFailure& e) {
      message = e.what();
    }
    if (!run.sites.empty()) last_fedi_ = run.sites.back().fedi;
    return message;
  }

  const fs::path start_ = fs::current_path();
  std::string dir_ = testing::TempDir() + "kelva_edi_names_" + std::to_string(::getpid());
  std::string last_fedi_;
};

TEST_F(EdiNames, AListOfNewNamesPassesAndEachSiteHasItsName) {
  EXPECT_EQ("", check({"s1.dat", "s2.dat", "data/s1.dat", "s3.txt"}, {"s1.dat", "other.edi"}));
  EXPECT_EQ("s3.edi", last_fedi_);
  EXPECT_EQ("", check({}));
}

// The type of the base name, from its last period, gives way to ".edi", whatever its length.
TEST(EdiName, ReplacesTheTypeOfTheBaseName) {
  const struct {
    const char* fin;
    const char* edi;
  } cases[] = {
      {"site01.dat", "site01.edi"},
      {"site01.mt", "site01.edi"},
      {"site01.x", "site01.edi"},
      {"site01", "site01.edi"},
      {"site01.dat.bak", "site01.dat.edi"},
      {"site01.", "site01.edi"},
      {"data.v2/site01", "data.v2/site01.edi"},
      {"./s1.dat", "./s1.edi"},
      {".hidden", ".hidden.edi"},
      {"data/.dat", "data/.dat.edi"},
      {"s1.transferfn", "s1.edi"},
      {"S1.DAT", "S1.edi"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.edi, edi_name(c.fin)) << c.fin;
  }
  const std::string deep = std::string(100, 'd') + "/site01.dat";
  EXPECT_EQ(std::string(100, 'd') + "/site01.edi", edi_name(deep));
}

// In an output folder an EDI file takes its data file's base name, whatever folder that is in.
TEST(EdiName, InAnOutputFolderTakesTheBaseName) {
  const struct {
    const char* fin;
    const char* folder;
    const char* edi;
  } cases[] = {
      {"raw/mt/site01.dat", "edi", "edi/site01.edi"},
      {"raw/mt/site01.dat", "edi/", "edi/site01.edi"},
      {"site01.dat", "../edi", "../edi/site01.edi"},
      {"data.v2/site01", "/tmp/edi", "/tmp/edi/site01.edi"},
      {"raw/.hidden", "edi", "edi/.hidden.edi"},
      {"raw/mt/site01.dat", "", "raw/mt/site01.edi"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.edi, edi_name(c.fin, c.folder)) << c.fin;
  }
}

// Two data files of one base name in two folders give one EDI file in an output folder.
TEST_F(EdiNames, BaseNamesThatMeetInTheOutputFolderAreInTheWay) {
  EXPECT_EQ("", check({"data/s1.dat", "s1.dat"}));
  EXPECT_EQ(
      "no EDI file was created: 1 EDI file would be written for more than one entry of "
      "the list (out/s1.edi)",
      check({"data/s1.dat", "s2.dat", "s1.dat"}, {}, false, "out"));
  EXPECT_EQ("", check({"data/s1.dat", "s2.dat"}, {}, false, "out"));
  EXPECT_EQ("out/s2.edi", last_fedi_);
}

// --update takes the EDI files that stand as --replace does: each is its site's standing file.
TEST_F(EdiNames, UpdateTakesTheFilesThatStand) {
  EXPECT_EQ("", check({"s1.dat", "s2.dat"}, {"s1.edi"}, false, "", true));
  fs::create_directory("s3.edi");
  EXPECT_EQ(
      "no EDI file was created: 1 EDI file name is taken by what is no regular file "
      "(s3.edi)",
      check({"s3.dat"}, {}, false, "", true));
}

// Two entries that give one file, however they spell it.
TEST_F(EdiNames, NamesThatGiveTheSameFileAreInTheWay) {
  const std::string twice =
      "no EDI file was created: 1 EDI file would be written for more than "
      "one entry of the list (s1.edi)";
  EXPECT_EQ(twice, check({"s1.dat", "s2.dat", "s1.dat"}));  // the same data file twice
  EXPECT_EQ(twice, check({"s1.dat", "s1.txt"}));            // two types of one name
  EXPECT_EQ(twice, check({"s1.dat", "./s1.dat"}));          // two ways to one folder
  EXPECT_EQ(twice, check({"s1.dat", "data/../s1.dat", "s1.dat"}));
  EXPECT_EQ("", check({"s1.dat", "data/s1.dat"}));  // two folders
}

TEST_F(EdiNames, EveryNameInTheWayIsNamedOnce) {
  EXPECT_EQ(
      "no EDI file was created: 2 EDI files exist already (s1.edi s3.edi), which "
      "--replace replaces and --update keeps when up to date; 1 EDI file would be written for more "
      "than one entry of the list "
      "(s2.edi)",
      check({"s1.dat", "s2.dat", "s3.dat", "s2.txt", "s1.dat", "s4.dat"}, {"s1.edi", "s3.edi"}));
  fs::create_symlink("nowhere", "s5.edi");  // a link to nothing is in the way too
  EXPECT_EQ(
      "no EDI file was created: 1 EDI file exists already (s5.edi), which --replace "
      "replaces and --update keeps when up to date",
      check({"s5.dat"}));
}

// With --replace an EDI file that exists already is no obstacle, but what is no regular file
// under its name still is, and so are two entries that give one file.
TEST_F(EdiNames, ReplaceTakesRegularFilesOnly) {
  fs::create_symlink("nowhere", "s5.edi");
  fs::create_symlink("/dev/null", "s6.edi");
  fs::create_directory("s7.edi");
  EXPECT_EQ("", check({"s1.dat", "s2.dat"}, {"s1.edi", "s2.edi"}, true));
  EXPECT_EQ(
      "no EDI file was created: 3 EDI file names are taken by what is no regular file "
      "(s5.edi s6.edi s7.edi); 1 EDI file would be written for more than one entry of the "
      "list (s1.edi)",
      check({"s1.dat", "s5.dat", "s6.dat", "s7.dat", "s1.txt"}, {"s1.edi"}, true));
}

TEST_F(EdiNames, OfManyNamesInTheWayTheFirstTenAreNamed) {
  std::vector<std::string> names, existing;
  for (int i = 1; i <= 12; ++i) {
    names.push_back("s" + std::to_string(i) + ".dat");
    existing.push_back("s" + std::to_string(i) + ".edi");
  }
  EXPECT_EQ(
      "no EDI file was created: 12 EDI files exist already (s1.edi s2.edi s3.edi s4.edi "
      "s5.edi s6.edi s7.edi s8.edi s9.edi s10.edi and 2 more), which --replace replaces and "
      "--update keeps when up to date",
      check(names, existing));
}

}  // namespace
}  // namespace kelva::driver
