// The information lines at the top of a data file: every line from the first on that begins
// with "#" or ">", up to the first that begins with neither.
#pragma once

#include <string>
#include <vector>

#include "textio/files/text_file.hpp"

namespace kelva::readers {

/// A data-file line as the information lines take it: cut to 80 bytes (never inside a UTF-8
/// character) and blank-padded to 80.
constexpr std::size_t kInformationRecordLength = 80;

struct InformationRecords {
  std::vector<std::string> records;  // each 80 characters
  /// False when the file ended before a line that begins with neither "#" nor ">".
  bool ended_by_line = true;
};

/// Reads the information lines of `file` from its first line on (it is rewound first).
InformationRecords read_information_records(textio::InputFile& file);

}  // namespace kelva::readers
