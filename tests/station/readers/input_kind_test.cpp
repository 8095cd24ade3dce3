#include "station/readers/input_kind.hpp"

#include <gtest/gtest.h>

#include <string>

namespace kelva::readers {
namespace {

TEST(EdiHead, IsTheFirstLineThatIsNotBlank) {
  const struct {
    const char* text;
    bool edi;
  } cases[] = {
      {">HEAD\n DATAID=\"SITE01\"\n", true},
      {"\n   \n\t\n>HEAD\n", true},  // blank lines before it
      {"  >HEAD  \r\n", true},       // blanks around it, a CR LF line end
      {">HEAD\t//options\n", true},
      {">HEAD", true},             // no line end
      {"# info\n>HEAD\n", false},  // a data file's information line first
      {">AZIMUTH   =  0.0\n>HEAD\n", false},
      {">HEADING   = survey\n", false},  // another keyword
      {">head\n", false},
      {"HEAD\n", false},
      {"", false},
      {"\n\n", false},
      {"site01\nRXY\n", false},
  };
  for (const auto& c : cases) {
    textio::InputFile file;
    file.open_text("f", c.text);
    std::string_view skipped;
    file.read_line(skipped);  // it looks from the first line wherever the file stands
    EXPECT_EQ(begins_as_edi_file(file), c.edi) << "[" << c.text << "]";
    std::string_view first;
    if (file.read_line(first)) {
      EXPECT_EQ(std::string(first), std::string(c.text).substr(0, first.size())) << "rewound after";
    }
  }
}

}  // namespace
}  // namespace kelva::readers
