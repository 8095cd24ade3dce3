#include "textio/standard_streams.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

#include "textio/descriptor_write.hpp"
#include "textio/outcome.hpp"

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
  setp(buffer_, buffer_ + kSize);
}

void DescriptorBuffer::fail() {
  setp(buffer_, buffer_ + kSize);  // what was not written is dropped
  throw IoFailure("cannot write to " + what_ + ": " + std::strerror(error_));
}

void DescriptorBuffer::write_out() {
  if (error_ != 0) fail();
  error_ = write_all(fd_, pbase(), static_cast<std::size_t>(pptr() - pbase()));
  if (error_ != 0) fail();
  setp(buffer_, buffer_ + kSize);
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c) {
  write_out();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int DescriptorBuffer::sync() {
  write_out();
  return 0;
}

StandardStreams::StandardStreams()
    : out_buffer_(STDOUT_FILENO, "standard output", hold_closed_standard_descriptors()),
      out_(&out_buffer_) {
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
