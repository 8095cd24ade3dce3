// The signals of a run. A broken pipe and a file-size limit make the write fail instead of
// ending the program, so they are reported like any failed write. An interrupt (SIGINT,
// SIGTERM, SIGHUP) removes every file under construction at that moment (the files being
// written by any thread), writes out what standard output holds of its final lines, writes a
// line prepared beforehand on standard error, and ends the program by the signal, so that its
// status is the signal's usual one (128 + its number in a shell). Interrupts that come together
// give that line once.
#pragma once

#include <signal.h>

#include <atomic>
#include <cstddef>
#include <string_view>

namespace kelva::textio {

/// Ignores SIGPIPE and SIGXFSZ: such writes fail with EPIPE and EFBIG.
void ignore_write_signals();

/// Handles SIGINT, SIGTERM and SIGHUP, each unless it is ignored already (as for a program
/// started in the background or under nohup).
void handle_interrupts();

/// The line (with its line end) that an interrupt writes on standard error; a longer one is cut
/// at 4 KB. It is copied into static storage, so that the handler needs no memory of its own.
void set_interrupt_line(std::string_view line);

/// What an interrupt writes out of standard output before the program ends: the first
/// `final_size` bytes at `data`, written to `fd` as far as it takes them without waiting. The
/// owner of the output changes these only while the interrupts are held on the thread that
/// handles them, or by one store that leaves the text valid (a final part that grows).
struct InterruptOutput {
  std::atomic<int> fd{-1};
  std::atomic<const char*> data{nullptr};
  std::atomic<std::size_t> final_size{0};
};

/// The one output an interrupt writes out (standard output, once it is set up).
InterruptOutput& interrupt_output();

/// At most this many files are removed on an interrupt at a time, across all threads.
inline constexpr int kMostRemovedOnInterrupt = 128;

/// A file that an interrupt removes for as long as it is watched. The paths stand in a fixed
/// table of slots, claimed and given back with atomic operations, so that any thread may watch
/// a file while the handler, on any thread, reads the table. Destroying the object ends the
/// watch.
class RemovedOnInterrupt {
 public:
  RemovedOnInterrupt() = default;
  RemovedOnInterrupt(const RemovedOnInterrupt&) = delete;
  RemovedOnInterrupt& operator=(const RemovedOnInterrupt&) = delete;
  ~RemovedOnInterrupt() { forget(); }

  /// Watches `path` (an earlier path of this object no longer). False, and nothing watched,
  /// when all slots are taken, the path is empty or longer than PATH_MAX - 1, or an interrupt
  /// is being handled already (a file created now might outlast it).
  bool watch(std::string_view path);
  /// Ends the watch: the file is no longer removed by an interrupt.
  void forget();

 private:
  int slot_ = -1;
};

/// While one lives, the interrupts are held back on the calling thread, and on every thread it
/// starts meanwhile (a thread inherits the mask of its creator): workers are started under one,
/// so that an interrupt is handled on the program's own thread.
class HeldInterrupts {
 public:
  HeldInterrupts();
  ~HeldInterrupts();
  HeldInterrupts(const HeldInterrupts&) = delete;
  HeldInterrupts& operator=(const HeldInterrupts&) = delete;

 private:
  sigset_t before_{};
};

/// While one lives on a thread, that thread creates a file that an interrupt must remove, and
/// watches it: the interrupts are held back on the thread, and an interrupt handled on another
/// thread waits until the creation is over, so that the file is either removed or never made.
/// Keep it short: from the watch through the create, nothing that may wait.
class FileCreation {
 public:
  FileCreation();
  ~FileCreation();
  FileCreation(const FileCreation&) = delete;
  FileCreation& operator=(const FileCreation&) = delete;

  /// False when an interrupt is being handled already: the file is then not to be created.
  bool allowed() const { return allowed_; }

  /// Whether one lives on the calling thread: an interrupt then waits for it to end.
  static bool under_way_here();

 private:
  sigset_t before_{};
  bool allowed_ = false;
};

}  // namespace kelva::textio
