/*
 * Formats a site and channel into one identifier; site 12 with hy gives 0124.012.
 */
#include "edi/write/ids.hpp"

#include <cstdio>

namespace kelva::edi {

std::string measurement_id(int site_index, Channel channel) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d.%03d", 10 * site_index + static_cast<int>(channel),
                site_index);
  return text;
}

}  // namespace kelva::edi
