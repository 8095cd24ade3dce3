// General notation (Gw.d), fixed notation (Fw.d) and integer fields.
//
// Digits come from std::to_chars, which rounds the exact binary value correctly (ties to even);
// the choice between fixed and exponent form is made against band bounds that are themselves
// rounded to single precision, as the value blocks of the EDI file have always been written.
#include "textio/general_notation.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

namespace kelva::textio {

namespace {

constexpr int kMaxDigits = 17;

// bound[d][k] = float(10^(k-1) - 0.5 * 10^(k-1-d)) for k = 0..d+1: band k of d significant
// digits holds bound[d][k] <= |x| < bound[d][k+1].
struct BandBounds {
  std::array<std::array<float, kMaxDigits + 2>, kMaxDigits + 1> bound{};
};

BandBounds make_band_bounds() {
  BandBounds b;
  for (int d = 1; d <= kMaxDigits; ++d) {
    for (int k = 0; k <= d + 1; ++k) {
      // 10^(k-1) - 0.5 * 10^(k-1-d) = (10^(d+1) - 5) * 10^(k-2-d): d nines and a five.
      char text[48];
      std::memset(text, '9', static_cast<std::size_t>(d));
      text[d] = '5';
      text[d + 1] = 'e';
      char* end = std::to_chars(text + d + 2, text + sizeof text, k - 2 - d).ptr;
      float value = 0.0f;
      std::from_chars(text, end, value);
      b.bound[static_cast<std::size_t>(d)][static_cast<std::size_t>(k)] = value;
    }
  }
  return b;
}

const BandBounds& band_bounds() {
  static const BandBounds bounds = make_band_bounds();
  return bounds;
}

void append_repeated(std::string& out, char c, int n) {
  if (n > 0) out.append(static_cast<std::size_t>(n), c);
}

void append_right(std::string& out, std::string_view text, int w) {
  append_repeated(out, ' ', w - static_cast<int>(text.size()));
  out += text;
}

// Infinity and NaN, right-justified as the Fortran run-time library writes them.
void append_special(std::string& out, float x, int w) {
  if (std::isnan(x)) {
    if (w >= 3) {
      append_right(out, "NaN", w);
    } else {
      append_repeated(out, '*', w);
    }
    return;
  }
  const bool negative = std::signbit(x);
  const int sign = negative ? 1 : 0;
  if (w >= 8 + sign) {
    append_right(out, negative ? "-Infinity" : "Infinity", w);
  } else if (w >= 3 + sign) {
    append_right(out, negative ? "-Inf" : "Inf", w);
  } else {
    append_repeated(out, '*', w);
  }
}

// Fixed notation of a finite x with d decimals in exactly w columns; the leading zero of
// "0.5" is dropped when only that makes it fit; a negative value keeps its sign even when it
// rounds to zero.
void append_fixed(std::string& out, float x, int w, int d) {
  constexpr int kMaxDecimals = 60;
  if (d < 0 || d > kMaxDecimals) {
    append_repeated(out, '*', w);
    return;
  }
  char text[2 + 39 + 1 + kMaxDecimals + 8];
  char* p = text;
  if (std::signbit(x)) *p++ = '-';
  char* digits = p;
  p = std::to_chars(p, text + sizeof text, std::fabs(x), std::chars_format::fixed, d).ptr;
  if (d == 0) *p++ = '.';
  std::string_view field(text, static_cast<std::size_t>(p - text));
  if (static_cast<int>(field.size()) > w && d > 0 && digits[0] == '0') {
    std::memmove(digits, digits + 1, static_cast<std::size_t>(p - digits - 1));
    field.remove_suffix(1);
  }
  if (static_cast<int>(field.size()) > w) {
    append_repeated(out, '*', w);
  } else {
    append_right(out, field, w);
  }
}

// Exponent form "0.ddddE+xx" of a finite non-zero x with d digits, right-justified in w
// columns ("0.ddd+xxx" for an exponent beyond two digits).
void append_exponent_form(std::string& out, float x, int w, int d) {
  char sci[kMaxDigits + 16];
  char* end = std::to_chars(sci, sci + sizeof sci, std::fabs(x), std::chars_format::scientific,
                            d - 1).ptr;
  // sci holds "D.DDDDe+XX" (or "De+XX" for one digit).
  const char* e = static_cast<const char*>(std::memchr(sci, 'e', static_cast<std::size_t>(end - sci)));
  int exponent = 0;
  const char* exp_digits = e + 1;
  if (*exp_digits == '+') ++exp_digits;
  std::from_chars(exp_digits, end, exponent);
  exponent += 1;

  char text[kMaxDigits + 16];
  char* p = text;
  if (std::signbit(x)) *p++ = '-';
  char* zero = p;
  *p++ = '0';
  *p++ = '.';
  *p++ = sci[0];
  for (const char* q = sci + 2; q < e; ++q) *p++ = *q;
  const int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude <= 99) *p++ = 'E';
  *p++ = exponent < 0 ? '-' : '+';
  if (magnitude > 99) *p++ = static_cast<char>('0' + magnitude / 100);
  *p++ = static_cast<char>('0' + magnitude / 10 % 10);
  *p++ = static_cast<char>('0' + magnitude % 10);

  std::string_view field(text, static_cast<std::size_t>(p - text));
  if (static_cast<int>(field.size()) > w) {
    std::memmove(zero, zero + 1, static_cast<std::size_t>(p - zero - 1));
    field.remove_suffix(1);
  }
  if (static_cast<int>(field.size()) > w) {
    append_repeated(out, '*', w);
  } else {
    append_right(out, field, w);
  }
}

}  // namespace

void append_g(std::string& out, float x, int w, int d) {
  if (w <= 0) return;
  if (d < 1 || d > kMaxDigits) {
    append_repeated(out, '*', w);
    return;
  }
  if (!std::isfinite(x)) {
    append_special(out, x, w);
    return;
  }
  const auto& bound = band_bounds().bound[static_cast<std::size_t>(d)];
  const float magnitude = std::fabs(x);
  int band = -1;
  if (magnitude == 0.0f) {
    band = 1;
  } else if (magnitude >= bound[0] && magnitude < bound[static_cast<std::size_t>(d) + 1]) {
    band = 0;
    while (magnitude >= bound[static_cast<std::size_t>(band) + 1]) ++band;
  }
  if (band < 0) {
    append_exponent_form(out, x, w, d);
    return;
  }
  if (w <= 4) {
    append_repeated(out, '*', w);
    return;
  }
  const std::size_t start = out.size();
  append_fixed(out, x, w - 4, d - band);
  if (out[start] == '*') {
    out.resize(start);
    append_repeated(out, '*', w);
    return;
  }
  out.append(4, ' ');
}

std::string format_g(float x, int w, int d) {
  std::string out;
  append_g(out, x, w, d);
  return out;
}

std::string format_f(float x, int w, int d) {
  std::string out;
  if (w <= 0) return out;
  if (std::isfinite(x)) {
    append_fixed(out, x, w, d);
  } else {
    append_special(out, x, w);
  }
  return out;
}

void append_i(std::string& out, long long n, int w) {
  char text[24];
  const char* end = std::to_chars(text, text + sizeof text, n).ptr;
  append_right(out, std::string_view(text, static_cast<std::size_t>(end - text)), w);
}

std::string format_i(long long n, int w) {
  std::string out;
  append_i(out, n, w);
  return out;
}

}  // namespace kelva::textio
