#include "plot/survey_map.hpp"

#include <algorithm>
#include <cmath>

#include "plot/number_text.hpp"
#include "plot/svg_coordinates.hpp"
#include "plot/svg_text.hpp"

namespace kelva::plot {

namespace {

// The layout, in picture units.
constexpr double kWidth = 780;
constexpr double kLeft = 90;        // room for the latitude labels
constexpr double kFrameWidth = 620;  // and 70 on the right for the labels of marks at the edge
constexpr double kTop = 12;
constexpr double kBelow = 48;       // the longitude labels and the axis title
constexpr double kMostHeight = 520;
constexpr double kLeastHeight = 220;
constexpr double kLeastSpan = 0.002;  // degrees, for a survey at one place
constexpr double kMargin = 0.08;      // of the span, on each side
constexpr double kPi = 3.14159265358979323846;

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

// A longitude drawn beyond the 180° meridian (a turn further east, or a margin beyond it),
// named as it is.
double named_longitude(double lon) {
  if (lon > 180) lon -= 360;
  if (lon <= -180) lon += 360;
  return lon;
}

}  // namespace

void append_survey_map(std::string& out, const std::vector<MapSite>& sites) {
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
  const double total_height = kTop + height + kBelow;
  auto x_of = [&](double l) { return kLeft + (l - lon.low) * scale * east_scale; };
  auto y_of = [&](double l) { return kTop + (lat.high - l) * scale; };

  out += "<svg xmlns=\"http://www.w3.org/2000/svg\"";
  append_attribute(out, "width", kWidth);
  append_attribute(out, "height", total_height);
  out += " viewBox=\"0 0 ";
  append_pair(out, kWidth, total_height);
  out += "\" font-family=\"sans-serif\" font-size=\"11\" role=\"img\">\n";
  out += "<title>Map of the sites</title>\n";
  out += "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n";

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
    labels += ">" + degrees(named_longitude(l), lon_decimals, "E", "W") + "</text>\n";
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
  append_attribute(out, "y", total_height - 8);
  out += ">Longitude</text>\n";
  out += "<text text-anchor=\"middle\" font-size=\"13\" transform=\"rotate(-90 ";
  append_pair(out, 20, kTop + height / 2);
  out += ")\" x=\"20\"";
  append_attribute(out, "y", kTop + height / 2);
  out += ">Latitude</text>\n";

  // The marks, smaller and with smaller labels for many sites.
  const double radius = sites.size() <= 50 ? 4 : sites.size() <= 300 ? 3 : 2;
  const double font = sites.size() <= 50 ? 11 : sites.size() <= 300 ? 8 : 6;
  out += "<g fill=\"#d6302a\" stroke=\"#fff\" stroke-width=\"0.8\">\n";
  for (std::size_t i = 0; i < sites.size(); ++i) {
    const MapSite& s = sites[i];
    const double x = x_of(lons[i]), y = y_of(s.position.latitude);
    std::string name;
    append_xml_text(name, s.name);
    out += "<a class=\"site-mark\" href=\"" + s.link + "\"><title>";
    out += name;
    std::string where;
    append_xml_text(where, position_text(s.position));
    out += ": " + where + "</title><circle";
    append_attribute(out, "cx", x);
    append_attribute(out, "cy", y);
    append_attribute(out, "r", radius);
    out += "/><text fill=\"#222\" stroke=\"none\"";
    append_attribute(out, "font-size", font);
    append_attribute(out, "x", x + radius + 2);
    append_attribute(out, "y", y + font / 3);
    out += ">" + name + "</text></a>\n";
  }
  out += "</g>\n</svg>\n";
}

}  // namespace kelva::plot
