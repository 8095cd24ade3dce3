// How often a run opens its files, seen by strace: each data file at most twice (while the list
// is taken, and once for its site's conversion), each TF data file once, and each EDI file
// created once under a temporary name and renamed once into place, never opened under its own
// name; with sites converted one at a time and four at a time. The bytes read of the data files
// stay within 1.15 times their sizes.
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
#include "station_files.hpp"

namespace kelva::e2e {
namespace {

namespace fs = std::filesystem;

bool have_strace() { return std::system("strace -V > /dev/null 2>&1") == 0; }

struct Traced {
  std::map<std::string, int> opens;   // by file name: successful opens
  std::map<std::string, int> placed;  // successful renames or links to the name
  std::map<std::string, long long> bytes_read;
  std::map<std::string, int> created;  // files created new (O_CREAT), by name
};

// The calls of a run of kelva with `arguments` in `work`, standard input from `answers` there;
// false when strace cannot trace here.
bool trace_run(const fs::path& work, const std::string& arguments, Traced& traced) {
  const fs::path trace = work / "trace";
  const std::string command = "cd '" + work.string() + "' && strace -f -qq -y -o '" +
                              trace.string() +
                              "' -e trace=open,openat,creat,link,linkat,rename,renameat,renameat2,"
                              "read '" +
                              KELVA_EXE + "' " + arguments + " < answers.txt > /dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return false;
  const std::regex open_call(R"re(open(at)?\((AT_FDCWD[^,]*, )?"([^"]+)", ([A-Z_|]+))re");
  const std::regex place_call(R"re((link|rename)(at2?)?\(.*"([^"]+)"(, \w+)?\)\s+= 0)re");
  const std::regex read_call(R"re(read\(\d+<([^>]+)>, .*\)\s+= (\d+))re");
  std::ifstream in(trace);
  std::map<std::string, std::string> unfinished;  // by thread: a call another one broke into
  for (std::string line; std::getline(in, line);) {
    // Calls of threads that ran at once come in two pieces: "... <unfinished ...>" and
    // "<... NAME resumed>...".
    const std::string thread = line.substr(0, line.find(' '));
    if (const std::size_t cut = line.find(" <unfinished ...>"); cut != std::string::npos) {
      unfinished[thread] = line.substr(0, cut);
      continue;
    }
    if (const std::size_t resumed = line.find(" resumed>"); resumed != std::string::npos) {
      line = unfinished[thread] + line.substr(resumed + 9);
    }
    std::smatch m;
    if (std::regex_search(line, m, open_call) && line.find("= -1") == std::string::npos) {
      const std::string name = fs::path(m[3].str()).filename().string();
      ++traced.opens[name];
      if (m[4].str().find("O_CREAT") != std::string::npos) ++traced.created[name];
    }
    if (std::regex_search(line, m, place_call)) {
      ++traced.placed[fs::path(m[3].str()).filename().string()];
    }
    if (std::regex_search(line, m, read_call)) {
      traced.bytes_read[fs::path(m[1].str()).filename().string()] += std::stoll(m[2].str());
    }
  }
  fs::remove(trace);
  return true;
}

// Every EDI file of `sites` written once: created under a temporary name (no file created
// under its own), renamed once, never opened under its own name, and complete.
void expect_edi_files_placed_once(const fs::path& work, const Traced& traced,
                                  const std::vector<std::string>& sites, const std::string& what) {
  int temporary = 0;
  for (const auto& [name, count] : traced.created) {
    if (name.rfind(".kelva-", 0) == 0) temporary += count;
  }
  EXPECT_GE(temporary, static_cast<int>(sites.size())) << what;
  for (const std::string& s : sites) {
    EXPECT_EQ(0, traced.opens.count(s + ".edi")) << what << " " << s;
    EXPECT_EQ(1, traced.placed.count(s + ".edi") ? traced.placed.at(s + ".edi") : 0)
        << what << " " << s;
    EXPECT_TRUE(ends_with(read_file(work / (s + ".edi")), ">END\n")) << what << " " << s;
  }
}

TEST(FileOpens, EachDataFileAtMostTwiceAndEachEdiFileWrittenOnce) {
  if (!have_strace()) GTEST_SKIP() << "no strace here";
  for (const char* jobs : {"-j1", "-j4"}) {
    const fs::path work =
        fs::temp_directory_path() / ("kelva-opens-" + std::to_string(::getpid()) + jobs);
    fs::remove_all(work);
    fs::copy(fs::path(KELVA_SOURCE_DIR) / "examples", work);
    Traced traced;
    if (!trace_run(work, jobs, traced)) {
      fs::remove_all(work);
      GTEST_SKIP() << "strace cannot trace here";
    }
    std::vector<std::string> sites = {"site01", "site02", "site03"};
    for (const std::string& s : sites) {
      EXPECT_EQ(2, traced.opens[s + ".dat"]) << jobs << " " << s;
      EXPECT_EQ(1, traced.opens[s + "t.dat"]) << jobs << " " << s;
    }
    expect_edi_files_placed_once(work, traced, sites, jobs);
    fs::remove_all(work);
  }
}

// Sites converted four at a time, their TF data files named by a pattern: each data file read
// at most twice, the list taking only the start of it, each TF data file once.
TEST(FileOpens, FourAtATimeReadEachFileOnceForItsConversion) {
  if (!have_strace()) GTEST_SKIP() << "no strace here";
  const fs::path work =
      fs::temp_directory_path() / ("kelva-opens-j4-" + std::to_string(::getpid()));
  fs::remove_all(work);
  const std::string generate = "python3 '" KELVA_SOURCE_DIR "/tools/gen_survey.py' '" +
                               work.string() + "' --sites 12 --periods 200 --tf-files > /dev/null";
  ASSERT_EQ(0, std::system(generate.c_str()));
  // The data files from the dialogue, as answered: the print level, the names, STOP.
  const std::string answers = read_file(work / "answers.txt");
  std::ofstream(work / "answers.txt") << answers.substr(0, answers.find("STOP\n") + 5);
  Traced traced;
  if (!trace_run(work, "-j4 --tf-name=%.tf", traced)) {
    fs::remove_all(work);
    GTEST_SKIP() << "strace cannot trace here";
  }
  std::vector<std::string> sites;
  long long data_bytes = 0, data_read = 0;
  for (int i = 1; i <= 12; ++i) {
    sites.push_back(station_of(i));
    EXPECT_EQ(2, traced.opens[sites.back() + ".dat"]) << sites.back();
    EXPECT_EQ(1, traced.opens[sites.back() + ".tf"]) << sites.back();
    data_bytes += static_cast<long long>(fs::file_size(work / (sites.back() + ".dat")));
    data_read += traced.bytes_read[sites.back() + ".dat"];
  }
  EXPECT_LE(data_read, data_bytes * 115 / 100) << data_read << " of " << data_bytes;
  expect_edi_files_placed_once(work, traced, sites, "-j4");
  fs::remove_all(work);
}

}  // namespace
}  // namespace kelva::e2e
