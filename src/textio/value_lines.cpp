// The value-block layout of the EDI file.
#include "textio/value_lines.hpp"

#include "textio/general_notation.hpp"

namespace kelva::textio {

namespace {

constexpr int kValuesPerLine = 5;

constexpr int kWidth = 14;
constexpr int kDigits = 7;
constexpr std::size_t kLineLength = kValuesPerLine * (1 + kWidth) + 1;

// Each line is put together in place and appended whole.
template <typename Index>
void append_lines(std::string& out, const float* v, int n, Index index) {
  if (n <= 0) return;
  out.reserve(out.size() + static_cast<std::size_t>((n + kValuesPerLine - 1) / kValuesPerLine) *
                               kLineLength);
  char line[kLineLength];
  char* p = line;
  for (int i = 0; i < n; ++i) {
    *p++ = ' ';
    p = write_g(p, v[index(i)], kWidth, kDigits);
    if ((i + 1) % kValuesPerLine == 0 || i + 1 == n) {
      *p++ = '\n';
      out.append(line, static_cast<std::size_t>(p - line));
      p = line;
    }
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
