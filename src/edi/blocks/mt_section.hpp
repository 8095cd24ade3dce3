// The MT section of a site's EDI file as a value: its head (the periods, the rotation, the
// site's channels) and the responses in the order the file holds them, each value a number or
// missing. The conversion (section/) gives it, the EDI writers (edi/write/) turn it into the
// file's lines.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "edi/blocks/block_names.hpp"

namespace kelva::ediblocks {

/// A value of the section, or missing: the EDI file writes its EMPTY value for it.
using Number = std::optional<float>;

/// `v` as a value of the section: one equal to the file's EMPTY value is missing, as the file
/// could not tell the two apart.
inline Number number(float v) {
  if (v == kEmpty) return std::nullopt;
  return v;
}

/// The three blocks of one response: real parts, imaginary parts and variances, one value a
/// period, in the order of the data file's periods.
struct Response {
  enum class Kind { impedance, tipper };
  Kind kind = Kind::impedance;
  /// The element: an index into kImpedanceBlocks (xx, xy, yx, yy) or kTipperBlocks (x, y).
  int element = 0;
  std::vector<Number> re, im, var;
};

struct MtSection {
  /// NFREQ: the periods of the response that heads the section, in seconds, in file order.
  std::vector<float> periods;
  std::string station;   // SECTID, 6 characters
  int index = 1;         // the site's place in the list, from 1: its channel identifiers
  float azimuth = 0.0f;  // the rotation, degrees east of true north
  std::vector<Response> responses;
};

}  // namespace kelva::ediblocks
