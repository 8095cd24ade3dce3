// The text of one value of a table: the shortest decimal that reads back as the same
// single-precision value, or the table's mark of a missing value.
#pragma once

#include <string>
#include <string_view>

namespace kelva::readview {

/// `missing` for the readers' mark of an absent value (-999.0), else textio::shortest_text(x).
std::string value_text(float x, std::string_view missing);

}  // namespace kelva::readview
