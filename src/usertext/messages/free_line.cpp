/*
 * Appends numbers to a free-form line; the separating blank goes in before the field, so a number
 * that fills its field still stands apart.
 */
#include "textio/text/general_notation.hpp"
#include "usertext/messages/sink.hpp"

namespace kelva::messages {

FreeLine& FreeLine::operator<<(int n) { return *this << static_cast<long long>(n); }

FreeLine& FreeLine::operator<<(long long n) {
  text_ += ' ';
  textio::append_i(text_, n, 5);
  return *this;
}

FreeLine& FreeLine::operator<<(float x) {
  text_ += ' ';
  textio::append_g(text_, x, 14, 7);
  return *this;
}

}  // namespace kelva::messages
