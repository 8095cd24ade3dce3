// General notation (Gw.d), fixed notation (Fw.d) and integer fields.
//
// Digits are the exact binary value rounded to nearest, ties to even: computed with integers
// where they fit, else by std::to_chars, which rounds the same way. The choice between fixed and exponent form is made against band bounds that are themselves
// rounded to single precision, as the value blocks of the EDI file have always been written.
#include "textio/general_notation.hpp"

#include "textio/exact_decimal.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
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

constexpr std::uint64_t kPowersOfTen[] = {1ull,
                                          10ull,
                                          100ull,
                                          1000ull,
                                          10000ull,
                                          100000ull,
                                          1000000ull,
                                          10000000ull,
                                          100000000ull,
                                          1000000000ull,
                                          10000000000ull,
                                          100000000000ull,
                                          1000000000000ull,
                                          10000000000000ull,
                                          100000000000000ull,
                                          1000000000000000ull,
                                          10000000000000000ull,
                                          100000000000000000ull,
                                          1000000000000000000ull};

char* copy_chars(char* p, const char* from, const char* to) {
  while (from < to) *p++ = *from++;
  return p;
}

// Writes a (finite, not negative) rounded to d decimals: "123.4567", "0.5000", "5." for d = 0.
char* write_fixed_digits(char* p, char* end, float a, int d) {
  std::uint64_t scaled = 0;
  if (d <= 18 && scaled_integer(a, d, scaled)) {
    char digits[24];
    const char* digits_end = std::to_chars(digits, digits + sizeof digits, scaled).ptr;
    const int n = static_cast<int>(digits_end - digits);
    if (n <= d) {
      *p++ = '0';
      *p++ = '.';
      for (int i = n; i < d; ++i) *p++ = '0';
      return copy_chars(p, digits, digits_end);
    }
    p = copy_chars(p, digits, digits_end - d);
    *p++ = '.';
    return copy_chars(p, digits_end - d, digits_end);
  }
  p = std::to_chars(p, end, a, std::chars_format::fixed, d).ptr;
  if (d == 0) *p++ = '.';
  return p;
}

// The d digits of a (finite, positive) as 0.DDDD x 10^exponent, correctly rounded.
void exponent_digits(float a, int d, char* digits, int& exponent) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &a, sizeof bits);
  const int binary_exponent = static_cast<int>((bits >> 23) & 0xFFu) - 127;
  if (binary_exponent > -127 && d <= 18) {
    // floor(binary_exponent * log10(2)) + 1, then corrected by the digits themselves.
    int guess = ((binary_exponent * 78913) >> 18) + 1;
    for (int tries = 0; tries < 3; ++tries) {
      std::uint64_t scaled = 0;
      if (!scaled_integer(a, d - guess, scaled)) break;
      if (scaled >= kPowersOfTen[d]) {
        ++guess;
      } else if (scaled < kPowersOfTen[d - 1]) {
        --guess;
      } else {
        for (int i = d - 1; i >= 0; --i) {
          digits[i] = static_cast<char>('0' + scaled % 10);
          scaled /= 10;
        }
        exponent = guess;
        return;
      }
    }
  }
  char sci[kMaxDigits + 16];
  char* end = std::to_chars(sci, sci + sizeof sci, a, std::chars_format::scientific, d - 1).ptr;
  // sci holds "D.DDDDe+XX" (or "De+XX" for one digit).
  const char* e = static_cast<const char*>(std::memchr(sci, 'e', static_cast<std::size_t>(end - sci)));
  digits[0] = sci[0];
  copy_chars(digits + 1, sci + 2, e);
  const char* exp_digits = e + 1;
  if (*exp_digits == '+') ++exp_digits;
  std::from_chars(exp_digits, end, exponent);
  exponent += 1;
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
  p = write_fixed_digits(p, text + sizeof text, std::fabs(x), d);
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
  char digits[kMaxDigits];
  int exponent = 0;
  exponent_digits(std::fabs(x), d, digits, exponent);

  char text[kMaxDigits + 16];
  char* p = text;
  if (std::signbit(x)) *p++ = '-';
  char* zero = p;
  *p++ = '0';
  *p++ = '.';
  p = copy_chars(p, digits, digits + d);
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

// The common case of a value line: a normal value in a fixed band with at most 9 digits,
// rounded with 64-bit integers and written in one piece. False when the general road must be
// taken (a field that does not fit, among others).
bool append_band_fast(std::string& out, float x, int w, int d, int band) {
  const int decimals = d - band;
  const int width = w - 4;
  if (d > 9 || width > 40) return false;
  std::uint32_t bits = 0;
  std::memcpy(&bits, &x, sizeof bits);
  const int biased = static_cast<int>((bits >> 23) & 0xFFu);
  if (biased == 0) return false;
  const int exponent = biased - 150;
  // |x| < 10^9 here, so the scaled mantissa stays below 2^61.
  const std::uint64_t scaled =
      static_cast<std::uint64_t>((bits & 0x7FFFFFu) | 0x800000u) * kPowersOfTen[decimals];
  std::uint64_t rounded = 0;
  if (exponent >= 0) {
    rounded = scaled << exponent;
  } else {
    const int shift = -exponent;
    if (shift > 63) return false;
    rounded = scaled >> shift;
    const std::uint64_t remainder = scaled & ((std::uint64_t(1) << shift) - 1);
    const std::uint64_t half = std::uint64_t(1) << (shift - 1);
    if (remainder > half || (remainder == half && (rounded & 1) != 0)) ++rounded;
  }

  char buffer[96];
  char* const base = buffer + 48;
  char* const end = base + width;
  char* p = end;
  for (int i = 0; i < decimals; ++i) {
    *--p = static_cast<char>('0' + rounded % 10);
    rounded /= 10;
  }
  *--p = '.';
  do {
    *--p = static_cast<char>('0' + rounded % 10);
    rounded /= 10;
  } while (rounded != 0);
  if ((bits >> 31) != 0) *--p = '-';
  if (p < base) return false;
  std::memset(base, ' ', static_cast<std::size_t>(p - base));
  std::memset(end, ' ', 4);
  out.append(base, static_cast<std::size_t>(width + 4));
  return true;
}

// The general road of append_g, for every width and digit count and every value.
void append_g_general(std::string& out, float x, int w, int d) {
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
  if (append_band_fast(out, x, w, d, band)) return;
  const std::size_t start = out.size();
  append_fixed(out, x, w - 4, d - band);
  if (out[start] == '*') {
    out.resize(start);
    append_repeated(out, '*', w);
    return;
  }
  out.append(4, ' ');
}

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the last `n` digits of `v` (leading zeros included) ending just before `end`; `v`
// keeps the digits before them.
char* put_digits(char* end, std::uint32_t& v, int n) {
  for (; n >= 2; n -= 2) {
    end -= 2;
    std::memcpy(end, kDigitPairs + 2 * (v % 100), 2);
    v /= 100;
  }
  if (n == 1) {
    *--end = static_cast<char>('0' + v % 10);
    v /= 10;
  }
  return end;
}

// The number of decimal digits of `v`, without a branch per digit.
int digit_count(std::uint32_t v) {
  int n = 1;
  for (int k = 1; k <= 9; ++k) n += v >= kPowersOfTen[k];
  return n;
}

// Rounds quotient + remainder / 2^shift to nearest, ties to even (half = 2^(shift-1)).
template <typename U>
U round_half_even(U quotient, U remainder, U half) {
  const bool up = remainder > half || (remainder == half && (quotient & 1) != 0);
  return quotient + (up ? 1 : 0);
}

// mantissa * 10^p * 2^binary rounded to the nearest integer, ties to even, for 0 <= p <= 18;
// false when it does not fit 32 bits or the shift is out of the cheap range.
bool rounded_scaled(std::uint32_t mantissa, int p, int binary, std::uint32_t& result) {
  using U128 = unsigned __int128;
  constexpr int kMaxPowerIn64 = 12;  // 2^24 * 10^12 < 2^64
  if (binary >= 0) {
    if (binary > 40) return false;
    const U128 shifted = (static_cast<U128>(mantissa) * kPowersOfTen[p]) << binary;
    if ((shifted >> 32) != 0) return false;
    result = static_cast<std::uint32_t>(shifted);
    return true;
  }
  const int shift = -binary;
  std::uint64_t rounded = 0;
  if (p <= kMaxPowerIn64 && shift < 64) {
    const std::uint64_t product = mantissa * kPowersOfTen[p];
    const std::uint64_t quotient = product >> shift;
    rounded = round_half_even(quotient, product - (quotient << shift),
                              std::uint64_t(1) << (shift - 1));
  } else {
    if (shift >= 127) return false;
    const U128 product = static_cast<U128>(mantissa) * kPowersOfTen[p];  // below 2^84
    const U128 quotient = product >> shift;
    const U128 wide = round_half_even(quotient, product - (quotient << shift), U128(1) << (shift - 1));
    if ((wide >> 64) != 0) return false;
    rounded = static_cast<std::uint64_t>(wide);
  }
  if ((rounded >> 32) != 0) return false;
  result = static_cast<std::uint32_t>(rounded);
  return true;
}

// The cheap road of general notation: a zero or a normal value with at most 9 digits in a
// field of at most 40 columns, whose digits come from one 128-bit product. Writes exactly w
// characters at p and gives true, or writes nothing and gives false.
bool write_g_fast(char* p, float x, int w, int d) {
  if (d < 1 || d > 9 || w < 5 || w > 40) return false;
  std::uint32_t bits = 0;
  std::memcpy(&bits, &x, sizeof bits);
  const bool negative = (bits >> 31) != 0;
  const int biased = static_cast<int>((bits >> 23) & 0xFFu);
  const std::uint32_t fraction = bits & 0x7FFFFFu;
  if (biased == 0xFF || (biased == 0 && fraction != 0)) return false;  // inf, NaN, subnormal

  char* const end = p + w;
  const std::uint32_t mantissa = biased == 0 ? 0u : (fraction | 0x800000u);
  const int binary = biased - 150;

  // Band k of d digits: bound[k] <= |x| < bound[k+1]; zero counts as band 1.
  int band = 1;
  if (mantissa != 0) {
    const auto& bound = band_bounds().bound[static_cast<std::size_t>(d)];
    float magnitude = 0.0f;
    const std::uint32_t magnitude_bits = bits & 0x7FFFFFFFu;
    std::memcpy(&magnitude, &magnitude_bits, sizeof magnitude);
    const auto at = [&](int k) { return bound[static_cast<std::size_t>(k)]; };
    if (magnitude >= at(0) && magnitude < at(d + 1)) {
      // Band k holds the values from about 10^(k-1): a guess from the binary exponent, then
      // a step or two against the bounds themselves.
      band = ((biased - 127) * 78913 >> 18) + 1;
      if (band < 0) band = 0;
      if (band > d) band = d;
      while (band > 0 && magnitude < at(band)) --band;
      while (band < d && magnitude >= at(band + 1)) ++band;
    } else {
      band = -1;
    }
  }

  if (band >= 0) {
    const int decimals = d - band;
    std::uint32_t rounded = 0;
    if (mantissa != 0 && !rounded_scaled(mantissa, decimals, binary, rounded)) return false;
    // The band rounds to d digits, or to d + 1 when it carries into the next power of ten.
    int digits = d;
    if (rounded >= kPowersOfTen[d] || rounded < kPowersOfTen[d - 1]) digits = digit_count(rounded);
    const int integer_digits = digits > decimals ? digits - decimals : 1;
    const int length = (negative ? 1 : 0) + integer_digits + 1 + decimals;
    if (length > w - 4) return false;
    std::memset(end - 4, ' ', 4);
    char* q = put_digits(end - 4, rounded, decimals);
    *--q = '.';
    q = put_digits(q, rounded, integer_digits);
    if (negative) *--q = '-';
    std::memset(p, ' ', static_cast<std::size_t>(q - p));
    return true;
  }

  // Exponent form 0.DDDDE+XX: the decimal exponent from the binary one, then corrected by
  // the digits themselves.
  int exponent = ((biased - 127) * 78913 >> 18) + 1;
  std::uint32_t digits = 0;
  for (int tries = 0;; ++tries) {
    const int scale = d - exponent;
    if (tries == 3 || scale < 0 || scale > 18) return false;
    if (!rounded_scaled(mantissa, scale, binary, digits)) return false;
    if (digits >= kPowersOfTen[d]) {
      ++exponent;
    } else if (digits < kPowersOfTen[d - 1]) {
      --exponent;
    } else {
      break;
    }
  }
  const int magnitude = exponent < 0 ? -exponent : exponent;
  const int length = (negative ? 1 : 0) + 2 + d + 4;
  if (magnitude > 99 || length > w) return false;
  char* q = end - 2;
  std::memcpy(q, kDigitPairs + 2 * magnitude, 2);
  *--q = exponent < 0 ? '-' : '+';
  *--q = 'E';
  q = put_digits(q, digits, d);
  *--q = '.';
  *--q = '0';
  if (negative) *--q = '-';
  std::memset(p, ' ', static_cast<std::size_t>(q - p));
  return true;
}

}  // namespace

void append_g(std::string& out, float x, int w, int d) {
  char field[40];
  if (write_g_fast(field, x, w, d)) {
    out.append(field, static_cast<std::size_t>(w));
    return;
  }
  append_g_general(out, x, w, d);
}

char* write_g(char* p, float x, int w, int d) {
  if (w <= 0) return p;
  if (write_g_fast(p, x, w, d)) return p + w;
  std::string field;
  append_g_general(field, x, w, d);
  std::memcpy(p, field.data(), field.size());
  return p + field.size();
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
