// The UTF-8 byte-order mark that some editors put at the start of a text file: no part of its
// text, wherever the text is read from (a file, or the answers on standard input).
#pragma once

#include <cstddef>
#include <string_view>

namespace kelva::textio {

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// The length of the byte-order mark at the start of `text`: 3, or 0 when it has none.
constexpr std::size_t byte_order_mark_length(std::string_view text) {
  return text.substr(0, kByteOrderMark.size()) == kByteOrderMark ? kByteOrderMark.size() : 0;
}

}  // namespace kelva::textio
