// src/console: questions, answers, messages and the file-open dialogue; depends on textio only.
// The console: answers from an input stream, questions, messages and traces to an output
// stream, the system's error descriptions to an error stream, and the print level.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "messages/sink.hpp"
#include "messages/text_traces.hpp"

namespace kelva::console {

using messages::FreeLine;
using messages::shiftup;
using messages::trunc;

/// The console of a run. Tests pass string streams. A write or flush of the output stream that
/// fails throws what its stream buffer throws (IoFailure for standard output).
/// It is the sink of every message and trace line of the run, shown as it comes, so that the
/// lines keep their order with the questions.
class Console final : public messages::Sink {
 public:
  Console(std::istream& in, std::ostream& out, std::ostream& err) : in_(in), out_(out), err_(err) {}
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  /// Writes a fixed line: exactly `text` and a line end.
  void line(std::string_view text) override;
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

}  // namespace kelva::console
