#include "edi/write/position.hpp"

#include <cmath>
#include <cstdio>

namespace kelva::edi {

Dms split_dms(float v) {
  // One total of whole seconds, split: minutes and seconds taken from products of their own
  // could truncate inconsistently (35.1 gave 35:06:-1).
  const float seconds_product = std::fabs(v) * 3600.0f;  // single precision, as stored
  const int total = static_cast<int>(seconds_product);
  Dms dms;
  dms.negative = v < 0.0f;
  dms.degrees = total / 3600;
  dms.minutes = total / 60 % 60;
  dms.seconds = total % 60;
  return dms;
}

float rebuild_dms(const Dms& dms) {
  const float value = static_cast<float>(dms.degrees) + static_cast<float>(dms.minutes) / 60.0f +
                      static_cast<float>(dms.seconds) / 3600.0f;
  return dms.negative ? -value : value;
}

std::string dms_text(const Dms& dms, int degree_columns) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%s%0*d", dms.negative ? "-" : "", degree_columns - 1,
                dms.degrees);
  std::string text(digits);
  if (static_cast<int>(text.size()) < degree_columns) {
    text.insert(0, static_cast<std::size_t>(degree_columns) - text.size(), ' ');
  }
  char rest[16];
  std::snprintf(rest, sizeof rest, ":%02d:%02d", dms.minutes, dms.seconds);
  return text + rest;
}

float round_metres(float x) { return std::trunc(x > 0.0f ? x + 0.5f : x - 0.5f); }

}  // namespace kelva::edi
