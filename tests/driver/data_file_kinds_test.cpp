#include "driver/data_file_kinds.hpp"
#include "driver/run_sites.hpp"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "driver/command_line.hpp"
#include "driver/run_sites.hpp"
#include "usertext/console/console.hpp"

namespace kelva::driver {
namespace {

namespace fs = std::filesystem;

TEST(ShownName, KeepsAMessageOnOneLine) {
  EXPECT_EQ("site01.dat", shown_name("site01.dat"));
  EXPECT_EQ("a\\nb.dat", shown_name("a\nb.dat"));
  EXPECT_EQ("a\\tb\\r", shown_name("a\tb\r"));
  EXPECT_EQ("\\x01\\x1B\\x7F", shown_name("\x01\x1b\x7f"));
  EXPECT_EQ("si\"te \xC3\xA9.dat", shown_name("si\"te \xC3\xA9.dat"));
  EXPECT_FALSE(name_not_carried("s\xC3\xB8 1.dat"));
  EXPECT_TRUE(name_not_carried("s\"1.dat"));
  EXPECT_TRUE(name_not_carried(std::string("s\0", 2)));
}

// A folder of data files, an EDI file among them under a data file's name, and a folder.
class DataFileKinds : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir_ + "/raw");
    fs::create_directories(dir_ + "/both");
    fs::create_directories(dir_ + "/folder.dat");
    const std::string data = "# station\n>LATITUDE  =  48.5\n>LONGITUDE = -81.5\ns1\n";
    std::ofstream(dir_ + "/s1.dat") << data;
    std::ofstream(dir_ + "/both.dat") << data;
    std::ofstream(dir_ + "/s1.edi") << ">HEAD\n DATAID=\"s1\"\n";
    std::ofstream(dir_ + "/renamed.dat") << "\n\n  >HEAD\n";
    std::ofstream(dir_ + "/head.edi") << "# a data file under an EDI file's name\ns1\n";
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string refusal(const std::vector<std::string>& names) {
    return data_files_refusal(names).value_or("");
  }

  std::string dir_ = testing::TempDir() + "kelva_kinds_" + std::to_string(::getpid());
};

TEST_F(DataFileKinds, TheCommandLineNamesTheFirstThatIsNoDataFile) {
  const std::string d = dir_;
  struct Case {
    std::vector<std::string> names;
    std::string reason;
  };
  const Case cases[] = {
      {{d + "/s1", d + "/s1.dat", d + "/head.edi", d + "/missing"}, ""},
      {{d + "/raw"},
       d + "/raw is a folder, not a data file; give its data files: kelva " + d + "/raw/*.dat"},
      {{d + "/raw/"},
       d + "/raw/ is a folder, not a data file; give its data files: kelva " + d + "/raw/*.dat"},
      {{"  " + d + "/raw "},
       d + "/raw is a folder, not a data file; give its data files: kelva " + d + "/raw/*.dat"},
      // the name as the list completes it comes first: both.dat is a data file
      {{d + "/both"}, ""},
      {{d + "/folder"},
       d +
           "/folder.dat is a folder, not a data file; give its data files: "
           "kelva " +
           d + "/folder.dat/*.dat"},
      // an EDI file is known by its content, which the list reads (below)
      {{d + "/s1", d + "/s1.edi"}, ""},
      {{"s\"1.dat"}, "the data file name s\"1.dat holds a quote, which an EDI file cannot carry"},
      {{"a\nb"}, "the data file name a\\nb.dat holds a newline, which an EDI file cannot carry"},
      {{"a\x1b"
        "b.dat"},
       "the data file name a\\x1Bb.dat holds a control character, which an EDI file cannot carry"},
      {{d + "/raw", "s\"1"},
       d + "/raw is a folder, not a data file; give its data files: kelva " + d + "/raw/*.dat"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.reason, refusal(c.names)) << c.names.front();
  }
}

// An EDI file among the data files of the command line is found as the list reads them, each
// opened once, before the settings: the first of them in list order, also after a file that
// cannot be opened.
TEST_F(DataFileKinds, AnEdiFileGivenIsRefusedAsTheListReadsIt) {
  textio::WorkerPool pool(2);
  for (const std::vector<std::string>& names :
       {std::vector<std::string>{dir_ + "/s1", dir_ + "/s1.edi", dir_ + "/renamed"},
        std::vector<std::string>{dir_ + "/missing", dir_ + "/s1.edi"}}) {
    try {
      read_data_files(names, messages::PrintLevel::quiet, pool);
      ADD_FAILURE() << "no refusal";
    } catch (const NotADataFileGiven& given) {
      EXPECT_EQ(dir_ +
                    "/s1.edi is an EDI file, not a data file; kelva-plot draws EDI files: "
                    "kelva-plot " +
                    dir_ + "/s1.edi",
                given.reason);
    }
  }
  try {
    read_data_files({dir_ + "/renamed"}, messages::PrintLevel::quiet, pool);
    ADD_FAILURE() << "no refusal";
  } catch (const NotADataFileGiven& given) {
    EXPECT_EQ(0u, given.reason.find(dir_ + "/renamed.dat is an EDI file")) << given.reason;
  }
}

TEST_F(DataFileKinds, AreUsageErrorsOfTheCommandLine) {
  const auto parsed = parse_command_line({"-q", dir_ + "/raw"});
  const auto* error = std::get_if<UsageError>(&parsed);
  ASSERT_NE(nullptr, error);
  EXPECT_EQ("kelva: " + dir_ + "/raw is a folder, not a data file; give its data files: kelva " +
                dir_ + "/raw/*.dat\nTry 'kelva --help' for more information.\n",
            usage_error_text(*error));
  // The help reads nothing.
  EXPECT_TRUE(std::holds_alternative<CommandLine>(parse_command_line({dir_ + "/raw", "--help"})));
}

// Through the dialogue, an EDI file and a name an EDI file cannot carry are failed opens, asked
// for again; a folder is one as it always was.
TEST_F(DataFileKinds, AreFailedOpensOfTheDialogue) {
  std::ofstream(dir_ + "/q\"1.dat") << "# station\ns1\n";
  std::istringstream in(dir_ + "/s1.edi\n" + dir_ + "/q\"1\n" + dir_ + "/raw/\n" + dir_ +
                        "/s1\n\n");
  std::ostringstream out, err;
  console::Console con(in, out, err);
  con.print_level = messages::PrintLevel::quiet;
  RunState run;
  collect_data_files(con, run);
  ASSERT_EQ(1u, run.sites.size());
  EXPECT_EQ(dir_ + "/s1.dat", run.sites[0].fin);
  const std::string shown = out.str();
  EXPECT_NE(std::string::npos, shown.find("file = " + dir_ + "/s1.edi ; iostat = 1002\n"));
  EXPECT_NE(std::string::npos, shown.find("file = " + dir_ + "/q\"1.dat ; iostat = 1003\n"));
  EXPECT_NE(std::string::npos, shown.find("file = " + dir_ + "/raw/.dat ; iostat =    2\n"));
  EXPECT_EQ(
      "An EDI file, not a data file (kelva-plot draws EDI files)\n"
      "A name with a quote or a control character, which an EDI file cannot carry\n"
      "No such file or directory\n",
      err.str());
}

}  // namespace
}  // namespace kelva::driver
