// The value-block layout of the EDI file.
#include "textio/value_lines.hpp"

#include "textio/general_notation.hpp"

namespace kelva::textio {

namespace {

constexpr int kValuesPerLine = 5;

template <typename Index>
void append_lines(std::string& out, const float* v, int n, Index index) {
  for (int i = 0; i < n; ++i) {
    out += ' ';
    append_g(out, v[index(i)], 14, 7);
    if ((i + 1) % kValuesPerLine == 0 || i + 1 == n) out += '\n';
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
