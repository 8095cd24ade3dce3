/*
 * Packs 12-bit numbers into text, two base64 digits each, growing the string once and then filling
 * it.
 */
#include "plot/value_digits.hpp"

namespace kelva::plot {

void append_value_digits(std::string& out, const std::int16_t* values, std::size_t count) {
  static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  const std::size_t start = out.size();
  out.resize(start + 2 * count);
  char* p = &out[start];
  for (std::size_t i = 0; i < count; ++i) {
    // -2048 gives 0, "AA"; 0 gives 2048, "gA"; 2047 gives 4095, "//".
    const unsigned u = static_cast<unsigned>(values[i] - kLeastDigitsValue) & 4095;
    *p++ = kDigits[u >> 6];
    *p++ = kDigits[u & 63];
  }
}

}  // namespace kelva::plot
