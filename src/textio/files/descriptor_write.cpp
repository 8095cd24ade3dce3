#include "textio/files/descriptor_write.hpp"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace kelva::textio {

namespace {

// Waits until `fd` takes output again; false when the wait itself fails.
bool wait_writable(int fd) {
  pollfd ready{fd, POLLOUT, 0};
  while (::poll(&ready, 1, -1) < 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

}  // namespace

int write_all(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t put = ::write(fd, data, size);
    if (put < 0) {
      const int error = errno;
      if (error == EINTR) continue;
      // A descriptor shared with a program that made it non-blocking: wait until it drains.
      if ((error == EAGAIN || error == EWOULDBLOCK) && wait_writable(fd)) continue;
      return error;
    }
    data += put;
    size -= static_cast<std::size_t>(put);
  }
  return 0;
}

}  // namespace kelva::textio
