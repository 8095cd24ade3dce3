/*
 * Collects the type codes that stand after a station's line, in two loops that share one file
 * position: the first stops just past the station line, the second goes on from there to the end
 * of the file.
 */
#include "station/readers/block_codes.hpp"

#include <algorithm>

#include "station/readers/line_key.hpp"
#include "textio/text/fixed_text.hpp"

namespace kelva::readers {
namespace {

constexpr std::size_t kStationLength = 6;
constexpr std::size_t kTypeLength = 3;

// The type key of a line as the type searches take it, when it is three letters.
std::optional<std::string> type_code(std::string_view line) {
  // The cut comes before the left-justifying, so " RXY" is cut to " RX", becomes "RX " and fails
  // on the blank.
  std::string key = textio::fixed(line, kTypeLength);
  textio::shiftup(key);
  for (const char c : key) {
    if (c < 'A' || c > 'Z') return std::nullopt;
  }
  return key;
}

}  // namespace

std::optional<std::vector<std::string>> block_codes(textio::InputFile& file,
                                                    std::string_view station) {
  file.rewind();
  std::string_view line;
  bool found = false;
  while (!found && file.read_line(line)) found = line_key_matches(line, kStationLength, station);
  if (!found) return std::nullopt;

  std::vector<std::string> codes;
  while (file.read_line(line)) {
    std::optional<std::string> code = type_code(line);
    if (code && std::find(codes.begin(), codes.end(), *code) == codes.end()) {
      codes.push_back(std::move(*code));
    }
  }
  return codes;
}

}  // namespace kelva::readers
