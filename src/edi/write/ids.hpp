// The measurement identifiers of a site's five channels, shared by the measurement definitions
// and the section head.
#pragma once

#include <string>

namespace kelva::edi {

/// Channel numbers of the identifiers.
enum class Channel { ex = 1, ey = 2, hx = 3, hy = 4, hz = 5 };

/// 10 * site + channel in at least four digits, a point, and the site in at least three digits:
/// site 1, EX gives 0011.001; site 1000 is written in full (10001.1000).
std::string measurement_id(int site_index, Channel channel);

}  // namespace kelva::edi
