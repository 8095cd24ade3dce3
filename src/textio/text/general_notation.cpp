// General notation (Gw.d), fixed notation (Fw.d) and integer fields.
//
// Digits are the exact binary value rounded to nearest, ties to even: computed by the exact
// decimal scaling (exact_decimal) where it reaches, else by std::to_chars, which rounds the
// same way. The choice between fixed and exponent form is made against band bounds that are
// themselves rounded to single precision, as the value blocks of the EDI file have always been
// written.
//
// The two layouts in use, 14/7 of the value blocks and 12/5 of a prompt's default, have room
// for every finite value, so their fields are written straight into place at fixed columns
// (write_roomy_g). Other layouts, and the values the exact scaling does not reach (subnormal
// ones, magnitudes below about 1e-24), take the general road.
#include "textio/text/general_notation.hpp"

#include "textio/text/exact_decimal.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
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

// floor(log10(2^e)) for the binary exponent e of a normal value: 10^decade <= 2^e.
int decade_of_binary(int e) { return (e * 78913) >> 18; }

char* copy_chars(char* p, const char* from, const char* to) {
  while (from < to) *p++ = *from++;
  return p;
}

// ---- The general road: any width and digit count, any value. ----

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
    // An estimate from the binary exponent, then corrected by the digits themselves.
    int guess = decade_of_binary(binary_exponent) + 1;
    for (int tries = 0; tries < 3; ++tries) {
      std::uint64_t scaled = 0;
      if (!scaled_integer(a, d - guess, scaled)) break;
      if (scaled >= kPowersOfTen64[d]) {
        ++guess;
      } else if (scaled < kPowersOfTen64[d - 1]) {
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
  const char* e =
      static_cast<const char*>(std::memchr(sci, 'e', static_cast<std::size_t>(end - sci)));
  digits[0] = sci[0];
  copy_chars(digits + 1, sci + 2, e);
  const char* exp_digits = e + 1;
  if (*exp_digits == '+') ++exp_digits;
  std::from_chars(exp_digits, end, exponent);
  exponent += 1;
}

char* write_repeated(char* p, char c, int n) {
  if (n <= 0) return p;
  std::memset(p, c, static_cast<std::size_t>(n));
  return p + n;
}

// `text` right-justified in exactly w columns, or w asterisks when it is longer.
char* write_right(char* p, std::string_view text, int w) {
  const int length = static_cast<int>(text.size());
  if (length > w) return write_repeated(p, '*', w);
  p = write_repeated(p, ' ', w - length);
  std::memcpy(p, text.data(), text.size());
  return p + length;
}

// Infinity and NaN, right-justified as the Fortran run-time library writes them.
char* write_special(char* p, float x, int w) {
  if (std::isnan(x)) return write_right(p, "NaN", w);
  const bool negative = std::signbit(x);
  const int sign = negative ? 1 : 0;
  if (w >= 8 + sign) return write_right(p, negative ? "-Infinity" : "Infinity", w);
  return write_right(p, negative ? "-Inf" : "Inf", w);
}

// Fixed notation of a finite x with d decimals in exactly w columns (w asterisks when it does
// not fit); the leading zero of "0.5" is dropped when only that makes it fit; a negative value
// keeps its sign even when it rounds to zero.
char* write_fixed(char* p, float x, int w, int d) {
  constexpr int kMaxDecimals = 60;
  if (d < 0 || d > kMaxDecimals) return write_repeated(p, '*', w);
  char text[2 + 39 + 1 + kMaxDecimals + 8];
  char* end = text;
  if (std::signbit(x)) *end++ = '-';
  char* digits = end;
  end = write_fixed_digits(end, text + sizeof text, std::fabs(x), d);
  std::string_view field(text, static_cast<std::size_t>(end - text));
  if (static_cast<int>(field.size()) > w && d > 0 && digits[0] == '0') {
    std::memmove(digits, digits + 1, static_cast<std::size_t>(end - digits - 1));
    field.remove_suffix(1);
  }
  return write_right(p, field, w);
}

// Exponent form "0.ddddE+xx" of a finite non-zero x with d digits, right-justified in w
// columns ("0.ddd+xxx" for an exponent beyond two digits).
char* write_exponent_form(char* p, float x, int w, int d) {
  char digits[kMaxDigits];
  int exponent = 0;
  exponent_digits(std::fabs(x), d, digits, exponent);

  char text[kMaxDigits + 16];
  char* end = text;
  if (std::signbit(x)) *end++ = '-';
  char* zero = end;
  *end++ = '0';
  *end++ = '.';
  end = copy_chars(end, digits, digits + d);
  const int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude <= 99) *end++ = 'E';
  *end++ = exponent < 0 ? '-' : '+';
  if (magnitude > 99) *end++ = static_cast<char>('0' + magnitude / 100);
  *end++ = static_cast<char>('0' + magnitude / 10 % 10);
  *end++ = static_cast<char>('0' + magnitude % 10);

  std::string_view field(text, static_cast<std::size_t>(end - text));
  if (static_cast<int>(field.size()) > w) {
    std::memmove(zero, zero + 1, static_cast<std::size_t>(end - zero - 1));
    field.remove_suffix(1);
  }
  return write_right(p, field, w);
}

// The general road of write_g: exactly w (> 0) characters at p.
char* write_g_general(char* p, float x, int w, int d) {
  if (d < 1 || d > kMaxDigits) return write_repeated(p, '*', w);
  if (!std::isfinite(x)) return write_special(p, x, w);
  const auto& bound = band_bounds().bound[static_cast<std::size_t>(d)];
  const float magnitude = std::fabs(x);
  int band = -1;
  if (magnitude == 0.0f) {
    band = 1;
  } else if (magnitude >= bound[0] && magnitude < bound[static_cast<std::size_t>(d) + 1]) {
    band = 0;
    while (magnitude >= bound[static_cast<std::size_t>(band) + 1]) ++band;
  }
  if (band < 0) return write_exponent_form(p, x, w, d);
  if (w <= 4) return write_repeated(p, '*', w);
  char* const start = p;
  p = write_fixed(p, x, w - 4, d - band);
  if (*start == '*') return write_repeated(start, '*', w);
  return write_repeated(p, ' ', 4);
}

// ---- The roomy layouts: W columns and D digits with room for every finite value. ----

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The 8 decimal digits of v (below 10^8), leading zeros included, as characters in one
// word, the first digit in the lowest byte: the halves, the quarters and the single digits
// are split off in all lanes of the word at once, each division by a multiplication.
std::uint64_t digit_bytes(std::uint32_t v) {
  const std::uint64_t halves = v / 10000 | static_cast<std::uint64_t>(v % 10000) << 32;
  // x / 100 is (x * 10486) >> 20 for x < 10^4, x / 10 is (x * 103) >> 10 for x < 100.
  const std::uint64_t hundreds = (halves * 10486 >> 20) & 0x0000007F0000007Full;
  const std::uint64_t quarters = hundreds | (halves - 100 * hundreds) << 16;
  const std::uint64_t tens = (quarters * 103 >> 10) & 0x000F000F000F000Full;
  const std::uint64_t digits = tens | (quarters - 10 * tens) << 8;
  return digits + 0x3030303030303030ull;
}

// Stores the 8 bytes of v at p, the lowest byte first.
void put_low_first(char* p, std::uint64_t v) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
  v = __builtin_bswap64(v);
#endif
  std::memcpy(p, &v, sizeof v);
}

// The nearest floats to 10^-37 ... 10^38, and infinity for 10^39: the decades of the normal
// values.
constexpr float kNearestPowersOfTen[] = {
    1e-37f, 1e-36f, 1e-35f, 1e-34f, 1e-33f, 1e-32f, 1e-31f,
    1e-30f, 1e-29f, 1e-28f, 1e-27f, 1e-26f, 1e-25f, 1e-24f,
    1e-23f, 1e-22f, 1e-21f, 1e-20f, 1e-19f, 1e-18f, 1e-17f,
    1e-16f, 1e-15f, 1e-14f, 1e-13f, 1e-12f, 1e-11f, 1e-10f,
    1e-9f,  1e-8f,  1e-7f,  1e-6f,  1e-5f,  1e-4f,  1e-3f,
    1e-2f,  1e-1f,  1e0f,   1e1f,   1e2f,   1e3f,   1e4f,
    1e5f,   1e6f,   1e7f,   1e8f,   1e9f,   1e10f,  1e11f,
    1e12f,  1e13f,  1e14f,  1e15f,  1e16f,  1e17f,  1e18f,
    1e19f,  1e20f,  1e21f,  1e22f,  1e23f,  1e24f,  1e25f,
    1e26f,  1e27f,  1e28f,  1e29f,  1e30f,  1e31f,  1e32f,
    1e33f,  1e34f,  1e35f,  1e36f,  1e37f,  1e38f,  std::numeric_limits<float>::infinity()};
float nearest_power_of_ten(int k) { return kNearestPowersOfTen[k + 37]; }

// The fixed band of a roomy layout: `digits` is |x| * 10^(D-band) rounded, below 10^D (no
// rounding carries a value into the next band: below the float nearest to the band's upper
// bound, it is below the exact bound too). Its D+1 places, with a leading zero, begin at a
// column that does not depend on the band; the point is put in after the band+1 places of the
// whole part, and above band 0 the leading zero gives way to the sign. Arithmetic rather than
// branches: the band and the sign follow no pattern in a block of values.
template <int W, int D>
[[gnu::always_inline]] inline void put_fixed_band(char* p, std::uint32_t digits, int band,
                                                  bool negative) {
  constexpr int kFirst = (W - 4) - (D + 2);  // then D+1 digits, the point and 4 blanks
  static_assert(kFirst + 8 <= W, "8 characters from the first place on are stored whole");
  const int sign = ' ' + negative * ('-' - ' ');
  const int zeros = band > 0 ? 1 : 0;
  const std::uint64_t places = digit_bytes(digits) >> (8 * (7 - D));  // D+1 digit characters
  const int cut = 8 * (band + 1);                                     // 8 ... 64
  const std::uint64_t whole = places & (~std::uint64_t{0} >> (64 - cut));
  const std::uint64_t decimals = places ^ whole;
  // The first 8 characters from the first place on; the point moves the decimals up by one,
  // and the places beyond the last decimal (for D < 6) are blanks.
  std::uint64_t text = whole | (std::uint64_t{'.'} << (cut - 8) << 8) | decimals << 8;
  if constexpr (D < 6) text |= 0x2020202020202020ull << (8 * (D + 2));
  text -= static_cast<std::uint64_t>(zeros * ('0' - sign));  // the leading zero gives way
  // Every column is written once: the blanks before the sign, the sign, the 8 characters (and
  // a ninth for D = 7), the blanks after them.
  constexpr int kTail = kFirst + 8 + (D == 7 ? 1 : 0);
  if constexpr (kFirst > 1) std::memset(p, ' ', kFirst - 1);
  p[kFirst - 1] = static_cast<char>(sign - zeros * (sign - ' '));
  put_low_first(p + kFirst, text);
  if constexpr (D == 7) {  // the ninth character: the last decimal, or the point of band 7
    p[kFirst + 8] = static_cast<char>(decimals >> 56 | (band == 7 ? '.' : 0));
  }
  std::memset(p + kTail, ' ', W - kTail);
}

// The exponent form of a roomy layout: a sign or a blank, "0.", D digits, "E" and a signed
// exponent of two digits (every float's decimal exponent has two), right-justified.
template <int W, int D>
void put_exponent_form(char* p, std::uint32_t digits, int exponent, bool negative) {
  constexpr int kSign = W - (D + 7);
  if constexpr (kSign > 0) std::memset(p, ' ', kSign);  // each column after it is written once
  p[kSign] = static_cast<char>(' ' + negative * ('-' - ' '));
  p[kSign + 1] = '0';
  p[kSign + 2] = '.';
  put_low_first(p + kSign + 3, digit_bytes(digits) >> (8 * (8 - D)));  // and 8 - D more bytes
  p[kSign + 3 + D] = 'E';
  p[kSign + 4 + D] = exponent < 0 ? '-' : '+';
  const int magnitude = exponent < 0 ? -exponent : exponent;
  std::memcpy(p + kSign + 5 + D, kDigitPairs + 2 * magnitude, 2);
}

// The band bounds of the roomy layouts, bound[k] = float(10^(k-1) - 0.5 * 10^(k-1-D)) as in
// make_band_bounds: a decimal literal is rounded to the nearest float, ties to even, just as
// from_chars rounds.
template <int D>
struct RoomyBounds;
template <>
struct RoomyBounds<7> {
  static constexpr float bound[] = {0.099999995f, 0.99999995f, 9.9999995f, 99.999995f, 999.99995f,
                                    9999.9995f,   99999.995f,  999999.95f, 9999999.5f};
};
template <>
struct RoomyBounds<5> {
  static constexpr float bound[] = {0.0999995f, 0.999995f, 9.99995f, 99.9995f,
                                    999.995f,   9999.95f,  99999.5f};
};

// write_g for a layout with room for every finite value: the fixed band needs D+3 of the W-4
// columns before the blanks (a sign, band 0's zero before the point, the point and D digits),
// the exponent form D+7. Instantiated twice: first with the scaling by a shift alone, so that the
// common values are written without a call; what that does not reach goes through the same
// steps again with the full scaling (kAnyScale), and what that does not reach, the general
// road.
template <int W, int D, bool kAnyScale = false>
char* write_roomy_g(char* p, float x) {
  static_assert(D >= 4 && D <= 7,
                "the digits of a band stay below 10^8, and the 8 bytes "
                "stored for the digits of the exponent form in the field");
  static_assert(W >= D + 7, "every finite value fits");
  const auto scale = [](float a, int power, std::uint64_t& result) {
    if constexpr (kAnyScale) {
      return scaled_integer(a, power, result);
    } else {
      return scaled_integer_by_shift(a, power, result);
    }
  };
  const auto other_road = [](char* q, float y) {
    if constexpr (kAnyScale) {
      return write_g_general(q, y, W, D);
    } else {
      return write_roomy_g<W, D, true>(q, y);
    }
  };

  std::uint32_t bits = 0;
  std::memcpy(&bits, &x, sizeof bits);
  const bool negative = (bits >> 31) != 0;
  const std::uint32_t magnitude_bits = bits & 0x7FFFFFFFu;
  const int biased = static_cast<int>(magnitude_bits >> 23);
  if (biased == 0 || biased == 0xFF) {
    // Zero is written in band 1; subnormal values, infinity and NaN take the general road.
    if (magnitude_bits != 0) return write_g_general(p, x, W, D);
    put_fixed_band<W, D>(p, 0, 1, negative);
    return p + W;
  }
  float magnitude = 0.0f;
  std::memcpy(&magnitude, &magnitude_bits, sizeof magnitude);
  const int decade = decade_of_binary(biased - 127);
  std::uint64_t digits = 0;

  constexpr const float* bound = RoomyBounds<D>::bound;
  if (magnitude >= bound[0] && magnitude < bound[D + 1]) {
    // bound[k] lies just below 10^(k-1), and 10^decade <= |x| < 2 * 10^(decade+1), so the
    // band is decade+1 or decade+2 (band 0 for decade -2: |x| >= bound[0] is known).
    const int band = decade + 1 + (magnitude >= bound[decade + 2] ? 1 : 0);
    // |x| * 10^(D-band) from the float as decoded above: between bound[0] and 2^24 the binary
    // exponent gives a shift of 0 to 27, and the mantissa times 10^D stays below 2^48, so the
    // exact product and its rounding to nearest, ties to even, take 64 bits and no checks.
    const std::uint64_t mantissa = (magnitude_bits & 0x7FFFFFu) | 0x800000u;
    const int shift = 150 - biased;
    const std::uint64_t product = mantissa * kPowersOfTen64[D - band];
    const std::uint64_t quotient = product >> shift;
    const std::uint64_t twice_remainder =
        (product & ((std::uint64_t{1} << shift) - 1)) << 1 | (quotient & 1);
    digits = quotient + (twice_remainder > std::uint64_t{1} << shift ? 1 : 0);
    put_fixed_band<W, D>(p, static_cast<std::uint32_t>(digits), band, negative);
    return p + W;
  }

  // 0.DDDD x 10^exponent, the decade of |x| found against the nearest float to its upper
  // power of ten. Where that float lies below the power, it and the floats just above it are
  // taken for the decade above, where they round to 10^(D-1): so that is checked one decade
  // lower, where they may round to D nines.
  int exponent = decade + 1 + (magnitude >= nearest_power_of_ten(decade + 1) ? 1 : 0);
  if (!scale(magnitude, D - exponent, digits)) return other_road(p, x);
  if (digits == kPowersOfTen64[D - 1]) {
    std::uint64_t below = 0;
    if (!scale(magnitude, D - exponent + 1, below)) return other_road(p, x);
    if (below < kPowersOfTen64[D]) {
      digits = below;
      --exponent;
    }
  }
  if (digits == kPowersOfTen64[D]) {  // rounded up into the next decade
    digits = kPowersOfTen64[D - 1];
    ++exponent;
  } else if (digits > kPowersOfTen64[D] || digits < kPowersOfTen64[D - 1]) {
    return write_g_general(p, x, W, D);  // not met for any float; the general road is exact
  }
  put_exponent_form<W, D>(p, static_cast<std::uint32_t>(digits), exponent, negative);
  return p + W;
}

}  // namespace

char* write_g(char* p, float x, int w, int d) {
  if (w == 14 && d == 7) return write_roomy_g<14, 7>(p, x);
  if (w == 12 && d == 5) return write_roomy_g<12, 5>(p, x);
  if (w <= 0) return p;
  return write_g_general(p, x, w, d);
}

char* write_g14_7(char* p, float x) { return write_roomy_g<14, 7>(p, x); }

void append_g(std::string& out, float x, int w, int d) {
  if (w <= 0) return;
  char field[64];
  if (w <= static_cast<int>(sizeof field)) {  // written once, then appended: no filled room
    write_g(field, x, w, d);
    out.append(field, static_cast<std::size_t>(w));
    return;
  }
  const std::size_t start = out.size();
  out.resize(start + static_cast<std::size_t>(w));
  write_g(&out[start], x, w, d);
}

std::string format_g(float x, int w, int d) {
  std::string out;
  append_g(out, x, w, d);
  return out;
}

std::string format_f(float x, int w, int d) {
  if (w <= 0) return {};
  std::string out(static_cast<std::size_t>(w), ' ');
  if (std::isfinite(x)) {
    write_fixed(&out[0], x, w, d);
  } else {
    write_special(&out[0], x, w);
  }
  return out;
}

void append_i(std::string& out, long long n, int w) {
  char text[24];
  const char* end = std::to_chars(text, text + sizeof text, n).ptr;
  const std::size_t length = static_cast<std::size_t>(end - text);
  if (w > static_cast<int>(length)) out.append(static_cast<std::size_t>(w) - length, ' ');
  out.append(text, length);
}

std::string format_i(long long n, int w) {
  std::string out;
  append_i(out, n, w);
  return out;
}

}  // namespace kelva::textio
