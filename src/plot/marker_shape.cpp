/*
 * Writes markers as SVG in three forms: a square path, an open circle, and a filled circle drawn
 * as a dot. The constructor builds the square's outline once, open_group writes the colours the
 * marks share, and put_start begins each mark. Both methods choose by the same style, so their
 * cases must stay in step.
 */
#include "plot/marker_shape.hpp"

#include <string>

#include "plot/number_text.hpp"
#include "plot/svg_coordinates.hpp"

namespace kelva::plot {

MarkerShape::MarkerShape(const MarkerStyle& style) : style_(style) {
  if (!style_.square) return;
  // Half a side up and to the left, then around the square.
  std::string path = "m";
  // For size 3.6 the path moves 3.6 left and up from the centre, then draws sides of 7.2.
  append_coordinate(path, -style_.size);
  append_coordinate(path, -style_.size);
  path += 'h';
  append_coordinate(path, 2 * style_.size);
  path += 'v';
  append_coordinate(path, 2 * style_.size);
  path += 'h';
  append_coordinate(path, -2 * style_.size);
  path += 'z';
  square_.assign(path);
}

void MarkerShape::open_group(PictureText& out) const {
  if (style_.square) {
    out += "<g fill=\"";
    out += style_.open ? "#fff" : style_.colour;
    out += "\" stroke=\"";
    out += style_.open ? style_.colour : "none";
    out += "\">\n";
  } else if (style_.open) {
    out += "<g fill=\"#fff\" stroke=\"";
    out += style_.colour;
    out += "\">\n";
  } else {
    // The round caps turn the zero-length line "h0" of put_start into a disc as wide as the
    // stroke: radius 3.2 needs width 6.4.
    out += "<g fill=\"none\" stroke=\"";
    out += style_.colour;
    out += "\" stroke-width=\"";
    append_coordinate(out, 2 * style_.size);
    out += "\" stroke-linecap=\"round\">\n";
  }
}

// Returns the position after the closing quote of the last attribute; the element itself is still
// open.
char* MarkerShape::put_start(char* p, const ShortText<16>& x, double y) const {
  if (style_.open && !style_.square) {
    p = put(p, "<circle cx=\"");
    p = x.put_into(p);
    p = put(p, "\" cy=\"");
    p = put_coordinate(p, y);
    p = put(p, "\" r=\"");
    p = put_coordinate(p, style_.size);
    *p++ = '"';
    return p;
  }
  p = put(p, "<path d=\"M");
  p = x.put_into(p);
  *p++ = ' ';
  p = put_coordinate(p, y);
  p = style_.square ? square_.put_into(p) : put(p, "h0");
  *p++ = '"';
  return p;
}

}  // namespace kelva::plot
