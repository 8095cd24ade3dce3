/*
 * Gathers characters in pending_ until a line end sends them to lines_ or a flush sends them to
 * questions_.
 */
#include "station/view/questions_apart.hpp"

namespace kelva::readview {

void QuestionsApart::put(char c) {
  pending_ += c;
  if (c != '\n') return;
  lines_ << pending_;
  lines_.flush();
  pending_.clear();
}

QuestionsApart::int_type QuestionsApart::overflow(int_type c) {
  if (!traits_type::eq_int_type(c, traits_type::eof())) put(traits_type::to_char_type(c));
  return traits_type::not_eof(c);
}

std::streamsize QuestionsApart::xsputn(const char* s, std::streamsize n) {
  for (std::streamsize k = 0; k < n; ++k) put(s[k]);
  return n;
}

int QuestionsApart::sync() {
  if (!pending_.empty()) {
    // Emptied before the write, so a question whose write throws is not sent again by the next
    // flush.
    const std::string question = std::move(pending_);
    pending_.clear();
    questions_ << question;
  }
  questions_.flush();
  return 0;
}

}  // namespace kelva::readview
