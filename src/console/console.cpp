/*
 * Passes output lines, error lines and questions to their streams, or holds the lines back while
 * holding_ is set. Held lines wait in held_ as pieces in the order they came, until release()
 * shows them or drop_held() discards them. Both prompt() and read_answer() end the holding first,
 * so that a user sees every held line before having to answer.
 */
#include "console/console.hpp"

#include <istream>
#include <ostream>

#include "textio/byte_order_mark.hpp"
#include "textio/fixed_text.hpp"
#include "textio/outcome.hpp"
#include "textio/standard_streams.hpp"

namespace kelva::console {

void Console::line(std::string_view text) {
  if (holding_) {
    // Successive output lines join one piece, and an error piece ends it: lines a and b, error c,
    // line d make three pieces, which show() replays in that order.
    std::string& kept = held_.pieces.empty() || held_.pieces.back().error
                            ? held_.pieces.emplace_back(Held::Piece{false, {}}).text
                            : held_.pieces.back().text;
    kept += text;
    kept += '\n';
    return;
  }
  out_ << text << '\n';
}

void Console::show_lines(std::string_view lines) {
  // "a\nb\n" gives two lines, not a third empty one, and empty text gives none. For a last line
  // without its end, substr cuts the huge count down to what is left.
  for (std::size_t start = 0; start < lines.size();) {
    const std::size_t end = lines.find('\n', start);
    line(lines.substr(start, end - start));
    start = end == std::string_view::npos ? lines.size() : end + 1;
  }
}

void Console::before_question() {
  if (!holding_) return;
  if (settle_) settle_();
  release();  // whatever the settling left
}

void Console::prompt(std::string_view text, std::string_view question) {
  before_question();
  // Kept even when nothing is shown, for the end-of-input message of read_answer().
  question_ = std::string(textio::rstrip(question));
  if (print_level < 0) {
    // At a negative print level the question stays out of the output stream, and goes to the error
    // stream only when somebody is there to type.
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
  before_question();
  out_.flush();
  std::string answer;
  // A last line without a line end still counts as an answer; getline fails only when no character
  // is left.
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
  // With another kind of buffer, such as a string stream's, the cast gives null and nothing
  // happens.
  if (auto* buffer = dynamic_cast<textio::DescriptorBuffer*>(out_.rdbuf())) buffer->mark_final();
}

void Console::error_line(std::string_view text) {
  if (holding_) {
    held_.pieces.push_back(Held::Piece{true, std::string(text) + '\n'});
    return;
  }
  out_.flush();  // keep the order of the two streams on a terminal
  err_ << text << '\n';
  err_.flush();
}

Console::Held Console::take_held() {
  Held taken = std::move(held_);
  // A moved-from value has no promised content, so the next holding starts from a fresh one.
  held_ = Held{};
  return taken;
}

void Console::show(const Held& held) {
  for (const Held::Piece& piece : held.pieces) {
    if (piece.error) {
      out_.flush();
      err_ << piece.text;
      err_.flush();
    } else {
      out_ << piece.text;
    }
  }
}

void Console::release() {
  holding_ = false;
  const Held held = take_held();
  show(held);
}

void Console::drop_held() {
  holding_ = false;
  held_ = Held{};
}

}  // namespace kelva::console
