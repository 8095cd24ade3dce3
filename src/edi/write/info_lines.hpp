// The leading "#" and ">" lines of a data file as the >INFO block of its EDI file carries them.
#pragma once

#include <optional>
#include <string>

#include "usertext/messages/sink.hpp"

namespace kelva::edi {

/// Length of a data-file line as the copy sees it (a longer line is cut, never inside a UTF-8
/// character, and a shorter one padded).
constexpr std::size_t kInfoRecordLength = 80;

/// What the information block carries for one data-file line `record` (80 characters): the
/// line less its first character and its trailing blanks (measured before the first ">" of the
/// line is turned into a blank). nullopt when the line begins with neither "#" nor ">": that
/// line ends the copy. The measuring shows its traces on `sink` at print level 20 or more.
std::optional<std::string> information_line(std::string record, messages::Sink& sink);

}  // namespace kelva::edi
