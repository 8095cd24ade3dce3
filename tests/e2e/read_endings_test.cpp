// Runs of kelva-read whose standard output fails: on a full device, and a pipe whose reader is
// gone. Every way of showing checks its writes and ends with one line and exit status 2.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "case_compare.hpp"
#include "case_run.hpp"

namespace kelva::e2e {
namespace {

namespace fs = std::filesystem;

const fs::path kSite = fs::path(KELVA_READ_CASES_DIR) / "type_not_in_file/input/site01.dat";

// Runs kelva-read with `args` in `work`: standard input from `input`, standard output the
// descriptor `out` (closed here afterwards), standard error into `err`. The exit status.
int run(const std::vector<std::string>& args, const fs::path& work, const std::string& input,
        int out, const std::string& err) {
  std::string name = "kelva-read";
  std::vector<std::string> copies = args;
  std::vector<char*> argv{name.data()};
  for (std::string& arg : copies) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::signal(SIGPIPE, SIG_DFL);  // as a shell leaves it: the program must take care of it
    const int in = ::open(input.c_str(), O_RDONLY);
    const int error = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || error < 0 || ::chdir(work.c_str()) != 0) ::_exit(126);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(error, 2);
    ::execv(KELVA_READ_EXE, argv.data());
    ::_exit(127);
  }
  ::close(out);
  return wait_for_exit(pid, std::chrono::steady_clock::now() + std::chrono::seconds(20)).status;
}

class ReadEnding : public testing::Test {
 protected:
  void SetUp() override {
    run_ = make_run_folder("kelva-read-ending-", {});
    fs::copy(kSite, run_.work / "site01.dat");
    std::ofstream(run_.root / "answers") << "site01\n\nRXY\n";
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(run_.root);
  }
  std::string answers() const { return (run_.root / "answers").string(); }
  std::string err_path() const { return (run_.root / "stderr").string(); }
  std::string err() const { return read_file(run_.root / "stderr"); }
  RunFolder run_;
};

const std::vector<std::vector<std::string>> kEveryWay = {
    {"site01.dat"},              // tables
    {"--csv", "site01", "ZXY"},  // the CSV table
    {},                          // the dialogue's questions
    {"--help"},
    {"-V"},
};

TEST_F(ReadEnding, OnAFullDeviceEveryWayFailsWithOneLine) {
  if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full here";
  for (const auto& args : kEveryWay) {
    const int full = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    EXPECT_EQ(run(args, run_.work, answers(), full, err_path()), 2) << testing::PrintToString(args);
    EXPECT_EQ(err(), "kelva-read: cannot write to standard output: No space left on device\n")
        << testing::PrintToString(args);
  }
}

TEST_F(ReadEnding, APipeWithoutItsReaderIsAFailureNotASignal) {
  for (const auto& args : kEveryWay) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    EXPECT_EQ(run(args, run_.work, answers(), ends[1], err_path()), 2)
        << testing::PrintToString(args);
    EXPECT_EQ(err(), "kelva-read: cannot write to standard output: Broken pipe\n")
        << testing::PrintToString(args);
  }
}

}  // namespace
}  // namespace kelva::e2e
