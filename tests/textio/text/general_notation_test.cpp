/*
 * Checks how floats and integers are laid out as text in columns, mostly in general notation,
 * where the size of a value chooses between a fixed form and an exponent form. Tables of expected
 * fields pin the boundary cases, and random values have their digits compared with std::to_chars.
 * ReferenceG builds whole fields by a separate route, and written_g turns the in-place writer's
 * output into a string to set beside them, over selected bit patterns or, on request, over every
 * finite float.
 */
#include "textio/text/general_notation.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "float_bits.hpp"

namespace kelva::textio {
namespace {

using test_support::bits_of;
using test_support::from_bits;

// Every line of the reference table: a bit pattern and its 14/7 and 12/5 fields.
TEST(GeneralNotation, ReproducesTheReferenceTableInBothWidths) {
  std::ifstream table(KELVA_FIXTURE_DIR "/general-notation.tsv");
  ASSERT_TRUE(table) << "missing fixture general-notation.tsv";
  std::string line;
  int values = 0;
  int mismatches = 0;
  while (std::getline(table, line)) {
    if (line.empty() || line[0] == '#') continue;
    const auto bar1 = line.find('|');
    // The text between the second and third bars is not used. Fields are cut exactly at the bars,
    // so their leading and trailing blanks take part in the comparison.
    const auto bar2 = line.find('|', bar1 + 1);
    const auto bar3 = line.find('|', bar2 + 1);
    const auto bar4 = line.find('|', bar3 + 1);
    ASSERT_NE(bar4, std::string::npos) << line;
    const float x =
        from_bits(static_cast<std::uint32_t>(std::stoul(line.substr(0, 8), nullptr, 16)));
    const std::string wide = line.substr(bar1 + 1, bar2 - bar1 - 1);
    const std::string narrow = line.substr(bar3 + 1, bar4 - bar3 - 1);
    ++values;
    if (format_g(x, 14, 7) != wide || format_g(x, 12, 5) != narrow) {
      ++mismatches;
      ADD_FAILURE() << line.substr(0, 8) << ": got |" << format_g(x, 14, 7) << "| and |"
                    << format_g(x, 12, 5) << "|";
      if (mismatches > 20) break;
    }
  }
  // Guards against a shortened table: without the count, a fixture holding only comments would
  // pass with nothing compared.
  EXPECT_EQ(values, 1347);
}

// The blanks in both texts are significant: a fixed-form field ends in four of them, in the
// columns where the exponent form has its E+XX.
struct GCase {
  float x;
  const char* wide;    // 14 columns, 7 digits
  const char* narrow;  // 12 columns, 5 digits
};

// The form depends on the value after rounding to the digits shown. With 5 digits, 99999.5 would
// round to 100000, one digit too many, so it turns to 0.10000E+06; with 7 digits it still fits as
// 99999.50.
TEST(GeneralNotation, BandBoundariesRoundTheWayTheEdiFileNeeds) {
  const GCase cases[] = {
      {from_bits(0x3DCCCCCC), " 0.1000000    ", " 0.10000    "},  // just below 0.1
      {from_bits(0x3DCCCCCD), " 0.1000000    ", " 0.10000    "},  // 0.1
      {from_bits(0x3F7FFFFF), "  1.000000    ", "  1.0000    "},  // just below 1
      {9999999.0f, "  9999999.    ", " 0.10000E+08"},             // just below 10^7
      {1.0E7f, " 0.1000000E+08", " 0.10000E+08"},
      {5000000.5f, "  5000000.    ", " 0.50000E+07"},  // a tie, to even
      {99999.5f, "  99999.50    ", " 0.10000E+06"},
      {99999.0f, "  99999.00    ", "  99999.    "},
      {1.0E32f, " 0.1000000E+33", " 0.10000E+33"},
      {1.0E28f, " 0.9999999E+28", " 0.10000E+29"},  // the nearest float lies below 10^28
      {-0.05f, "-0.5000000E-01", "-0.50000E-01"},
      {0.0f, "  0.000000    ", "  0.0000    "},
      {-0.0f, " -0.000000    ", " -0.0000    "},
      {250.0f, "  250.0000    ", "  250.00    "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(format_g(c.x, 14, 7), c.wide) << c.x;
    EXPECT_EQ(format_g(c.x, 12, 5), c.narrow) << c.x;
  }
}

// Whatever form the field takes, its digits must be those of the library's correctly rounded
// conversion with the same number of decimals (fixed form) or significant digits (exponent form).
TEST(GeneralNotation, DigitsAgreeWithTheLibrarysCorrectRoundingOnRandomValues) {
  // The seed is fixed, so a failure comes back with the same values on the next run.
  std::mt19937 random(7u);
  for (int round = 0; round < 200000; ++round) {
    // Clearing bit 23 keeps the exponent field even, at most 254, so it cannot be the 255 that
    // marks infinities and NaNs.
    const float x = from_bits(static_cast<std::uint32_t>(random()) & 0xFF7FFFFFu);  // finite
    if (x == 0.0f) continue;
    const std::string field = format_g(x, 14, 7);
    // The sign is skipped along with the blanks because the library is given the absolute value
    // below.
    const auto begin = field.find_first_not_of(" -");
    const auto end = field.find_last_not_of(' ') + 1;
    const std::string shown = field.substr(begin, end - begin);
    char text[64];
    const auto exponent_at = shown.find('E');
    std::string expected;
    if (exponent_at == std::string::npos) {
      // The number of decimals is read from the field itself, so this checks the digits and not
      // the choice of form: 250.0000 has 8 characters with the point at index 3, giving 4
      // decimals.
      const int decimals = static_cast<int>(shown.size() - shown.find('.') - 1);
      char* stop =
          std::to_chars(text, text + sizeof text, std::fabs(x), std::chars_format::fixed, decimals)
              .ptr;
      expected.assign(text, static_cast<std::size_t>(stop - text));
      // With no decimals std::to_chars writes no point, but the field keeps one, as in 9999999.
      if (decimals == 0) expected += '.';
      ASSERT_EQ(shown, expected) << field;
    } else {
      char* stop =
          std::to_chars(text, text + sizeof text, std::fabs(x), std::chars_format::scientific, 6)
              .ptr;
      expected.assign(text, static_cast<std::size_t>(stop - text));  // D.DDDDDDe+XX
      // The field puts the point before the first digit and the library after it. For 1.0E32 the
      // field has 0.1000000E+33 and the library 1.000000e+32: both give the digits 1000000, and
      // the library's exponent needs one added.
      ASSERT_EQ(shown.substr(2, 7), expected.substr(0, 1) + expected.substr(2, 6)) << field;
      const int exponent = std::stoi(expected.substr(expected.find('e') + 1)) + 1;
      ASSERT_EQ(std::stoi(shown.substr(exponent_at + 1)), exponent) << field;
    }
  }
}

// The prompt's 12/5 layout against the library's correctly rounded digits, as above.
TEST(GeneralNotation, TwelveColumnDigitsAgreeWithTheLibraryOnRandomValues) {
  std::mt19937 random(11u);
  for (int round = 0; round < 100000; ++round) {
    const float x = from_bits(static_cast<std::uint32_t>(random()) & 0xFF7FFFFFu);
    if (x == 0.0f) continue;
    const std::string field = format_g(x, 12, 5);
    ASSERT_EQ(field.size(), 12u);
    const std::string shown = field.substr(field.find_first_not_of(" -"));
    char text[64];
    const auto exponent_at = shown.find('E');
    if (exponent_at == std::string::npos) {
      const std::string digits = shown.substr(0, shown.find_last_not_of(' ') + 1);
      const int decimals = static_cast<int>(digits.size() - digits.find('.') - 1);
      char* stop =
          std::to_chars(text, text + sizeof text, std::fabs(x), std::chars_format::fixed, decimals)
              .ptr;
      std::string expected(text, static_cast<std::size_t>(stop - text));
      if (decimals == 0) expected += '.';
      ASSERT_EQ(digits, expected) << field;
    } else {
      char* stop =
          std::to_chars(text, text + sizeof text, std::fabs(x), std::chars_format::scientific, 4)
              .ptr;
      const std::string expected(text, static_cast<std::size_t>(stop - text));  // D.DDDDe+XX
      // Counting from the point rather than from the start finds the five digits whether or not a
      // zero stands before it.
      ASSERT_EQ(shown.substr(shown.find('.') + 1, 5), expected.substr(0, 1) + expected.substr(2, 4))
          << field;
      ASSERT_EQ(std::stoi(shown.substr(exponent_at + 1)),
                std::stoi(expected.substr(expected.find('e') + 1)) + 1)
          << field;
    }
  }
}

// The general notation of a finite x written from its definition alone, by other means than
// the writer's: the band bounds come from the C library's strtof, the digits from
// std::to_chars (the exact binary value rounded to nearest, ties to even).
class ReferenceG {
 public:
  // Fills d + 2 ascending bounds, so that band k runs from bounds_[k] up to but not including
  // bounds_[k + 1]. For d = 5 the first is 999995e-7, or 0.0999995, and the last 999995e-1, or
  // 99999.5.
  ReferenceG(int w, int d) : w_(w), d_(d) {
    for (int k = 0; k <= d + 1; ++k) {
      // 10^(k-1) - 0.5 * 10^(k-1-d) = (10^(d+1) - 5) * 10^(k-2-d): d nines and a five.
      const std::string text =
          std::string(static_cast<std::size_t>(d), '9') + "5e" + std::to_string(k - 2 - d);
      // The bound is rounded to a float too, which can move it onto a neighbour: for d = 7 the
      // first bound, 0.099999995, becomes the float just below 0.1, and that float then belongs to
      // band 0.
      bounds_.push_back(std::strtof(text.c_str(), nullptr));
    }
  }

  std::string field(float x) const {
    const float a = std::fabs(x);
    // signbit also sees the sign of a negative zero, which a comparison with 0 would miss.
    const std::string sign = std::signbit(x) ? "-" : "";
    // Zero lies below every bound, so it is given band 1 outright and shows d - 1 decimals. The
    // value -1 stands for the exponent form and remains when no band holds a.
    int band = a == 0.0f ? 1 : -1;
    for (int k = 0; k <= d_ && a != 0.0f; ++k) {
      const auto at = static_cast<std::size_t>(k);
      if (bounds_[at] <= a && a < bounds_[at + 1]) band = k;
    }
    char text[64];
    if (band >= 0) {
      // Band k has k digits before the point, so d digits are shown in all: 250 with d = 5 is in
      // band 3 and gets 2 decimals, 250.00.
      const int decimals = d_ - band;
      const auto written =
          std::to_chars(text, text + sizeof text, a, std::chars_format::fixed, decimals);
      const std::string number = sign + std::string(text, written.ptr) + (decimals == 0 ? "." : "");
      const std::string fixed = justified(number, w_ - 4, sign.size());
      // A number too wide for its w - 4 columns fills the whole field with asterisks, the last
      // four columns included.
      if (fixed[0] == '*') return std::string(static_cast<std::size_t>(w_), '*');
      return fixed + "    ";
    }
    // D.DDDDe+XX from the library, as 0.DDDDD with the exponent one higher.
    const auto written =
        std::to_chars(text, text + sizeof text, a, std::chars_format::scientific, d_ - 1);
    const std::string sci(text, written.ptr);
    const auto e = sci.find('e');
    // With d = 1 the library writes a single digit and no point, so there are no decimals to cut
    // out.
    std::string digits = sci.substr(0, 1) + (d_ > 1 ? sci.substr(2, e - 2) : "");
    const int exponent = std::stoi(sci.substr(e + 1)) + 1;
    const int magnitude = std::abs(exponent);
    // The exponent part takes four characters either way: above 99 the letter gives up its place
    // to the third digit.
    std::string exponent_text = magnitude <= 99 ? "E" : "";
    exponent_text += exponent < 0 ? "-" : "+";
    exponent_text += (magnitude > 99 ? std::to_string(magnitude / 100) : "") +
                     std::to_string(magnitude / 10 % 10) + std::to_string(magnitude % 10);
    return justified(sign + "0." + digits + exponent_text, w_, sign.size());
  }

 private:
  // Right-justified in `width`; the zero before the point goes first when the text is too
  // wide, then the text gives way to asterisks.
  static std::string justified(std::string text, int width, std::size_t zero_at) {
    // zero_at is the length of the sign, so the zero is found behind a minus as well: -0.5 in 3
    // columns becomes -.5.
    if (static_cast<int>(text.size()) > width && text.compare(zero_at, 2, "0.") == 0) {
      text.erase(zero_at, 1);
    }
    const auto columns = static_cast<std::size_t>(width);
    if (text.size() > columns) return std::string(columns, '*');
    return std::string(columns - text.size(), ' ') + text;
  }

  int w_;
  int d_;
  std::vector<float> bounds_;
};

// Takes the length from the pointer write_g returns, so a wrong end shows up as a different
// string. The buffer limits w to 64.
std::string written_g(float x, int w, int d) {
  char field[64];
  return std::string(field, write_g(field, x, w, d));
}

// Both layouts in use and two others, against the reference: every float within 256 steps of
// each band bound and of the nearest float to each power of ten, where the band, the decade and
// the rounding change, and then every 16381st finite float; all of them with both signs.
TEST(GeneralNotation, AgreesWithTheReferenceAtEveryEdgeAndAcrossTheRange) {
  // In 9/5 only five columns remain for the fixed form, one fewer than five digits and a point
  // need. Positive zero still fits as .0000, and the other finite values become asterisks.
  const std::pair<int, int> layouts[] = {{14, 7}, {12, 5}, {13, 6}, {9, 5}};
  std::vector<std::uint32_t> patterns;
  // Neighbouring bit patterns of positive floats are neighbouring floats, so stepping the integer
  // steps the value. The start is held at 0 because the unsigned subtraction would wrap for small
  // c, and the end stops short of infinity.
  auto around = [&](float centre) {
    const std::uint32_t c = bits_of(centre);
    for (std::uint32_t b = c < 256 ? 0 : c - 256; b <= c + 256 && b < 0x7F800000u; ++b) {
      patterns.push_back(b);
    }
  };
  for (const int d : {7, 5}) {
    for (int k = 0; k <= d + 1; ++k) {
      // The same formula as in ReferenceG's constructor; the two must change together.
      const std::string nines = std::string(static_cast<std::size_t>(d), '9') + "5e";
      around(std::strtof((nines + std::to_string(k - 2 - d)).c_str(), nullptr));
    }
  }
  for (int k = -45; k <= 38; ++k) around(std::strtof(("1e" + std::to_string(k)).c_str(), nullptr));
  // The odd step varies the low bits from sample to sample; a step of 16384 would leave the lowest
  // fourteen at zero.
  for (std::uint32_t b = 0; b < 0x7F800000u; b += 16381) patterns.push_back(b);

  for (const auto& [w, d] : layouts) {
    const ReferenceG reference(w, d);
    int mismatches = 0;
    for (const std::uint32_t b : patterns) {
      for (const std::uint32_t sign : {0u, 0x80000000u}) {
        const float x = from_bits(b | sign);
        const std::string expected = reference.field(x);
        // Every mismatch is counted, but only the first ten of a layout are printed.
        if (written_g(x, w, d) != expected && ++mismatches <= 10) {
          ADD_FAILURE() << "G" << w << "." << d << " of " << std::hex << (b | sign) << ": |"
                        << written_g(x, w, d) << "|, expected |" << expected << "|";
        }
      }
    }
    EXPECT_EQ(mismatches, 0) << "G" << w << "." << d;
  }
}

// Every one of the 2^32 bit patterns that is finite, in both layouts in use, against the
// reference: a run of some minutes on all processors, so it runs only when asked for
// (--gtest_also_run_disabled_tests --gtest_filter='*EveryFloat*').
TEST(GeneralNotation, DISABLED_AgreesWithTheReferenceForEveryFloat) {
  const ReferenceG wide(14, 7);
  const ReferenceG narrow(12, 5);
  // hardware_concurrency may return 0 when the number is not known, and the stride below must be
  // at least 1.
  const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  std::atomic<std::uint64_t> checked{0};
  std::atomic<std::uint64_t> mismatches{0};
  // Starts at the largest value, so the first mismatch found is lower and replaces it.
  std::atomic<std::uint64_t> first_mismatch{~std::uint64_t{0}};
  auto work = [&](unsigned t) {
    std::uint64_t local_checked = 0;
    std::uint64_t local_mismatches = 0;
    // Each thread takes every threads-th pattern from its own start, so together they cover each
    // pattern once. The counter has 64 bits because a 32-bit one would wrap before reaching 2^32.
    for (std::uint64_t i = t; i < (std::uint64_t{1} << 32); i += threads) {
      const float x = from_bits(static_cast<std::uint32_t>(i));
      if (!std::isfinite(x)) continue;
      ++local_checked;
      if (written_g(x, 14, 7) != wide.field(x) || written_g(x, 12, 5) != narrow.field(x)) {
        ++local_mismatches;
        std::uint64_t seen = first_mismatch.load();
        // Keeps the lowest pattern over all threads. A failed exchange reloads seen, and the loop
        // ends once i is stored or a lower one is already there.
        while (i < seen && !first_mismatch.compare_exchange_weak(seen, i)) {
        }
      }
    }
    checked += local_checked;
    mismatches += local_mismatches;
  };
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work, t);
  // The threads use this function's locals by reference, so they must end before the totals are
  // read and the locals go away.
  for (auto& thread : pool) thread.join();
  EXPECT_EQ(checked.load(), 0xFF000000ull);  // all but the 2^24 infinities and NaNs
  EXPECT_EQ(mismatches.load(), 0u) << "first at " << std::hex << first_mismatch.load();
}

// write_g puts exactly the field of append_g in place, and nothing beyond it, on every road.
TEST(GeneralNotation, WritesTheFieldInPlace) {
  const float values[] = {1.0f,
                          -0.05f,
                          0.0f,
                          -0.0f,
                          1.0E32f,
                          9999999.0f,
                          from_bits(0x00000001),
                          from_bits(0x7F800000),
                          from_bits(0x7FC00000),
                          1.0E10f};
  for (const float x : values) {
    // 5/2 leaves a single column for the fixed form, which brings in the road of fields that are
    // too narrow.
    for (const auto& [w, d] : {std::pair{14, 7}, std::pair{12, 5}, std::pair{5, 2}}) {
      char buffer[32];
      // No field contains this mark, so a column left unwritten or one written past the end can be
      // told apart.
      std::memset(buffer, '#', sizeof buffer);
      char* end = write_g(buffer, x, w, d);
      ASSERT_EQ(end, buffer + w) << x;
      EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(w)), format_g(x, w, d)) << x;
      EXPECT_EQ(buffer[w], '#') << x;
    }
  }
}

TEST(GeneralNotation, PromptDefaultsInTwelveColumns) {
  const std::pair<float, const char*> cases[] = {
      {1.0f, "  1.0000    "},     {0.5f, " 0.50000    "},       {-2.5f, " -2.5000    "},
      {12345.0f, "  12345.    "}, {1000000.0f, " 0.10000E+07"}, {0.05f, " 0.50000E-01"},
  };
  for (const auto& [x, text] : cases) EXPECT_EQ(format_g(x, 12, 5), text) << x;
}

// Existing text stays in front, and the fields follow each other with no separator beyond their
// own blanks.
TEST(GeneralNotation, AppendsToTheCallersText) {
  std::string out = "v=";
  append_g(out, 1.0f, 14, 7);
  append_g(out, -0.05f, 14, 7);
  EXPECT_EQ(out, "v=  1.000000    -0.5000000E-01");
}

TEST(GeneralNotation, TooNarrowFieldsAndSpecialValues) {
  // Two columns remain after the four blanks, and even .50 without its zero needs three.
  EXPECT_EQ(format_g(0.5f, 6, 2), "******");
  EXPECT_EQ(format_g(-0.5f, 5, 2), "*****");
  EXPECT_EQ(format_g(1.0E10f, 5, 2), "*****");
  const float inf = from_bits(0x7F800000);
  // Infinity and NaN are justified over all 14 columns, without the four blanks of the fixed form.
  EXPECT_EQ(format_g(inf, 14, 7), "      Infinity");
  EXPECT_EQ(format_g(-inf, 14, 7), "     -Infinity");
  EXPECT_EQ(format_g(from_bits(0x7FC00000), 14, 7), "           NaN");
}

TEST(FixedNotation, RoundsTheBinaryValueAndShowsAsterisksWhenTooWide) {
  struct FCase {
    float x;
    int w;
    int d;
    const char* text;
  };
  // Ties go to the even digit, 0.25 to 0.2, but 0.05f is slightly above 0.05 and so gives 0.1. A
  // minus stays even when only zeros are left. The zero before the point may be dropped to fit, as
  // in -.5, but not when no digit would remain: 0.0 in one column is an asterisk.
  const FCase cases[] = {
      {48.5f, 12, 4, "     48.5000"},
      {-81.5f, 12, 4, "    -81.5000"},
      {0.0f, 12, 1, "         0.0"},
      {95.5f, 12, 1, "        95.5"},
      {0.00005f, 12, 4, "      0.0000"},
      {-0.00005f, 12, 4, "     -0.0000"},
      {-0.0f, 12, 4, "     -0.0000"},
      {0.00015f, 12, 4, "      0.0002"},
      {1234567.0f, 12, 4, "1234567.0000"},
      {12345678.0f, 12, 4, "************"},
      {-1234567.0f, 12, 4, "************"},
      {1.0E32f, 12, 4, "************"},
      {0.25f, 12, 1, "         0.2"},
      {0.05f, 12, 1, "         0.1"},
      {-0.04f, 12, 1, "        -0.0"},
      {-999.0f, 12, 1, "      -999.0"},
      {9999999999.0f, 12, 1, "************"},
      {5000000.5f, 12, 1, "   5000000.5"},
      {0.5f, 3, 1, "0.5"},
      {-0.5f, 3, 1, "-.5"},
      {-0.5f, 4, 1, "-0.5"},
      {0.5f, 2, 1, ".5"},
      {0.3f, 5, 0, "   0."},
      {-0.3f, 5, 0, "  -0."},
      {2.5f, 5, 0, "   2."},
      {0.0f, 1, 0, "*"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(format_f(c.x, c.w, c.d), c.text) << c.x << " F" << c.w << "." << c.d;
  }
}

// The width is a minimum here: 1234567 in 5 columns comes out whole, where a real field would turn
// to asterisks.
TEST(IntegerField, RightJustifiesWithoutCutting) {
  EXPECT_EQ(format_i(20, 5), "   20");
  EXPECT_EQ(format_i(-3, 5), "   -3");
  EXPECT_EQ(format_i(1234567, 5), "1234567");
  std::string out = "n=";
  append_i(out, 0, 2);
  EXPECT_EQ(out, "n= 0");
}

}  // namespace
}  // namespace kelva::textio
