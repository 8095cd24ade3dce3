#include "plot/axes.hpp"

#include <algorithm>
#include <cmath>

namespace kelva::plot {

namespace {

// How close (in decades, or in steps of a linear axis) a value may come to a tick and still count
// as on it, so that a single-precision value read as 0.00999999977 does not open one more decade.
constexpr double kOnTick = 1e-6;
constexpr double kLargestLinear = 1e300;
constexpr double kPhaseMargin = 2;  // degrees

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

}  // namespace

bool DecadeAxis::labelled(int decade) const { return decade % label_step == 0; }

DecadeAxis decade_axis(const std::vector<double>& values, double margin) {
  DecadeAxis axis;
  if (values.empty()) {
    axis.low = 0;
    axis.high = 3;
  } else {
    const auto [min, max] = std::minmax_element(values.begin(), values.end());
    const double slack = margin > 0 ? -margin : kOnTick;
    axis.low = static_cast<int>(std::floor(std::log10(*min) + slack));
    axis.high = static_cast<int>(std::ceil(std::log10(*max) - slack));
    if (axis.high <= axis.low) {
      axis.low = std::min(axis.low, axis.high) - 1;
      axis.high = axis.low + 2;
    }
  }
  const int decades = axis.high - axis.low;
  axis.label_step = (decades + 7) / 8;
  axis.minor_ticks = decades <= 12;
  return axis;
}

double LinearAxis::tick(long i) const { return scaled(static_cast<double>(i) * mantissa, exponent); }

LinearAxis phase_axis(const std::vector<double>& values) {
  double min = 0, max = 90;
  for (const double v : values) {
    min = std::min(min, v - kPhaseMargin);
    max = std::max(max, v + kPhaseMargin);
  }
  LinearAxis axis;
  // Never beyond half a turn, where no phase lies.
  const long low = std::max(-4L, static_cast<long>(std::floor(min / 45 + kOnTick)));
  const long high = std::min(4L, static_cast<long>(std::ceil(max / 45 - kOnTick)));
  const bool fine = high - low <= 2;
  axis.mantissa = fine ? 15 : 45;
  axis.step = axis.mantissa;
  axis.first = fine ? low * 3 : low;
  axis.last = fine ? high * 3 : high;
  return axis;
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
  }
  // Halves before the difference, so that values near the largest double cannot overflow.
  const double rough = (max / 2 - min / 2) / 2.5;
  int exponent = static_cast<int>(std::floor(std::log10(rough)));
  const double fraction = rough / scaled(1, exponent);
  int mantissa = fraction <= 1 ? 1 : fraction <= 2 ? 2 : fraction <= 5 ? 5 : 10;
  if (mantissa == 10) {
    mantissa = 1;
    ++exponent;
  }
  LinearAxis axis;
  axis.mantissa = mantissa;
  axis.exponent = exponent;
  axis.step = scaled(mantissa, exponent);
  axis.first = static_cast<long>(std::floor(min / axis.step + kOnTick));
  axis.last = static_cast<long>(std::ceil(max / axis.step - kOnTick));
  return axis;
}

}  // namespace kelva::plot
