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

constexpr std::size_t kReadChunk = 64 * 1024;
// The first read of a file: enough for the information lines and the station header.
constexpr std::size_t kFirstRead = 16 * 1024;

// errno is saved first because ::close may overwrite it; the caller gets the error of the call
// that failed, also as the return value.
int close_keeping_errno(int fd) {
  const int saved = errno;
  ::close(fd);
  errno = saved;
  return saved;
}

}  // namespace

InputFile::~InputFile() { release_descriptor(); }

void InputFile::release_descriptor() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

// Returns 0 or an errno value and reads only a first piece; read_more fetches the rest when a line
// needs it. The previous file is closed first, so a failed open leaves the object closed. A large
// enough block in data_ is used again, so views into the previous file must not be kept.
int InputFile::open(const std::string& path) {
  close();
  name_ = path;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  struct stat info {};
  if (::fstat(fd, &info) != 0) return close_keeping_errno(fd);
  // A directory can be opened with O_RDONLY and would fail only at the read, so it is refused
  // here.
  if (S_ISDIR(info.st_mode)) {
    ::close(fd);
    return EISDIR;
  }
  // Room for the whole file and one byte more, so that the read of the rest takes it all and
  // the next one sees its end; a file that grows meanwhile, or one of unknown size, gets more.
  std::size_t wanted = kReadChunk;
  // A file of 100 bytes gets 101: the first read takes 100, and the next still has room for one
  // byte, gets 0 and finds the end without doubling the block.
  if (S_ISREG(info.st_mode) && info.st_size > 0) wanted = static_cast<std::size_t>(info.st_size) + 1;
  if (capacity_ < wanted) {
    data_.reset(new char[wanted]);
    capacity_ = wanted;
  }
  for (;;) {
    const ssize_t got = ::read(fd, data_.get(), capacity_ < kFirstRead ? capacity_ : kFirstRead);
    if (got < 0) {
      if (errno == EINTR) continue;
      return close_keeping_errno(fd);
    }
    size_ = static_cast<std::size_t>(got);
    break;
  }
  // Nothing read means the end: fd_ stays -1, so read_more returns false, yet open_ marks the
  // empty file as opened.
  if (size_ == 0) {
    ::close(fd);
  } else {
    fd_ = fd;
  }
  open_ = true;
  return 0;
}

bool InputFile::read_more() {
  if (fd_ < 0) return false;
  if (size_ == capacity_) {
    const std::size_t larger = capacity_ * 2;
    std::unique_ptr<char[]> grown(new char[larger]);
    std::memcpy(grown.get(), data_.get(), size_);
    // Lines handed out earlier are views into the old block, so it is kept until close() instead
    // of freed.
    outgrown_.push_back(std::move(data_));
    data_ = std::move(grown);
    capacity_ = larger;
  }
  for (;;) {
    const ssize_t got = ::read(fd_, data_.get() + size_, capacity_ - size_);
    if (got < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      release_descriptor();
      throw IoFailure("cannot read file " + name_ + ": " + std::strerror(error));
    }
    if (got == 0) {
      release_descriptor();
      return false;
    }
    size_ += static_cast<std::size_t>(got);
    return true;
  }
}

void InputFile::close() {
  release_descriptor();
  outgrown_.clear();
  size_ = 0;
  pos_ = 0;
  lines_.clear();
  line_ = 0;
  open_ = false;
}

void InputFile::rewind() {
  pos_ = 0;
  line_ = 0;
}

// Given "ab\r\ncd", the first call yields "ab" (next 4, length 2) and the second "cd" (next 6):
// the last line needs no line end.
bool InputFile::read_new_line(std::string_view& line) {
  if (!open_) return false;
  std::size_t searched = pos_;  // no line end before this
  const void* newline = nullptr;
  for (;;) {
    newline = std::memchr(data_.get() + searched, '\n', size_ - searched);
    if (newline) break;
    searched = size_;
    if (!read_more()) break;
  }
  if (!newline && pos_ >= size_) return false;
  // Taken only now, since read_more may have moved the text to a larger block; pos_ is an offset
  // and survives the move.
  const char* const begin = data_.get() + pos_;
  const std::size_t next =
      newline ? static_cast<std::size_t>(static_cast<const char*>(newline) - data_.get()) + 1
              : size_;
  std::size_t length = next - pos_;
  if (newline) --length;
  if (length > 0 && begin[length - 1] == '\r') --length;
  lines_.push_back(Line{next, length});
  ++line_;
  pos_ = next;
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
  if (fd_ < 0) return errno;
  // write flushes once kFlushSize is reached, so less than that is waiting and a text of up to
  // kFlushSize fits without a new allocation.
  buffer_.reserve(2 * kFlushSize);
  return 0;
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
  buffer_.reserve(2 * kFlushSize);
  return 0;
}

void OutputFile::write_line(std::string_view text) {
  write(text);
  buffer_ += '\n';
  if (buffer_.size() >= kFlushSize) flush();
}

void OutputFile::not_open() const {
  throw IoFailure("cannot write to file " + name_ + ": the file is not open");
}

void OutputFile::write(std::string_view text) {
  if (fd_ < 0) not_open();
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
      // Dropped so that the close() in the destructor does not try the same bytes again; the
      // descriptor stays open.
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
  // Reset before ::close is checked, so that a throw leaves the object closed and the destructor
  // does not close the number twice.
  fd_ = -1;
  if (::close(fd) != 0 && errno != EINTR) {
    throw IoFailure("cannot close file " + name_ + ": " + std::strerror(errno));
  }
}

}  // namespace kelva::textio
