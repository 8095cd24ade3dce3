// Axis ranges and ticks: logarithmic axes over whole decades, the phase axis in steps of 15° or
// 45°, and linear axes in steps of 1, 2 or 5 times a power of ten.
#pragma once

#include <vector>

namespace kelva::plot {

/// A logarithmic axis from 10^low to 10^high (low < high). Every decade has a tick and a grid
/// line; the decades that are multiples of `label_step` have a label, so that no more than 8
/// labels crowd an axis; with 12 decades or fewer the axis also has minor ticks (2 ... 9).
struct DecadeAxis {
  int low = 0;
  int high = 1;
  int label_step = 1;
  bool minor_ticks = true;
  bool labelled(int decade) const;
};

/// The smallest range of whole decades that holds every value of `values` (each > 0 and
/// finite) and `margin` decades more on each side; without a margin, a value within 1e-6
/// decades of a decade counts as on it. A range of no width grows by one decade on each side;
/// no values give 10^0 to 10^3.
DecadeAxis decade_axis(const std::vector<double>& values, double margin = 0);

/// A linear axis with ticks at first·step ... last·step.
struct LinearAxis {
  long first = 0;
  long last = 1;
  double step = 1;
  double low() const { return tick(first); }
  double high() const { return tick(last); }
  /// The value of tick i, as i·step computed once (no sum of steps).
  double tick(long i) const;
  // The step as mantissa and power of ten: the ticks are i·mantissa·10^exponent, so that they
  // come out as the nearest doubles of short decimals (0.3, not 0.30000000000000004).
  int mantissa = 1;
  int exponent = 0;
};

/// Phase axis: from a multiple of 45° to a multiple of 45°, holding 0° to 90° and every value
/// with 2° to spare (so that a marker shows whole), within -180° to 180°; ticks every 15° when
/// it spans 90°, else every 45°.
LinearAxis phase_axis(const std::vector<double>& values);

/// An axis for values near zero (the tipper): holding 0 and every value (within ±1e300) with a
/// margin of 4 % of their span, in about five steps of 1, 2 or 5 times a power of ten; no values, or only zeros,
/// give about -0.5 to 0.5.
LinearAxis linear_axis(const std::vector<double>& values);

}  // namespace kelva::plot
