// The list of a station's block codes: what follows the station line, in file order, as the
// type searches take the type lines.
#include "station/readers/block_codes.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "station/readers/mtread.hpp"
#include "station/readers/tfread.hpp"
#include "textio/files/text_file.hpp"
#include "usertext/messages/sink.hpp"

namespace kelva::readers {
namespace {

using Codes = std::vector<std::string>;

std::optional<Codes> codes_of(const std::string& text, const std::string& station) {
  textio::InputFile file;
  file.open_text("test.dat", text);
  return block_codes(file, station);
}

const std::string kStation =
    "# Example station\n"
    ">AZIMUTH   =   0.0\n"
    "RYY\n"  // before the station line: not the station's
    "1\n"
    "1 1 1 1 1 1 1 1 1\n"
    "SIT001\n"
    "RXY\n"
    "2\n"
    "0.01  105.0  47.5  115.0   95.0  50.0  45.0  1.0  1.0\n"
    "-1.0  150.0  55.0  170.0  135.0\n"  // a period continued on the next line
    "59.0  51.0  1.0  1.0\n"
    "zxy\n"  // found by the readers in any case
    "1\n"
    "1.0E-02 9.5e-01 8.8D-01 5.0E-02 1.0\n"
    " TZX\n"  // its first three columns give "TZ": no type line of TZX
    "1\n"
    ".01 .12 -.05 .01 1\n"
    "R1X\n"
    "RXY\n"  // a second RXY block: the readers take the first
    "0\n"
    "TZY extra words\n"
    "0\n";

TEST(BlockCodes, ListsTheTypeLinesAfterTheStationLineOnceEachInFileOrder) {
  EXPECT_EQ(codes_of(kStation, "SIT001"), (Codes{"RXY", "ZXY", "TZY"}));
}

TEST(BlockCodes, FindsTheStationLineAsTheReadersDo) {
  const struct {
    const char* station_line;
    const char* station;
    std::optional<Codes> codes;
  } cases[] = {
      {"SIT001", "SIT001", Codes{"RXY"}},  {"sit001 and a comment", "SIT001", Codes{"RXY"}},
      {"  sit0", "SIT0  ", Codes{"RXY"}},   // leading blanks within the six columns
      {"SIT001*", "SIT001", Codes{"RXY"}},  // the layout marker of the TF reader
      {"SIT002", "SIT001", std::nullopt},   // not the station
      {"SIT001", "SIT001 ", std::nullopt},  // a station is six characters
  };
  for (const auto& c : cases) {
    const std::string text = std::string(">LATITUDE  =  48.5\n") + c.station_line + "\nRXY\n0\n";
    EXPECT_EQ(codes_of(text, c.station), c.codes) << c.station_line;
  }
}

TEST(BlockCodes, AStationWithoutBlocksHasNone) {
  EXPECT_EQ(codes_of("# header\nSIT001\n", "SIT001"), Codes{});
  EXPECT_EQ(codes_of("SIT001\n1 2 3\n\n  \n", "SIT001"), Codes{});
  EXPECT_EQ(codes_of("", "SIT001"), std::nullopt);
}

// Every code listed is one the readers find for the station, read from the top as they read.
TEST(BlockCodes, TheReadersFindEveryCodeListed) {
  textio::InputFile file;
  file.open_text("test.dat", kStation);
  messages::TextSink sink;
  const std::optional<Codes> codes = block_codes(file, "SIT001");
  ASSERT_TRUE(codes);
  for (const std::string& code : *codes) {
    ReadResult read;
    if (code[0] == 'R') {
      RhoPhaseBlock b;
      read = mtread(sink, file, "SIT001", code, b);
    } else {
      ComplexBlock b;
      read = tfread(sink, file, "SIT001", code, b);
    }
    EXPECT_TRUE(read.ok()) << code << ":\n" << sink.text();
  }
}

}  // namespace
}  // namespace kelva::readers
