#include "textio/files/signals.hpp"

#include <limits.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>

#include "textio/files/descriptor_write.hpp"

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
// On a terminal the line follows the echoed ^C, or a question waiting for its answer.
volatile std::sig_atomic_t errors_on_terminal = 0;

// The files that an interrupt removes. A slot is claimed by one thread (free -> writing), filled
// and published (ready), and given back (ready -> free). The handler takes each ready slot
// (ready -> removing) before it reads the path, so that no thread refills a slot under it; a
// slot it took is never given back, as the program ends.
enum SlotState : int { kFree, kWriting, kReady, kRemoving };

struct RemovalSlot {
  std::atomic<int> state{kFree};
  char path[PATH_MAX];
};
static_assert(std::atomic<int>::is_always_lock_free, "the handler reads the slots");

RemovalSlot removals[kMostRemovedOnInterrupt];
std::atomic<bool> interrupting{false};
std::atomic<bool> handling{false};  // a handler has begun: a second one waits for the end
std::atomic<int> creations{0};      // threads between the watch and the create of a file
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
              "the handler reads them");

InterruptOutput output;
static_assert(std::atomic<const char*>::is_always_lock_free &&
                  std::atomic<std::size_t>::is_always_lock_free,
              "the handler reads the output");

thread_local int creations_here = 0;

constexpr int kInterrupts[] = {SIGINT, SIGTERM, SIGHUP};

// Writes the final part of standard output as far as its descriptor takes it at once: a full
// pipe whose reader has stopped never holds the end of the program. Pieces of at most PIPE_BUF
// bytes, which a pipe takes whole or not at all.
void write_final_output() {
  const int fd = output.fd.load();
  if (fd < 0) return;
  const char* data = output.data.load();
  std::size_t size = output.final_size.load();
  while (size > 0 && data != nullptr) {
    pollfd ready{fd, POLLOUT, 0};
    const int polled = ::poll(&ready, 1, 0);
    if (polled < 0 && errno == EINTR) continue;
    if (polled <= 0 || (ready.revents & POLLOUT) == 0) return;
    const std::size_t piece = size < PIPE_BUF ? size : PIPE_BUF;
    const ssize_t put = ::write(fd, data, piece);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return;
    data += put;
    size -= static_cast<std::size_t>(put);
  }
}

// Only async-signal-safe calls: nanosleep, pause, unlink, write and poll, sigaction,
// sigprocmask, raise.
extern "C" void on_interrupt(int signal_number) {
  const int saved_errno = errno;
  // Interrupts that come together, on several threads: the first one ends the program, and
  // the others wait for it, so that the line is written once.
  if (handling.exchange(true)) {
    for (;;) ::pause();
  }
  // First, before a write to standard error that might wait. No new watch or creation begins
  // from here on, and one under way on another thread (whose interrupts are held back) is
  // waited for: then every file being made is in the table, or was never made.
  interrupting.store(true);
  while (creations.load() != 0) {
    const timespec a_moment{0, 1000000};
    ::nanosleep(&a_moment, nullptr);
  }
  for (RemovalSlot& slot : removals) {
    int ready = kReady;
    if (slot.state.compare_exchange_strong(ready, kRemoving)) ::unlink(slot.path);
  }
  write_final_output();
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

InterruptOutput& interrupt_output() { return output; }

bool RemovedOnInterrupt::watch(std::string_view path) {
  forget();
  if (path.empty() || path.size() >= PATH_MAX || interrupting.load()) return false;
  for (int i = 0; i < kMostRemovedOnInterrupt; ++i) {
    RemovalSlot& slot = removals[i];
    int free = kFree;
    if (!slot.state.compare_exchange_strong(free, kWriting)) continue;
    std::memcpy(slot.path, path.data(), path.size());
    slot.path[path.size()] = '\0';
    slot.state.store(kReady);
    slot_ = i;
    return true;
  }
  return false;
}

void RemovedOnInterrupt::forget() {
  if (slot_ < 0) return;
  int ready = kReady;
  removals[slot_].state.compare_exchange_strong(ready, kFree);
  slot_ = -1;
}

namespace {

void hold_interrupts(sigset_t& before) {
  sigset_t interrupts;
  sigemptyset(&interrupts);
  for (const int s : kInterrupts) sigaddset(&interrupts, s);
  ::pthread_sigmask(SIG_BLOCK, &interrupts, &before);
}

}  // namespace

HeldInterrupts::HeldInterrupts() { hold_interrupts(before_); }

HeldInterrupts::~HeldInterrupts() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

FileCreation::FileCreation() {
  hold_interrupts(before_);
  // The count first, the flag after; the handler sets the flag first and reads the count after,
  // so at least one of the two sees the other.
  creations.fetch_add(1);
  ++creations_here;
  allowed_ = !interrupting.load();
}

FileCreation::~FileCreation() {
  --creations_here;
  creations.fetch_sub(1);
  ::pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

bool FileCreation::under_way_here() { return creations_here > 0; }

}  // namespace kelva::textio
