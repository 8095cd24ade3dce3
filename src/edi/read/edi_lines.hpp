// The lines of an EDI file, from text held in memory or from a file read piece by piece, split
// the same way: at LF, a CR before it dropped, a last line without its end taken too, and a
// UTF-8 byte-order mark at the start skipped. A file is never held whole: only the piece being
// read and the line that reaches beyond it, so that the memory of a read does not grow with
// the number of lines.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace kelva::ediread {

/// The lines of `text`.
class TextLines {
 public:
  explicit TextLines(std::string_view text);
  /// The next line without its end; false after the last.
  bool next(std::string_view& line);

 private:
  std::string_view rest_;
};

/// The lines of a file.
class FileLines {
 public:
  /// Opens the regular file `path`. Throws IoFailure "cannot open PATH: REASON" when it cannot
  /// be opened, is a folder ("Is a directory") or is no regular file at all, such as a device
  /// or a named pipe ("Not a regular file"); the open never waits for a pipe's writer.
  explicit FileLines(const std::string& path);
  FileLines(const FileLines&) = delete;
  FileLines& operator=(const FileLines&) = delete;

  /// The next line without its end; false after the last. The view stays valid until the next
  /// call. Throws IoFailure "cannot read PATH: REASON" when a read fails, and "not enough memory
  /// to read PATH" for a line longer than the memory left.
  bool next(std::string_view& line);

  /// The file's length when it was opened.
  std::size_t size() const { return size_; }

 private:
  // Reads the next piece after what is held from `begin_` on; false at the end of the file.
  bool read_more();

  // The open file, closed however the object ends (a failing constructor too).
  struct Descriptor {
    int fd = -1;
    ~Descriptor();
  };

  std::string path_;
  Descriptor file_;
  std::size_t size_ = 0;
  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_ = 0;
  std::size_t begin_ = 0;     // where the next line begins
  std::size_t end_ = 0;       // the end of what was read
  std::size_t searched_ = 0;  // no line end in [begin_, searched_)
  bool at_end_ = false;
};

}  // namespace kelva::ediread
