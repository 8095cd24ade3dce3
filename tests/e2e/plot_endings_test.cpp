// Runs of kelva-plot (and of kelva, for their shared command line) that need more set-up than a
// case folder gives: standard output on a full device, standard error closed, a file-size
// limit, an interrupt while the pictures are written; and the survey of a conversion against the
// one kelva-plot draws of its EDI files.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "case_compare.hpp"
#include "case_run.hpp"

namespace kelva::e2e {
namespace {

namespace fs = std::filesystem;

const fs::path kSiteEdi = fs::path(KELVA_PLOT_CASES_DIR) / "kelva_examples/input/site01.edi";

// How a child runs: its standard output and standard error (a path, or "" for closed), and a
// limit on the size of the files it writes.
struct ChildSetup {
  std::string out = "/dev/null";
  std::string err;
  rlim_t file_size_limit = RLIM_INFINITY;
};

// Starts `program` with `args` in `work`, standard input empty.
pid_t start(const std::string& program, const std::vector<std::string>& args, const fs::path& work,
            const ChildSetup& setup) {
  std::string name = fs::path(program).filename().string();
  std::vector<std::string> copies = args;
  std::vector<char*> argv{name.data()};
  for (std::string& arg : copies) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  // As a shell leaves them: the default action of every signal the program may change.
  for (const int s : {SIGPIPE, SIGXFSZ, SIGINT, SIGTERM, SIGHUP}) ::signal(s, SIG_DFL);
  const int in = ::open("/dev/null", O_RDONLY);
  const int out = ::open(setup.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (in < 0 || out < 0 || ::chdir(work.c_str()) != 0) ::_exit(126);
  ::dup2(in, 0);
  ::dup2(out, 1);
  if (setup.err.empty()) {
    ::close(2);
  } else {
    const int err = ::open(setup.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (err < 0) ::_exit(126);
    ::dup2(err, 2);
  }
  const rlimit limit{setup.file_size_limit, setup.file_size_limit};
  if (setup.file_size_limit != RLIM_INFINITY) ::setrlimit(RLIMIT_FSIZE, &limit);
  ::execv(program.c_str(), argv.data());
  ::_exit(127);
}

int wait_status(pid_t pid) {
  return wait_for_exit(pid, std::chrono::steady_clock::now() + std::chrono::seconds(20)).status;
}

class PlotEnding : public testing::Test {
 protected:
  void SetUp() override { run_ = make_run_folder("kelva-plot-ending-", {}); }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(run_.root);
  }
  int run(const std::string& program, const std::vector<std::string>& args, ChildSetup setup) {
    return wait_status(start(program, args, run_.work, setup));
  }
  std::string err_path() const { return (run_.root / "stderr").string(); }
  std::string err() const { return read_file(run_.root / "stderr"); }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(run_.work)) out.push_back(e.path().filename());
    std::sort(out.begin(), out.end());
    return out;
  }
  RunFolder run_;
};

using Names = std::vector<std::string>;

// --help and --version check their write: on a full device each program fails with one line.
TEST_F(PlotEnding, HelpAndVersionOnAFullDeviceFailWithOneLine) {
  if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full here";
  const std::pair<std::string, std::string> programs[] = {{KELVA_EXE, "kelva"},
                                                          {KELVA_PLOT_EXE, "kelva-plot"}};
  for (const auto& [program, name] : programs) {
    for (const char* option : {"--help", "-V"}) {
      ChildSetup setup;
      setup.out = "/dev/full";
      setup.err = err_path();
      EXPECT_EQ(run(program, {option}, setup), 2) << name << " " << option;
      EXPECT_EQ(err(), name + ": cannot write to standard output: No space left on device\n")
          << option;
    }
  }
  EXPECT_EQ(names(), Names{});
}

// A picture beyond the file-size limit is a failed write like any other: reported, the
// temporary file removed, the program not ended by SIGXFSZ.
TEST_F(PlotEnding, AFileSizeLimitFailsTheWriteOfThePicture) {
  fs::copy(kSiteEdi, run_.work / "site01.edi");
  ChildSetup setup;
  setup.err = err_path();
  setup.file_size_limit = 1000;  // a picture has tens of kilobytes
  EXPECT_EQ(run(KELVA_PLOT_EXE, {"site01.edi"}, setup), 2);
  EXPECT_EQ(err(), "kelva-plot: cannot write site01.svg: File too large\n");
  EXPECT_EQ(names(), Names{"site01.edi"});
}

// With standard error closed at the start, the line of a file that cannot be plotted must not
// land in a picture that a worker opened on descriptor 2 meanwhile. The line is written once
// the files before it are reported, while the workers write the pictures after it.
TEST_F(PlotEnding, AClosedStandardErrorKeepsThePicturesClean) {
  std::ofstream(run_.work / "bad.edi") << "not an EDI file\n";
  constexpr int kSites = 20;
  std::vector<std::string> args = {"-j", "4"};
  for (int i = 0; i < kSites; ++i) {
    const std::string name = "s" + std::to_string(i) + ".edi";
    fs::copy(kSiteEdi, run_.work / name);
    args.push_back(name);
    if (i == 5) args.push_back("bad.edi");
  }
  ChildSetup setup;
  setup.err = "";
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(run(KELVA_PLOT_EXE, args, setup), 2);
    for (int i = 0; i < kSites; ++i) {
      const fs::path svg = run_.work / ("s" + std::to_string(i) + ".svg");
      const std::string picture = read_file(svg);
      EXPECT_EQ(picture.find("kelva-plot"), std::string::npos) << svg;
      EXPECT_TRUE(ends_with(picture, "</svg>\n")) << svg;
    }
  }
  expect_well_formed_xml(run_.work / "s0.svg", run_.root);
}

// An interrupt while the workers write: the pictures written are whole, and no temporary file
// of a picture under way is left. (Where all are written before the signal, it ends normally.)
TEST_F(PlotEnding, AnInterruptLeavesNoTemporaryFile) {
  std::vector<std::string> args = {"-j", "4"};
  for (int i = 0; i < 400; ++i) {
    const std::string name = "s" + std::to_string(i) + ".edi";
    fs::copy(kSiteEdi, run_.work / name);
    args.push_back(name);
  }
  ChildSetup setup;
  setup.err = err_path();
  const pid_t pid = start(KELVA_PLOT_EXE, args, run_.work, setup);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!fs::exists(run_.work / "s0.svg") && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ::kill(pid, SIGTERM);
  const int status = wait_status(pid);
  EXPECT_TRUE(status == 128 + SIGTERM || status == 0) << status;
  int pictures = 0;
  for (const std::string& name : names()) {
    const std::string type = fs::path(name).extension().string();
    if (type == ".svg") {
      ++pictures;
      EXPECT_TRUE(ends_with(read_file(run_.work / name), "</svg>\n")) << name << " is not whole";
    } else {
      EXPECT_EQ(type, ".edi") << name << " left behind";
    }
  }
  EXPECT_GT(pictures, 0);
}

// The conversion draws its survey from the EDI texts it writes, kelva-plot from the files: the
// pictures and the page of both are the same bytes.
TEST_F(PlotEnding, TheSurveyOfAConversionIsTheOneKelvaPlotDrawsOfItsFiles) {
  fs::copy(fs::path(KELVA_SOURCE_DIR) / "examples", run_.work);
  ChildSetup setup;
  setup.err = err_path();
  ASSERT_EQ(
      run(KELVA_EXE,
          {"-q", "--tf-name=%t.dat", "--survey=by-kelva", "site01.dat", "site02.dat", "site03.dat"},
          setup),
      0)
      << err();
  ASSERT_EQ(
      run(KELVA_PLOT_EXE, {"--survey=by-plot", "site01.edi", "site02.edi", "site03.edi"}, setup), 0)
      << err();
  const auto by_kelva = snapshot(run_.work / "by-kelva");
  const auto by_plot = snapshot(run_.work / "by-plot");
  ASSERT_EQ(by_kelva.size(), 4u);
  ASSERT_EQ(by_plot.size(), by_kelva.size());
  for (const auto& [name, entry] : by_kelva) {
    ASSERT_EQ(by_plot.count(name), 1u) << name;
    EXPECT_TRUE(entry.bytes == by_plot.at(name).bytes) << name << " differs";
  }
}

}  // namespace
}  // namespace kelva::e2e
