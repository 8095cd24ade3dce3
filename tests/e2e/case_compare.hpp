// Comparing the files of an end-to-end case: trees of files, and texts line by line.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace kelva::e2e {

/// One entry of a folder tree: a folder, or a file with its bytes.
struct Entry {
  bool is_dir = false;
  std::string bytes;
};

/// Every entry below `root`, keyed by its path relative to `root` ("a", "a/b.dat"). An absent
/// root gives an empty tree.
std::map<std::string, Entry> snapshot(const std::filesystem::path& root);

/// The whole content of a file; throws std::runtime_error when it cannot be read.
std::string read_file(const std::filesystem::path& path);

/// nullopt when `actual` equals `expected`, else a description of the first differing line
/// with its 1-based number. With `edi_dates`, a line beginning with "date : " matches any line
/// beginning with "date : " (it holds the time of the run).
std::optional<std::string> first_difference(const std::string& expected, const std::string& actual,
                                            bool edi_dates);

/// The lines of the EDI text `edi` without its date line (it holds the time of the run) and, with
/// `data_file_line` false, without the line of the information block that names the data file
/// as it was given.
std::string without_date(const std::string& edi, bool data_file_line = true);

/// nullopt when every value of the value blocks of the EDI text `edi` (the lines after a
/// header line such as ">ZXYR  //    3", up to the next line beginning with ">") is a finite
/// number, else the line number and the first value that is not ("Infinity", "NaN", ...).
std::optional<std::string> first_non_finite_value(const std::string& edi);

}  // namespace kelva::e2e
