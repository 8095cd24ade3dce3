// The two layouts of a block: the text table and the rows of the CSV table.
#include "station/view/tables.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace kelva::readview {
namespace {

using readers::MISSING;

// Supplies one block of each kind. The shown blocks it hands out point into this object, so it
// must outlive them.
struct Blocks {
  Blocks() {
    const float rows[2][9] = {{0.01f, 62.18f, 57.1f, 67.16f, 57.21f, 59.1f, 55.1f, 1, 1},
                              {1, 150, 50, MISSING, MISSING, MISSING, MISSING, 1, 1}};
    for (int i = 0; i < 2; ++i) {
      // The columns stand in the order of the numbers in rows. The last two, aux1 and aux2, are
      // filled but appear in neither table.
      float* columns[] = {&rp.period[i], &rp.rho[i],    &rp.pha[i],  &rp.rhomax[i], &rp.rhomin[i],
                          &rp.phamax[i], &rp.phamin[i], &rp.aux1[i], &rp.aux2[i]};
      for (int k = 0; k < 9; ++k) *columns[k] = rows[i][k];
    }
    cx.period[0] = 0.01f;
    cx.re[0] = 0.1125714f;
    cx.im[0] = -1.5e-5f;
    cx.err[0] = MISSING;
    cx.wt[0] = 1;
  }
  // Only the pointer that belongs to the reader is set; the other is null.
  ShownBlock rho_phase(const char* type, int count) const {
    return ShownBlock{type, "SITE02", Reader::mt, count, &rp, nullptr};
  }
  ShownBlock complex(const char* type, int count) const {
    return ShownBlock{type, "SIT1  ", Reader::tf, count, nullptr, &cx};
  }
  readers::RhoPhaseBlock rp;
  readers::ComplexBlock cx;
};

std::string text_of(const ShownBlock& block) {
  std::ostringstream out;
  write_text_table(out, block);
  return out.str();
}

std::string csv_of(const ShownBlock& block) {
  std::ostringstream out;
  write_csv_rows(out, block);
  return out.str();
}

TEST(TextTable, ColumnsRightJustifiedToTheirWidestEntry) {
  const Blocks b;
  EXPECT_EQ(text_of(b.rho_phase("RAV", 2)),
            "RAV of station SITE02: Berdichevsky average of RXY and RYX, 2 periods\n"
            "period (s)  rho (ohm-m)  phase (deg)  rho max  rho min  phase max  phase min\n"
            "      0.01        62.18         57.1    67.16    57.21       59.1       55.1\n"
            "         1          150           50  missing  missing    missing    missing\n");
  // Headings count towards the width too: "real" is padded to the nine characters of 0.1125714,
  // and "error" to the seven of "missing". Two blanks separate the columns. The station is shown
  // without its padding, and a count of one takes the singular.
  EXPECT_EQ(text_of(b.complex("ZXY", 1)),
            "ZXY of station SIT1: impedance (ohm), 1 period\n"
            "period (s)       real  imaginary    error  weight\n"
            "      0.01  0.1125714   -1.5e-05  missing       1\n");
}

// With no rows, the headings alone set the widths.
TEST(TextTable, ABlockOfNoPeriodHasItsHeadAndColumnNames) {
  const Blocks b;
  EXPECT_EQ(text_of(b.complex("TZX", 0)),
            "TZX of station SIT1: vertical-field transfer function, 0 periods\n"
            "period (s)  real  imaginary  error  weight\n");
}

TEST(CsvTable, EveryRowHasTheTwelveCellsOfTheHeader) {
  const Blocks b;
  std::ostringstream header;
  write_csv_header(header);
  EXPECT_EQ(header.str(),
            "type,period,rho,phase,rho_max,rho_min,phase_max,phase_min,real,imag,error,weight\n");
  // A missing value is an empty cell here, not the word used in the text table. The second row has
  // only type, period, rho and phase, followed by eight empty cells, which keeps the total at
  // twelve.
  EXPECT_EQ(csv_of(b.rho_phase("RXY", 2)),
            "RXY,0.01,62.18,57.1,67.16,57.21,59.1,55.1,,,,\n"
            "RXY,1,150,50,,,,,,,,\n");
  // Six empty cells stand in for rho to phase_min, so the real part lands in the ninth column; the
  // missing error leaves the eleventh empty.
  EXPECT_EQ(csv_of(b.complex("ZXY", 1)), "ZXY,0.01,,,,,,,0.1125714,-1.5e-05,,1\n");
  // Without periods nothing is written, not even a header, because the header has its own
  // function.
  EXPECT_EQ(csv_of(b.complex("ZXY", 0)), "");
}

}  // namespace
}  // namespace kelva::readview
