// The one scanner of reals for every text the program reads: the data files' free-format
// numbers (single precision) and the values of EDI files (double precision). The grammar: an
// optional sign, digits with an optional point (2, 2., .5), an optional exponent introduced by
// E, e, D or d with an optional sign.
//
// The characters of a number are read once: its digits are gathered as they pass, and up to
// 19 of them (every number a program writes) give the correctly rounded value at once, by an
// exact operation (exact_to_real) inline, or out of line through double precision
// (to_real_gathered). Only a longer digit string, or a value beyond those roads (subnormal, out
// of range), is read again by the general conversion of decimal_number. The scan is inline,
// and its rare roads are calls, so that a loop over the numbers of a line keeps the common
// case in one piece with its values in registers.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "textio/text/decimal_number.hpp"

namespace kelva::textio {

/// Reads a real at the start of [p, end), as far as the grammar goes, into `value`, rounded
/// correctly to Real (float or double); returns the end of what it read. The caller decides
/// whether the character there may end a number. nullptr when no real begins at `p`, an
/// exponent letter has no digits after it (1E, 1e+x), or the magnitude is beyond the largest
/// finite Real; one below the smallest reads as the nearest Real (a subnormal or a signed zero).
template <typename Real>
[[gnu::always_inline]] inline const char* scan_real(const char* p, const char* end, Real& value) {
  bool negative = false;
  if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
  // Every digit, leading zeros too, goes into `digits`: 19 of them cannot overflow.
  std::uint64_t digits = 0;
  std::uint64_t d = 0;
  const char* const integer_begin = p;
  while (p < end && (d = static_cast<unsigned char>(*p) - std::uint64_t{'0'}) < 10) {
    digits = digits * 10 + d;
    ++p;
  }
  const char* const integer_end = p;
  const char* fraction_begin = p;
  if (p < end && *p == '.') {
    fraction_begin = ++p;
    while (p < end && (d = static_cast<unsigned char>(*p) - std::uint64_t{'0'}) < 10) {
      digits = digits * 10 + d;
      ++p;
    }
  }
  const char* const fraction_end = p;
  const auto integer_count = static_cast<std::size_t>(integer_end - integer_begin);
  const auto fraction_count = static_cast<std::size_t>(fraction_end - fraction_begin);
  if (integer_count + fraction_count == 0) return nullptr;
  long exponent = 0;
  if (p < end && ((*p | 0x20) == 'e' || (*p | 0x20) == 'd')) {  // E, e, D or d
    ++p;
    bool minus = false;
    if (p < end && (*p == '+' || *p == '-')) minus = *p++ == '-';
    if (p == end || (d = static_cast<unsigned char>(*p) - std::uint64_t{'0'}) >= 10) return nullptr;
    unsigned second = 0;
    if (end - p >= 2 && (second = static_cast<unsigned char>(p[1]) - '0') < 10 &&
        (end - p == 2 || static_cast<unsigned>(static_cast<unsigned char>(p[2]) - '0') >= 10)) {
      exponent = d * 10 + second;  // two digits, as a program writes them
      p += 2;
    } else {
      do {
        if (exponent < kExponentLimit) exponent = exponent * 10 + d;
        ++p;
      } while (p < end && (d = static_cast<unsigned char>(*p) - std::uint64_t{'0'}) < 10);
      if (exponent > kExponentLimit) exponent = kExponentLimit;
    }
    if (minus) exponent = -exponent;
  }
  const bool complete = integer_count + fraction_count <= 19;  // else `digits` overflowed
  const long power = exponent - static_cast<long>(fraction_count);
  if (complete && exact_to_real<Real>(digits, power, negative, value)) return p;
  DecimalNumber number;
  number.negative = negative;
  number.integer_digits = std::string_view(integer_begin, integer_count);
  number.fraction_digits = std::string_view(fraction_begin, fraction_count);
  number.exponent = exponent;
  const std::optional<Real> general = to_real_gathered<Real>(number, digits, power, complete);
  if (!general) return nullptr;
  value = *general;
  return p;
}

/// The whole of `text` as one real (scan_real reaching its end); nullopt for anything else.
template <typename Real>
inline std::optional<Real> whole_real(std::string_view text) {
  Real value = 0;
  const char* const end = text.data() + text.size();
  const char* const last = scan_real<Real>(text.data(), end, value);
  if (last == nullptr || last != end) return std::nullopt;
  return value;
}

}  // namespace kelva::textio
