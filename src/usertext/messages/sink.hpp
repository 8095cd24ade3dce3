// src/usertext/messages: the lines a routine shows, and how much it shows: a write-only sink with
// a print level, sinks that keep lines (TextSink, and Transcript for both streams in their
// order), free-form lines, the text routines with their trace lines, and the names of a one-line
// message (name_list). Every part of the conversion writes its messages and traces here and never
// asks anything; the console is the sink of a run. It uses textio/text only.
#pragma once

#include <string>
#include <string_view>

namespace kelva::messages {

/// A free-form line under construction: it begins with one blank; texts are joined directly; a
/// number follows a separating blank in a right-justified field (integers in at least 5 columns,
/// reals in the 14-column general notation with 7 significant digits).
class FreeLine {
 public:
  FreeLine() : text_(" ") {}
  FreeLine& operator<<(std::string_view text) {
    text_ += text;
    return *this;
  }
  FreeLine& operator<<(const char* text) {
    text_ += text;
    return *this;
  }
  FreeLine& operator<<(const std::string& text) {
    text_ += text;
    return *this;
  }
  FreeLine& operator<<(char c) {
    text_ += c;
    return *this;
  }
  FreeLine& operator<<(int n);
  FreeLine& operator<<(long long n);
  FreeLine& operator<<(float x);
  FreeLine& operator<<(double x) = delete;  // the program's reals are single precision
  const std::string& str() const { return text_; }

 private:
  std::string text_;
};

/// How much a run shows: the print levels the program knows, each showing what those below it
/// show and more. A level a person gives between two of them shows what the lower one shows.
enum class PrintLevel : int {
  quiet = -1,            // below normal: the questions on standard error, on a terminal only
  normal = 0,            // the run's own lines
  steps = 1,             // each step of the reads and of the conversion
  findings = 2,          // what a routine is entered with and what it finds
  details = 3,           // the files opened and the positions worked out
  values = 5,            // the values of each period and the arguments of each read
  lines = 10,            // each line a search passes, and the check of a date
  text_calls = 20,       // each call of the routines that measure and cut a text
  text_steps = 30,       // the steps of upper-casing a text
  text_characters = 50,  // each character upper-cased
};

/// The print level a person gave, as given: the one place where a number becomes a level.
constexpr PrintLevel print_level_of(int given) { return static_cast<PrintLevel>(given); }

/// Where messages and trace lines go, with the print level that decides which are shown. A
/// sink only takes lines: it never asks a question.
class Sink {
 public:
  explicit Sink(PrintLevel level = PrintLevel::normal) : print_level(level) {}

  /// The print level (normal until the user answers the first question of a run).
  PrintLevel print_level;
  /// True when lines of threshold `level` are shown: print_level >= level.
  bool at(PrintLevel level) const { return print_level >= level; }

  /// Takes a fixed line: exactly `text` (the sink adds the line end).
  virtual void line(std::string_view text) = 0;
  /// Takes a free-form line.
  void free(const FreeLine& l) { line(l.str()); }

 protected:
  Sink(const Sink&) = default;
  Sink& operator=(const Sink&) = default;
  ~Sink() = default;
};

/// A sink that keeps its lines, each with its line end: for a caller that shows them later, and
/// for tests.
class TextSink final : public Sink {
 public:
  explicit TextSink(PrintLevel level = PrintLevel::normal) : Sink(level) {}
  void line(std::string_view text) override {
    text_ += text;
    text_ += '\n';
  }
  /// Takes `lines` as they stand, each with its line end: lines kept by another sink.
  void add(std::string_view lines) { text_ += lines; }
  const std::string& text() const { return text_; }
  void clear() { text_.clear(); }

 private:
  std::string text_;
};

}  // namespace kelva::messages
