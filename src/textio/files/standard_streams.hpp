// The standard streams of the program, standard output checked like any output file: its
// failed writes throw IoFailure. A standard descriptor that is closed at start-up is held by
// /dev/null, so that no file the run opens takes its number and receives console lines.
#pragma once

#include <cstddef>
#include <istream>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

namespace kelva::textio {

/// A stream buffer that writes to a file descriptor. A failed write throws IoFailure "cannot
/// write to <what>: <the system's description>", and so does every write after it; an ostream
/// whose exceptions include badbit lets the IoFailure through to its caller.
///
/// A log is never cut inside a line: a full buffer writes out its complete lines and keeps the
/// last one begun; to a pipe it writes pieces that end at a line end and that a pipe takes whole.
/// The text up to a mark (mark_final) is final: a full buffer writes it out before the lines
/// after it, which stay back while they are few, and an interrupt writes it out
/// (signals.hpp) when this buffer is the interrupt's output.
class DescriptorBuffer : public std::streambuf {
 public:
  /// `error` non-zero: the descriptor counts as failed from the start with that errno.
  DescriptorBuffer(int fd, std::string what, int error = 0);
  ~DescriptorBuffer() override;
  DescriptorBuffer(const DescriptorBuffer&) = delete;
  DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

  /// Everything written so far is final. On a terminal it is written out at once, but while a
  /// file is being placed (textio::FileCreation).
  void mark_final();
  /// Makes this buffer the output an interrupt writes out; the destructor ends that.
  void write_out_on_interrupt();

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  static constexpr std::size_t kSize = 16 * 1024;
  enum class Kind { file, pipe, other };

  std::size_t pending() const { return static_cast<std::size_t>(pptr() - pbase()); }
  // Writes the first `n` bytes held and keeps the rest at the front.
  void write_out(std::size_t n);
  // Makes room at a full buffer: writes out what may go, or grows while a file is being placed.
  void make_room();
  // Publishes the held text from byte `written` on as what an interrupt writes out.
  void publish(std::size_t written = 0);
  [[noreturn]] void fail();

  char* data() { return grown_ ? grown_.get() : initial_; }

  int fd_;
  std::string what_;
  int error_;
  Kind kind_ = Kind::other;
  bool terminal_ = false;
  bool interrupt_output_ = false;
  std::size_t capacity_ = kSize;
  std::unique_ptr<char[]> grown_;  // once the buffer has grown
  std::size_t final_ = 0;          // bytes at the front that are final
  char initial_[kSize];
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
