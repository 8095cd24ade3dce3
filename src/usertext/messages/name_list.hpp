// File names in a one-line message: the first ten are named, the rest only counted.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kelva::messages {

class NameList {
 public:
  /// Names shown with `separator` between them: " " ("a b c"), or "; " for names that carry
  /// blanks of their own.
  explicit NameList(std::string_view separator = " ") : separator_(separator) {}

  void add(const std::string& name);
  /// Counts `n` more names that would not be shown (after ten added): "and N more".
  void count_more(std::size_t n) { count_ += n; }
  /// Whether a name added now would be shown.
  bool shows_more() const;
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  /// The names; of more than ten, the first ten and "and N more" ("a b and 3 more",
  /// "a; b; and 3 more").
  std::string text() const;

 private:
  std::string separator_;
  std::vector<std::string> shown_;
  std::size_t count_ = 0;
};

}  // namespace kelva::messages
