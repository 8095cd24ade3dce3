// src/textio/files: files and the standard streams as the programs use them: text files read and
// written, whole files put in place, descriptor writes, file identities and places, signals and
// the files an interrupt removes, worker threads and the worker pool, the line of memory that
// ran out, and the failure of the input/output layer (outcome.hpp). It uses textio/text only.
// Sequential text files: an input file that can rewind and hands out lines, and an output file
// that is created new or opened for appending and written line by line.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "textio/files/file_identity.hpp"

namespace kelva::textio {

/// The status of an open refused because the file is not a regular file (a device, a named
/// pipe, a socket): such a file has no end, or no writer, and cannot be read again in a pass.
/// It lies beyond the system's error numbers.
constexpr int kNotRegularFile = 1000;

/// The status of an open refused because the run itself writes a file under that name: the
/// file would not stay what was read.
constexpr int kWrittenByTheRun = 1001;

/// The status of an open refused because the file is an EDI file, not a data file.
constexpr int kEdiFile = 1002;

/// The status of an open refused because the name holds a quote or a control character, which
/// the files and lines that carry it cannot hold.
constexpr int kNameNotCarried = 1003;

/// The description of the status of a failed open: the system's text of an error number,
/// "Not a regular file" for kNotRegularFile, "A file this run writes" for kWrittenByTheRun,
/// and the texts of kEdiFile and kNameNotCarried.
std::string open_error_text(int status);

/// A text file opened for reading. Its start is read at open, so that an unreadable file (a
/// folder, no permission) fails there, and the rest the first time a line needs it; what was
/// read stays in memory, so rewinding is cheap, and the lines met are remembered, so a pass over
/// them again costs no search for their line ends. A pass that looks only at the first lines
/// (the station header, the information lines) reads little more than those. The buffers are
/// kept for the next file opened. A UTF-8 byte-order mark at the start of the file is skipped.
class InputFile {
 public:
  InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile();
  /// Opens an existing regular file. Returns 0, or the errno of the failure (EISDIR for a
  /// folder), or kNotRegularFile for any other file that is not a regular file; the open never
  /// waits, not even for a named pipe without a writer. Any file open before is closed first.
  /// Throws IoFailure "not enough memory to read <path>" when its buffer cannot be had.
  int open(const std::string& path);
  /// How much of a file the open reads at once: by default its start, enough for the lines a
  /// list takes of it; a reader that goes through the whole file asks for it all at once.
  void read_at_open(std::size_t bytes) { first_read_ = bytes; }

  /// Takes `text` as the whole content of a file called `name` (for messages), as open would
  /// read it from a file holding those bytes. Throws IoFailure when no memory is left for it.
  void open_text(std::string name, std::string_view text);
  bool is_open() const { return open_; }
  void close();
  /// Back to the first line.
  void rewind();
  /// The next line without its line end (a CR before the LF is dropped); false at end of file.
  /// The view stays valid until the file is closed or reopened. Throws IoFailure when reading
  /// the rest of the file fails or finds no memory.
  bool read_line(std::string_view& line) {
    if (line_ < lines_.size()) {  // a line met before: no search for its end
      const Line& known = lines_[line_++];
      line = std::string_view(data_.get() + pos_, known.length);
      pos_ = known.next;
      return true;
    }
    return read_new_line(line);
  }
  /// The next line as a record of exactly `n` characters (cut or blank-padded); false at end.
  bool read_record(std::string& out, std::size_t n);

  /// The lead of a line: its first byte that is not a blank among its first kLeadSpan bytes, a
  /// blank when they are all blanks (or the line is shorter and blank).
  static constexpr std::size_t kLeadSpan = 16;
  /// Up to three bytes a search looks for as the lead of a line.
  struct Leads {
    unsigned char a, b, c;
    bool has(unsigned char lead) const { return lead == a || lead == b || lead == c; }
  };
  /// The next line whose lead is one of `leads`, passing the lines before it as read_line would
  /// read them; false at end of file (then every line has been passed). For searches that look
  /// at a line's first non-blank character: the leads of lines met before are kept, so a pass
  /// over them again looks at one byte a line.
  bool read_line_led(std::string_view& line, const Leads& leads);
  /// The path given to open.
  const std::string& name() const { return name_; }
  /// The number, from 1, of the line read last (0 before the first and after a rewind).
  std::size_t line_number() const { return line_; }

 private:
  struct Line {
    std::size_t next;    // where the line after it begins
    std::size_t length;  // without its line end
    unsigned char lead;  // see kLeadSpan
  };
  bool read_new_line(std::string_view& line);
  bool read_more();
  void release_descriptor();
  [[noreturn]] void out_of_memory();

  std::string name_;
  std::unique_ptr<char[]> data_;
  std::size_t capacity_ = 0;
  std::size_t size_ = 0;   // bytes read so far
  std::size_t start_ = 0;  // where the first line begins: after a byte-order mark
  int fd_ = -1;            // open while the file is not read to its end
  std::vector<std::unique_ptr<char[]>> outgrown_;  // earlier buffers, for the views handed out
  std::size_t pos_ = 0;                            // where the next line begins
  std::vector<Line> lines_;                        // every line met so far, in order
  std::size_t line_ = 0;                           // the number of the next line, from 0
  std::size_t first_read_;                         // bytes the open reads at once
  bool open_ = false;
};

/// A text file written line by line through a buffer.
class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();
  /// Creates a file that must not exist yet. Returns 0 or the errno (EEXIST when it exists).
  int create_new(const std::string& path);
  /// Opens an existing file for appending at its end. Returns 0 or the errno; the open never
  /// waits (a named pipe without a reader gives ENXIO).
  int open_append(const std::string& path);
  bool is_open() const { return fd_ >= 0; }
  /// The identity of the open file.
  FileIdentity identity() const;
  /// Writes `text` and a line end. Throws IoFailure when the write fails.
  void write_line(std::string_view text);
  /// Writes `text` as it is (the caller supplies line ends). Throws IoFailure on failure.
  void write(std::string_view text);
  /// Lets `fill(std::string&)` append text (with its line ends) to the file's buffer in place,
  /// so that a large block is not put together once more elsewhere; then writes out a full
  /// buffer. Throws IoFailure as `write` does.
  template <typename Fill>
  void write_in_place(Fill&& fill) {
    if (fd_ < 0) not_open();
    fill(buffer_);
    if (buffer_.size() >= kFlushSize) flush();
  }
  /// Flushes and closes; throws IoFailure when that fails. Closing a closed file does nothing.
  void close();
  const std::string& name() const { return name_; }

 private:
  static constexpr std::size_t kFlushSize = 64 * 1024;
  [[noreturn]] void not_open() const;
  void flush();
  std::string name_;
  std::string buffer_;
  int fd_ = -1;
};

}  // namespace kelva::textio
