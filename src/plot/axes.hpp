// Axis ranges and ticks: logarithmic axes over whole decades or over a range given for a
// report, the phase axis in steps of 45° (ticks every 15° when it spans 90°), and linear axes in
// steps of 1, 2 or 5 times a power of ten.
#pragma once

#include <vector>

namespace kelva::plot {

/// A logarithmic axis from 10^low to 10^high (low < high, in decades). Every whole decade
/// within has a tick and a grid line; those that are multiples of `label_step` have a label,
/// so that no more than 8 labels crowd an axis; an axis of 12 decades or fewer also has minor
/// ticks (2 ... 9), and one that holds fewer than two labelled decades labels its minor ticks
/// at 2 and 5 too.
struct DecadeAxis {
  double low = 0;
  double high = 1;
  int first = 0;  // the lowest whole decade within
  int last = 1;   // the highest
  int label_step = 1;
  bool minor_ticks = true;
  bool minor_labels = false;
  bool labelled(int decade) const;
};

/// The smallest range of whole decades that holds every value of `values` (each > 0 and
/// finite) and `margin` decades more on each side; without a margin, a value within 1e-6
/// decades of a decade counts as on it. A range of no width grows by one decade on each side;
/// no values give 10^0 to 10^3.
DecadeAxis decade_axis(const std::vector<double>& values, double margin = 0);

/// The axis from `min` to `max` exactly (0 < min < max, finite).
DecadeAxis decade_range_axis(double min, double max);

/// A linear axis from `low` to `high` with ticks at first·step ... last·step, all within.
struct LinearAxis {
  double low = 0;
  double high = 1;
  long first = 0;
  long last = 1;
  double step = 1;
  /// The value of tick i, as i·step computed once (no sum of steps).
  double tick(long i) const;
  // The step as mantissa and power of ten: the ticks are i·mantissa·10^exponent, so that they
  // come out as the nearest doubles of short decimals (0.3, not 0.30000000000000004).
  int mantissa = 1;
  int exponent = 0;
};

/// Phase axis for the phases and their error bars, given by their ends (every value, and both
/// ends of every bar): 0° to 90° when they all lie within it, else grown in steps of 45° until
/// it holds them, within -180° to 180°; ticks every 15° when it spans 90°, else every 45°.
LinearAxis phase_axis(const std::vector<double>& ends);

/// The phase axis from `min` to `max` exactly (min < max, finite), with ticks every 15°, 30°,
/// 45° or 90° (for spans from 60° on) or 1, 2 or 5 times a power of ten, at most 8 steps.
LinearAxis phase_range_axis(double min, double max);

/// An axis for values near zero (the tipper): holding 0 and every value (within ±1e300) with a
/// margin of 4 % of their span, in about five steps of 1, 2 or 5 times a power of ten, and
/// spanning at least 0.001, so that values that differ from 0 by almost nothing still give an
/// axis the picture can scale to; no values, or only zeros, give about -0.5 to 0.5.
LinearAxis linear_axis(const std::vector<double>& values);

/// The linear axis from `min` to `max` exactly (min < max, finite, max/2 - min/2 at least
/// 1e-300), with ticks in about five steps of 1, 2 or 5 times a power of ten.
LinearAxis linear_range_axis(double min, double max);

}  // namespace kelva::plot
