/*
 * Checks the handling of single EDI lines: sorting a line by kind, reading the count after "//"
 * and splitting options into keys and values. The rest that classify_line leaves is the sort of
 * text declared_count takes: ">FREQ//13" leaves "//13", which reads as 13.
 */
#include "edi/read/edi_line.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace kelva::ediread {
namespace {

TEST(EdiLine, KindsAndNames) {
  struct Case {
    std::string line;
    EdiLine::Kind kind;
    std::string name;
    std::string rest;
  };
  // Names come back in upper case, while the rest keeps its case and its leading blanks. A name
  // ends at a blank or at "/", but a dot belongs to it, as in ZXY.VAR.
  const Case cases[] = {
      {">HEAD", EdiLine::block, "HEAD", ""},
      {">FREQ ORDER=INC  //   13", EdiLine::block, "FREQ", " ORDER=INC  //   13"},
      {">zxyr rot=zrot //40", EdiLine::block, "ZXYR", " rot=zrot //40"},
      {">FREQ//13", EdiLine::block, "FREQ", "//13"},
      {"  >ZXY.VAR  //    3", EdiLine::block, "ZXY.VAR", "  //    3"},
      {">=MTSECT", EdiLine::section, "MTSECT", ""},
      {">=spectrasect sectid=x", EdiLine::section, "SPECTRASECT", " sectid=x"},
      {">!****IMPEDANCES****!", EdiLine::comment, "", ""},
      {"  0.1250000      0.2500000", EdiLine::text, "", ""},
      {"", EdiLine::text, "", ""},
      {"DATAID=\"ABC001\"", EdiLine::text, "", ""},
  };
  for (const auto& c : cases) {
    const EdiLine line = classify_line(c.line);
    EXPECT_EQ(line.kind, c.kind) << c.line;
    EXPECT_EQ(line.name, c.name) << c.line;
    EXPECT_EQ(line.rest, c.rest) << c.line;
  }
}

// No "//" gives nullopt, and a "//" without a whole number after it gives -1, so a missing count
// can be told from a bad one.
TEST(EdiLine, DeclaredCount) {
  EXPECT_EQ(declared_count(" ROT=ZROT //40"), 40);
  EXPECT_EQ(declared_count("  //    3"), 3);
  EXPECT_EQ(declared_count("//13"), 13);
  EXPECT_EQ(declared_count(" ORDER=INC"), std::nullopt);
  EXPECT_EQ(declared_count(" //"), -1);
  EXPECT_EQ(declared_count(" // 4.5"), -1);
  EXPECT_EQ(declared_count(" //x"), -1);
}

using Options = std::vector<std::pair<std::string, std::string>>;

Options options_of(const std::string& text) {
  Options out;
  for_each_option(text, [&](const Option& o) { out.emplace_back(o.key, std::string(o.value)); });
  return out;
}

// Blanks around "=" are skipped and words without "=" are passed over. Quotes keep the blanks
// inside them, and an unclosed quote runs to the end of the text.
TEST(EdiLine, OptionsWithQuotesBlanksAndSeveralOnALine) {
  EXPECT_EQ(options_of("DATAID=\"ABC 001\""), (Options{{"DATAID", "ABC 001"}}));
  EXPECT_EQ(options_of("  lat = 45:30:00   long=-075:15:00"),
            (Options{{"LAT", "45:30:00"}, {"LONG", "-075:15:00"}}));
  EXPECT_EQ(options_of("EX=0011.001 EY=0012.001"),
            (Options{{"EX", "0011.001"}, {"EY", "0012.001"}}));
  EXPECT_EQ(options_of("COUNTY=\"\""), (Options{{"COUNTY", ""}}));
  EXPECT_EQ(options_of("EMPTY="), (Options{{"EMPTY", ""}}));
  EXPECT_EQ(options_of("free text without options"), Options{});
  EXPECT_EQ(options_of("a word then NFREQ=13"), (Options{{"NFREQ", "13"}}));
  EXPECT_EQ(options_of("DATAID=\"unclosed"), (Options{{"DATAID", "unclosed"}}));
}

}  // namespace
}  // namespace kelva::ediread
