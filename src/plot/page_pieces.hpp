// The text of a survey page as it is put together: pieces of its own and views of texts that
// stand elsewhere (each site's values, made with its picture), joined only at the end, in one
// buffer filled by several threads when the page is large, so that a page of thousands of sites
// is copied once.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace kelva::plot {

class PagePieces {
 public:
  /// A new text of the page's own, to be filled and then added (add_owned) once complete.
  std::string& own();
  /// Adds the last text of own() as a piece.
  void add_owned();
  /// Adds a view of a text that outlives this object.
  void add(std::string_view piece);

  std::size_t size() const;
  /// The pieces joined.
  std::string joined() const;
  /// Writes the pieces joined as the file `path`, as write_file_replacing (svg_file.hpp) does.
  void write_replacing(const std::string& path) const;

 private:
  std::deque<std::string> owned_;  // a deque keeps each text in place as more are made
  std::vector<std::string_view> pieces_;
};

}  // namespace kelva::plot
