/*
 * Turns one float into table text, comparing with the missing mark before any digits are made.
 */
#include "station/view/value_text.hpp"

#include "station/readers/blocks.hpp"
#include "textio/text/shortest_text.hpp"

namespace kelva::readview {

std::string value_text(float x, std::string_view missing) {
  if (x == readers::MISSING) return std::string(missing);
  return textio::shortest_text(x);
}

}  // namespace kelva::readview
