// Why an EDI file cannot be read: the file, the line and the reason.
#pragma once

#include <stdexcept>
#include <string>

namespace kelva::ediread {

/// Thrown for an EDI file whose MT section cannot be read. what() is "FILE: line N: REASON".
struct EdiError : std::runtime_error {
  EdiError(std::string file_name, int line_number, std::string why)
      : std::runtime_error(file_name + ": line " + std::to_string(line_number) + ": " + why),
        file(std::move(file_name)),
        line(line_number),
        reason(std::move(why)) {}
  std::string file;
  int line;  // 1-based
  std::string reason;
};

}  // namespace kelva::ediread
