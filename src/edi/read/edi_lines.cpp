#include "edi/read/edi_lines.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <system_error>

#include "textio/files/outcome.hpp"
#include "textio/text/byte_order_mark.hpp"

namespace kelva::ediread {

namespace {

constexpr std::size_t kPiece = 64 * 1024;

// The message of an error number, which unlike strerror may be asked for on any thread.
std::string reason(int error) { return std::generic_category().message(error); }

[[noreturn]] void cannot_open(const std::string& path, const std::string& why) {
  throw IoFailure("cannot open " + path + ": " + why);
}

// Why a file of this mode is no input: empty for a regular file.
std::string refusal(mode_t mode) {
  if (S_ISREG(mode)) return "";
  return S_ISDIR(mode) ? reason(EISDIR) : "Not a regular file";
}

// The line that ends before `end` (a CR before it dropped).
std::string_view without_cr(const char* begin, const char* end) {
  if (end > begin && end[-1] == '\r') --end;
  return std::string_view(begin, static_cast<std::size_t>(end - begin));
}

}  // namespace

TextLines::TextLines(std::string_view text)
    : rest_(text.substr(textio::byte_order_mark_length(text))) {}

bool TextLines::next(std::string_view& line) {
  if (rest_.empty()) return false;
  const std::size_t end = rest_.find('\n');
  if (end == std::string_view::npos) {
    line = without_cr(rest_.data(), rest_.data() + rest_.size());
    rest_ = {};
  } else {
    line = without_cr(rest_.data(), rest_.data() + end);
    rest_.remove_prefix(end + 1);
  }
  return true;
}

FileLines::FileLines(const std::string& path) : path_(path) {
  // A device or a named pipe is turned down before it is opened, and again after the open,
  // which does not wait for a writer, in case the name changed meanwhile.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) cannot_open(path, reason(errno));
  if (const std::string refused = refusal(info.st_mode); !refused.empty()) {
    cannot_open(path, refused);
  }
  file_.fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (file_.fd < 0) cannot_open(path, reason(errno));
  if (::fstat(file_.fd, &info) != 0) cannot_open(path, reason(errno));
  if (const std::string refused = refusal(info.st_mode); !refused.empty()) {
    cannot_open(path, refused);
  }
  size_ = static_cast<std::size_t>(info.st_size);
  buffer_.reset(new (std::nothrow) char[kPiece]);
  if (!buffer_) throw IoFailure("not enough memory to read " + path);
  capacity_ = kPiece;
  // The start of the file, for its byte-order mark.
  while (end_ < textio::kByteOrderMark.size() && read_more()) {
  }
  begin_ = searched_ = textio::byte_order_mark_length(std::string_view(buffer_.get(), end_));
}

FileLines::Descriptor::~Descriptor() {
  if (fd >= 0) ::close(fd);
}

bool FileLines::read_more() {
  if (at_end_) return false;
  // What is held of the line being read goes to the front; the buffer grows only for a line
  // longer than it.
  const std::size_t held = end_ - begin_;
  if (begin_ > 0) {
    std::memmove(buffer_.get(), buffer_.get() + begin_, held);
    searched_ -= begin_;
    begin_ = 0;
    end_ = held;
  }
  if (end_ == capacity_) {
    const std::size_t larger = capacity_ * 2;
    std::unique_ptr<char[]> grown(new (std::nothrow) char[larger]);
    if (!grown) throw IoFailure("not enough memory to read " + path_);
    std::memcpy(grown.get(), buffer_.get(), end_);
    buffer_ = std::move(grown);
    capacity_ = larger;
  }
  for (;;) {
    const ssize_t got = ::read(file_.fd, buffer_.get() + end_, capacity_ - end_);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw IoFailure("cannot read " + path_ + ": " + reason(errno));
    }
    if (got == 0) {
      at_end_ = true;
      return false;
    }
    end_ += static_cast<std::size_t>(got);
    return true;
  }
}

bool FileLines::next(std::string_view& line) {
  for (;;) {
    const char* const data = buffer_.get();
    if (const void* newline = std::memchr(data + searched_, '\n', end_ - searched_)) {
      const char* const stop = static_cast<const char*>(newline);
      line = without_cr(data + begin_, stop);
      begin_ = searched_ = static_cast<std::size_t>(stop - data) + 1;
      return true;
    }
    searched_ = end_;
    if (!read_more()) break;
  }
  // The end of the file, and perhaps a last line without its end.
  if (begin_ >= end_) return false;
  line = without_cr(buffer_.get() + begin_, buffer_.get() + end_);
  begin_ = searched_ = end_;
  return true;
}

}  // namespace kelva::ediread
