/*
 * Formats a float through std::to_chars in a stack buffer, then copies it out.
 */
#include "textio/text/shortest_text.hpp"

#include <charconv>
#include <stdexcept>
#include <system_error>

namespace kelva::textio {

std::string shortest_text(float x) {
  char text[32];  // "-1.17549435e-38" is the longest
  const std::to_chars_result r = std::to_chars(text, text + sizeof text, x);
  if (r.ec != std::errc()) throw std::length_error("no room for the text of a float");
  // to_chars writes no terminating null; r.ptr marks the end.
  return std::string(text, r.ptr);
}

}  // namespace kelva::textio
