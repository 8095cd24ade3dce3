// The labels of a map's marks, left out where they would overlap: each label is placed to the
// right of its mark, or else to its left, where it meets no label placed before it and no other
// mark and stays within the picture; where neither fits it is left out (the mark keeps its link
// and hover title), so that a map of a thousand sites stays readable.
#pragma once

#include <string_view>
#include <vector>

namespace kelva::plot {

/// A box in picture units, y downwards.
struct LabelBox {
  double x = 0, y = 0, width = 0, height = 0;
  bool meets(const LabelBox& other) const;
};

/// A mark on the map: its centre and radius, and its label's text.
struct LabelledMark {
  double x = 0, y = 0, radius = 0;
  std::string_view label;  // as the picture holds it, escaped
};

/// Where a label stands: shown or not, and its text's start and baseline (text-anchor start).
struct LabelPlace {
  bool shown = false;
  double x = 0, y = 0;
};

/// The width a label of `font` picture units takes at most in a sans-serif face: by the
/// characters' classes, as wide as those of the common faces or wider (DejaVu Sans, Liberation
/// Sans), a character beyond ASCII as wide as the font size. `text` is the label as the picture
/// holds it, whose XML escapes ("&amp;") stand for one character each.
double label_width(std::string_view text, double font);

/// The box of the text of a label at `place`: its glyphs from ascent to descent.
LabelBox label_box(const LabelPlace& place, std::string_view text, double font);

/// The places of the labels of `marks`, in their order: each label shown lies `within`, and no
/// two labels shown meet, nor does one meet a mark other than its own (the boxes of the marks
/// and label_box, half a unit apart at least).
std::vector<LabelPlace> place_labels(const std::vector<LabelledMark>& marks, double font,
                                     const LabelBox& within);

}  // namespace kelva::plot
