// Runs the kelva-plot program on every case folder of plot_cases/ and checks what it leaves
// behind, and that every picture it leaves is well-formed XML (by xmllint).
//
// A case folder holds:
//   args       the command-line arguments, one per line (required; may be empty)
//   input/     files and folders copied into a fresh folder, the working folder of the run
//   expected/  files that must exist afterwards, compared byte for byte
//   stdout, stderr   optional, compared byte for byte
//   status     the exit status (required)
// Standard input is empty. Every file of input/ that is not in expected/ must be unchanged
// afterwards, and no other file may appear (no temporary file left behind). KELVA_E2E_KEEP=1
// keeps the folders of every run; a failed case always keeps its folder and names it.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "case_compare.hpp"

namespace kelva::e2e {
namespace {

namespace fs = std::filesystem;

const fs::path kCases = KELVA_PLOT_CASES_DIR;
constexpr auto kTimeLimit = std::chrono::seconds(60);

std::vector<std::string> case_names() {
  std::vector<std::string> names;
  if (fs::is_directory(kCases)) {
    for (const auto& item : fs::directory_iterator(kCases)) {
      if (item.is_directory()) names.push_back(item.path().filename().string());
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

// plot_failures -> PlotFailures
std::string test_name(const std::string& folder) {
  std::string name;
  bool upper = true;
  for (const char c : folder) {
    if (!std::isalnum(static_cast<unsigned char>(c))) {
      upper = true;
      continue;
    }
    name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    upper = false;
  }
  return name;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

struct Outcome {
  int status = -1;
  std::string out, err;
};

// Waits for `pid`, killing it after the time limit; its exit status, or 128 + the signal.
int wait_for(pid_t pid) {
  const auto deadline = std::chrono::steady_clock::now() + kTimeLimit;
  int wait_status = 0;
  while (::waitpid(pid, &wait_status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &wait_status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
}

// Runs `program` with `args` in `work`, standard input empty; its output goes to files in
// `logs`, outside the working folder.
Outcome run(const std::string& program, const std::vector<std::string>& args, const fs::path& work,
            const fs::path& logs) {
  const std::string out_path = (logs / "stdout").string();
  const std::string err_path = (logs / "stderr").string();
  std::vector<char*> argv;
  std::string name = fs::path(program).filename().string();
  argv.push_back(name.data());
  std::vector<std::string> copies = args;
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    const int in = ::open("/dev/null", O_RDONLY);
    const int out = ::open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || err < 0 || ::chdir(work.c_str()) != 0) ::_exit(126);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  Outcome outcome;
  outcome.status = wait_for(pid);
  outcome.out = read_file(out_path);
  outcome.err = read_file(err_path);
  return outcome;
}

// Checks one picture with xmllint; a missing xmllint fails the case.
void expect_well_formed(const fs::path& svg, const fs::path& logs) {
  const std::string xmllint = KELVA_XMLLINT;
  if (xmllint.empty() || !fs::exists(xmllint)) {
    ADD_FAILURE() << "xmllint was not found when the tests were configured (" << xmllint
                  << "); every picture must be checked by a real XML parser: install it "
                     "(Debian: libxml2-utils) and configure again";
    return;
  }
  const Outcome check = run(xmllint, {"--noout", svg.string()}, fs::current_path(), logs);
  EXPECT_EQ(check.status, 0) << svg.filename() << " is not well-formed XML:\n" << check.err;
}

fs::path make_run_folder() {
  std::string pattern = (fs::temp_directory_path() / "kelva-plot-e2e-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

void expect_same(const std::string& what, const std::string& expected, const std::string& actual) {
  if (const auto diff = first_difference(expected, actual, false)) {
    ADD_FAILURE() << what << " differs at " << *diff;
  }
}

class PlotCase : public testing::TestWithParam<std::string> {};

TEST_P(PlotCase, Run) {
  const fs::path dir = kCases / GetParam();
  ASSERT_TRUE(fs::exists(dir / "args")) << "case without an args file";
  ASSERT_TRUE(fs::exists(dir / "status")) << "case without a status file";

  const fs::path root = make_run_folder();
  const fs::path work = root / "work";
  fs::create_directory(work);
  if (fs::exists(dir / "input")) fs::copy(dir / "input", work, fs::copy_options::recursive);

  const Outcome outcome = run(KELVA_PLOT_EXE, lines_of(read_file(dir / "args")), work, root);

  EXPECT_EQ(std::stoi(read_file(dir / "status")), outcome.status) << "exit status";
  if (fs::exists(dir / "stdout")) expect_same("stdout", read_file(dir / "stdout"), outcome.out);
  if (fs::exists(dir / "stderr")) expect_same("stderr", read_file(dir / "stderr"), outcome.err);

  const auto input = snapshot(dir / "input");
  const auto expected = snapshot(dir / "expected");
  const auto after = snapshot(work);
  for (const auto& [path, entry] : expected) {
    const auto found = after.find(path);
    if (found == after.end() || found->second.is_dir != entry.is_dir) {
      ADD_FAILURE() << path << " is missing";
    } else if (!entry.is_dir) {
      expect_same(path, entry.bytes, found->second.bytes);
    }
  }
  for (const auto& [path, entry] : input) {
    if (expected.count(path) != 0) continue;
    const auto found = after.find(path);
    if (found == after.end() || found->second.is_dir != entry.is_dir) {
      ADD_FAILURE() << path << " of the input is gone";
    } else if (!entry.is_dir && found->second.bytes != entry.bytes) {
      ADD_FAILURE() << path << " of the input has changed";
    }
  }
  for (const auto& [path, entry] : after) {
    if (input.count(path) == 0 && expected.count(path) == 0) {
      ADD_FAILURE() << path << " appeared but is not expected";
    }
    if (!entry.is_dir && fs::path(path).extension() == ".svg" && input.count(path) == 0) {
      expect_well_formed(work / path, root);
    }
  }

  if (HasFailure()) {
    ADD_FAILURE() << "the run is kept in " << root.string() << "\nstdout was:\n" << outcome.out
                  << "stderr was:\n" << outcome.err;
  } else if (std::getenv("KELVA_E2E_KEEP") == nullptr) {
    fs::remove_all(root);
  }
}

INSTANTIATE_TEST_SUITE_P(PlotCases, PlotCase, testing::ValuesIn(case_names()),
                         [](const testing::TestParamInfo<std::string>& param) {
                           return test_name(param.param);
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(PlotCase);

}  // namespace
}  // namespace kelva::e2e
