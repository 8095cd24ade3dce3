// How each component is drawn, the same in every panel: xy red circles, yx blue squares, and in
// their own panels xx orange circles, yy teal squares; the tipper's Tx green and Ty purple, the
// real part filled, the imaginary part open. A circle fits inside the square of its pair, so
// that equal values still show both. The sizes are those of sparse periods; denser ones get
// smaller marks.
#pragma once

namespace kelva::plot {

struct MarkerStyle {
  const char* colour;
  bool square;  // else a circle
  double size;  // radius of a circle, half the side of a square
  bool open;    // white inside, outlined in the colour
};

/// Indexed by ediread::Element (xx, xy, yx, yy).
constexpr MarkerStyle kElementStyles[4] = {
    {"#e08214", false, 3.2, false},  // xx
    {"#d6302a", false, 3.2, false},  // xy
    {"#1f5fa8", true, 3.6, false},   // yx
    {"#1b9e8f", true, 3.6, false},   // yy
};
constexpr const char* kElementNames[4] = {"xx", "xy", "yx", "yy"};

/// Indexed by ediread::TipperComponent; the imaginary part is the same mark, open.
constexpr MarkerStyle kTipperStyles[2] = {
    {"#238b45", false, 2.9, false},  // Tx
    {"#7a4fb0", true, 3.4, false},   // Ty
};
constexpr const char* kTipperNames[2] = {"Tx", "Ty"};
/// Ty (squares) before Tx (circles), as for the elements.
constexpr int kTipperDrawOrder[2] = {1, 0};

}  // namespace kelva::plot
