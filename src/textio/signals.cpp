#include "textio/signals.hpp"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "textio/descriptor_write.hpp"

namespace kelva::textio {

namespace {

// A text that a signal handler may read at any moment while the program changes it: it is
// written into the copy not in use, and then that copy is made the one in use, in one store.
class SignalSafeText {
 public:
  void set(std::string_view text) {
    const int next = 1 - active_;
    const std::size_t n = text.size() < kSize - 1 ? text.size() : kSize - 1;
    std::memcpy(text_[next], text.data(), n);
    text_[next][n] = '\0';
    length_[next] = n;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    active_ = next;
  }
  const char* text() const { return text_[active_]; }
  std::size_t length() const { return length_[active_]; }

 private:
  static constexpr std::size_t kSize = 4096;
  char text_[2][kSize] = {};
  std::size_t length_[2] = {};
  volatile std::sig_atomic_t active_ = 0;
};

SignalSafeText interrupt_line;
SignalSafeText removal;
// On a terminal the line follows the echoed ^C, or a question waiting for its answer.
volatile std::sig_atomic_t errors_on_terminal = 0;

constexpr int kInterrupts[] = {SIGINT, SIGTERM, SIGHUP};

// Only async-signal-safe calls: unlink, write and poll, sigaction, sigprocmask, raise.
extern "C" void on_interrupt(int signal_number) {
  const int saved_errno = errno;
  if (removal.length() > 0) ::unlink(removal.text());
  if (errors_on_terminal) write_all(STDERR_FILENO, "\n", 1);
  write_all(STDERR_FILENO, interrupt_line.text(), interrupt_line.length());
  // Again with the default action, which ends the program, now that the signal is unblocked.
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  sigemptyset(&default_action.sa_mask);
  ::sigaction(signal_number, &default_action, nullptr);
  sigset_t just_this;
  sigemptyset(&just_this);
  sigaddset(&just_this, signal_number);
  ::sigprocmask(SIG_UNBLOCK, &just_this, nullptr);
  ::raise(signal_number);
  errno = saved_errno;
}

void ignore(int signal_number) {
  struct sigaction action {};
  action.sa_handler = SIG_IGN;
  sigemptyset(&action.sa_mask);
  ::sigaction(signal_number, &action, nullptr);
}

}  // namespace

void ignore_write_signals() {
  ignore(SIGPIPE);
  ignore(SIGXFSZ);
}

void handle_interrupts() {
  errors_on_terminal = ::isatty(STDERR_FILENO);
  struct sigaction action {};
  action.sa_handler = on_interrupt;
  sigemptyset(&action.sa_mask);
  // One interrupt at a time: a second one waits until the first has ended the program.
  for (const int s : kInterrupts) sigaddset(&action.sa_mask, s);
  action.sa_flags = SA_RESTART;
  for (const int s : kInterrupts) {
    struct sigaction before {};
    if (::sigaction(s, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    ::sigaction(s, &action, nullptr);
  }
}

void set_interrupt_line(std::string_view line) { interrupt_line.set(line); }

void remove_on_interrupt(std::string_view path) { removal.set(path); }

}  // namespace kelva::textio
