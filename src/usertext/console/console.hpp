// src/usertext/console: questions, answers and the file-open dialogue of a run, and the console as
// the sink of its messages; it uses usertext/messages and textio.
// The console: answers from an input stream, questions, messages and traces to an output
// stream, the system's error descriptions to an error stream, and the print level.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "usertext/messages/sink.hpp"
#include "usertext/messages/text_traces.hpp"
#include "usertext/messages/transcript.hpp"

namespace kelva::console {

using messages::FreeLine;
using messages::shiftup;
using messages::trunc;

/// The console of a run. Tests pass string streams. A write or flush of the output stream that
/// fails throws what its stream buffer throws (IoFailure for standard output).
/// It is the sink of the message and trace lines the run shows as they come, and it shows the
/// lines that work done meanwhile kept (a Transcript) where the run puts them, so that every
/// line keeps its place among the questions.
class Console final : public messages::Sink {
 public:
  Console(std::istream& in, std::ostream& out, std::ostream& err) : in_(in), out_(out), err_(err) {}
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  /// Writes a fixed line: exactly `text` and a line end.
  void line(std::string_view text) override;
  /// Shows the line `text` of `question` without ending it, only when the print level is 0 or
  /// more; the question is what the end of input names should it come before the answer. Below
  /// 0, a person at a terminal still sees it, on the error stream (see answers_from_terminal).
  void prompt(std::string_view text, std::string_view question);
  /// The answers come from a person at a terminal: a question that the print level hides from
  /// the output stream is shown on the error stream, so that no run waits without a word.
  void answers_from_terminal(bool terminal) { input_is_terminal_ = terminal; }
  /// Reads one answer line (without its line end; a CR before it is dropped, and a UTF-8
  /// byte-order mark before the first answer). Throws IoFailure "end of input while waiting
  /// for an answer to "QUESTION"" when the input has ended.
  std::string read_answer();
  /// Writes each line of `lines` (each with its line end) as line() writes it.
  void show_lines(std::string_view lines);
  /// Writes one line on the error stream.
  void error_line(std::string_view text);
  /// Shows the lines of `lines` on their streams, in their order.
  void show(const messages::Transcript& lines);

  /// The lines shown so far are final: from now on an interrupt writes them out before the
  /// program ends, and a terminal shows them at once (when the output stream is the program's
  /// standard output; other streams are left alone).
  void mark_final();

  std::ostream& out() { return out_; }

 private:
  std::istream& in_;
  std::ostream& out_;
  std::ostream& err_;
  bool first_answer_ = true;
  bool input_is_terminal_ = false;
  std::string question_;  // the question asked last
};

}  // namespace kelva::console
