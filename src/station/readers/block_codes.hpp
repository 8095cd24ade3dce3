// The codes of the blocks a data file holds for a station, as a program that shows a station's
// responses lists them before it asks the readers for each. It reads no block and shows nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "textio/files/text_file.hpp"

namespace kelva::readers {

/// The codes of the type lines that follow the first station line of `station` (6 characters,
/// upper-cased) in `file`, read from its first line: every later line whose first three
/// characters, left-justified and upper-cased as the type searches take them, are three letters
/// A to Z, in the order met, each code once (the readers take the first block of a code after
/// the station line). Data lines never begin with a letter, so only type lines are listed;
/// what the codes mean is the caller's affair. nullopt when the station is not in the file.
std::optional<std::vector<std::string>> block_codes(textio::InputFile& file,
                                                    std::string_view station);

}  // namespace kelva::readers
