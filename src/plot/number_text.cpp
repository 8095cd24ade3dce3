// Four significant digits are found with one correctly rounded scaling by a power of ten that
// is exact as a double; only when that leaves the value within 1e-9 of a rounding tie, or out
// of the range of such powers, do the digits come from std::to_chars, which is exact. Either
// way no locale is involved.
#include "plot/number_text.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace kelva::plot {

namespace {

void require_finite(double v) {
  if (!std::isfinite(v)) throw std::invalid_argument("a number that is not finite in a picture");
}

// 10^-22 ... 10^22: from 10^0 on exact as doubles, below it the nearest doubles.
constexpr double kPowers[] = {1e-22, 1e-21, 1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14,
                              1e-13, 1e-12, 1e-11, 1e-10, 1e-9,  1e-8,  1e-7,  1e-6,  1e-5,
                              1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,   1e2,   1e3,   1e4,
                              1e5,   1e6,   1e7,   1e8,   1e9,   1e10,  1e11,  1e12,  1e13,
                              1e14,  1e15,  1e16,  1e17,  1e18,  1e19,  1e20,  1e21,  1e22};
constexpr double power_of_ten(int n) { return kPowers[n + 22]; }

// The four digits (1000 ... 9999) and decimal exponent of |v| to 4 significant digits, by the
// fast way: the decade from the binary exponent, then one scaling by a power of ten, which
// errs by two units in the last place at most. False when that error could decide the
// rounding, or for a value beyond the table.
bool fast_digits(double a, int& digits, int& exponent) {
  if (!(a >= 1e-18 && a < 1e18)) return false;
  std::uint64_t bits;
  std::memcpy(&bits, &a, sizeof bits);
  const int binary = static_cast<int>((bits >> 52) & 0x7FF) - 1023;
  int e = (binary * 78913) >> 18;  // floor(binary · log10(2)), one below the decade or on it
  e += a >= power_of_ten(e + 1);
  const double rounded = a * power_of_ten(3 - e) + 0.5;  // in [1000.5, 10000.5) but for errors
  const int n = static_cast<int>(rounded);
  const double past = rounded - n;  // how far beyond the rounding boundary
  if (past < 1e-9 || past > 1 - 1e-9) return false;
  if (n == 10000) {  // 9999.5 and more round up into the next decade
    digits = 1000;
    exponent = e + 1;
    return true;
  }
  if (n < 1000 || n > 10000) return false;  // the decade was missed near a power of ten
  digits = n;
  exponent = e;
  return true;
}

// The four characters of every number from 0 to 9999, with leading zeros; one entry more, so
// that a copy of four bytes from inside the last one stays in the table.
struct FourDigits {
  char text[10001][4];
};
constexpr FourDigits make_four_digits() {
  FourDigits table{};
  for (int n = 0; n < 10000; ++n) {
    table.text[n][0] = static_cast<char>('0' + n / 1000);
    table.text[n][1] = static_cast<char>('0' + n / 100 % 10);
    table.text[n][2] = static_cast<char>('0' + n / 10 % 10);
    table.text[n][3] = static_cast<char>('0' + n % 10);
  }
  return table;
}
constexpr FourDigits kFourDigits = make_four_digits();

void exact_digits(double a, int& digits, int& exponent) {
  char buf[kNumberRoom];
  // "d.ddde+XX"
  const auto result = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 3);
  digits = (buf[0] - '0') * 1000 + (buf[2] - '0') * 100 + (buf[3] - '0') * 10 + (buf[4] - '0');
  exponent = 0;
  for (const char* e = buf + 7; e < result.ptr; ++e) exponent = exponent * 10 + (*e - '0');
  if (buf[6] == '-') exponent = -exponent;
}

// A few digits: a loop is quicker than a call to copy them.
char* put_digits(char* p, const char* digits, int n) {
  for (int i = 0; i < n; ++i) *p++ = digits[i];
  return p;
}

char* put_whole(char* p, long long n) {
  char buf[24];
  char* end = buf + sizeof buf;
  char* q = end;
  do {
    *--q = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0);
  return put_digits(p, q, static_cast<int>(end - q));
}

}  // namespace

char* put_significant(char* p, double v) {
  require_finite(v);
  if (v == 0) {
    *p++ = '0';
    return p;
  }
  *p = '-';
  p += v < 0;
  const double a = std::fabs(v);
  int n = 0, exponent = 0;
  if (!fast_digits(a, n, exponent)) exact_digits(a, n, exponent);
  // The layouts below write all four digits and more, and then keep what they need, so that
  // the count of trailing zeros (which follows no pattern) takes no branch.
  const char* const digits = kFourDigits.text[n];
  const int used = 4 - (n % 10 == 0) - (n % 100 == 0) - (n % 1000 == 0);
  switch (exponent) {
    case 0:
    case 1:
    case 2: {  // 1.003, 10.03, 100.3, 100
      const int whole = exponent + 1;
      std::memcpy(p, digits, 4);
      p[whole] = '.';
      std::memcpy(p + whole + 1, digits + whole, 4);
      return p + (used <= whole ? whole : used + 1);
    }
    case 3:
    case 4:
    case 5:  // 1003, 10030, 100300
      std::memcpy(p, digits, 4);
      p[4] = '0';
      p[5] = '0';
      return p + exponent + 1;
    case -1:
    case -2:
    case -3:
    case -4:  // 0.1003 ... 0.0001003
      std::memcpy(p, "0.000", 5);
      std::memcpy(p + 1 - exponent, digits, 4);
      return p + 1 - exponent + used;
    default: break;
  }
  *p++ = digits[0];
  if (used > 1) {
    *p++ = '.';
    p = put_digits(p, digits + 1, used - 1);
  }
  *p++ = 'e';
  if (exponent < 0) *p++ = '-';
  return put_whole(p, exponent < 0 ? -exponent : exponent);
}

void append_significant(std::string& out, double v) {
  char buf[kNumberRoom];
  out.append(buf, put_significant(buf, v));
}

std::string significant(double v) {
  std::string out;
  append_significant(out, v);
  return out;
}

char* put_coordinate(char* p, double v) {
  const double a = std::fabs(v);
  if (a < 999.95) {  // the common case, without a branch on the digits
    const int tenths = static_cast<int>(a * 10 + 0.5);  // rounded half away from zero
    const int whole = tenths / 10, tenth = tenths % 10;
    *p = '-';
    p += v < 0 && tenths != 0;
    const int count = 1 + (whole >= 10) + (whole >= 100);
    std::memcpy(p, kFourDigits.text[whole] + 4 - count, 4);
    p += count;
    p[0] = '.';
    p[1] = static_cast<char>('0' + tenth);
    return p + 2 * (tenth != 0);
  }
  require_finite(v);
  if (a > 1e9) throw std::invalid_argument("a picture coordinate beyond 1e9");
  const long long tenths = static_cast<long long>(a * 10 + 0.5);
  if (v < 0) *p++ = '-';
  p = put_whole(p, tenths / 10);
  const int tenth = static_cast<int>(tenths % 10);
  if (tenth != 0) {
    *p++ = '.';
    *p++ = static_cast<char>('0' + tenth);
  }
  return p;
}

void append_coordinate(std::string& out, double v) {
  char buf[kNumberRoom];
  out.append(buf, put_coordinate(buf, v));
}

std::string fixed_decimals(double v, int decimals) {
  require_finite(v);
  char buf[400];
  const auto result = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
  std::string out(buf, result.ptr);
  if (out.front() == '-' && out.find_first_not_of("-0.") == std::string::npos) out.erase(0, 1);
  return out;
}

}  // namespace kelva::plot
