// Sequential text files on top of the POSIX file calls.
#include "textio/files/text_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

#include "textio/files/descriptor_write.hpp"
#include "textio/files/outcome.hpp"
#include "textio/text/byte_order_mark.hpp"

namespace kelva::textio {

namespace {

constexpr std::size_t kReadChunk = 64 * 1024;
// The first read of a file: enough for the information lines and the station header.
constexpr std::size_t kFirstRead = 16 * 1024;

// The close may set errno itself, so the first failure is saved around it and also returned, which
// lets a caller close and report in one expression.
int close_keeping_errno(int fd) {
  const int saved = errno;
  ::close(fd);
  errno = saved;
  return saved;
}

// Why a file of this mode is no input: 0 for a regular file.
int refusal(mode_t mode) {
  if (S_ISREG(mode)) return 0;
  // A folder gets the system's own error number; the other kinds get a status that no errno
  // shares, so both travel in one int.
  return S_ISDIR(mode) ? EISDIR : kNotRegularFile;
}

}  // namespace

std::string open_error_text(int status) {
  if (status == kNotRegularFile) return "Not a regular file";
  if (status == kWrittenByTheRun) return "A file this run writes";
  if (status == kEdiFile) return "An EDI file, not a data file (kelva-plot draws EDI files)";
  if (status == kNameNotCarried) {
    return "A name with a quote or a control character, which an EDI file cannot carry";
  }
  return std::strerror(status);
}

InputFile::InputFile() : first_read_(kFirstRead) {}

InputFile::~InputFile() { release_descriptor(); }

// With fd_ at -1 a second call does nothing and read_more reports the end of the file.
void InputFile::release_descriptor() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void InputFile::out_of_memory() {
  release_descriptor();
  open_ = false;
  throw IoFailure("not enough memory to read " + name_);
}

int InputFile::open(const std::string& path) {
  // Closing first resets every position and the remembered lines but keeps data_, so a failure
  // below leaves the object closed with only the new name set.
  close();
  name_ = path;
  // A device or a named pipe is turned down before it is opened, and again after the open, which
  // does not wait for a writer, in case the name changed meanwhile.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return errno;
  if (const int refused = refusal(info.st_mode)) return refused;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno;
  if (::fstat(fd, &info) != 0) return close_keeping_errno(fd);
  if (const int refused = refusal(info.st_mode)) {
    ::close(fd);
    return refused;
  }
  // Room for the whole file and one byte more, so that the read of the rest takes it all and
  // the next one sees its end; a file that grows meanwhile gets more.
  std::size_t wanted = kReadChunk;
  // For 100000 bytes this makes room for 100001: after the last byte one is still free, so the
  // read that finds the end needs no larger buffer. A reported size of 0 keeps the 64 KiB.
  if (info.st_size > 0) wanted = static_cast<std::size_t>(info.st_size) + 1;
  if (capacity_ < wanted) {
    // The old buffer goes before the new one is asked for, so both never take memory together;
    // capacity_ at 0 keeps the pair consistent if the allocation fails.
    data_.reset();
    capacity_ = 0;
    data_.reset(new (std::nothrow) char[wanted]);
    if (!data_) {
      fd_ = fd;  // closed by out_of_memory
      out_of_memory();
    }
    capacity_ = wanted;
  }
  for (;;) {
    const ssize_t got = ::read(fd, data_.get(), capacity_ < first_read_ ? capacity_ : first_read_);
    if (got < 0) {
      if (errno == EINTR) continue;
      return close_keeping_errno(fd);
    }
    size_ = static_cast<std::size_t>(got);
    break;
  }
  start_ = byte_order_mark_length(std::string_view(data_.get(), size_));
  pos_ = start_;
  // An empty file counts as open, but with fd_ left at -1 the first line read finds the end
  // without another system call.
  if (size_ == 0) {
    ::close(fd);
  } else {
    fd_ = fd;
  }
  open_ = true;
  return 0;
}

// fd_ stays -1 here, so read_more never looks for more than this text. `text` must not be a view
// into this object's own buffers, which may be freed before the copy.
void InputFile::open_text(std::string name, std::string_view text) {
  close();
  name_ = std::move(name);
  const std::size_t wanted = text.size() + 1;
  if (capacity_ < wanted) {
    data_.reset();
    capacity_ = 0;
    data_.reset(new (std::nothrow) char[wanted]);
    if (!data_) out_of_memory();
    capacity_ = wanted;
  }
  std::memcpy(data_.get(), text.data(), text.size());
  size_ = text.size();
  start_ = byte_order_mark_length(text);
  pos_ = start_;
  open_ = true;
}

bool InputFile::read_more() {
  if (fd_ < 0) return false;
  // A full buffer has to grow before the read: asking for 0 bytes would return 0 and pass for the
  // end of the file.
  if (size_ == capacity_) {
    const std::size_t larger = capacity_ * 2;
    std::unique_ptr<char[]> grown(new (std::nothrow) char[larger]);
    if (!grown) out_of_memory();
    std::memcpy(grown.get(), data_.get(), size_);
    try {
      // Views already handed out point into the old buffer, so it is kept until close. The
      // remembered lines hold offsets and fit the new buffer unchanged.
      outgrown_.push_back(std::move(data_));
    } catch (const std::bad_alloc&) {
      out_of_memory();
    }
    data_ = std::move(grown);
    capacity_ = larger;
  }
  for (;;) {
    const ssize_t got = ::read(fd_, data_.get() + size_, capacity_ - size_);
    if (got < 0) {
      if (errno == EINTR) continue;
      // Releasing the descriptor may change errno, so it is saved for the message.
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
  start_ = 0;
  pos_ = 0;
  lines_.clear();
  line_ = 0;
  open_ = false;
}

void InputFile::rewind() {
  // lines_ is kept, so the next pass takes its lines from there until it goes beyond them.
  pos_ = start_;
  line_ = 0;
}

// Called only when line_ equals lines_.size(), so the line added here gets the index that line_
// stands at.
bool InputFile::read_new_line(std::string_view& line) {
  if (!open_) return false;
  std::size_t searched = pos_;  // no line end before this
  const void* newline = nullptr;
  for (;;) {
    newline = std::memchr(data_.get() + searched, '\n', size_ - searched);
    if (newline) break;
    // Bytes already searched are not searched again when a line spans several reads.
    searched = size_;
    if (!read_more()) break;
  }
  // A last line without a line end still counts: "a\nb" gives two lines, while "a\n" gives one and
  // no empty line after it.
  if (!newline && pos_ >= size_) return false;
  // Taken only after the reads, since read_more may have moved the text to another buffer.
  const char* const begin = data_.get() + pos_;
  const std::size_t next =
      newline ? static_cast<std::size_t>(static_cast<const char*>(newline) - data_.get()) + 1
              : size_;
  // For "ab\r\n" at position 0, next is 4 and the length goes from 4 to 3 without the LF and to 2
  // without the CR.
  std::size_t length = next - pos_;
  if (newline) --length;
  if (length > 0 && begin[length - 1] == '\r') --length;
  try {
    std::size_t first = 0;
    const std::size_t span = length < kLeadSpan ? length : kLeadSpan;
    while (first < span && begin[first] == ' ') ++first;
    lines_.push_back(Line{
        next, length,
        first < span ? static_cast<unsigned char>(begin[first]) : static_cast<unsigned char>(' ')});
  } catch (const std::bad_alloc&) {
    out_of_memory();
  }
  ++line_;
  pos_ = next;
  line = std::string_view(begin, length);
  return true;
}

bool InputFile::read_line_led(std::string_view& line, const Leads& leads) {
  // Lines met before are passed by their stored lead alone; only beyond them is new text searched.
  // When the result is false, `line` may still hold the last line passed.
  while (line_ < lines_.size()) {
    const Line& known = lines_[line_++];
    const std::size_t begin = pos_;
    pos_ = known.next;
    if (leads.has(known.lead)) {
      line = std::string_view(data_.get() + begin, known.length);
      return true;
    }
  }
  while (read_new_line(line)) {
    if (leads.has(lines_.back().lead)) return true;
  }
  return false;
}

bool InputFile::read_record(std::string& out, std::size_t n) {
  std::string_view line;
  if (!read_line(line)) return false;
  // With n = 5, "abc" becomes "abc" and two blanks, and "abcdefg" becomes "abcde".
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
  // Text still held for an earlier file is flushed here, so this call can throw IoFailure for that
  // file before the new one is tried.
  close();
  name_ = path;
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd_ < 0) return errno;
  // A flush comes at 64 KiB, so a shorter text added to a buffer below that mark fits without a
  // reallocation.
  buffer_.reserve(2 * kFlushSize);
  return 0;
}

int OutputFile::open_append(const std::string& path) {
  close();
  name_ = path;
  // Without a wait for a reader, should a named pipe stand under the name; the writes that
  // follow may wait as on any file.
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd);
    return EISDIR;
  }
  const int flags = ::fcntl(fd, F_GETFL);
  // Non-blocking mode was for the open alone; left on, a write to a full pipe would fail with
  // EAGAIN instead of waiting.
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return close_keeping_errno(fd);
  fd_ = fd;
  buffer_.reserve(2 * kFlushSize);
  return 0;
}

FileIdentity OutputFile::identity() const {
  struct stat info {};
  if (fd_ < 0 || ::fstat(fd_, &info) != 0) return {};
  // The size is that of the file on the system; text still in buffer_ is not counted.
  return {info.st_dev, info.st_ino, info.st_size};
}

void OutputFile::write_line(std::string_view text) {
  write(text);
  buffer_ += '\n';
  // Checked again because the line end itself may bring the buffer to the limit.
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
  const int error = write_all(fd_, buffer_.data(), buffer_.size());
  // Cleared after a failure too, so that a later close does not write the same text a second time.
  buffer_.clear();
  if (error != 0) throw IoFailure("cannot write to file " + name_ + ": " + std::strerror(error));
}

void OutputFile::close() {
  if (fd_ < 0) return;
  const int fd = fd_;
  try {
    flush();
  } catch (const IoFailure&) {
    ::close(fd);
    // The descriptor is given up even when the flush fails, so the destructor's close then finds
    // nothing to do.
    fd_ = -1;
    throw;
  }
  fd_ = -1;
  // After EINTR Linux has already released the descriptor, so this is no failure and the close is
  // not repeated.
  if (::close(fd) != 0 && errno != EINTR) {
    throw IoFailure("cannot close file " + name_ + ": " + std::strerror(errno));
  }
}

}  // namespace kelva::textio
