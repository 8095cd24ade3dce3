// How often a run opens its files, seen by strace: each data file at most twice (while the list
// is taken, and once for its site's conversion), each TF data file once, and each EDI file
// created once, under its name only when complete, and never opened again.
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

#include "case_compare.hpp"
#include "case_run.hpp"

namespace kelva::e2e {
namespace {

namespace fs = std::filesystem;

bool have_strace() { return std::system("strace -V > /dev/null 2>&1") == 0; }

TEST(FileOpens, EachDataFileAtMostTwiceAndEachEdiFileWrittenOnce) {
  if (!have_strace()) GTEST_SKIP() << "no strace here";
  const fs::path work = fs::temp_directory_path() / ("kelva-opens-" + std::to_string(::getpid()));
  fs::remove_all(work);
  fs::copy(fs::path(KELVA_SOURCE_DIR) / "examples", work);
  const fs::path trace = work / "trace";
  const std::string command = "cd '" + work.string() + "' && strace -f -qq -o '" +
                              trace.string() +
                              "' -e trace=open,openat,creat,link,linkat,rename,renameat,renameat2 '" +
                              KELVA_EXE + "' < answers.txt > /dev/null 2>&1";
  if (std::system(command.c_str()) != 0) {
    fs::remove_all(work);
    GTEST_SKIP() << "strace cannot trace here";
  }
  std::map<std::string, int> opens;  // by file name
  std::map<std::string, int> placed;
  const std::regex open_call(R"re(open(at)?\((AT_FDCWD, )?"([^"]+)")re");
  const std::regex place_call(R"re((link|rename)(at2?)?\(.*"([^"]+)"(, \w+)?\) = 0)re");
  std::ifstream in(trace);
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (std::regex_search(line, m, open_call)) {
      const std::string name = fs::path(m[3].str()).filename().string();
      if (line.find("= -1") == std::string::npos) ++opens[name];
    }
    if (std::regex_search(line, m, place_call)) ++placed[fs::path(m[3].str()).filename().string()];
  }
  for (const char* site : {"site01", "site02", "site03"}) {
    const std::string s(site);
    EXPECT_EQ(2, opens[s + ".dat"]) << s;
    EXPECT_EQ(1, opens[s + "t.dat"]) << s;
    EXPECT_EQ(0, opens[s + ".edi"]) << s;  // written under a temporary name, then put in place
    EXPECT_EQ(1, placed[s + ".edi"]) << s;
    EXPECT_TRUE(ends_with(read_file(work / (s + ".edi")), ">END\n")) << s;
  }
  fs::remove_all(work);
}

}  // namespace
}  // namespace kelva::e2e
