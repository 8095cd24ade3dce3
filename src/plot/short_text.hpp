// A short text kept in place and copied as a whole block of its capacity (into a buffer that
// always has that room), which is quicker than copying exactly its length.
#pragma once

#include <cstring>
#include <stdexcept>
#include <string_view>

namespace kelva::plot {

template <std::size_t Capacity>
struct ShortText {
  char text[Capacity] = {};
  std::size_t size = 0;

  void assign(std::string_view s) {
    if (s.size() >= Capacity) throw std::logic_error("a text too long for its place in a picture");
    std::memcpy(text, s.data(), s.size());
    size = s.size();
  }
  std::string_view view() const { return std::string_view(text, size); }
  /// Copies the text to `p`, which has room for Capacity bytes; returns the end of the text.
  char* put_into(char* p) const {
    std::memcpy(p, text, Capacity);
    return p + size;
  }
};

}  // namespace kelva::plot
