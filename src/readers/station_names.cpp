/*
 * Derives station names of six characters from file names, by a different rule for each kind of
 * use.
 */
#include "readers/station_names.hpp"

#include <algorithm>

#include "textio/utf8_cut.hpp"

namespace kelva::readers {

namespace {

constexpr std::size_t kStationLength = 6;

}  // namespace

std::string_view base_name(std::string_view name) {
  const std::size_t slash = name.rfind('/');
  return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

// The directory goes first, so a dot in it does not cut the name: "run.1/ab12.dat" gives "ab12".
std::string station_name(std::string_view name) {
  const std::string_view base = base_name(name);
  return textio::text_field(base.substr(0, base.find('.')), kStationLength);
}

// Unlike station_name, this keeps a dot and what follows within the six characters.
std::string mt_dialogue_station(std::string_view name, std::size_t n) {
  std::string_view head = name.substr(0, std::min(name.size(), n));
  const std::size_t slash = head.rfind('/');
  if (slash != std::string_view::npos) head.remove_prefix(slash + 1);
  return textio::text_field(head, kStationLength);
}

// A ":" wins even over an earlier "]"; with neither, npos becomes 0 and the whole name is used.
std::string tf_dialogue_station(std::string_view name) {
  std::size_t from = name.find(':');
  if (from == std::string_view::npos) from = name.find(']');
  from = (from == std::string_view::npos) ? 0 : from + 1;
  return textio::text_field(name.substr(from), kStationLength);
}

}  // namespace kelva::readers
