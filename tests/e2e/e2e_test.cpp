// Runs the kelva program on every case folder of cases/ and checks what it leaves behind.
//
// A case folder holds:
//   answers    the standard input of the run (required, may be empty)
//   args       optional: the command-line arguments of the run, one per line
//   input/     files and folders copied into a fresh folder, the working folder of the run
//   expected/  files that must exist afterwards, compared byte for byte (in .edi files a line
//              beginning with "date : " matches any such line)
//   stdout, stderr   optional, compared byte for byte
//   status     the exit status (required)
//   unreadable optional: files of input/, one per line, whose permissions are taken away for
//              the run (and given back before the comparison); since permissions do not stop
//              root from reading, such a case is skipped when the tests run as root
// Every file of input/ that is not in expected/ must be unchanged afterwards, and no other
// file may appear. Every value of the value blocks of an .edi file must be a finite number. KELVA_E2E_KEEP=1 keeps the folders of every run; a failed case always keeps
// its folder and names it.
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

const fs::path kCases = KELVA_CASES_DIR;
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

// run_missing_file -> RunMissingFile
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

struct Outcome {
  int status = -1;
  std::string out, err;
};

// The arguments listed in the case's "args" file, one per line (an empty line is an empty
// argument); none without the file.
std::vector<std::string> case_arguments(const fs::path& dir) {
  std::vector<std::string> args;
  if (!fs::exists(dir / "args")) return args;
  std::istringstream lines(read_file(dir / "args"));
  for (std::string arg; std::getline(lines, arg);) args.push_back(arg);
  return args;
}

// Runs the program in `work` with `args` and with `answers` on standard input; its output goes
// to files in `logs`, outside the working folder.
Outcome run_kelva(const fs::path& work, const std::vector<std::string>& args,
                  const fs::path& answers, const fs::path& logs) {
  const std::string out_path = (logs / "stdout").string();
  const std::string err_path = (logs / "stderr").string();
  std::vector<char*> argv{const_cast<char*>("kelva")};
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    const int in = ::open(answers.c_str(), O_RDONLY);
    const int out = ::open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || err < 0 || ::chdir(work.c_str()) != 0) ::_exit(126);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    ::execv(KELVA_EXE, argv.data());
    ::_exit(127);
  }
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
  Outcome outcome;
  outcome.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status)
                                          : 128 + WTERMSIG(wait_status);
  outcome.out = read_file(out_path);
  outcome.err = read_file(err_path);
  return outcome;
}

fs::path make_run_folder() {
  std::string pattern = (fs::temp_directory_path() / "kelva-e2e-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

// A picture the run drew must be well-formed XML, as a real parser (xmllint) reads it; a
// missing xmllint fails the case rather than passing it unchecked.
void expect_well_formed_xml(const fs::path& svg) {
  const std::string xmllint = KELVA_XMLLINT;
  if (xmllint.empty() || !fs::exists(xmllint)) {
    ADD_FAILURE() << "xmllint was not found when the tests were configured; it checks " << svg;
    return;
  }
  const std::string command = "'" + xmllint + "' --noout '" + svg.string() + "'";
  EXPECT_EQ(0, std::system(command.c_str())) << svg << " is not well-formed XML";
}

void expect_same(const std::string& what, const std::string& expected, const std::string& actual,
                 bool edi_dates = false) {
  if (const auto diff = first_difference(expected, actual, edi_dates)) {
    ADD_FAILURE() << what << " differs at " << *diff;
  }
}

bool ends_with(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The names listed in the case's "unreadable" file, if it has one.
std::vector<std::string> unreadable_files(const fs::path& dir) {
  std::vector<std::string> names;
  if (!fs::exists(dir / "unreadable")) return names;
  std::istringstream lines(read_file(dir / "unreadable"));
  for (std::string name; std::getline(lines, name);) {
    if (!name.empty()) names.push_back(name);
  }
  return names;
}

class Case : public testing::TestWithParam<std::string> {};

TEST_P(Case, Run) {
  const fs::path dir = kCases / GetParam();
  ASSERT_TRUE(fs::exists(dir / "answers")) << "case without an answers file";
  ASSERT_TRUE(fs::exists(dir / "status")) << "case without a status file";

  const fs::path root = make_run_folder();
  const fs::path work = root / "work";
  fs::create_directory(work);
  if (fs::exists(dir / "input")) fs::copy(dir / "input", work, fs::copy_options::recursive);

  const auto locked = unreadable_files(dir);
  if (!locked.empty() && ::geteuid() == 0) {
    fs::remove_all(root);
    GTEST_SKIP() << "root reads files whatever their permissions";
  }
  for (const auto& file : locked) fs::permissions(work / file, fs::perms::none);

  const Outcome outcome = run_kelva(work, case_arguments(dir), dir / "answers", root);
  for (const auto& file : locked) {
    fs::permissions(work / file, fs::perms::owner_read | fs::perms::owner_write);
  }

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
      expect_same(path, entry.bytes, found->second.bytes, ends_with(path, ".edi"));
    }
  }
  for (const auto& [path, entry] : input) {
    if (expected.count(path) != 0) continue;
    const auto found = after.find(path);
    if (found == after.end() || found->second.is_dir != entry.is_dir) {
      ADD_FAILURE() << path << " of the input is gone";
    } else if (!entry.is_dir && found->second.bytes != entry.bytes) {
      ADD_FAILURE() << path << " of the input has changed: "
                    << first_difference(entry.bytes, found->second.bytes, false).value_or("");
    }
  }
  for (const auto& [path, entry] : after) {
    if (input.count(path) == 0 && expected.count(path) == 0) {
      ADD_FAILURE() << path << " appeared but is not expected";
    }
    if (!entry.is_dir && ends_with(path, ".edi")) {
      if (const auto bad = first_non_finite_value(entry.bytes)) {
        ADD_FAILURE() << path << " holds a value that is not a finite number at " << *bad;
      }
    }
    if (!entry.is_dir && ends_with(path, ".svg")) expect_well_formed_xml(work / path);
  }

  if (HasFailure()) {
    ADD_FAILURE() << "the run is kept in " << root.string() << "\nstdout was:\n" << outcome.out
                  << "stderr was:\n" << outcome.err;
  } else if (std::getenv("KELVA_E2E_KEEP") == nullptr) {
    fs::remove_all(root);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Case, testing::ValuesIn(case_names()),
                         [](const testing::TestParamInfo<std::string>& param) {
                           return test_name(param.param);
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Case);

}  // namespace
}  // namespace kelva::e2e
