// The standard streams of the program, standard output checked like any output file: its
// failed writes throw IoFailure. A standard descriptor that is closed at start-up is held by
// /dev/null, so that no file the run opens takes its number and receives console lines.
#pragma once

#include <cstddef>
#include <istream>
#include <ostream>
#include <streambuf>
#include <string>

namespace kelva::textio {

/// A stream buffer that writes to a file descriptor. A failed write throws IoFailure "cannot
/// write to <what>: <the system's description>", and so does every write after it; an ostream
/// whose exceptions include badbit lets the IoFailure through to its caller.
class DescriptorBuffer : public std::streambuf {
 public:
  /// `error` non-zero: the descriptor counts as failed from the start with that errno.
  DescriptorBuffer(int fd, std::string what, int error = 0);
  DescriptorBuffer(const DescriptorBuffer&) = delete;
  DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  static constexpr std::size_t kSize = 16 * 1024;
  void write_out();
  [[noreturn]] void fail();
  int fd_;
  std::string what_;
  int error_;
  char buffer_[kSize];
};

/// Standard input, standard output through a DescriptorBuffer, and standard error. Construct
/// one, first thing in main, before anything is read or written.
class StandardStreams {
 public:
  StandardStreams();
  StandardStreams(const StandardStreams&) = delete;
  StandardStreams& operator=(const StandardStreams&) = delete;

  std::istream& in();
  /// Throws IoFailure from the write or flush that fails. Once one has failed, the stream is
  /// bad and takes no more output (an output call then throws std::ios_base::failure).
  std::ostream& out() { return out_; }
  std::ostream& err();
  /// Flushes standard output; throws IoFailure when this or any earlier write of it failed.
  void flush_out();

 private:
  DescriptorBuffer out_buffer_;
  std::ostream out_;
};

}  // namespace kelva::textio
