// src/console: questions, answers, messages and the file-open dialogue; depends on textio only.
// The console: answers from an input stream, questions, messages and traces to an output
// stream, the system's error descriptions to an error stream, and the print level.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace kelva::console {

/// A free-form console line under construction: it begins with one blank; texts are joined
/// directly; a number follows a separating blank in a right-justified field (integers in at
/// least 5 columns, reals in the 14-column general notation with 7 significant digits).
class FreeLine {
 public:
  FreeLine() : text_(" ") {}
  FreeLine& operator<<(std::string_view text) { text_ += text; return *this; }
  FreeLine& operator<<(const char* text) { text_ += text; return *this; }
  FreeLine& operator<<(const std::string& text) { text_ += text; return *this; }
  FreeLine& operator<<(char c) { text_ += c; return *this; }
  FreeLine& operator<<(int n);
  FreeLine& operator<<(long long n);
  FreeLine& operator<<(float x);
  FreeLine& operator<<(double x) = delete;  // the program's reals are single precision
  const std::string& str() const { return text_; }

 private:
  std::string text_;
};

/// The console of a run. Tests pass string streams. A write or flush of the output stream that
/// fails throws what its stream buffer throws (IoFailure for standard output).
class Console {
 public:
  Console(std::istream& in, std::ostream& out, std::ostream& err) : in_(in), out_(out), err_(err) {}

  /// The print level (0 until the user answers the first question).
  int print_level = 0;
  /// True when lines of threshold `level` are shown: print_level >= level.
  bool at(int level) const { return print_level >= level; }

  /// Writes a fixed line: exactly `text` and a line end.
  void line(std::string_view text);
  /// Writes a free-form line.
  void free(const FreeLine& l) { line(l.str()); }
  /// Shows a question without ending the line, only when the print level is 0 or more.
  void prompt(std::string_view text);
  /// Reads one answer line (without its line end; a CR before it is dropped, and a UTF-8
  /// byte-order mark before the first answer). Throws IoFailure "end of input while waiting
  /// for an answer" when the input has ended.
  std::string read_answer();
  /// Writes one line on the error stream.
  void error_line(std::string_view text);

  std::ostream& out() { return out_; }

 private:
  std::istream& in_;
  std::ostream& out_;
  std::ostream& err_;
  bool first_answer_ = true;
};

/// `textio::trunc` with its traces at print level 20 or more.
int trunc(Console& con, std::string& text);

/// `textio::shiftup` with its traces at print levels 30 and 50 or more.
void shiftup(Console& con, std::string& text);

}  // namespace kelva::console
