// File names in a one-line message: the first ten are named, the rest only counted.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace kelva::driver {

class NameList {
 public:
  void add(const std::string& name);
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  /// The names separated by blanks; of more than ten, the first ten and "and N more".
  std::string text() const;

 private:
  std::vector<std::string> shown_;
  std::size_t count_ = 0;
};

/// "1 EDI file" or "N EDI files".
std::string edi_files(std::size_t count);

}  // namespace kelva::driver
