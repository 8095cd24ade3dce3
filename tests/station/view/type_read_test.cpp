// The read of one type through its reader, and the line that names a type not read.
#include "station/view/type_read.hpp"

#include <gtest/gtest.h>

#include <string>

#include "usertext/messages/sink.hpp"

namespace kelva::readview {
namespace {

using readers::ReadOutcome;
using readers::ReadResult;

// The type inside the result is the block at which the read stopped. It differs from the asked
// type when an average is formed: RAV that stops at RXY names RXY as the block not found. The
// outcome not_found covers a missing station as well as a missing block, and station_in_file
// decides which of the two the line reports. The limit also depends on the asked type: 200 periods
// for a plain block, 100 for an average.
TEST(NotReadLine, SaysWhyTheTypeWasNotRead) {
  const struct {
    const char* asked;
    ReadResult read;
    bool station_in_file;
    const char* line;
  } cases[] = {
      {"RXY",
       {ReadOutcome::not_found, 0, "SITE01", "RXY"},
       true,
       "RXY not read: site01.dat holds no RXY block for station SITE01"},
      {"RAV",
       {ReadOutcome::not_found, 0, "SITE01", "RXY"},
       true,
       "RAV not read: site01.dat holds no RXY block for station SITE01 (RAV is formed from RXY "
       "and RYX)"},
      {"REM",
       {ReadOutcome::not_found, 0, "SIT1  ", "RYY"},
       true,
       "REM not read: site01.dat holds no RYY block for station SIT1 (REM is formed from RXX, "
       "RXY, RYX and RYY)"},
      {"ZXY",
       {ReadOutcome::not_found, 0, "SITE09", "ZXY"},
       false,
       "ZXY not read: station SITE09 is not in site01.dat"},
      {"RYX",
       {ReadOutcome::malformed, 0, "SITE01", "RYX"},
       true,
       "RYX not read: its block in site01.dat cannot be used"},
      {"RDE",
       {ReadOutcome::malformed, 0, "SITE01", "RYY"},
       true,
       "RDE not read: it cannot be formed from the blocks of site01.dat (stopped at RYY)"},
      {"ZXX",
       {ReadOutcome::too_many_periods, 250, "SITE01", "ZXX"},
       true,
       "ZXX not read: its block in site01.dat holds 250 periods, more than 200"},
      {"RAV",
       {ReadOutcome::too_many_periods, 101, "SITE01", "RYX"},
       true,
       "RAV not read: block RYX of site01.dat holds 101 periods, more than the 100 an average "
       "takes"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(not_read_line(c.asked, c.read, "site01.dat", c.station_in_file), c.line);
  }
}

TEST(ReadType, EachTypeIsReadByTheReaderOfItsValues) {
  textio::InputFile file;
  // The text is given to the file object directly, under the name site.dat, so nothing is written
  // to disk.
  file.open_text("site.dat",
                 "SIT1\n"
                 "RXY\n1\n0.01 100 45 110 90 47 43 1 1\n"
                 "RYX\n1\n0.01 100 -135 110 90 -133 -137 1 1\n"
                 "ZXY\n1\n0.01 0.5 0.25 0.01 1\n");
  messages::TextSink lines;
  ReadArrays arrays;
  const TypeRead z = read_type(lines, file, "SIT1  ", "ZXY", arrays);
  // Stops the test if the read failed, since the arrays would then hold no values worth checking;
  // the reader's lines say why.
  ASSERT_TRUE(z.result.ok()) << lines.text();
  EXPECT_EQ(z.reader, Reader::tf);
  EXPECT_EQ(arrays.complex.im[0], 0.25f);
  const ShownBlock shown_z = shown(z, arrays);
  // The shown block points into arrays and has no copy of the values, so arrays must outlive it.
  EXPECT_EQ(shown_z.complex, &arrays.complex);
  EXPECT_EQ(shown_z.count, 1);

  // The ZXY block just read is the last in the file, while RXY and RYX stand before it, so this
  // read has to find blocks behind the current position.
  const TypeRead rav = read_type(lines, file, "SIT1  ", "RAV", arrays);
  ASSERT_TRUE(rav.result.ok()) << lines.text();
  EXPECT_EQ(rav.reader, Reader::mt);
  const ShownBlock shown_rav = shown(rav, arrays);
  // The shown type is the one asked for, although the values come from RXY and RYX.
  EXPECT_EQ(shown_rav.type, "RAV");
  EXPECT_EQ(shown_rav.station, "SIT1  ");
  EXPECT_EQ(shown_rav.rho_phase, &arrays.rho_phase);
  // Both blocks have 100 ohm-m, and the RYX phase of -135 is 45 minus 180 degrees, so the two
  // impedances differ only in sign. Their Berdichevsky average therefore returns 100 and 45, with
  // a tolerance for float rounding.
  EXPECT_NEAR(arrays.rho_phase.rho[0], 100.0f, 1e-4f);  // a one-dimensional earth
  EXPECT_NEAR(arrays.rho_phase.pha[0], 45.0f, 1e-4f);
}

}  // namespace
}  // namespace kelva::readview
