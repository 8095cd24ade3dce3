/*
 * Compares files and folders byte for byte or line by line and describes the first mismatch in
 * words. Folder trees are read whole into memory, so two of them can be compared as maps. The text
 * functions share one line splitter, number lines from 1 and return nullopt when there is nothing
 * to report. Date lines, which change from run to run, can be matched loosely or removed
 * beforehand.
 */
#include "case_compare.hpp"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace kelva::e2e {

namespace fs = std::filesystem;

// Binary mode keeps line ends as they are on disk. A file that cannot be opened throws.
std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Keys are paths relative to root with forward slashes on every platform. Folders get entries too,
// with no bytes, so an empty folder shows up. A missing root gives the same empty map as an empty
// one.
std::map<std::string, Entry> snapshot(const fs::path& root) {
  std::map<std::string, Entry> tree;
  if (!fs::exists(root)) return tree;
  for (const auto& item : fs::recursive_directory_iterator(root)) {
    Entry entry;
    entry.is_dir = item.is_directory();
    if (!entry.is_dir) entry.bytes = read_file(item.path());
    tree[fs::relative(item.path(), root).generic_string()] = std::move(entry);
  }
  return tree;
}

namespace {

// The lines of a text; a last line without its line end is a line too.
std::vector<std::string_view> split_lines(std::string_view text) {
  // The views point into the caller's text, which must outlive them.
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

bool starts_with(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

bool lines_match(std::string_view expected, std::string_view actual, bool edi_dates) {
  constexpr std::string_view kDate = "date : ";
  if (edi_dates && starts_with(expected, kDate) && starts_with(actual, kDate)) return true;
  return expected == actual;
}

}  // namespace

std::optional<std::string> first_difference(const std::string& expected, const std::string& actual,
                                            bool edi_dates) {
  const auto want = split_lines(expected);
  const auto got = split_lines(actual);
  for (std::size_t i = 0; i < want.size() || i < got.size(); ++i) {
    const std::string number = "line " + std::to_string(i + 1) + ": ";
    if (i >= got.size()) return number + "missing, expected >" + std::string(want[i]) + "<";
    if (i >= want.size()) return number + "not expected >" + std::string(got[i]) + "<";
    if (!lines_match(want[i], got[i], edi_dates)) {
      // The second line is indented by the width of the number, so that both texts start in the
      // same column.
      return number + "expected >" + std::string(want[i]) + "<\n" +
             std::string(number.size(), ' ') + "but got  >" + std::string(got[i]) + "<";
    }
  }
  const bool want_end = !expected.empty() && expected.back() == '\n';
  const bool got_end = !actual.empty() && actual.back() == '\n';
  if (want_end != got_end) {
    return "line " + std::to_string(want.size()) +
           (want_end ? ": the line end is missing" : ": an extra line end");
  }
  return std::nullopt;
}

std::string without_date(const std::string& edi, bool data_file_line) {
  std::string kept;
  bool next_is_name = false;
  for (const std::string_view line : split_lines(edi)) {
    // A date line is always dropped; the line right after the information heading goes only when
    // data_file_line is false.
    if (starts_with(line, "date : ") || (next_is_name && !data_file_line)) {
      next_is_name = false;
      continue;
    }
    next_is_name = line == "Information block from data file...";
    // Each kept line is given a line end, even a last one that had none.
    kept += std::string(line) + "\n";
  }
  return kept;
}

std::optional<std::string> first_non_finite_value(const std::string& edi) {
  const auto lines = split_lines(edi);
  bool in_block = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string line(lines[i]);
    if (starts_with(line, ">")) {
      // A line such as ">ZXYR //1" opens a block of numbers; a ">" line without "//", such as
      // ">END", closes it.
      in_block = line.find("//") != std::string::npos;
      continue;
    }
    if (!in_block) continue;
    std::istringstream values(line);
    for (std::string value; values >> value;) {
      char* end = nullptr;
      const double x = std::strtod(value.c_str(), &end);
      // The whole word must be a number: "1.0D+03" stops at the D and is reported. strtod accepts
      // "nan" and "inf", and turns "1e999" into infinity, so finiteness is checked as well.
      if (*end != '\0' || !std::isfinite(x)) {
        return "line " + std::to_string(i + 1) + ": value >" + value + "<";
      }
    }
  }
  return std::nullopt;
}

}  // namespace kelva::e2e
