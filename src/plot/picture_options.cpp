/*
 * Reads ranges from text and tells whether ranges and a resolution can be drawn. parse_range
 * checks only the form of the text; range_fault judges one range, and options_fault applies it to
 * each range that is set, then checks the resolution. An empty string means no fault.
 */
#include "plot/picture_options.hpp"

#include <cmath>

#include "edi/read/edi_numbers.hpp"

namespace kelva::plot {

namespace {

// The narrowest spans an axis is scaled to: below them the picture units per value, or per
// decade, would overflow or lose every digit of a coordinate.
constexpr double kNarrowestLinear = 1e-300;
constexpr double kNarrowestDecades = 1e-9;

}  // namespace

std::string range_fault(const ValueRange& range, RangeKind kind) {
  if (!std::isfinite(range.min) || !std::isfinite(range.max)) return "MIN or MAX is not finite";
  if (!(range.min < range.max)) return "MIN is not below MAX";
  const bool logarithmic = kind == RangeKind::period || kind == RangeKind::rho;
  if (logarithmic) {
    // Must come before the logarithms, since log10 of 0 is not finite.
    if (!(range.min > 0)) return "MIN is not above 0";
    // The span is measured in decades: 1 to 1.000000001 is about 4.3e-10 decades and refused, 1 to
    // 1.00000001 about 4.3e-9 and accepted.
    if (!(std::log10(range.max) - std::log10(range.min) >= kNarrowestDecades)) {
      return "the range is too narrow to draw";
    }
  } else if (!(range.max / 2 - range.min / 2 >= kNarrowestLinear)) {
    // Each end is halved before subtracting because -1.7e308 to 1.7e308 would overflow as a plain
    // difference.
    return "the range is too narrow to draw";
  }
  return "";
}

std::string options_fault(const PictureOptions& options) {
  const struct {
    const std::optional<ValueRange>& range;
    RangeKind kind;
    const char* name;
  } ranges[] = {{options.period_range, RangeKind::period, "period"},
                {options.rho_range, RangeKind::rho, "resistivity"},
                {options.phase_range, RangeKind::phase, "phase"},
                {options.tipper_range, RangeKind::tipper, "tipper"}};
  // The order of the table decides which fault is reported when several ranges have one.
  for (const auto& r : ranges) {
    if (!r.range) continue;
    const std::string fault = range_fault(*r.range, r.kind);
    if (!fault.empty()) return std::string("the ") + r.name + " range: " + fault;
  }
  if (options.dpi < kLeastDpi || options.dpi > kMostDpi) {
    return "the resolution: not from " + std::to_string(kLeastDpi) + " to " +
           std::to_string(kMostDpi) + " dpi";
  }
  return "";
}

std::optional<ValueRange> parse_range(std::string_view text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const auto min = ediread::parse_edi_number(text.substr(0, comma));
  const auto max = ediread::parse_edi_number(text.substr(comma + 1));
  if (!min || !max) return std::nullopt;
  // The ends stay in the order written, so "5,1" is returned and left for range_fault to refuse.
  return ValueRange{*min, *max};
}

}  // namespace kelva::plot
