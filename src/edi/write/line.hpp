// One plain line of an EDI file, its line end included.
#pragma once

#include <string>
#include <string_view>

namespace kelva::edi {

inline void append_line(std::string& out, std::string_view line) {
  out += line;
  out += '\n';
}

}  // namespace kelva::edi
