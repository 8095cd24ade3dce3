// A count of EDI files in a message.
#pragma once

#include <cstddef>
#include <string>

namespace kelva::driver {

/// "1 EDI file" or "N EDI files".
inline std::string edi_files(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " EDI file" : " EDI files");
}

}  // namespace kelva::driver
