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
constexpr std::size_t kBarRoom = 256;  // an error bar with its caps, and the fixed-size copies
// How far (in picture units) a tick may lie beyond the frame and still be drawn on it.
constexpr double kInFrame = 0.01;
// How far (as a part of an axis's span) a value may lie beyond an end and still be on the axis.
constexpr double kOnEnd = 1e-9;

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

Panel::Panel(Box box, DecadeAxis periods, ValueAxis values, double period_pad)
    : box_(box), periods_(periods), values_(values), period_pad_(period_pad) {
  if (values_.logarithmic) {
    value_low_ = values_.decades.low;
    value_high_ = values_.decades.high;
  } else {
    // In halves, so that the span of an axis near the largest double cannot overflow.
    value_low_ = values_.linear.low / 2;
    value_high_ = values_.linear.high / 2;
  }
  units_per_value_ = box_.height / (value_high_ - value_low_);
  units_per_decade_ = (box_.width - 2 * period_pad_) / (periods_.high - periods_.low);
}

double Panel::x_of_decade(double decade) const {
  return box_.x + period_pad_ + (decade - periods_.low) * units_per_decade_;
}

double Panel::y_of_decade(double decade) const {
  return box_.y + (value_high_ - decade) * units_per_value_;
}

double Panel::y_of(double value) const {
  const double v = values_.logarithmic ? std::log10(value) : value / 2;
  return box_.y + (value_high_ - v) * units_per_value_;
}

bool Panel::place(double value, double& y) const {
  if (values_.logarithmic && !(value > 0)) return false;
  const double v = values_.logarithmic ? std::log10(value) : value / 2;
  const double slack = kOnEnd * (value_high_ - value_low_);
  if (!(v >= value_low_ - slack && v <= value_high_ + slack)) return false;
  y = box_.y + (value_high_ - v) * units_per_value_;
  return true;
}

void Panel::draw_axes(PictureText& out, bool period_labels) const {
  const double left = box_.x, right = box_.x + box_.width;
  const double top = box_.y, bottom = box_.y + box_.height;
  std::string grid, ticks;
  // Ticks are placed from their decades, never through 10^d, which the ends of the doubles
  // cannot hold; only those within the frame are drawn.
  auto period_tick = [&](double decade, double length, bool grid_line) {
    const double x = x_of_decade(decade);
    if (!(x >= left - kInFrame && x <= right + kInFrame)) return;
    if (grid_line && x > left + kInFrame && x < right - kInFrame) {
      point(grid, 'M', x, top);
      grid += 'V';
      append_coordinate(grid, bottom);
    }
    point(ticks, 'M', x, bottom);
    ticks += 'v';
    append_coordinate(ticks, -length);
  };
  const double pad_decades = period_pad_ / units_per_decade_;
  const int period_from = static_cast<int>(std::floor(periods_.low - pad_decades));
  const int period_to = static_cast<int>(std::ceil(periods_.high + pad_decades));
  for (int d = period_from; d <= period_to; ++d) {
    period_tick(d, kMajorTick, true);
    if (!periods_.minor_ticks) continue;
    for (int m = 2; m <= 9; ++m) period_tick(d + std::log10(m), kMinorTick, false);
  }
  auto value_tick = [&](double y, double length, bool grid_line) {
    if (!(y >= top - kInFrame && y <= bottom + kInFrame)) return;
    if (grid_line && y > top + kInFrame && y < bottom - kInFrame) {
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
    const int from = static_cast<int>(std::floor(a.low)), to = static_cast<int>(std::ceil(a.high));
    for (int d = from; d <= to; ++d) {
      value_tick(y_of_decade(d), kMajorTick, true);
      if (!a.minor_ticks) continue;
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

namespace {

// The minor ticks at 2 and 5 times 10^decade of a decade axis that labels them, within its ends.
template <typename Label>
void label_minor_ticks(const DecadeAxis& a, Label&& label) {
  if (!a.minor_labels) return;
  const int from = static_cast<int>(std::floor(a.low)), to = static_cast<int>(std::ceil(a.high));
  for (int d = from; d <= to; ++d) {
    for (const int m : {2, 5}) {
      const double decade = d + std::log10(m);
      if (decade >= a.low - kOnEnd && decade <= a.high + kOnEnd) {
        label(decade, with_minus_sign(significant(m * std::pow(10.0, d))));
      }
    }
  }
}

}  // namespace

void Panel::draw_value_labels(PictureText& out) const {
  out += "<g text-anchor=\"end\">\n";
  auto label = [&](double y, const std::string& text) {
    open_text(out, box_.x - 6, y + 4);
    out += text;
    out += "</text>\n";
  };
  if (values_.logarithmic) {
    const DecadeAxis& a = values_.decades;
    for (int d = a.first; d <= a.last; ++d) {
      if (a.labelled(d)) label(y_of_decade(d), decade_label(d));
    }
    label_minor_ticks(
        a, [&](double decade, const std::string& text) { label(y_of_decade(decade), text); });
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
  auto label = [&](double decade, const std::string& text) {
    open_text(out, x_of_decade(decade), box_.y + box_.height + 17);
    out += text;
    out += "</text>\n";
  };
  for (int d = periods_.first; d <= periods_.last; ++d) {
    if (periods_.labelled(d)) label(d, decade_label(d));
  }
  label_minor_ticks(periods_, label);
  out += "</g>\n";
}

std::vector<PeriodColumn> Panel::columns(const std::vector<double>& periods) const {
  std::vector<PeriodColumn> columns(periods.size());
  char buf[kNumberRoom];
  const double slack = kOnEnd * (periods_.high - periods_.low);
  for (std::size_t i = 0; i < periods.size(); ++i) {
    if (!drawable_period(periods[i])) continue;
    const double decade = std::log10(periods[i]);
    if (!(decade >= periods_.low - slack && decade <= periods_.high + slack)) continue;
    columns[i].shown = true;
    columns[i].x = x_of_decade(decade);
    columns[i].x_text = coordinate_text(columns[i].x);
    columns[i].period_text.assign(std::string_view(buf, put_significant(buf, periods[i]) - buf));
  }
  return columns;
}

std::size_t Panel::draw_points(PictureText& out, const std::vector<Point>& points,
                               const std::vector<PeriodColumn>& columns, const MarkerStyle& style,
                               const MarkerText& text, const ErrorBars& bars) const {
  const double cap = bars.cap;
  const double top = box_.y, bottom = box_.y + box_.height;
  // Where each point stands, found once: NaN for one that is not drawn.
  thread_local std::vector<double> ys;
  ys.resize(points.size());
  std::size_t count = 0;
  bool any_error = false;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Point& p = points[i];
    ys[i] = std::nan("");
    if (!columns[static_cast<std::size_t>(p.index)].shown || !place(p.value, ys[i])) continue;
    ++count;
    any_error = any_error || p.error;
  }
  if (count == 0) return 0;
  auto drawn = [&](std::size_t i) { return !std::isnan(ys[i]); };
  // The error bars of the curve, as one path.
  if (any_error) {
    // A cap is drawn from the end of its bar and back there, by moves relative to it, so that
    // it needs no coordinate of its own: "m-2.5 0h5" from the end, "m-2.5 0" back.
    ShortText<48> cap_path, cap_back;
    if (cap > 0) {
      std::string back = "m";
      append_coordinate(back, -cap);
      back += " 0";
      std::string path = back + "h";
      append_coordinate(path, 2 * cap);
      cap_path.assign(path);
      cap_back.assign(back);
    }
    out += "<path fill=\"none\" stroke=\"";
    out += style.colour;
    out += '"';
    if (bars.width != 1) append_attribute(out, "stroke-width", bars.width);
    out += " d=\"";
    for (std::size_t i = 0; i < points.size(); ++i) {
      const Point& p = points[i];
      if (!p.error || !drawn(i)) continue;
      const PeriodColumn& column = columns[static_cast<std::size_t>(p.index)];
      const double hi = p.value + *p.error, lo = p.value - *p.error;
      // Where the ends fall, each found once; a lower end at or below zero on a logarithmic axis
      // lies below any frame. An end beyond the frame (or too far to be a number) is cut there.
      const double lo_at = values_.logarithmic && !(lo > 0) ? HUGE_VAL : y_of(lo);
      const double hi_at = y_of(hi);
      const bool lo_cut = !(lo_at <= bottom), hi_cut = !(hi_at >= top);
      const double y_lo = lo_cut ? bottom : lo_at;
      const double y_hi = hi_cut ? top : hi_at;
      char* q = out.room(kBarRoom);
      *q++ = 'M';
      q = column.x_text.put_into(q);
      *q++ = ' ';
      q = put_coordinate(q, y_lo);
      if (cap > 0 && !lo_cut) {  // the lower cap, and back to the lower end
        q = cap_path.put_into(q);
        q = cap_back.put_into(q);
      }
      *q++ = 'V';
      q = put_coordinate(q, y_hi);
      if (cap > 0 && !hi_cut) q = cap_path.put_into(q);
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
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Point& p = points[i];
    if (!drawn(i)) continue;
    const PeriodColumn& column = columns[static_cast<std::size_t>(p.index)];
    // Room for the marker and its title, and for the fixed-size copies of their parts.
    char* t = shape.put_start(out.room(kMarkerRoom + 256), column.x_text, ys[i]);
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
  return count;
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
