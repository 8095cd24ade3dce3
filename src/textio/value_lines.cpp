// The value-block layout of the EDI file.
#include "textio/value_lines.hpp"

#include "textio/general_notation.hpp"

namespace kelva::textio {

namespace {

constexpr int kValuesPerLine = 5;
constexpr int kWidth = 14;  // and 7 significant digits: write_g14_7

// The lines are written straight into `out`, grown once by their whole length.
template <typename Index>
void append_lines(std::string& out, const float* v, int n, Index index) {
  if (n <= 0) return;
  const int lines = (n + kValuesPerLine - 1) / kValuesPerLine;
  const std::size_t start = out.size();
  out.resize(start + static_cast<std::size_t>(n) * (1 + kWidth) + static_cast<std::size_t>(lines));
  char* p = &out[start];
  for (int first = 0; first < n; first += kValuesPerLine) {
    const int last = first + kValuesPerLine < n ? first + kValuesPerLine : n;
    for (int i = first; i < last; ++i) {
      *p++ = ' ';
      p = write_g14_7(p, v[index(i)]);
    }
    *p++ = '\n';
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
