#include "plot/panel.hpp"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "plot/marker_shape.hpp"
#include "plot/number_text.hpp"
#include "plot/svg_coordinates.hpp"
#include "plot/svg_text.hpp"

namespace kelva::plot {

namespace {

constexpr const char* kGridColour = "#d9d9d9";
constexpr double kMajorTick = 6;
constexpr double kMinorTick = 3;
constexpr double kCap = 2.5;  // half the width of an error bar's cap
constexpr const char kCapPath[] = "h5";  // the cap, 2 * kCap wide
constexpr std::size_t kBarRoom = 256;  // an error bar with its caps, and the fixed-size copies

// Tick labels use the typographic minus sign.
std::string with_minus_sign(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '-') {
      out += "\xE2\x88\x92";  // U+2212
    } else {
      out += c;
    }
  }
  return out;
}

void point(std::string& out, char command, double x, double y) {
  out += command;
  append_pair(out, x, y);
}

}  // namespace

std::string decade_label(int decade) {
  return "10<tspan dy=\"-5\" font-size=\"8\">" + with_minus_sign(std::to_string(decade)) +
         "</tspan>";
}

Panel::Panel(Box box, DecadeAxis periods, ValueAxis values)
    : box_(box), periods_(periods), values_(values) {
  double low = 0, high = 1;
  if (values_.logarithmic) {
    low = values_.decades.low;
    high = values_.decades.high;
  } else {
    // In halves, so that the span of an axis near the largest double cannot overflow.
    low = values_.linear.low() / 2;
    high = values_.linear.high() / 2;
  }
  value_high_ = high;
  units_per_value_ = box_.height / (high - low);
  units_per_decade_ = box_.width / (periods_.high - periods_.low);
}

double Panel::x_of(double period) const { return x_of_decade(std::log10(period)); }

double Panel::x_of_decade(double decade) const {
  return box_.x + (decade - periods_.low) * units_per_decade_;
}

double Panel::y_of_decade(double decade) const {
  return box_.y + (value_high_ - decade) * units_per_value_;
}

double Panel::y_of(double value) const {
  const double v = values_.logarithmic ? std::log10(value) : value / 2;
  return box_.y + (value_high_ - v) * units_per_value_;
}

void Panel::draw_axes(PictureText& out, bool period_labels) const {
  const double left = box_.x, right = box_.x + box_.width;
  const double top = box_.y, bottom = box_.y + box_.height;
  std::string grid, ticks;
  // Ticks are placed from their decades, never through 10^d, which the ends of the doubles
  // cannot hold.
  for (int d = periods_.low; d <= periods_.high; ++d) {
    const double x = x_of_decade(d);
    if (d > periods_.low && d < periods_.high) {
      point(grid, 'M', x, top);
      grid += 'V';
      append_coordinate(grid, bottom);
    }
    point(ticks, 'M', x, bottom);
    ticks += 'v';
    append_coordinate(ticks, -kMajorTick);
    if (!periods_.minor_ticks || d == periods_.high) continue;
    for (int m = 2; m <= 9; ++m) {
      const double xm = x_of_decade(d + std::log10(m));
      point(ticks, 'M', xm, bottom);
      ticks += 'v';
      append_coordinate(ticks, -kMinorTick);
    }
  }
  auto value_tick = [&](double y, double length, bool grid_line) {
    if (grid_line && y > top + 0.01 && y < bottom - 0.01) {
      point(grid, 'M', left, y);
      grid += 'H';
      append_coordinate(grid, right);
    }
    point(ticks, 'M', left, y);
    ticks += 'h';
    append_coordinate(ticks, length);
  };
  if (values_.logarithmic) {
    const DecadeAxis& a = values_.decades;
    for (int d = a.low; d <= a.high; ++d) {
      value_tick(y_of_decade(d), kMajorTick, true);
      if (!a.minor_ticks || d == a.high) continue;
      for (int m = 2; m <= 9; ++m) value_tick(y_of_decade(d + std::log10(m)), kMinorTick, false);
    }
  } else {
    for (long i = values_.linear.first; i <= values_.linear.last; ++i) {
      value_tick(y_of(values_.linear.tick(i)), kMajorTick, true);
    }
  }
  if (!grid.empty()) {
    out += "<path fill=\"none\" stroke=\"";
    out += kGridColour;
    out += "\" stroke-width=\"0.8\" d=\"";
    out += grid;
    out += "\"/>\n";
  }
  out += "<path fill=\"none\" stroke=\"#000\" d=\"";
  out += ticks;
  out += "\"/>\n<rect fill=\"none\" stroke=\"#000\"";
  append_attribute(out, "x", left);
  append_attribute(out, "y", top);
  append_attribute(out, "width", box_.width);
  append_attribute(out, "height", box_.height);
  out += "/>\n";
  draw_value_labels(out);
  if (period_labels) draw_period_labels(out);
}

void Panel::draw_value_labels(PictureText& out) const {
  out += "<g text-anchor=\"end\">\n";
  auto label = [&](double y, const std::string& text) {
    open_text(out, box_.x - 6, y + 4);
    out += text;
    out += "</text>\n";
  };
  if (values_.logarithmic) {
    const DecadeAxis& a = values_.decades;
    for (int d = a.low; d <= a.high; ++d) {
      if (a.labelled(d)) label(y_of_decade(d), decade_label(d));
    }
  } else {
    for (long i = values_.linear.first; i <= values_.linear.last; ++i) {
      const double v = values_.linear.tick(i);
      label(y_of(v), with_minus_sign(significant(v)));
    }
  }
  out += "</g>\n";
}

void Panel::draw_period_labels(PictureText& out) const {
  out += "<g text-anchor=\"middle\">\n";
  for (int d = periods_.low; d <= periods_.high; ++d) {
    if (!periods_.labelled(d)) continue;
    open_text(out, x_of_decade(d), box_.y + box_.height + 17);
    out += decade_label(d);
    out += "</text>\n";
  }
  out += "</g>\n";
}

std::vector<PeriodColumn> Panel::columns(const std::vector<double>& periods) const {
  std::vector<PeriodColumn> columns(periods.size());
  char buf[kNumberRoom];
  for (std::size_t i = 0; i < periods.size(); ++i) {
    if (!drawable_period(periods[i])) continue;
    columns[i].x = x_of(periods[i]);
    columns[i].x_text = coordinate_text(columns[i].x);
    columns[i].period_text.assign(std::string_view(buf, put_significant(buf, periods[i]) - buf));
  }
  return columns;
}

void Panel::draw_points(PictureText& out, const std::vector<Point>& points,
                        const std::vector<PeriodColumn>& columns, const MarkerStyle& style,
                        const MarkerText& text, bool caps) const {
  if (points.empty()) return;
  const double top = box_.y, bottom = box_.y + box_.height;
  // The error bars of the curve, as one path.
  bool any_error = false;
  for (const Point& p : points) any_error = any_error || p.error;
  if (any_error) {
    out += "<path fill=\"none\" stroke=\"";
    out += style.colour;
    out += "\" d=\"";
    for (const Point& p : points) {
      if (!p.error) continue;
      const PeriodColumn& column = columns[static_cast<std::size_t>(p.index)];
      const double hi = p.value + *p.error, lo = p.value - *p.error;
      // Where the ends fall, each found once; a lower end at or below zero on a logarithmic axis
      // lies below any frame.
      const double lo_at = values_.logarithmic && !(lo > 0) ? HUGE_VAL : y_of(lo);
      const double hi_at = y_of(hi);
      const bool lo_cut = lo_at > bottom, hi_cut = hi_at < top;
      const double y_lo = lo_cut ? bottom : lo_at;
      const double y_hi = hi_cut ? top : hi_at;
      char* q = out.room(kBarRoom);
      *q++ = 'M';
      q = column.x_text.put_into(q);
      *q++ = ' ';
      q = put_coordinate(q, y_lo);
      *q++ = 'V';
      q = put_coordinate(q, y_hi);
      for (const auto& [cut, y] : {std::pair{lo_cut, y_lo}, std::pair{hi_cut, y_hi}}) {
        if (cut || !caps) continue;
        *q++ = 'M';
        q = put_coordinate(q, column.x - kCap);
        *q++ = ' ';
        q = put_coordinate(q, y);
        q = put(q, kCapPath);
      }
      out.advance(q);
    }
    out += "\"/>\n";
  }
  // The markers; the title's fixed part is escaped once.
  std::string escaped;
  append_xml_text(escaped, text.name);
  escaped += " at T = ";
  ShortText<48> prefix;
  prefix.assign(escaped);
  ShortText<16> unit;
  unit.assign(text.unit);
  const MarkerShape shape(style);
  shape.open_group(out);
  const std::string_view end = shape.end();
  for (const Point& p : points) {
    const PeriodColumn& column = columns[static_cast<std::size_t>(p.index)];
    // Room for the marker and its title, and for the fixed-size copies of their parts.
    char* t = shape.put_start(out.room(kMarkerRoom + 256), column.x_text, y_of(p.value));
    t = put(t, "><title>");
    t = prefix.put_into(t);
    t = column.period_text.put_into(t);
    t = put(t, " s: ");
    t = put_significant(t, p.value);
    t = unit.put_into(t);
    if (p.error) {
      t = put(t, " \xC2\xB1 ");  // ±
      t = put_significant(t, *p.error);
    }
    out.advance(put(t, end));
  }
  out += "</g>\n";
}

void Panel::draw_note(PictureText& out, std::string_view note) const {
  out += "<text text-anchor=\"middle\" fill=\"#888\"";
  append_attribute(out, "x", box_.x + box_.width / 2);
  append_attribute(out, "y", box_.y + box_.height / 2 + 4);
  out += '>';
  out += note;
  out += "</text>\n";
}

}  // namespace kelva::plot
