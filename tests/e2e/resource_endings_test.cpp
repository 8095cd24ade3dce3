// Runs of the three programs short of the system's resources: an address-space limit stepped
// from where the dynamic loader first maps the program up through the range where the runs
// begin to complete, and a process limit that gives no thread at all to a user of its own.
// Every run ends in one of two ways: complete, with the same files and output as a run without
// the limit, or a failure whose first line says that memory ran out; never a signal, an
// internal error, nor a file that is not the one a complete run writes.
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "case_compare.hpp"
#include "case_run.hpp"

namespace kelva::e2e {
namespace {

namespace fs = std::filesystem;

const fs::path kExample = fs::path(KELVA_SOURCE_DIR) / "examples";
const fs::path kExampleEdi =
    fs::path(KELVA_SOURCE_DIR) / "tests/e2e/plot_cases/kelva_examples/input";

struct Limits {
  rlim_t memory = RLIM_INFINITY;     // bytes of address space
  rlim_t processes = RLIM_INFINITY;  // processes and threads of the user
  uid_t user = 0;                    // not 0: run as this user and group
};

// Runs `program` with `args` in `work`, standard input empty, standard output and standard
// error into files of `logs`, under `limits`; a run that outlasts the time limit is killed.
// Status 125: the user could not be changed.
Outcome run_limited(const std::string& program, const std::vector<std::string>& args,
                    const fs::path& work, const fs::path& logs, const Limits& limits) {
#if defined(__SANITIZE_ADDRESS__)
  // LeakSanitizer's check at the end needs a thread of its own, which a process limit refuses.
  const char* sanitizer = std::getenv("ASAN_OPTIONS");
  const std::string no_leak_check =
      std::string(sanitizer != nullptr ? sanitizer : "") + ":detect_leaks=0";
#endif
  return run_in_folder(program, args, work, "/dev/null", logs, [&] {
    for (const int s : {SIGPIPE, SIGXFSZ, SIGINT, SIGTERM, SIGHUP}) ::signal(s, SIG_DFL);
    for (const auto& [resource, value] :
         {std::pair{RLIMIT_AS, limits.memory}, std::pair{RLIMIT_NPROC, limits.processes}}) {
      const rlimit limit{value, value};
      if (value != RLIM_INFINITY && ::setrlimit(resource, &limit) != 0) ::_exit(126);
    }
    if (limits.user != 0 && !become_user(limits.user)) ::_exit(125);
#if defined(__SANITIZE_ADDRESS__)
    if (limits.processes != RLIM_INFINITY) ::setenv("ASAN_OPTIONS", no_leak_check.c_str(), 1);
#endif
  });
}

bool is_edi(const std::string& path) { return fs::path(path).extension() == ".edi"; }

const std::string kSurveyPage = "pictures/index.html";

// Failures of the test where a file of `after` is neither one of `input` unchanged nor the same
// as that file of the complete run `complete`; with `all` (after a complete run), also where a
// file of `complete` is missing. After a failed run the survey page lists the files that failed
// apart, so it is only checked to be whole.
void expect_only_complete_files(const std::map<std::string, Entry>& input,
                                const std::map<std::string, Entry>& complete,
                                const std::map<std::string, Entry>& after, bool all,
                                const std::string& what) {
  for (const auto& [path, entry] : after) {
    const auto given = input.find(path);
    if (given != input.end() && given->second.bytes == entry.bytes) continue;
    const auto written = complete.find(path);
    if (written == complete.end()) {
      ADD_FAILURE() << what << ": " << path << " is not a file of a complete run";
    } else if (!all && path == kSurveyPage) {
      EXPECT_TRUE(ends_with(entry.bytes, "</html>\n")) << what << ": " << path << " is cut";
    } else if (const auto diff =
                   first_difference(written->second.bytes, entry.bytes, is_edi(path))) {
      ADD_FAILURE() << what << ": " << path << " differs from that of a complete run at " << *diff;
    }
  }
  if (!all) return;
  for (const auto& [path, entry] : complete) {
    if (after.count(path) == 0) ADD_FAILURE() << what << ": " << path << " is missing";
  }
}

struct Program {
  const char* test;
  const char* path;
  const char* name;  // as its lines begin
  std::vector<std::string> args;
  fs::path input;  // the files of its working folder
};

void PrintTo(const Program& program, std::ostream* out) { *out << program.test; }

std::string program_test(const testing::TestParamInfo<Program>& param) { return param.param.test; }

class ShortOfResources : public testing::TestWithParam<Program> {
 protected:
  void SetUp() override {
    run_ = make_run_folder("kelva-resources-", {});
    input_ = run_.root / "input";
    fs::create_directory(input_);
    for (const auto& item : fs::directory_iterator(GetParam().input)) {
      if (item.path().filename() != "answers.txt") fs::copy(item.path(), input_);
    }
    fs::create_directory(run_.root / "logs");
    complete_ = run(Limits{});
    ASSERT_EQ(0, complete_.status) << complete_.err;
    complete_files_ = snapshot(run_.work);
  }
  void TearDown() override {
    if (HasFailure()) {
      ADD_FAILURE() << "the runs are kept in " << run_.root.string();
    } else {
      fs::remove_all(run_.root);
    }
  }

  // One run in a fresh copy of the input.
  Outcome run(const Limits& limits) {
    fs::remove_all(run_.work);
    fs::copy(input_, run_.work, fs::copy_options::recursive);
    if (limits.user != 0) {
      for (const fs::path& path : {run_.root, run_.work, run_.root / "logs"}) {
        if (::chown(path.c_str(), limits.user, limits.user) != 0) return Outcome{125, {}, {}};
      }
      for (const auto& item : fs::recursive_directory_iterator(run_.work)) {
        if (::chown(item.path().c_str(), limits.user, limits.user) != 0)
          return Outcome{125, {}, {}};
      }
      // A copy of the program, which needs no other file: the user may not reach the build
      // folder (one under /root, say).
      const fs::path copy = run_.root / fs::path(GetParam().path).filename();
      fs::copy_file(GetParam().path, copy, fs::copy_options::overwrite_existing);
      return run_limited(copy.string(), GetParam().args, run_.work, run_.root / "logs", limits);
    }
    return run_limited(GetParam().path, GetParam().args, run_.work, run_.root / "logs", limits);
  }

  RunFolder run_;
  fs::path input_;
  Outcome complete_;
  std::map<std::string, Entry> complete_files_;
};

// Memory that runs out anywhere, from the first line of main, in the construction of the
// standard streams and of the option tables, through the reading, drawing and writing, to the
// threads whose stacks no longer fit. A build with AddressSanitizer needs more address space
// than any such limit allows.
class MemoryLimit : public ShortOfResources {};

TEST_P(MemoryLimit, MemoryThatRunsOutIsAFailureThatSaysSo) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit";
#endif
  const Program& program = GetParam();
  const std::string loader_refusal = "error while loading shared libraries";
  // Below this the kernel cannot even start the program (an exec that fails once the old image
  // is gone ends in SIGSEGV, with nothing written); then the dynamic loader refuses it, before
  // any of its code runs: it cannot map the libraries, or then their thread storage.
  auto refused_by_loader = [&](const Outcome& r) {
    if (r.status == 128 + SIGSEGV && r.err.empty() && r.out.empty()) return true;
    return r.status == 127 &&
           (r.err.find(loader_refusal) != std::string::npos ||
            r.err.find("cannot allocate TLS data structures") != std::string::npos);
  };
  rlim_t least = 2u << 20;
  for (;; least += 64u << 10) {
    ASSERT_LT(least, 64u << 20) << "the program never starts";
    if (!refused_by_loader(run(Limits{least}))) break;
  }
  const std::string memory_line = std::string(program.name) + ": not enough memory to ";
  const std::string bare_line = std::string(program.name) + ": not enough memory to go on\n";
  int completions = 0, failures = 0, bare_failures = 0;
  // Finely through the start, where the streams, the tables and the first buffers are made,
  // then more coarsely through the reading and drawing and the workers' stacks.
  for (rlim_t limit = least; limit <= least + (20u << 20);
       limit += limit < least + (1u << 20) ? 16u << 10 : 64u << 10) {
    const Outcome r = run(Limits{limit});
    const std::string what = std::to_string(limit / 1024) + " KiB";
    ASSERT_TRUE(r.status == 0 || r.status == 2) << what << ": status " << r.status << "\n" << r.err;
    EXPECT_EQ(std::string::npos, r.err.find("internal error")) << what << ": " << r.err;
    EXPECT_EQ(std::string::npos, r.err.find(loader_refusal)) << what << ": " << r.err;
    if (r.status == 0) {
      ++completions;
      EXPECT_EQ("", r.err) << what;
      expect_same(what + ": standard output", complete_.out, r.out);
    } else {
      ++failures;
      if (r.err == bare_line) ++bare_failures;
      EXPECT_EQ(0u, r.err.find(memory_line)) << what << ": " << r.err;
    }
    expect_only_complete_files(snapshot(input_), complete_files_, snapshot(run_.work),
                               r.status == 0, what);
    if (HasFailure()) return;
  }
  EXPECT_GT(completions, 0);
  EXPECT_GT(failures, 0) << "no limit was tight enough to fail the run";
  EXPECT_GT(bare_failures, 0) << "no limit was tight enough to fail the start of main";
}

// A user of its own (so that no process of another counts), allowed one process and so no
// thread: the pictures and the survey page are drawn on the program's own thread, the same
// bytes as with threads.
class ProcessLimit : public ShortOfResources {};

TEST_P(ProcessLimit, WithoutThreadsTheSameFilesAreWritten) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can run the program as another user";
  const uid_t user = 3000000000u + static_cast<uid_t>(::getpid() % 1000000);
  const Outcome r = run(Limits{RLIM_INFINITY, 1, user});
  if (r.status == 125) GTEST_SKIP() << "the user cannot be changed to " << user << " here";
  EXPECT_EQ(0, r.status) << r.err;
  EXPECT_EQ("", r.err);
  expect_same("standard output", complete_.out, r.out);
  expect_only_complete_files(snapshot(input_), complete_files_, snapshot(run_.work), true,
                             "without threads");
}

INSTANTIATE_TEST_SUITE_P(
    Programs, MemoryLimit,
    testing::Values(Program{"Kelva",
                            KELVA_EXE,
                            "kelva",
                            {"-q", "--tf-name=%t.dat", "--survey=pictures", "site01.dat",
                             "site02.dat", "site03.dat"},
                            kExample},
                    Program{"KelvaPlot",
                            KELVA_PLOT_EXE,
                            "kelva-plot",
                            {"-j4", "--survey=pictures", "site01.edi", "site02.edi", "site03.edi"},
                            kExampleEdi},
                    Program{"KelvaRead", KELVA_READ_EXE, "kelva-read", {"site01.dat"}, kExample}),
    program_test);

// The programs that start workers: kelva's site files, kelva-plot's pictures.
INSTANTIATE_TEST_SUITE_P(Programs, ProcessLimit,
                         testing::Values(Program{"KelvaWithPlot",
                                                 KELVA_EXE,
                                                 "kelva",
                                                 {"-q", "--tf-name=%t.dat", "--plot", "site01.dat",
                                                  "site02.dat", "site03.dat"},
                                                 kExample},
                                         Program{"KelvaWithSurvey",
                                                 KELVA_EXE,
                                                 "kelva",
                                                 {"-q", "--tf-name=%t.dat", "--survey=pictures",
                                                  "site01.dat", "site02.dat", "site03.dat"},
                                                 kExample},
                                         Program{"KelvaPlotWithSurvey",
                                                 KELVA_PLOT_EXE,
                                                 "kelva-plot",
                                                 {"-j4", "--survey=pictures", "site01.edi",
                                                  "site02.edi", "site03.edi"},
                                                 kExampleEdi}),
                         program_test);

}  // namespace
}  // namespace kelva::e2e
