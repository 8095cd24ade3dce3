// How a marker is written: a filled circle as the dot of a zero-length path with round caps,
// an open circle as a circle element, and a square (filled or open) as a closed path around
// its point, all in a group that gives their colour and size.
#pragma once

#include <string_view>

#include "plot/component_style.hpp"
#include "plot/picture_text.hpp"
#include "plot/short_text.hpp"

namespace kelva::plot {

/// Room a marker needs in the buffer, besides its title.
constexpr std::size_t kMarkerRoom = 160;

class MarkerShape {
 public:
  explicit MarkerShape(const MarkerStyle& style);

  /// Opens the group of the markers of this shape: their colour, and the width and caps of a
  /// dot's stroke.
  void open_group(PictureText& out) const;

  /// Writes the start of a marker at `x` (as text) and `y`: the element up to its attributes'
  /// end. Then comes "/>\n", or "><title>", its hover title and end().
  char* put_start(char* p, const ShortText<16>& x, double y) const;

  /// The end of a marker element after its hover title.
  std::string_view end() const {
    return style_.open && !style_.square ? "</title></circle>\n" : "</title></path>\n";
  }

 private:
  MarkerStyle style_;
  ShortText<48> square_;  // the path of a square from its centre: "m-3-3h6v6h-6z"
};

}  // namespace kelva::plot
