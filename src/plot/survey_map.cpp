#include "plot/survey_map.hpp"

#include <algorithm>
#include <cmath>

#include "plot/colour_scale.hpp"
#include "plot/map_labels.hpp"
#include "plot/number_text.hpp"
#include "plot/svg_coordinates.hpp"
#include "plot/svg_text.hpp"

namespace kelva::plot {

namespace {

// The layout, in picture units.
constexpr double kWidth = 780;
constexpr double kLeft = 90;         // room for the latitude labels
constexpr double kFrameWidth = 620;  // and 70 on the right for the labels of marks at the edge
constexpr double kTop = 12;
constexpr double kBelow = 48;  // the longitude labels and the axis title
constexpr double kMostHeight = 520;
constexpr double kLeastHeight = 220;
constexpr double kLeastSpan = 0.002;  // degrees, for a survey at one place
constexpr double kMargin = 0.08;      // of the span, on each side
constexpr double kPi = 3.14159265358979323846;
constexpr double kLegendHeight = 96;  // under the axis title: the arrows, a circle of 45°
// Kilometres per degree of latitude, on a sphere of the earth's mean radius, 6371.009 km.
constexpr double kKmPerDegree = 111.19508;
// The arrows and ellipses by the typical distance d of neighbouring marks: an arrow of 0.5 is
// 0.8 d long and a circle of 45° is 0.8 d across, within these bounds (map units).
constexpr double kHalfArrowShortest = 12, kHalfArrowLongest = 90;
constexpr double kCircleSmallest = 6, kCircleLargest = 64;
// Without neighbours: one site, or all at one place.
constexpr double kLoneDistance = 60;

struct Span {
  double low, high;
  double width() const { return high - low; }
};

// The longitudes of the sites as they are drawn: as given, or with those west of Greenwich a
// turn further east when that makes the survey narrower (across the 180° meridian).
std::vector<double> drawn_longitudes(const std::vector<MapSite>& sites) {
  std::vector<double> lon, shifted;
  for (const MapSite& s : sites) {
    lon.push_back(s.position.longitude);
    shifted.push_back(s.position.longitude < 0 ? s.position.longitude + 360 : s.position.longitude);
  }
  const auto [a, b] = std::minmax_element(lon.begin(), lon.end());
  const auto [c, d] = std::minmax_element(shifted.begin(), shifted.end());
  return *d - *c < *b - *a ? shifted : lon;
}

Span span_of(const std::vector<double>& values) {
  const auto [min, max] = std::minmax_element(values.begin(), values.end());
  Span s{*min, *max};
  const double middle = s.low / 2 + s.high / 2;
  const double width = std::max(s.width(), kLeastSpan) * (1 + 2 * kMargin);
  return Span{middle - width / 2, middle + width / 2};
}

Span widened(const Span& s, double width) {
  const double middle = s.low / 2 + s.high / 2;
  return Span{middle - width / 2, middle + width / 2};
}

// A step of 1, 2 or 5 times a power of ten that gives about five ticks over `width` degrees, and
// the decimals its labels need.
double tick_step(double width, int& decimals) {
  const double rough = width / 5;
  const int exponent = static_cast<int>(std::floor(std::log10(rough)));
  const double unit = std::pow(10.0, exponent);
  const double fraction = rough / unit;
  const double mantissa = fraction < 1.5 ? 1 : fraction < 3.5 ? 2 : fraction < 7.5 ? 5 : 10;
  decimals = std::max(0, -(mantissa == 10 ? exponent + 1 : exponent));
  return mantissa * unit;
}

// A tick label: "81.5° W"; 0° and the 180° meridian without a side.
std::string degrees(double v, int decimals, const char* positive, const char* negative) {
  const std::string digits = fixed_decimals(std::fabs(v), decimals);
  const bool sideless = digits.find_first_not_of("0.") == std::string::npos ||
                        (*positive == 'E' && std::fabs(v) == 180);
  if (sideless) return digits + "\xC2\xB0";
  return digits + "\xC2\xB0 " + (v < 0 ? negative : positive);
}

// The typical distance between neighbouring marks: the middle of the distances of each mark
// to its nearest other mark (marks at one place left out); 0 without two places.
double neighbour_distance(const std::vector<double>& x, const std::vector<double>& y) {
  struct Mark {
    double x, y;
  };
  std::vector<Mark> marks(x.size());
  for (std::size_t i = 0; i < marks.size(); ++i) marks[i] = Mark{x[i], y[i]};
  std::sort(marks.begin(), marks.end(), [](const Mark& a, const Mark& b) { return a.x < b.x; });
  // Squared distances, searched from each mark outwards in x until no mark can be nearer.
  std::vector<double> nearest;
  for (std::size_t k = 0; k < marks.size(); ++k) {
    const Mark m = marks[k];
    double best = HUGE_VAL;
    auto look = [&](const Mark& o) {
      const double dx = o.x - m.x, dy = o.y - m.y, d = dx * dx + dy * dy;
      if (d > 0.0025 && d < best) best = d;  // marks within 0.05 units are at one place
      return dx * dx < best;
    };
    for (std::size_t j = k + 1; j < marks.size() && look(marks[j]); ++j) {
    }
    for (std::size_t j = k; j-- > 0 && look(marks[j]);) {
    }
    if (best < HUGE_VAL) nearest.push_back(best);
  }
  if (nearest.empty()) return 0;
  std::nth_element(nearest.begin(),
                   nearest.begin() + static_cast<std::ptrdiff_t>(nearest.size() / 2),
                   nearest.end());
  return std::sqrt(nearest[nearest.size() / 2]);
}

// A length of 1, 2 or 5 times a power of ten, the largest not beyond `most` (> 0).
double round_length(double most) {
  const double unit = std::pow(10.0, std::floor(std::log10(most)));
  for (const double m : {5.0, 2.0, 1.0}) {
    if (m * unit <= most) return m * unit;
  }
  return unit;
}

// "10 km", "2.5 km" never: 1, 2 or 5 times a power of ten, in m below 1 km.
std::string length_text(double km) {
  if (km >= 1) return significant(km) + " km";
  return significant(km * 1000) + " m";
}

// A box of the frame's corners, of `width` and `height`, 6 units in from its sides.
struct Corner {
  double x, y;
};
Corner corner_box(int corner, double width, double height, double frame_height) {
  const bool right = corner % 2 == 1, bottom = corner < 2;
  return Corner{right ? kLeft + kFrameWidth - 6 - width : kLeft + 6,
                bottom ? kTop + frame_height - 6 - height : kTop + 6};
}

// Of the frame's corners not yet `taken` (lower left, lower right, upper left, upper right),
// the one whose box of `width` and `height` keeps clear of the most marks, with their
// ellipses; the first of them in `preferred` on a tie.
int clearest_corner(const MapPlaces& places, double width, double height, double frame_height,
                    double clearance, const int (&preferred)[4], int taken) {
  int best = -1;
  std::size_t fewest = 0;
  for (const int corner : preferred) {
    if (corner == taken) continue;
    const Corner c = corner_box(corner, width, height, frame_height);
    std::size_t inside = 0;
    for (std::size_t i = 0; i < places.x.size(); ++i) {
      inside += places.x[i] > c.x - clearance && places.x[i] < c.x + width + clearance &&
                places.y[i] > c.y - clearance && places.y[i] < c.y + height + clearance;
    }
    if (best < 0 || inside < fewest) {
      best = corner;
      fewest = inside;
    }
  }
  return best;
}

// The scale bar in a box of `width` by kScaleBarHeight at `at`, on white.
constexpr double kScaleBarHeight = 30;
void scale_bar(std::string& out, Corner at, double km, double length) {
  const double x = at.x + 6, y = at.y + kScaleBarHeight - 8;
  out += "<g class=\"scale-bar\">\n<rect fill=\"#fff\" fill-opacity=\"0.85\"";
  append_attribute(out, "x", at.x);
  append_attribute(out, "y", at.y);
  append_attribute(out, "width", length + 52);
  append_attribute(out, "height", kScaleBarHeight);
  out += "/>\n<path fill=\"none\" stroke=\"#000\" stroke-width=\"1.5\" d=\"M";
  append_pair(out, x, y - 5);
  out += "v5h";
  append_coordinate(out, length);
  out += "v-5\"/>\n<text";
  append_attribute(out, "x", x);
  append_attribute(out, "y", y - 9);
  out += ">0</text><text";
  append_attribute(out, "x", x + length + 4);
  append_attribute(out, "y", y - 9);
  out += ">" + length_text(km) + "</text>\n</g>\n";
}

// The north arrow in a box of kNorthWidth by kNorthHeight at `at`: north is up on a map of
// longitude and latitude.
constexpr double kNorthWidth = 22, kNorthHeight = 48;
void north_arrow(std::string& out, Corner at) {
  const double x = at.x + kNorthWidth / 2, y = at.y + 4;
  out += "<g class=\"north-arrow\">\n<rect fill=\"#fff\" fill-opacity=\"0.85\"";
  append_attribute(out, "x", at.x);
  append_attribute(out, "y", at.y);
  append_attribute(out, "width", kNorthWidth);
  append_attribute(out, "height", kNorthHeight);
  out += "/>\n<path fill=\"#000\" stroke=\"#000\" stroke-width=\"1.5\" d=\"M";
  append_pair(out, x, y + 42);
  out += "V";
  append_coordinate(out, y + 18);
  out += "M";
  append_pair(out, x - 5, y + 22);
  out += "L";
  append_pair(out, x, y + 12);
  out += "L";
  append_pair(out, x + 5, y + 22);
  out += "Z\"/>\n<text text-anchor=\"middle\" font-size=\"12\" font-weight=\"bold\"";
  append_attribute(out, "x", x);
  append_attribute(out, "y", y + 9);
  out += ">N</text>\n</g>\n";
}

// An arrow from (x, y) by (dx, dy), its head two strokes, as the page's script draws them.
void arrow_path(std::string& out, double x, double y, double dx) {
  out += "M";
  append_pair(out, x, y);
  out += "h";
  append_coordinate(out, dx);
  out += "m-5 -3l5 3l-5 3";
}

// The legend under the map: the arrows' length scale, the circle of 45°, the colour bars.
void legend(std::string& out, double top, double arrow_unit, double ellipse_unit) {
  const double y = top + 16;
  out += "<g class=\"map-legend\">\n<text";
  append_attribute(out, "x", kLeft);
  append_attribute(out, "y", y);
  out += ">Induction arrows, towards conductors:</text>\n";
  out += "<path class=\"arrows-re\" fill=\"none\" stroke=\"#000\" stroke-width=\"1.4\" d=\"";
  arrow_path(out, kLeft, y + 18, 0.5 * arrow_unit);
  out +=
      "\"/>\n<path class=\"arrows-im\" fill=\"none\" stroke=\"#d95f02\" stroke-width=\"1.2\" "
      "stroke-dasharray=\"3 2\" d=\"";
  arrow_path(out, kLeft, y + 36, 0.5 * arrow_unit);
  out += "\"/>\n<text";
  append_attribute(out, "x", kLeft + 0.5 * arrow_unit + 6);
  append_attribute(out, "y", y + 22);
  out += ">real, 0.5</text><text class=\"arrows-im\"";
  append_attribute(out, "x", kLeft + 0.5 * arrow_unit + 6);
  append_attribute(out, "y", y + 40);
  out += ">imaginary, 0.5</text>\n";
  const double r = 45 * ellipse_unit;
  const double circle_x = kLeft + 300;
  out += "<text text-anchor=\"middle\"";
  append_attribute(out, "x", circle_x);
  append_attribute(out, "y", y);
  out += ">Phase tensor</text>\n<circle fill=\"none\" stroke=\"#333\"";
  append_attribute(out, "cx", circle_x);
  append_attribute(out, "cy", y + 10 + r);
  append_attribute(out, "r", r);
  out += "/>\n<text";
  append_attribute(out, "x", circle_x + r + 6);
  append_attribute(out, "y", y + 14 + r);
  out += ">\xCF\x86 = 45\xC2\xB0</text>\n";
  const double bar_x = kLeft + 450, bar_width = 160;
  std::vector<BarLabel> phases, skews;
  for (const int v : {0, 45, 90})
    phases.push_back({std::to_string(v) + "\xC2\xB0", static_cast<double>(v)});
  for (const int v : {-10, 0, 10}) {
    skews.push_back({(v < 0 ? "\xE2\x88\x92" + std::to_string(-v) : std::to_string(v)) + "\xC2\xB0",
                     static_cast<double>(v)});
  }
  append_colour_bar(out, phase_colours(), bar_x, y + 10, bar_width, 12, "fill \xCF\x86min", phases,
                    "bar-phimin");
  append_colour_bar(out, skew_colours(), bar_x, y + 10, bar_width, 12, "fill \xCE\xB2", skews,
                    "bar-beta");
  out += "</g>\n";
}

}  // namespace

MapPlaces append_survey_map(std::string& out, const std::vector<MapSite>& sites) {
  const std::vector<double> lons = drawn_longitudes(sites);
  std::vector<double> lats;
  for (const MapSite& s : sites) lats.push_back(s.position.latitude);
  Span lon = span_of(lons), lat = span_of(lats);
  // One scale for both axes at the middle latitude, as on a map of a small area.
  const double middle = lat.low / 2 + lat.high / 2;
  const double east_scale = std::max(0.05, std::cos(std::clamp(middle, -90.0, 90.0) * kPi / 180));
  double scale = std::min(kFrameWidth / (lon.width() * east_scale), kMostHeight / lat.width());
  lon = widened(lon, kFrameWidth / (scale * east_scale));
  double height = lat.width() * scale;
  if (height < kLeastHeight) {
    height = kLeastHeight;
    lat = widened(lat, height / scale);
  }
  const double map_height = kTop + height + kBelow;
  const double total_height = map_height + kLegendHeight;
  auto x_of = [&](double l) { return kLeft + (l - lon.low) * scale * east_scale; };
  auto y_of = [&](double l) { return kTop + (lat.high - l) * scale; };

  MapPlaces places;
  for (std::size_t i = 0; i < sites.size(); ++i) {
    places.x.push_back(x_of(lons[i]));
    places.y.push_back(y_of(sites[i].position.latitude));
  }
  places.km_per_unit = kKmPerDegree / scale;
  const double near = neighbour_distance(places.x, places.y);
  const double d = near > 0 ? near : kLoneDistance;
  places.arrow_unit = std::clamp(0.8 * d, kHalfArrowShortest, kHalfArrowLongest) / 0.5;
  places.ellipse_unit = std::clamp(0.4 * d, kCircleSmallest / 2, kCircleLargest / 2) / 45;

  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" id=\"survey-map\"";
  append_attribute(out, "width", kWidth);
  append_attribute(out, "height", total_height);
  out += " viewBox=\"0 0 ";
  append_pair(out, kWidth, total_height);
  out += "\" font-family=\"sans-serif\" font-size=\"11\" role=\"img\">\n";
  out += "<title>Map of the sites</title>\n<defs>\n";
  append_gradient(out, phase_colours());
  append_gradient(out, skew_colours());
  out += "</defs>\n<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n";
  // The grid, the ticks and their labels.
  std::string grid, labels;
  int lon_decimals = 0, lat_decimals = 0;
  const double lon_step = tick_step(lon.width(), lon_decimals);
  const double lat_step = tick_step(lat.width(), lat_decimals);
  for (long i = static_cast<long>(std::ceil(lon.low / lon_step));
       static_cast<double>(i) * lon_step <= lon.high; ++i) {
    const double l = static_cast<double>(i) * lon_step;
    const double x = x_of(l);
    grid += 'M';
    append_pair(grid, x, kTop);
    grid += 'V';
    append_coordinate(grid, kTop + height);
    labels += "<text text-anchor=\"middle\"";
    append_attribute(labels, "x", x);
    append_attribute(labels, "y", kTop + height + 16);
    labels += ">" + degrees(longitude_within_half_turn(l), lon_decimals, "E", "W") + "</text>\n";
  }
  for (long i = static_cast<long>(std::ceil(lat.low / lat_step));
       static_cast<double>(i) * lat_step <= lat.high; ++i) {
    const double l = static_cast<double>(i) * lat_step;
    if (std::fabs(l) > 90) continue;  // the margin beyond a pole
    const double y = y_of(l);
    grid += 'M';
    append_pair(grid, kLeft, y);
    grid += 'H';
    append_coordinate(grid, kLeft + kFrameWidth);
    labels += "<text text-anchor=\"end\"";
    append_attribute(labels, "x", kLeft - 6);
    append_attribute(labels, "y", y + 4);
    labels += ">" + degrees(l, lat_decimals, "N", "S") + "</text>\n";
  }
  out += "<path fill=\"none\" stroke=\"#d9d9d9\" stroke-width=\"0.8\" d=\"" + grid + "\"/>\n";
  out += "<rect fill=\"none\" stroke=\"#000\"";
  append_attribute(out, "x", kLeft);
  append_attribute(out, "y", kTop);
  append_attribute(out, "width", kFrameWidth);
  append_attribute(out, "height", height);
  out += "/>\n";
  out += labels;
  out += "<text text-anchor=\"middle\" font-size=\"13\"";
  append_attribute(out, "x", kLeft + kFrameWidth / 2);
  append_attribute(out, "y", map_height - 8);
  out += ">Longitude</text>\n";
  out += "<text text-anchor=\"middle\" font-size=\"13\" transform=\"rotate(-90 ";
  append_pair(out, 20, kTop + height / 2);
  out += ")\" x=\"20\"";
  append_attribute(out, "y", kTop + height / 2);
  out += ">Latitude</text>\n";

  // The scale bar and the north arrow in the corners clearest of marks, under the period's
  // ellipses and arrows, which lie under the marks.
  const double km = round_length(kFrameWidth / 5 * places.km_per_unit);
  const double length = km / places.km_per_unit;
  const double clearance = 45 * places.ellipse_unit + 4;
  const int bar_corner =
      clearest_corner(places, length + 52, kScaleBarHeight, height, clearance, {0, 1, 2, 3}, -1);
  scale_bar(out, corner_box(bar_corner, length + 52, kScaleBarHeight, height), km, length);
  const int north_corner = clearest_corner(places, kNorthWidth, kNorthHeight, height, clearance,
                                           {3, 2, 1, 0}, bar_corner);
  north_arrow(out, corner_box(north_corner, kNorthWidth, kNorthHeight, height));
  // The layers of the period's ellipses and arrows, under the marks.
  out +=
      "<g id=\"map-ellipses\" stroke=\"#333\" stroke-width=\"0.6\"></g>\n"
      "<g id=\"map-arrows-im\" class=\"arrows-im\" fill=\"none\" stroke=\"#d95f02\" "
      "stroke-width=\"1.2\" stroke-dasharray=\"3 2\" stroke-linecap=\"round\"></g>\n"
      "<g id=\"map-arrows-re\" class=\"arrows-re\" fill=\"none\" stroke=\"#000\" "
      "stroke-width=\"1.4\" stroke-linecap=\"round\"></g>\n";

  // The marks, smaller and with smaller labels for many sites.
  const double radius = sites.size() <= 50 ? 4 : sites.size() <= 300 ? 3 : 2;
  const double font = sites.size() <= 50 ? 11 : sites.size() <= 300 ? 8 : 6;
  std::vector<std::string> names(sites.size());
  std::vector<LabelledMark> marks(sites.size());
  for (std::size_t i = 0; i < sites.size(); ++i) {
    append_xml_text(names[i], sites[i].name);
    marks[i] = LabelledMark{places.x[i], places.y[i], radius, names[i]};
  }
  const std::vector<LabelPlace> placed =
      place_labels(marks, font, LabelBox{0, 0, kWidth, map_height});
  out.reserve(out.size() + sites.size() * 160 + 4096);
  out += "<g fill=\"#d6302a\" stroke=\"#fff\" stroke-width=\"0.8\">\n";
  for (std::size_t i = 0; i < sites.size(); ++i) {
    const MapSite& s = sites[i];
    out += "<a class=\"site-mark\" href=\"";
    out += s.link;
    out += "\"><title>";
    out += names[i];
    out += ": ";
    out += position_text(s.position);  // digits, degrees and N, S, E or W: nothing to escape
    out += "</title><circle";
    append_attribute(out, "cx", places.x[i]);
    append_attribute(out, "cy", places.y[i]);
    append_attribute(out, "r", radius);
    out += "/>";
    if (placed[i].shown) {
      out += "<text fill=\"#222\" stroke=\"none\"";
      append_attribute(out, "font-size", font);
      append_attribute(out, "x", placed[i].x);
      append_attribute(out, "y", placed[i].y);
      out += '>';
      out += names[i];
      out += "</text>";
    }
    out += "</a>\n";
  }
  out += "</g>\n";
  legend(out, map_height, places.arrow_unit, places.ellipse_unit);
  out += "</svg>\n";
  return places;
}

}  // namespace kelva::plot
