/*
 * Checks the quoted strings that append_json_string writes for data inside a page's script.
 */
#include "plot/json_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace kelva::plot {
namespace {

std::string json(const std::string& text) {
  std::string out;
  append_json_string(out, text);
  return out;
}

TEST(JsonText, NoNameCanEndTheScriptOrBreakTheData) {
  struct Case {
    std::string text, json;
  };
  const Case cases[] = {
      {"site01", "\"site01\""},
      {"A \"B\" \\ C", "\"A \\\"B\\\" \\\\ C\""},
      {"</script><b>&", "\"\\u003c/script\\u003e\\u003cb\\u003e\\u0026\""},
      {"tab\there\nline\x7f", "\"tab\\u0009here\\u000aline\\u007f\""},
      {"Ødegård € 😀", "\"Ødegård € 😀\""},
      {"bad \xC3 byte \xFF", "\"bad \\ufffd byte \\ufffd\""},
      {"\xEF\xBF\xBE", "\"\\ufffd\\ufffd\\ufffd\""},  // U+FFFE, which XML does not allow
  };
  for (const Case& c : cases) EXPECT_EQ(json(c.text), c.json) << c.text;
}

}  // namespace
}  // namespace kelva::plot
