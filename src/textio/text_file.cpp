// Sequential text files on top of the POSIX file calls.
#include "textio/text_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "textio/outcome.hpp"

namespace kelva::textio {

namespace {

constexpr std::size_t kFlushSize = 64 * 1024;

int close_keeping_errno(int fd) {
  const int saved = errno;
  ::close(fd);
  errno = saved;
  return saved;
}

}  // namespace

int InputFile::open(const std::string& path) {
  close();
  name_ = path;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  struct stat info {};
  if (::fstat(fd, &info) != 0) return close_keeping_errno(fd);
  if (S_ISDIR(info.st_mode)) {
    ::close(fd);
    return EISDIR;
  }
  std::string data;
  if (S_ISREG(info.st_mode) && info.st_size > 0) {
    data.reserve(static_cast<std::size_t>(info.st_size));
  }
  char chunk[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0) {
      if (errno == EINTR) continue;
      return close_keeping_errno(fd);
    }
    if (got == 0) break;
    data.append(chunk, static_cast<std::size_t>(got));
  }
  ::close(fd);
  data_ = std::move(data);
  pos_ = 0;
  open_ = true;
  return 0;
}

void InputFile::close() {
  data_.clear();
  data_.shrink_to_fit();
  pos_ = 0;
  open_ = false;
}

void InputFile::rewind() { pos_ = 0; }

bool InputFile::read_line(std::string_view& line) {
  if (!open_ || pos_ >= data_.size()) return false;
  const char* begin = data_.data() + pos_;
  const std::size_t left = data_.size() - pos_;
  const void* newline = std::memchr(begin, '\n', left);
  std::size_t length = newline ? static_cast<std::size_t>(static_cast<const char*>(newline) - begin)
                               : left;
  pos_ += newline ? length + 1 : length;
  if (length > 0 && begin[length - 1] == '\r') --length;
  line = std::string_view(begin, length);
  return true;
}

bool InputFile::read_record(std::string& out, std::size_t n) {
  std::string_view line;
  if (!read_line(line)) return false;
  out.assign(line.data(), line.size() < n ? line.size() : n);
  out.resize(n, ' ');
  return true;
}

OutputFile::~OutputFile() {
  try {
    close();
  } catch (const IoFailure&) {
    // A destructor must not throw; a caller who cares about the last flush closes explicitly.
  }
}

int OutputFile::create_new(const std::string& path) {
  close();
  name_ = path;
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  return fd_ < 0 ? errno : 0;
}

int OutputFile::open_append(const std::string& path) {
  close();
  name_ = path;
  fd_ = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  if (fd_ < 0) return errno;
  struct stat info {};
  if (::fstat(fd_, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd_);
    fd_ = -1;
    return EISDIR;
  }
  return 0;
}

void OutputFile::write_line(std::string_view text) {
  write(text);
  buffer_ += '\n';
  if (buffer_.size() >= kFlushSize) flush();
}

void OutputFile::write(std::string_view text) {
  if (fd_ < 0) throw IoFailure("cannot write to file " + name_ + ": the file is not open");
  buffer_ += text;
  if (buffer_.size() >= kFlushSize) flush();
}

void OutputFile::flush() {
  const char* p = buffer_.data();
  std::size_t left = buffer_.size();
  while (left > 0) {
    const ssize_t put = ::write(fd_, p, left);
    if (put < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      buffer_.clear();
      throw IoFailure("cannot write to file " + name_ + ": " + std::strerror(error));
    }
    p += put;
    left -= static_cast<std::size_t>(put);
  }
  buffer_.clear();
}

void OutputFile::close() {
  if (fd_ < 0) return;
  const int fd = fd_;
  try {
    flush();
  } catch (const IoFailure&) {
    ::close(fd);
    fd_ = -1;
    throw;
  }
  fd_ = -1;
  if (::close(fd) != 0 && errno != EINTR) {
    throw IoFailure("cannot close file " + name_ + ": " + std::strerror(errno));
  }
}

}  // namespace kelva::textio
