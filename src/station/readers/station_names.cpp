/*
 * Derives six-character station names from file names by cutting away directories, prefixes or
 * extensions and leaving the final cut and padding to text_field.
 */
#include "station/readers/station_names.hpp"

#include <algorithm>

#include "textio/text/path_names.hpp"
#include "textio/text/utf8_cut.hpp"

namespace kelva::readers {

namespace {

constexpr std::size_t kStationLength = 6;

}  // namespace

std::string station_name(std::string_view name) {
  const std::string_view base = textio::base_name(name);
  return textio::text_field(base.substr(0, base.find('.')), kStationLength);
}

std::string mt_dialogue_station(std::string_view name, std::size_t n) {
  const std::string_view head = textio::base_name(name.substr(0, std::min(name.size(), n)));
  return textio::text_field(head, kStationLength);
}

std::string tf_dialogue_station(std::string_view name) {
  std::size_t from = name.find(':');
  if (from == std::string_view::npos) from = name.find(']');
  // "a:site01" starts at index 2; a name ending in the separator leaves an empty rest, which
  // becomes six blanks.
  from = (from == std::string_view::npos) ? 0 : from + 1;
  return textio::text_field(name.substr(from), kStationLength);
}

}  // namespace kelva::readers
