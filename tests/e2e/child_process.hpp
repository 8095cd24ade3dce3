// A program (the kelva of the build unless the options name another) as a child process that a
// test talks to while it runs: its standard input is a pipe the test writes to, its standard
// output and standard error are pipes the test reads (or standard output goes to a file of the
// test's choice), it may have limits and a user of its own, and no wait for it lasts longer
// than a time limit.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kelva::e2e {

struct ChildOptions {
  std::filesystem::path work;              // the working folder
  std::string stdout_file;                 // not empty: standard output goes to this file
  bool stdout_unread = false;              // standard output: a pipe whose reader is gone
  bool stdin_terminal = false;             // standard input: a pseudo-terminal the test types to
  rlim_t file_size_limit = RLIM_INFINITY;  // bytes
  rlim_t memory_limit = RLIM_INFINITY;     // bytes of address space
  std::vector<std::string> arguments;      // after the program name
  uid_t user = 0;  // not 0, and the test runs as root: run as this user (and group of that number)
  std::string program;  // the program to run; empty: the kelva of the build
};

struct ChildResult {
  int status = -1;  // the exit status, or 128 + the signal that ended it
  std::string out, err;
  bool timed_out = false;
};

class Child {
 public:
  static constexpr std::chrono::seconds kTimeLimit{20};

  explicit Child(const ChildOptions& options);
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  pid_t pid() const { return pid_; }
  /// Writes `text` to its standard input.
  void send(std::string_view text);
  /// Reads its standard output until `text` appears after the place of the last match; false
  /// when it ends first or the time limit passes.
  bool wait_for_output(std::string_view text);
  /// The same for its standard error.
  bool wait_for_error(std::string_view text);
  /// Stops reading its standard output: its writes there now meet a broken pipe.
  void close_output();
  void signal(int signal_number);
  /// Closes its standard input, reads what is left of its output and waits for its end; kills
  /// it when the time limit passes.
  ChildResult finish();

 private:
  // Reads until `text` appears in `seen` after `matched`, which moves past it; false when the
  // stream `fd` ends first or the time limit passes.
  bool wait_for(std::string_view text, const std::string& seen, std::size_t& matched,
                const int& fd);
  // Reads what the pipes hold, waiting at most until `deadline`; false when both have ended.
  bool read_some(std::chrono::steady_clock::time_point deadline);

  pid_t pid_ = -1;
  int in_ = -1, out_ = -1, err_ = -1;
  std::string out_text_, err_text_;
  std::size_t matched_ = 0, error_matched_ = 0;
  bool finished_ = false;
};

}  // namespace kelva::e2e
