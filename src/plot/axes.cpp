#include "plot/axes.hpp"

#include <algorithm>
#include <cmath>

namespace kelva::plot {

namespace {

// How close (in decades, or in steps of a linear axis) a value may come to a tick and still count
// as on it, so that a single-precision value read as 0.00999999977 does not open one more decade.
constexpr double kOnTick = 1e-6;
constexpr double kLargestLinear = 1e300;
constexpr double kLeastLinearSpan = 1e-3;

// 10^n for 0 <= n <= 22, exact as a double.
double exact_power_of_ten(int n) {
  double p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

// m·10^e; exact (correctly rounded) while |e| <= 22.
double scaled(double m, int e) {
  if (e >= 0) return e <= 22 ? m * exact_power_of_ten(e) : m * std::pow(10.0, e);
  return e >= -22 ? m / exact_power_of_ten(-e) : m * std::pow(10.0, e);
}

// The labels and minor ticks of a decade axis whose ends are set.
DecadeAxis with_labels(DecadeAxis axis) {
  const int decades = axis.last - axis.first;
  axis.label_step = decades < 1 ? 1 : (decades + 7) / 8;
  axis.minor_ticks = axis.high - axis.low <= 12;
  axis.minor_labels = axis.minor_ticks && decades < 1;
  return axis;
}

// A step of 1, 2 or 5 times a power of ten near `rough` (> 0, finite), as mantissa and exponent.
void nice_step(double rough, LinearAxis& axis) {
  int exponent = static_cast<int>(std::floor(std::log10(rough)));
  const double fraction = rough / scaled(1, exponent);
  int mantissa = fraction <= 1 ? 1 : fraction <= 2 ? 2 : fraction <= 5 ? 5 : 10;
  if (mantissa == 10) {
    mantissa = 1;
    ++exponent;
  }
  axis.mantissa = mantissa;
  axis.exponent = exponent;
  axis.step = scaled(mantissa, exponent);
}

// The ticks of `axis` (ends and step set) that lie within its ends.
LinearAxis with_ticks_within(LinearAxis axis) {
  axis.first = static_cast<long>(std::ceil(axis.low / axis.step - kOnTick));
  axis.last = static_cast<long>(std::floor(axis.high / axis.step + kOnTick));
  return axis;
}

}  // namespace

bool DecadeAxis::labelled(int decade) const { return decade % label_step == 0; }

DecadeAxis decade_axis(const std::vector<double>& values, double margin) {
  DecadeAxis axis;
  int low = 0, high = 3;
  if (!values.empty()) {
    const auto [min, max] = std::minmax_element(values.begin(), values.end());
    const double slack = margin > 0 ? -margin : kOnTick;
    low = static_cast<int>(std::floor(std::log10(*min) + slack));
    high = static_cast<int>(std::ceil(std::log10(*max) - slack));
    if (high <= low) {
      low = std::min(low, high) - 1;
      high = low + 2;
    }
  }
  axis.low = axis.first = low;
  axis.high = axis.last = high;
  return with_labels(axis);
}

DecadeAxis decade_range_axis(double min, double max) {
  DecadeAxis axis;
  axis.low = std::log10(min);
  axis.high = std::log10(max);
  axis.first = static_cast<int>(std::ceil(axis.low - kOnTick));
  axis.last = static_cast<int>(std::floor(axis.high + kOnTick));
  return with_labels(axis);
}

double LinearAxis::tick(long i) const {
  return scaled(static_cast<double>(i) * mantissa, exponent);
}

LinearAxis phase_axis(const std::vector<double>& ends) {
  double min = 0, max = 90;
  for (const double v : ends) {
    min = std::min(min, v);
    max = std::max(max, v);
  }
  // Never beyond half a turn, where no phase lies.
  const long low =
      std::max(-4L, static_cast<long>(std::floor(std::max(min, -180.0) / 45 + kOnTick)));
  const long high = std::min(4L, static_cast<long>(std::ceil(std::min(max, 180.0) / 45 - kOnTick)));
  const bool fine = high - low <= 2;
  LinearAxis axis;
  axis.mantissa = fine ? 15 : 45;
  axis.step = axis.mantissa;
  axis.low = 45.0 * static_cast<double>(low);
  axis.high = 45.0 * static_cast<double>(high);
  axis.first = fine ? low * 3 : low;
  axis.last = fine ? high * 3 : high;
  return axis;
}

LinearAxis phase_range_axis(double min, double max) {
  LinearAxis axis;
  axis.low = min;
  axis.high = max;
  const double span = max / 2 - min / 2;  // halves: no overflow
  if (span >= 30) {
    for (const int step : {15, 30, 45, 90, 180, 360}) {
      axis.mantissa = step;
      if (span / step <= 4) break;  // at most 8 steps
    }
    axis.exponent = 0;
    axis.step = axis.mantissa;
    if (span / axis.step > 4) nice_step(span / 2.5, axis);  // a span beyond 2880°
  } else {
    nice_step(span / 2.5, axis);
  }
  return with_ticks_within(axis);
}

LinearAxis linear_axis(const std::vector<double>& values) {
  double min = 0, max = 0;
  if (!values.empty()) {
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    // Within ±1e300, so that no tick can overflow.
    const double low = std::max(*lowest, -kLargestLinear);
    const double high = std::min(*highest, kLargestLinear);
    // A margin of 4 % of the values' span, so that no marker sits on the frame.
    const double margin = (high / 2 - low / 2) * 0.08;
    min = std::min(0.0, low - margin);
    max = std::max(0.0, high + margin);
  }
  if (min == max) {
    min = -0.5;
    max = 0.5;
  } else if (max - min < kLeastLinearSpan) {
    // About the middle of the values; 0 stays within, since it lies within `min` to `max`.
    const double middle = min / 2 + max / 2;
    min = middle - kLeastLinearSpan / 2;
    max = middle + kLeastLinearSpan / 2;
  }
  LinearAxis axis;
  // Halves before the difference, so that values near the largest double cannot overflow.
  nice_step((max / 2 - min / 2) / 2.5, axis);
  axis.first = static_cast<long>(std::floor(min / axis.step + kOnTick));
  axis.last = static_cast<long>(std::ceil(max / axis.step - kOnTick));
  axis.low = axis.tick(axis.first);
  axis.high = axis.tick(axis.last);
  return axis;
}

LinearAxis linear_range_axis(double min, double max) {
  LinearAxis axis;
  axis.low = min;
  axis.high = max;
  nice_step((max / 2 - min / 2) / 2.5, axis);
  return with_ticks_within(axis);
}

}  // namespace kelva::plot
