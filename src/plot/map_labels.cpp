#include "plot/map_labels.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace kelva::plot {

namespace {

constexpr double kGap = 2;        // between a mark and its label
constexpr double kAscent = 0.95;  // of the font size, above the baseline
constexpr double kDescent = 0.26;
constexpr double kClearance = 0.5;  // kept between two boxes

// The width of an ASCII character, in font sizes.
double ascii_width(char c) {
  switch (c) {
    case 'W':
    case 'M':
    case 'm':
    case 'w':
    case '@':
    case '%': return 1.0;
    case 'i':
    case 'l':
    case 'j':
    case 'I':
    case '!':
    case '.':
    case ',':
    case ':':
    case ';':
    case '\'':
    case '|': return 0.36;
    case ' ':
    case 'f':
    case 't':
    case 'r':
    case '(':
    case ')':
    case '[':
    case ']':
    case '-': return 0.5;
    default: return c >= 'A' && c <= 'Z' ? 0.8 : 0.68;
  }
}

// The boxes placed so far, each with the mark it belongs to, in cells of a grid, so that a map
// of many marks is searched near each label only.
class BoxGrid {
 public:
  explicit BoxGrid(double cell) : cell_(cell) {}
  // Whether `box` meets a box of a mark other than `owner`.
  bool meets(const LabelBox& box, std::size_t owner) const {
    bool met = false;
    visit(box, [&](std::vector<Entry>& entries) {
      for (const Entry& e : entries) met = met || (e.owner != owner && e.box.meets(box));
    });
    return met;
  }
  void add(const LabelBox& box, std::size_t owner) {
    visit(box, [&](std::vector<Entry>& entries) { entries.push_back(Entry{box, owner}); });
  }

 private:
  struct Entry {
    LabelBox box;
    std::size_t owner;
  };
  template <typename Visit>
  void visit(const LabelBox& box, Visit&& each) const {
    const long x0 = cell_of(box.x - kClearance), x1 = cell_of(box.x + box.width + kClearance);
    const long y0 = cell_of(box.y - kClearance), y1 = cell_of(box.y + box.height + kClearance);
    for (long cx = x0; cx <= x1; ++cx) {
      for (long cy = y0; cy <= y1; ++cy) each(cells_[key(cx, cy)]);
    }
  }
  long cell_of(double v) const { return static_cast<long>(std::floor(v / cell_)); }
  static long long key(long x, long y) {
    return static_cast<long long>(static_cast<unsigned long long>(x) << 32) ^ (y & 0xffffffffLL);
  }

  double cell_;
  mutable std::unordered_map<long long, std::vector<Entry>> cells_;
};

}  // namespace

bool LabelBox::meets(const LabelBox& o) const {
  return x < o.x + o.width + kClearance && o.x < x + width + kClearance &&
         y < o.y + o.height + kClearance && o.y < y + height + kClearance;
}

double label_width(std::string_view text, double font) {
  double width = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '&') {  // an escape stands for one character, as wide as '&' at most
      const std::size_t end = text.find(';', i);
      if (end != std::string_view::npos) i = end;
      width += 0.8;
    } else if (c < 0x80) {
      width += ascii_width(static_cast<char>(c));
    } else if ((c & 0xC0) != 0x80) {
      width += 1.0;  // the first byte of a character beyond ASCII
    }
  }
  return width * font;
}

LabelBox label_box(const LabelPlace& place, std::string_view text, double font) {
  return LabelBox{place.x, place.y - kAscent * font, label_width(text, font),
                  (kAscent + kDescent) * font};
}

std::vector<LabelPlace> place_labels(const std::vector<LabelledMark>& marks, double font,
                                     const LabelBox& within) {
  std::vector<LabelPlace> places(marks.size());
  double cell = 4 * font;
  for (const LabelledMark& m : marks) cell = std::max(cell, 2 * m.radius + 1);
  BoxGrid boxes(cell);
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const LabelledMark& m = marks[i];
    boxes.add(LabelBox{m.x - m.radius, m.y - m.radius, 2 * m.radius, 2 * m.radius}, i);
  }
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const LabelledMark& m = marks[i];
    const double width = label_width(m.label, font);
    for (const double x : {m.x + m.radius + kGap, m.x - m.radius - kGap - width}) {
      const LabelPlace place{true, x, m.y + font / 3};
      const LabelBox box = label_box(place, m.label, font);
      const bool inside = box.x >= within.x && box.x + box.width <= within.x + within.width &&
                          box.y >= within.y && box.y + box.height <= within.y + within.height;
      if (!inside || boxes.meets(box, i)) continue;
      boxes.add(box, i);
      places[i] = place;
      break;
    }
  }
  return places;
}

}  // namespace kelva::plot
