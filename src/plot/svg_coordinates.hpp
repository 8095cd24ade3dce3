// Coordinates in the markup of a picture: one number, an attribute that holds one, a pair, the
// start of a text element at a point, and a coordinate kept as text for the markers that share it.
#pragma once

#include <string_view>

#include "plot/number_text.hpp"
#include "plot/picture_text.hpp"
#include "plot/short_text.hpp"

namespace kelva::plot {

/// Appends `v` as a picture coordinate (put_coordinate).
inline void append_coordinate(PictureText& out, double v) {
  out.advance(put_coordinate(out.room(kNumberRoom), v));
}

/// Appends ` name="v"`, `v` as a coordinate, to a std::string or a PictureText.
template <typename Text>
void append_attribute(Text& out, const char* name, double v) {
  out += ' ';
  out += name;
  out += "=\"";
  append_coordinate(out, v);
  out += '"';
}

/// Appends "x y" to a std::string or a PictureText.
template <typename Text>
void append_pair(Text& out, double x, double y) {
  append_coordinate(out, x);
  out += ' ';
  append_coordinate(out, y);
}

/// Appends `<text x="x" y="y"` and `extra` (further attributes, each led by a blank) and '>'.
inline void open_text(PictureText& out, double x, double y, std::string_view extra = "") {
  out += "<text";
  append_attribute(out, "x", x);
  append_attribute(out, "y", y);
  out += extra;
  out += '>';
}

/// `v` as a coordinate, kept to be copied into many markers.
inline ShortText<16> coordinate_text(double v) {
  char buf[kNumberRoom];
  ShortText<16> text;
  text.assign(std::string_view(buf, static_cast<std::size_t>(put_coordinate(buf, v) - buf)));
  return text;
}

}  // namespace kelva::plot
