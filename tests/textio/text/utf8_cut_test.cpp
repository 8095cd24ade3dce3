#include "textio/text/utf8_cut.hpp"

#include <gtest/gtest.h>

#include <string>

namespace kelva::textio {
namespace {

// A character of each length between "ab" and "cd": a cut inside it moves back to its first
// byte, every other cut stays where it is.
TEST(Utf8Cut, NeverCutsInsideACharacterAtAnyPosition) {
  const std::string characters[] = {"x",
                                    "\xC3\xA9",
                                    "\xC3\xB8",
                                    "\xE2\x82\xAC",
                                    "\xEF\xBF\xBD",
                                    "\xF0\x9F\x98\x80",
                                    "\xF4\x8F\xBF\xBF",
                                    "\xC2\x80"};
  for (const std::string& c : characters) {
    const std::string text = "ab" + c + "cd";
    for (std::size_t n = 0; n <= text.size() + 2; ++n) {
      std::size_t expected = n < text.size() ? n : text.size();
      if (n > 2 && n < 2 + c.size()) expected = 2;
      EXPECT_EQ(utf8_cut_length(text, n), expected) << "character of " << c.size() << ", n " << n;
      const std::string field = text_field(text, n);
      EXPECT_EQ(field.size(), n);
      EXPECT_EQ(field.substr(0, expected), text.substr(0, expected));
      EXPECT_EQ(field.find_first_not_of(' ', expected), std::string::npos) << n;
    }
  }
}

TEST(Utf8Cut, OneCharacterAfterAnotherAtTheCut) {
  const std::string text = "\xC3\xA9\xC3\xB8\xE2\x82\xAC";  // é ø €
  const std::size_t expected[] = {0, 0, 2, 2, 4, 4, 4, 7, 7};
  for (std::size_t n = 0; n < sizeof expected / sizeof expected[0]; ++n) {
    EXPECT_EQ(utf8_cut_length(text, n), expected[n]) << n;
  }
}

// Bytes that are no UTF-8 are cut as bytes, wherever the cut falls.
TEST(Utf8Cut, BytesThatAreNoUtf8AreCutWhereTheyStand) {
  const std::string texts[] = {
      "a\x80\x80\x80\x80",  // continuation bytes without a first byte
      "a\xC3"
      "bc",  // a first byte without its continuation
      "a\xC0\xAF"
      "b",  // an overlong "/"
      "a\xE0\x80\x80"
      "b",  // an overlong NUL
      "a\xED\xA0\x80"
      "b",                  // a surrogate
      "a\xF4\x90\x80\x80",  // beyond U+10FFFF
      "a\xF5\x80\x80\x80",  // no first byte at all
      "a\xE9t\xE9",         // Latin-1
      "a\xE2\x82",          // a character cut short by the end of the text
      "a\xC3\xA9\xA9\xA9",  // a character followed by a stray continuation byte
  };
  for (const std::string& text : texts) {
    for (std::size_t n = 0; n <= text.size(); ++n) {
      std::size_t expected = n;
      if (text == "a\xC3\xA9\xA9\xA9" && n == 2) expected = 1;  // inside the é itself
      EXPECT_EQ(utf8_cut_length(text, n), expected) << "[" << text << "] n " << n;
    }
  }
}

TEST(Utf8Cut, TheFieldsOfTheFormats) {
  EXPECT_EQ(text_field("NORTHERN GEOPHYSICS", 16), "NORTHERN GEOPHYS");
  EXPECT_EQ(text_field("SOCI\xC3\x89T\xC3\x89 G\xC3\x89OPHYSIQUE", 16),
            "SOCI\xC3\x89T\xC3\x89 G\xC3\x89OPH");
  EXPECT_EQ(text_field("GEOPHYSIQUE SOCI\xC3\x89T\xC3\x89", 16), "GEOPHYSIQUE SOCI");
  EXPECT_EQ(text_field("GEOPHYSIQUE SOC\xC3\x89T\xC3\x89", 16), "GEOPHYSIQUE SOC ");
  EXPECT_EQ(text_field("sit\xC3\xB8\xC3\xB8"
                       "1",
                       6),
            "sit\xC3\xB8 ");
  EXPECT_EQ(text_field("", 3), "   ");
}

}  // namespace
}  // namespace kelva::textio
