// The leading "#" and ">" lines of a data file, copied into the >INFO block of its EDI file.
#pragma once

#include <optional>
#include <string>

#include "textio/text_file.hpp"

namespace kelva::console {
class Console;
}

namespace kelva::edi {

/// Length of a data-file line as the copy sees it (a longer line is cut, a shorter one padded).
constexpr std::size_t kInfoRecordLength = 80;

/// What the information block carries for one data-file line `record` (80 characters): the
/// line less its first character and its trailing blanks (measured before the first ">" of the
/// line is turned into a blank). nullopt when the line begins with neither "#" nor ">": that
/// line ends the copy. `traces`, when given, shows the length measurement at its print levels.
std::optional<std::string> information_line(std::string record, console::Console* traces);

/// Copies the information lines of `data` (from its first line on) into `edi`. Throws
/// IoFailure when the data file ends before a line that ends the copy.
void copy_information_lines(textio::InputFile& data, textio::OutputFile& edi,
                            console::Console* traces);

}  // namespace kelva::edi
