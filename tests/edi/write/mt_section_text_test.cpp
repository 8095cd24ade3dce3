// The MT section of an EDI file from its value: the head with the site's channels, frequencies
// from the last period to the first, the rotation, and each response's three blocks, a missing
// value written as EMPTY.
#include "edi/write/mt_section_text.hpp"

#include <gtest/gtest.h>

#include <string>

#include "edi/write/edi_file.hpp"

namespace kelva::edi {
namespace {

using ediblocks::MtSection;
using ediblocks::Number;
using ediblocks::Response;

// The vectors of a response run parallel to the periods, so the first value belongs to 0.01 and
// the second to 0.1. ZYX lacks its second value in all three parts, and the tipper holds very
// small numbers that are real data and must not be taken for missing.
MtSection two_periods() {
  MtSection s;
  s.periods = {0.01f, 0.1f};
  s.station = "S1    ";
  s.index = 1;
  s.azimuth = 10.0f;
  s.responses.push_back(
      {Response::Kind::impedance, 1, {40.0f, 4.0f}, {30.0f, 2.9999998f}, {1.0f, 0.25f}});
  s.responses.push_back({Response::Kind::impedance,
                         2,
                         {-40.0f, std::nullopt},
                         {-30.0f, std::nullopt},
                         {1.0f, std::nullopt}});
  s.responses.push_back(
      {Response::Kind::tipper, 0, {0.1f, 1.0E-10f}, {0.05f, 1.0E-10f}, {1.0E-4f, 0.9999999E-18f}});
  return s;
}

// Output runs from the last period back: 1/0.1 = 10 comes before 1/0.01 = 100, which makes the
// frequencies increase, and each pair of values is turned round with them. The missing ZYX values
// thus come first, as 0.1000000E+33. The one azimuth is repeated for each frequency under >ZROT.
TEST(MtSectionText, HeadAndBlocksOfEveryResponse) {
  std::string text;
  append_mt_section(text, two_periods());
  EXPECT_EQ(
      " \n"
      ">=MTSECT\n"
      "NFREQ=    2\n"
      "SECTID=\"S1    \"\n"
      "EX=0011.001 EY=0012.001 HX=0013.001 HY=0014.001 HZ=0015.001\n"
      " \n"
      ">FREQ ORDER=INC  //    2\n"
      "   10.00000       100.0000    \n"
      " \n"
      ">ZROT   //    2\n"
      "   10.00000       10.00000    \n"
      ">ZXYR  //    2\n"
      "   4.000000       40.00000    \n"
      ">ZXYI  //    2\n"
      "   3.000000       30.00000    \n"
      ">ZXY.VAR  //    2\n"
      "  0.2500000       1.000000    \n"
      ">ZYXR  //    2\n"
      "  0.1000000E+33  -40.00000    \n"
      ">ZYXI  //    2\n"
      "  0.1000000E+33  -30.00000    \n"
      ">ZYX.VAR  //    2\n"
      "  0.1000000E+33   1.000000    \n"
      ">TXR.EXP  //    2\n"
      "  0.1000000E-09  0.1000000    \n"
      ">TXI.EXP  //    2\n"
      "  0.1000000E-09  0.5000000E-01\n"
      ">TXVAR.EXP  //    2\n"
      "  0.9999999E-18  0.1000000E-03\n",
      text);
}

TEST(MtSectionText, ABlockOfMoreValuesThanALineTakesFiveALineFromTheLast) {
  MtSection s = two_periods();
  // Response index 1 of a tipper is TY. The periods remain two, while the blocks take their count
  // from the six values pushed below.
  s.responses = {{Response::Kind::tipper, 1, {}, {}, {}}};
  for (int i = 1; i <= 6; ++i) {
    s.responses[0].re.push_back(static_cast<float>(i));
    s.responses[0].im.push_back(Number());
    s.responses[0].var.push_back(0.0f);
  }
  std::string text;
  append_mt_section(text, s);
  // Six values from the last give 6 to 2 on the first line and 1 alone on the second.
  EXPECT_NE(std::string::npos, text.find(">TYR.EXP  //    6\n"
                                         "   6.000000       5.000000       4.000000    "
                                         "   3.000000       2.000000    \n"
                                         "   1.000000    \n"
                                         ">TYI.EXP  //    6\n"));
  // The site's place in the list gives its channels: site 1000 in full.
  s.index = 1000;
  // append_mt_section adds to what the string already holds, so it is emptied to search the second
  // section only.
  text.clear();
  append_mt_section(text, s);
  EXPECT_NE(std::string::npos, text.find("EX=10001.1000 EY=10002.1000 HX=10003.1000"));
}

TEST(EdiFileText, TheSectionStandsBetweenTheMeasurementsAndTheEnd) {
  const std::vector<std::string> info = {" a station"};
  const Measurements m;
  const MtSection s = two_periods();
  // The file value holds pointers to info, m and s, so these must outlive each call that writes
  // it.
  EdiFile file{{"ACQ", "01/15/98", "BY", "02/20/98", "CANADA", "ON", "AREA"},
               "S1",
               {"v2.7", "Fri Dec 25 06:00:00 2026", "s1.dat", &info},
               &m,
               &s};
  const std::string with_section = edi_file_text(file);
  std::string section;
  append_mt_section(section, s);
  EXPECT_EQ(0u, with_section.find(">HEAD\n"));
  const std::size_t at = with_section.find(section);
  ASSERT_NE(std::string::npos, at);
  // The 5 is the length of ">END\n": nothing else may stand after the section.
  EXPECT_EQ(with_section.size(), at + section.size() + 5);
  EXPECT_EQ(">END\n", with_section.substr(with_section.size() - 5));
  // A null section leaves the MT section out. The text before it and the closing >END must not
  // change.
  file.section = nullptr;
  EXPECT_EQ(with_section.substr(0, at) + ">END\n", edi_file_text(file));
}

}  // namespace
}  // namespace kelva::edi
