/*
 * Checks append_xml_text, which escapes markup characters and puts U+FFFD for bytes that are not
 * well-formed UTF-8 or not allowed in XML.
 */
#include "plot/svg_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace kelva::plot {
namespace {

std::string xml(const std::string& text) {
  std::string out;
  append_xml_text(out, text);
  return out;
}

TEST(XmlText, EscapesMarkupCharacters) {
  // Apostrophes stay as they are, so an attribute holding this text needs double quotes.
  EXPECT_EQ(xml("A&B <site> \"x\" 'y'"), "A&amp;B &lt;site&gt; &quot;x&quot; 'y'");
  EXPECT_EQ(xml("plain"), "plain");
}

TEST(XmlText, KeepsWellFormedUtf8AndReplacesEverythingElse) {
  const std::string replacement = "\xEF\xBF\xBD";
  // One replacement stands for each rejected byte, not for each character: the three bytes of the
  // surrogate give three. The text with a NUL is built with its length, 3, because the literal
  // alone would end at the NUL.
  const std::pair<std::string, std::string> cases[] = {
      {"\xCF\x81\xCE\xA9\xC2\xB0", "\xCF\x81\xCE\xA9\xC2\xB0"},   // ρΩ° kept
      {"\xF0\x9F\x8C\x8D", "\xF0\x9F\x8C\x8D"},                   // four bytes kept
      {"S\xE9N", "S" + replacement + "N"},                        // Latin-1 é
      {"\xC0\xAF", replacement + replacement},                    // overlong
      {"\xED\xA0\x80", replacement + replacement + replacement},  // a surrogate
      {"\xEF\xBF\xBE", replacement + replacement + replacement},  // U+FFFE
      {"\xF4\x90\x80\x80", replacement + replacement + replacement + replacement},  // > U+10FFFF
      {"\xE2\x82", replacement + replacement},                                      // cut short
      {std::string("a\0b", 3), "a" + replacement + "b"},                            // controls
      {"a\x1b[0mb", "a" + replacement + "[0mb"},
      {"tab\there", "tab\there"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(xml(in), out) << in;
}

}  // namespace
}  // namespace kelva::plot
