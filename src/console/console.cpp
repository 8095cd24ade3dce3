#include "console/console.hpp"

#include <istream>
#include <ostream>

#include "textio/byte_order_mark.hpp"
#include "textio/outcome.hpp"

namespace kelva::console {

void Console::line(std::string_view text) {
  out_ << text << '\n';
}

void Console::prompt(std::string_view text) {
  if (print_level < 0) return;
  out_ << text;
  out_.flush();
}

std::string Console::read_answer() {
  out_.flush();
  std::string answer;
  if (!std::getline(in_, answer)) throw IoFailure("end of input while waiting for an answer");
  if (!answer.empty() && answer.back() == '\r') answer.pop_back();
  // A byte-order mark at the start of the input (an answers file saved by some editors) is no
  // part of the first answer.
  if (first_answer_) answer.erase(0, textio::byte_order_mark_length(answer));
  first_answer_ = false;
  return answer;
}

void Console::error_line(std::string_view text) {
  out_.flush();  // keep the order of the two streams on a terminal
  err_ << text << '\n';
  err_.flush();
}

}  // namespace kelva::console
