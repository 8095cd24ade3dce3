#include "textio/files/standard_streams.hpp"

#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <optional>

#include "textio/files/descriptor_write.hpp"
#include "textio/files/outcome.hpp"
#include "textio/files/signals.hpp"

namespace kelva::textio {

namespace {

// Puts /dev/null on descriptor `fd` when it is closed; true when it was.
bool hold_if_closed(int fd) {
  if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) return false;
  const int null = ::open("/dev/null", O_RDWR);
  if (null >= 0 && null != fd) {
    ::dup2(null, fd);
    ::close(null);
  }
  return true;
}

// Holds the closed ones of descriptors 0, 1 and 2, lowest first, so that each open lands on
// its own number; gives the errno that standard output fails with (0: it is open).
int hold_closed_standard_descriptors() {
  hold_if_closed(STDIN_FILENO);
  const bool out_closed = hold_if_closed(STDOUT_FILENO);
  hold_if_closed(STDERR_FILENO);
  return out_closed ? EBADF : 0;
}

}  // namespace

DescriptorBuffer::DescriptorBuffer(int fd, std::string what, int error)
    : fd_(fd), what_(std::move(what)), error_(error) {
  struct stat status {};
  if (::fstat(fd, &status) == 0) {
    kind_ = S_ISREG(status.st_mode)    ? Kind::file
            : S_ISFIFO(status.st_mode) ? Kind::pipe
                                       : Kind::other;
  }
  terminal_ = ::isatty(fd) == 1;
  setp(data(), data() + capacity_);
}

DescriptorBuffer::~DescriptorBuffer() {
  if (interrupt_output_) interrupt_output().fd.store(-1);
}

void DescriptorBuffer::write_out_on_interrupt() {
  const HeldInterrupts held;
  InterruptOutput& output = interrupt_output();
  output.fd.store(-1);
  interrupt_output_ = true;
  publish();
  output.fd.store(fd_);
}

// What an interrupt would write: the held text from its first byte not yet written. Called
// where the interrupts are held, or on their thread with the text at the same place.
void DescriptorBuffer::publish(std::size_t written) {
  if (!interrupt_output_) return;
  InterruptOutput& output = interrupt_output();
  output.data.store(pbase() + written);
  output.final_size.store(final_ > written ? final_ - written : 0);
}

void DescriptorBuffer::fail() {
  const HeldInterrupts held;
  setp(data(), data() + capacity_);  // what was not written is dropped
  final_ = 0;
  publish();
  throw IoFailure("cannot write to " + what_ + ": " + std::strerror(error_));
}

namespace {

// The length of the next piece of the `size` bytes at `data` to write to a pipe or a terminal:
// at most PIPE_BUF bytes, which a pipe takes whole, ending at a line end where it can, so that
// no reader ever sees a line cut by an end of the program between two writes.
std::size_t next_piece(const char* data, std::size_t size) {
  if (size <= PIPE_BUF) return size;
  for (std::size_t end = PIPE_BUF; end > 0; --end) {
    if (data[end - 1] == '\n') return end;
  }
  return PIPE_BUF;
}

// Waits until `fd` takes a write (POLLOUT) or fails (the write then says how).
void wait_until_writable(int fd) {
  pollfd ready{fd, POLLOUT, 0};
  while (::poll(&ready, 1, -1) < 0 && errno == EINTR) {
  }
}

}  // namespace

// An interrupt is handled on this thread (the workers hold them back), at any moment it is not
// held: so each piece is written while the interrupts are held, and what an interrupt would
// write is moved past it before they may come again. The wait for a full pipe or terminal is
// made with the interrupts free, nothing half done; an interrupt then writes the rest itself, as
// far as the descriptor takes it. A file takes the whole write at once.
void DescriptorBuffer::write_out(std::size_t n) {
  if (error_ != 0) fail();
  std::size_t written = 0;
  while (written < n && error_ == 0) {
    const std::size_t piece = kind_ == Kind::file ? n : next_piece(pbase() + written, n - written);
    if (kind_ != Kind::file) wait_until_writable(fd_);
    const HeldInterrupts held;
    error_ = write_all(fd_, pbase() + written, piece);
    if (error_ != 0) break;
    written += piece;
    publish(written);
  }
  if (error_ != 0) fail();
  const HeldInterrupts held;
  const std::size_t held_bytes = pending();
  std::memmove(data(), data() + n, held_bytes - n);
  setp(data(), data() + capacity_);
  pbump(static_cast<int>(held_bytes - n));
  final_ = final_ > n ? final_ - n : 0;
  publish();
}

void DescriptorBuffer::make_room() {
  const std::size_t held = pending();
  // While a file is being placed the interrupts wait, so no write that might wait is made:
  // the buffer grows instead, with the lines of that file.
  if (FileCreation::under_way_here()) {
    const std::size_t capacity = capacity_ * 2;
    std::unique_ptr<char[]> grown(new char[capacity]);
    std::memcpy(grown.get(), pbase(), held);
    grown_ = std::move(grown);
    capacity_ = capacity;
    setp(data(), data() + capacity_);
    pbump(static_cast<int>(held));
    publish();
    return;
  }
  // The final text first, while what follows it is little; else every complete line.
  std::size_t n = held;
  if (final_ > 0 && held - final_ <= capacity_ / 2) {
    n = final_;
  } else {
    for (std::size_t end = held; end > 0; --end) {
      if (pbase()[end - 1] == '\n') {
        n = end;
        break;
      }
    }
  }
  write_out(n);
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c) {
  if (error_ != 0) fail();
  if (pptr() == epptr()) make_room();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int DescriptorBuffer::sync() {
  write_out(pending());
  return 0;
}

void DescriptorBuffer::mark_final() {
  final_ = pending();
  // The text stays where it is and only grows: one store, safe at any moment.
  if (interrupt_output_) interrupt_output().final_size.store(final_);
  // While a file is being placed no write is made that might wait: the next mark shows it.
  if (terminal_ && !FileCreation::under_way_here()) write_out(pending());
}

StandardStreams::StandardStreams()
    : out_buffer_(STDOUT_FILENO, "standard output", hold_closed_standard_descriptors()),
      out_(&out_buffer_) {
  out_buffer_.write_out_on_interrupt();
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);  // the console flushes its questions itself
  out_.exceptions(std::ios::badbit);
}

std::istream& StandardStreams::in() { return std::cin; }

// Straight to the buffer: a stream that is bad after a failed write would not pass a flush on,
// but the buffer reports that failure again.
void StandardStreams::flush_out() { out_buffer_.pubsync(); }

std::ostream& StandardStreams::err() { return std::cerr; }

}  // namespace kelva::textio
