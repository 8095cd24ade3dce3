/*
 * Carries one case from its folder on disk to test failures. A fresh folder is filled with the
 * inputs, the program is forked and run there with its streams in files, and the Outcome is
 * compared with what the case expects. The checks add googletest failures instead of throwing, so
 * one run can report several differences. keep_or_remove reads that failure state, so it has to
 * come after the other checks. Setting up a folder or starting a child throws std::runtime_error
 * when it fails.
 */
#include "case_run.hpp"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace kelva::e2e {

namespace fs = std::filesystem;

namespace {

// Applies to run_in_folder only; callers of wait_for_exit bring their own deadline.
constexpr auto kTimeLimit = std::chrono::seconds(60);

}  // namespace

std::vector<std::string> case_names(const fs::path& cases) {
  std::vector<std::string> names;
  // directory_iterator throws on a folder that does not exist, hence the check first.
  if (fs::is_directory(cases)) {
    for (const auto& item : fs::directory_iterator(cases)) {
      if (item.is_directory()) names.push_back(item.path().filename().string());
    }
  }
  // The order of a directory listing is unspecified; sorting keeps the order of the tests the same
  // between runs.
  std::sort(names.begin(), names.end());
  return names;
}

// Drops every character that is not a letter or digit and raises the next one kept. Googletest
// wants the names in a suite to be unique, so case folders must differ in more than their
// separators: a_b and a-b both give AB.
std::string test_name(const testing::TestParamInfo<std::string>& param) {
  std::string name;
  bool upper = true;
  for (const char c : param.param) {
    // The cast matters for bytes above 127: a negative char is undefined for isalnum and toupper.
    if (!std::isalnum(static_cast<unsigned char>(c))) {
      upper = true;
      continue;
    }
    name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    upper = false;
  }
  return name;
}

// "a\n\nb" gives "a", "" and "b"; an empty text gives no lines at all.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The size test comes first, since the subtraction would wrap around for a text shorter than the
// suffix.
bool ends_with(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

RunFolder make_run_folder(const std::string& prefix, const fs::path& input) {
  // mkdtemp replaces the six X in place, so the pattern is a writable string and holds the real
  // path afterwards.
  std::string pattern = (fs::temp_directory_path() / (prefix + "XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  RunFolder run{pattern, fs::path(pattern) / "work"};
  fs::create_directory(run.work);
  if (fs::exists(input)) fs::copy(input, run.work, fs::copy_options::recursive);
  return run;
}

RunFolder make_case_run_folder(const std::string& prefix, const fs::path& dir) {
  RunFolder run = make_run_folder(prefix, dir / "input");
  if (!fs::exists(dir / "shared")) return run;
  const fs::path shared = KELVA_SHARED_INPUTS_DIR;
  for (const std::string& line : lines_of(read_file(dir / "shared"))) {
    if (line.empty()) continue;
    // Splits at the first blank only, so the path may hold blanks itself: "site02.dat raw/mt/site
    // 02.dat" gives the name "site02.dat" and the path "raw/mt/site 02.dat".
    const std::size_t blank = line.find(' ');
    const std::string name = line.substr(0, blank);
    const fs::path to = run.work / (blank == std::string::npos ? name : line.substr(blank + 1));
    if (name.find('/') != std::string::npos || !fs::is_regular_file(shared / name)) {
      // The caller gets no RunFolder from a throw, so the folder has to be removed here.
      fs::remove_all(run.root);
      throw std::runtime_error("no shared input " + name + " in " + shared.string());
    }
    fs::create_directories(to.parent_path());
    // copy_file throws when the target exists, so a shared input cannot silently replace a file of
    // input/ or one listed earlier.
    fs::copy_file(shared / name, to);
  }
  return run;
}

Outcome run_in_folder(const std::string& program, const std::vector<std::string>& args,
                      const fs::path& work, const fs::path& input, const fs::path& logs,
                      const std::function<void()>& in_child) {
  const std::string out_path = (logs / "stdout").string();
  const std::string err_path = (logs / "stderr").string();
  std::string name = fs::path(program).filename().string();
  // execv takes pointers to non-const characters, so the arguments are copied. Both vectors are
  // complete before the fork, and `copies` must not change once argv points into it.
  std::vector<std::string> copies = args;
  std::vector<char*> argv{name.data()};
  for (std::string& arg : copies) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    // The files are opened before chdir, so relative paths still count from the caller's folder. A
    // relative `program`, however, is looked up from `work`, since execv comes later. Status 126
    // means this preparation failed, 127 that the program could not be started.
    const int in = ::open(input.c_str(), O_RDONLY);
    const int out = ::open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || err < 0 || ::chdir(work.c_str()) != 0) ::_exit(126);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    if (in_child) in_child();
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  Outcome outcome;
  // The logs are read only once the child has been reaped. A run killed at the limit shows up as
  // status 137 (128 + 9 for SIGKILL).
  outcome.status = wait_for_exit(pid, std::chrono::steady_clock::now() + kTimeLimit).status;
  outcome.out = read_file(out_path);
  outcome.err = read_file(err_path);
  return outcome;
}

bool become_user(uid_t user) {
  // The order is fixed: after setuid the process no longer has the privilege to change its groups.
  return ::setgroups(0, nullptr) == 0 && ::setgid(user) == 0 && ::setuid(user) == 0;
}

ExitStatus wait_for_exit(pid_t pid, std::chrono::steady_clock::time_point deadline) {
  ExitStatus ended;
  int wait_status = 0;
  // With WNOHANG, waitpid gives 0 while the child still runs. `pid` must be a child that nobody
  // has waited for yet.
  while (::waitpid(pid, &wait_status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      // SIGKILL cannot be caught, so the blocking wait that follows ends soon and reaps the child.
      ended.timed_out = true;
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &wait_status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ended.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
  return ended;
}

void expect_same(const std::string& what, const std::string& expected, const std::string& actual,
                 bool edi_dates) {
  if (const auto diff = first_difference(expected, actual, edi_dates)) {
    ADD_FAILURE() << what << " differs at " << *diff;
  }
}

void expect_well_formed_xml(const fs::path& svg, const fs::path& logs) {
  const std::string xmllint = KELVA_XMLLINT;
  if (xmllint.empty() || !fs::exists(xmllint)) {
    ADD_FAILURE() << "xmllint was not found when the tests were configured (" << xmllint
                  << "); it checks " << svg
                  << ": every picture must be checked by a real XML "
                     "parser: install it (Debian: libxml2-utils) and configure again";
    return;
  }
  // A folder of its own, because run_in_folder truncates "stdout" and "stderr" in its logs folder
  // and would otherwise overwrite those of the run itself. A later picture overwrites the xmllint
  // output of an earlier one.
  const fs::path xmllint_logs = logs / "xmllint";
  fs::create_directories(xmllint_logs);
  const Outcome check = run_in_folder(xmllint, {"--noout", svg.string()}, fs::current_path(),
                                      "/dev/null", xmllint_logs);
  EXPECT_EQ(check.status, 0) << svg.filename() << " is not well-formed XML:\n" << check.err;
}

void expect_status_and_output(const fs::path& dir, const Outcome& outcome) {
  // stoi accepts the line end after the number, but throws when the file does not start with one.
  EXPECT_EQ(std::stoi(read_file(dir / "status")), outcome.status) << "exit status";
  if (fs::exists(dir / "stdout")) expect_same("stdout", read_file(dir / "stdout"), outcome.out);
  if (fs::exists(dir / "stderr")) expect_same("stderr", read_file(dir / "stderr"), outcome.err);
}

void expect_files_left(const std::map<std::string, Entry>& input,
                       const std::map<std::string, Entry>& expected,
                       const std::map<std::string, Entry>& after,
                       const std::function<bool(const std::string& path)>& edi_dates) {
  // An entry of the wrong kind, such as a file where a folder is expected, counts as missing.
  for (const auto& [path, entry] : expected) {
    const auto found = after.find(path);
    if (found == after.end() || found->second.is_dir != entry.is_dir) {
      ADD_FAILURE() << path << " is missing";
    } else if (!entry.is_dir) {
      // An empty edi_dates means no path has the date rule; the first operand keeps the empty
      // function from being called.
      expect_same(path, entry.bytes, found->second.bytes, edi_dates && edi_dates(path));
    }
  }
  for (const auto& [path, entry] : input) {
    // Expected entries win over the input: a file in both may be changed by the run, and the loop
    // above has checked it already.
    if (expected.count(path) != 0) continue;
    const auto found = after.find(path);
    if (found == after.end() || found->second.is_dir != entry.is_dir) {
      ADD_FAILURE() << path << " of the input is gone";
    } else if (!entry.is_dir && found->second.bytes != entry.bytes) {
      ADD_FAILURE() << path << " of the input has changed: "
                    << first_difference(entry.bytes, found->second.bytes, false).value_or("");
    }
  }
  // With input {a}, expected {b} and after {a, b, c}, only c is reported here.
  for (const auto& [path, entry] : after) {
    if (input.count(path) == 0 && expected.count(path) == 0) {
      ADD_FAILURE() << path << " appeared but is not expected";
    }
  }
}

void keep_or_remove(const RunFolder& run, const Outcome& outcome) {
  // HasFailure covers the whole current test so far, including failures recorded outside this run.
  if (testing::Test::HasFailure()) {
    ADD_FAILURE() << "the run is kept in " << run.root.string() << "\nstdout was:\n"
                  << outcome.out << "stderr was:\n"
                  << outcome.err;
  } else if (std::getenv("KELVA_E2E_KEEP") == nullptr) {
    fs::remove_all(run.root);
  }
}

}  // namespace kelva::e2e
