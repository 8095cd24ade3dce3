/*
 * Starts a program with its streams tied to descriptors the test holds, then lets the test write
 * to it and wait for its words. The constructor prepares everything before the fork;
 * become_program finishes the set-up in the child and never returns. Every wait goes through
 * read_some, which gathers both output streams into out_text_ and err_text_, and -1 in a
 * descriptor marks a stream that is closed. finish reaps the child and hands over the texts;
 * without it, the destructor kills the child.
 */
#include "child_process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "case_run.hpp"

namespace kelva::e2e {

namespace {

// Close-on-exec keeps the test's ends out of the program, while the dup2 copies lose the flag and
// stay. A program holding the write end of its own input pipe would never see the input end.
void make_pipe(int ends[2]) {
  if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
}

// In the child, between fork and exec: the signals as a shell would leave them, the user, the
// limits, the descriptors, then the program.
[[noreturn]] void become_program(const ChildOptions& options, char* const* argv, int in, int out,
                                 int err) {
  // Ignored signals stay ignored across exec, and the test ignores SIGPIPE; without the reset the
  // program would not be ended by a broken pipe.
  for (int s = 1; s < NSIG; ++s) ::signal(s, SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  const rlimit size{options.file_size_limit, options.file_size_limit};
  const rlimit memory{options.memory_limit, options.memory_limit};
  // The user changes before chdir, so access to the working folder is judged as that user.
  if (options.user != 0 && ::geteuid() == 0 && !become_user(options.user)) ::_exit(126);
  if (::chdir(options.work.c_str()) != 0 || ::setrlimit(RLIMIT_FSIZE, &size) != 0 ||
      ::setrlimit(RLIMIT_AS, &memory) != 0) {
    ::_exit(126);
  }
  if (!options.stdout_file.empty()) {
    // Opened after chdir, so a relative path counts from the working folder. Without O_CREAT the
    // file must already exist.
    out = ::open(options.stdout_file.c_str(), O_WRONLY);
    if (out < 0) ::_exit(126);
  }
  ::dup2(in, 0);
  ::dup2(out, 1);
  ::dup2(err, 2);
  ::execv(options.program.empty() ? KELVA_EXE : options.program.c_str(), argv);
  ::_exit(127);
}

}  // namespace

Child::Child(const ChildOptions& options) {
  ::signal(SIGPIPE, SIG_IGN);  // a child that ended early must not end the test with it
  // Index 0 is the child's end of `in` and the test's end of `out` and `err`.
  int in[2], out[2], err[2];
  if (options.stdin_terminal) {
    // The child reads the terminal's side; the test types on the other.
    if (::openpty(&in[1], &in[0], nullptr, nullptr, nullptr) != 0) {
      throw std::runtime_error("openpty failed");
    }
    ::fcntl(in[0], F_SETFD, FD_CLOEXEC);
    ::fcntl(in[1], F_SETFD, FD_CLOEXEC);
  } else {
    make_pipe(in);
  }
  make_pipe(out);
  make_pipe(err);
  if (options.stdout_unread) {  // before the start, so that even its first write meets no reader
    ::close(out[0]);
    out[0] = -1;
  }
  // The arguments are made before the fork: the child only execs.
  std::vector<std::string> words{"kelva"};
  words.insert(words.end(), options.arguments.begin(), options.arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_ = ::fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  // The parent then closes its copies of the child's ends; with out[1] still open here, reading
  // would never meet the end of the output.
  if (pid_ == 0) become_program(options, argv.data(), in[0], out[1], err[1]);
  ::close(in[0]);
  ::close(out[1]);
  ::close(err[1]);
  in_ = in[1];
  out_ = out[0];
  err_ = err[0];
  if (!options.stdout_file.empty()) close_output();
}

Child::~Child() {
  // Once finish has reaped the child, its number may belong to another process, so it must not be
  // signalled again.
  if (!finished_) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  for (const int fd : {in_, out_, err_}) {
    if (fd >= 0) ::close(fd);
  }
}

void Child::send(std::string_view text) {
  while (!text.empty()) {
    // A write may take only part of the text; the loop goes on with the rest.
    const ssize_t put = ::write(in_, text.data(), text.size());
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return;  // it does not read any more
    text.remove_prefix(static_cast<std::size_t>(put));
  }
}

bool Child::read_some(std::chrono::steady_clock::time_point deadline) {
  // Both streams are read whichever one is awaited, so the child does not block on a full pipe of
  // the other. poll skips negative descriptors.
  pollfd fds[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
  std::string* texts[2] = {&out_text_, &err_text_};
  int* ends[2] = {&out_, &err_};
  if (out_ < 0 && err_ < 0) return false;
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline - std::chrono::steady_clock::now());
  if (left.count() <= 0) return false;
  // A timeout or an interruption still returns true; the caller's next call finds the time used up
  // or polls again.
  if (::poll(fds, 2, static_cast<int>(left.count())) < 0 && errno != EINTR) return false;
  for (int i = 0; i < 2; ++i) {
    if (fds[i].fd < 0 || fds[i].revents == 0) continue;
    char chunk[4096];
    const ssize_t got = ::read(fds[i].fd, chunk, sizeof chunk);
    if (got > 0) {
      texts[i]->append(chunk, static_cast<std::size_t>(got));
    } else if (got == 0 || errno != EINTR) {
      ::close(*ends[i]);
      *ends[i] = -1;
    }
  }
  return true;
}

// `seen` and `fd` are references to members that read_some changes, so the loop sees new text and
// the closing of the stream.
bool Child::wait_for(std::string_view text, const std::string& seen, std::size_t& matched,
                     const int& fd) {
  const auto deadline = std::chrono::steady_clock::now() + kTimeLimit;
  for (;;) {
    const std::size_t at = seen.find(text, matched);
    if (at != std::string::npos) {
      // With "ok ok" read, a first wait for "ok" sets matched to 2, and a second finds the one at
      // 3 and sets it to 5.
      matched = at + text.size();
      return true;
    }
    // Tested after the search, so text that came just before the stream ended still counts.
    if (fd < 0 || !read_some(deadline)) return false;
  }
}

bool Child::wait_for_output(std::string_view text) {
  return wait_for(text, out_text_, matched_, out_);
}

bool Child::wait_for_error(std::string_view text) {
  return wait_for(text, err_text_, error_matched_, err_);
}

void Child::close_output() {
  if (out_ >= 0) ::close(out_);
  out_ = -1;
}

void Child::signal(int signal_number) { ::kill(pid_, signal_number); }

ChildResult Child::finish() {
  ::close(in_);
  in_ = -1;
  const auto deadline = std::chrono::steady_clock::now() + kTimeLimit;
  ChildResult result;
  // The output is drained before the wait, since a child blocked on a full pipe would not end.
  // Both steps share one deadline.
  while (read_some(deadline)) {
  }
  const ExitStatus ended = wait_for_exit(pid_, deadline);
  finished_ = true;
  result.status = ended.status;
  result.timed_out = ended.timed_out;
  result.out = out_text_;
  result.err = err_text_;
  return result;
}

}  // namespace kelva::e2e
