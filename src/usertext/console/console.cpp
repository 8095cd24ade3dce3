/*
 * Passes a run's lines, questions and answers between its input, output and error streams. Output
 * is flushed before error text is written and before an answer is read, so that lines appear in
 * order and a question is visible while the run waits. prompt() stores the question that
 * read_answer() names when the input ends.
 */
#include "usertext/console/console.hpp"

#include <istream>
#include <ostream>

#include "textio/files/outcome.hpp"
#include "textio/files/standard_streams.hpp"
#include "textio/text/byte_order_mark.hpp"
#include "textio/text/fixed_text.hpp"

namespace kelva::console {

void Console::line(std::string_view text) { out_ << text << '\n'; }

void Console::show_lines(std::string_view lines) {
  for (std::size_t start = 0; start < lines.size();) {
    const std::size_t end = lines.find('\n', start);
    // Without a last '\n', end is npos and substr takes what is left, so an unended line is shown
    // too.
    line(lines.substr(start, end - start));
    start = end == std::string_view::npos ? lines.size() : end + 1;
  }
}

void Console::prompt(std::string_view text, std::string_view question) {
  // Stored before the print level is tested, so that a hidden question can still be named.
  question_ = std::string(textio::rstrip(question));
  if (!at(messages::PrintLevel::normal)) {
    if (input_is_terminal_) {
      out_.flush();
      err_ << text;
      err_.flush();
    }
    return;
  }
  out_ << text;
  out_.flush();
}

std::string Console::read_answer() {
  out_.flush();
  std::string answer;
  // A last line without a line end still counts as an answer; getline fails only when nothing is
  // left.
  if (!std::getline(in_, answer)) {
    throw IoFailure("end of input while waiting for an answer" +
                    (question_.empty() ? std::string() : " to \"" + question_ + "\""));
  }
  if (!answer.empty() && answer.back() == '\r') answer.pop_back();
  // A byte-order mark at the start of the input (an answers file saved by some editors) is no
  // part of the first answer.
  if (first_answer_) answer.erase(0, textio::byte_order_mark_length(answer));
  first_answer_ = false;
  return answer;
}

void Console::mark_final() {
  if (auto* buffer = dynamic_cast<textio::DescriptorBuffer*>(out_.rdbuf())) buffer->mark_final();
}

void Console::error_line(std::string_view text) {
  out_.flush();  // keep the order of the two streams on a terminal
  err_ << text << '\n';
  err_.flush();
}

void Console::show(const messages::Transcript& lines) {
  for (const messages::Transcript::Piece& piece : lines.pieces()) {
    if (piece.error) {
      out_.flush();
      err_ << piece.text;
      err_.flush();
    } else {
      out_ << piece.text;
    }
  }
}

}  // namespace kelva::console
