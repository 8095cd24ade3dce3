// The value-block layout of the EDI file.
#include "textio/text/value_lines.hpp"

#include "textio/text/general_notation.hpp"

namespace kelva::textio {

namespace {

constexpr int kValuesPerLine = 5;
constexpr int kWidth = 14;  // and 7 significant digits: write_g14_7

// A string cannot grow without writing its new bytes, so the lines are put together a chunk
// at a time in a buffer on the stack (each character written once) and appended from there.
template <typename Index>
void append_lines(std::string& out, const float* v, int n, Index index) {
  if (n <= 0) return;
  constexpr int kLineLength = kValuesPerLine * (1 + kWidth) + 1;
  constexpr int kLinesPerChunk = 24;
  char chunk[kLinesPerChunk * kLineLength];
  const int lines = (n + kValuesPerLine - 1) / kValuesPerLine;
  out.reserve(out.size() + static_cast<std::size_t>(n) * (1 + kWidth) +
              static_cast<std::size_t>(lines));
  int i = 0;
  while (i < n) {
    char* p = chunk;
    for (int line = 0; line < kLinesPerChunk && i < n; ++line) {
      const int last = i + kValuesPerLine < n ? i + kValuesPerLine : n;
      for (; i < last; ++i) {
        *p++ = ' ';
        p = write_g14_7(p, v[index(i)]);
      }
      *p++ = '\n';
    }
    out.append(chunk, static_cast<std::size_t>(p - chunk));
  }
}

}  // namespace

std::string header_line(std::string_view keyword, int count) {
  std::string line(keyword);
  append_i(line, count, 5);
  return line;
}

void append_value_lines(std::string& out, const float* v, int n) {
  append_lines(out, v, n, [](int i) { return i; });
}

void append_value_lines_reversed(std::string& out, const float* v, int n) {
  append_lines(out, v, n, [n](int i) { return n - 1 - i; });
}

}  // namespace kelva::textio
