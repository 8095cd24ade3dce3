// The layouts of EDI files the reader takes: KELVA's own and those of other writers.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "edi/read/ediread.hpp"

namespace kelva::ediread {
namespace {

using Values = std::vector<double>;

// The tests below edit copies of this text through find and replace with fixed lengths, so
// "EMPTY=1.0E32", "4 12 40" and ">END" must stay spelled as they are and ">HEAD\n" must stay the
// first six characters.
const char* const kSmallFile =
    ">HEAD\n"
    "DATAID=\"S01\"\n"
    "EMPTY=1.0E32\n"
    ">=MTSECT\n"
    "NFREQ=3\n"
    ">FREQ //3\n"
    "1 10 100\n"
    ">ZXYR //3\n"
    "4 12 40\n"
    ">ZXYI //3\n"
    "3 9 30\n"
    ">END\n";

// The input is the expected output of an end-to-end case, so a change of that file's values has to
// be carried over here as well.
TEST(EdiReader, ReadsKelvasOwnFile) {
  const EdiSite site = read_edi_file(std::string(KELVA_SOURCE_DIR) +
                                     "/tests/e2e/cases/edi_worked_example/expected/ABC001.edi");
  EXPECT_EQ(site.dataid, "ABC001");
  EXPECT_EQ(site.empty, 1.0e32);
  EXPECT_FALSE(site.lat);  // KELVA writes the position in the measurement definitions only
  EXPECT_DOUBLE_EQ(*site.ref_lat, 45.5);
  EXPECT_DOUBLE_EQ(*site.ref_lon, -75.25);
  EXPECT_DOUBLE_EQ(*site.ref_elev, 250.0);
  EXPECT_EQ(site.freq, (Values{1.0, 10.0, 100.0}));
  EXPECT_EQ(site.zrot, (Values{10.0, 10.0, 10.0}));
  EXPECT_EQ(site.z[xx].re, (Values{0.125, 0.25, 0.5}));
  EXPECT_EQ(site.z[xy].im, (Values{3.0, 9.0, 30.0}));
  EXPECT_EQ(site.z[yx].var, (Values{0.04, 0.25, 1.0}));
  EXPECT_EQ(site.z[yy].im, (Values{0.125, 0.25, 0.5}));
  EXPECT_EQ(site.tipper[tx].var, (Values{0.0009, 0.0004, 0.0001}));
  // Only the first TY value is missing. It keeps its place in the vector, so the index of a value
  // still matches the index of its frequency.
  EXPECT_TRUE(site.is_empty(site.tipper[ty].re[0]));
  EXPECT_EQ(site.tipper[ty].re[1], -0.2);
}

TEST(EdiReader, OtherWritersLayouts) {
  // Block options, decreasing frequencies, six values a line, lower-case and D exponents,
  // comment lines inside and between blocks, blocks that are not plotted, HEAD position as
  // degrees:minutes:seconds, blanks around '=', CR LF line ends.
  const std::string text =
      ">HEAD\r\n"
      "  DATAID = \"OTHER 7\"\r\n"
      "  LAT=-12:30:00 LONG=130:45:00\r\n"
      "  ELEV=12.5\r\n"
      "  EMPTY=1.0e+32\r\n"
      ">INFO MAXINFO=10\r\n"
      "  free text, even with NFREQ=99 in it\r\n"
      ">=DEFINEMEAS\r\n"
      "  REFLAT=1.5 REFLONG=2.5\r\n"
      ">HMEAS ID=1 CHTYPE=HX\r\n"
      ">!****FREQUENCIES****!\r\n"
      ">=MTSECT\r\n"
      "  SECTID=\"OTHER 7\"\r\n"
      "  NFREQ=7\r\n"
      ">FREQ ORDER=DEC //7\r\n"
      "  1.0e+03 3.0e+02 1.0e+02 3.0e+01 1.0e+01 3.0e+00\r\n"
      "  1.0e+00\r\n"
      ">ZROT //7\r\n"
      " 15 15 15 15 15 15 15\r\n"
      ">RHOROT //7\r\n"
      " 1 2 3 4 5 6 7 8 9\r\n"
      ">!****IMPEDANCE ROTATION ANGLES****!\r\n"
      ">ZXYR ROT=ZROT //7\r\n"
      " 1.0D0 2.0d0 3.0E0\r\n"
      ">!a comment inside a block!\r\n"
      " 4.0e0,5.0e0 , 6.0e0 1.0e+32\r\n"
      ">ZXYI ROT=ZROT //7\r\n"
      " -1 -2 -3 -4 -5 -6 -7\r\n"
      ">ZXY.VAR ROT=ZROT //7\r\n"
      " 0.1 0.1 0.1 0.1 0.1 0.1 0.1\r\n"
      ">COH MEAS1=1 MEAS2=2 //7\r\n"
      " x y z\r\n"
      ">TROT //7\r\n"
      " 0 0 0 0 0 -7.5 1.0E32\r\n"
      ">END\r\n"
      "anything after the end\r\n";
  const EdiSite site = read_edi_text(text, "other.edi");
  EXPECT_EQ(site.dataid, "OTHER 7");
  // The sign covers the minutes as well as the degrees: -12:30:00 is -(12 + 30/60) = -12.5, not
  // -11.5. In the same way 130:45:00 is 130 + 45/60 = 130.75.
  EXPECT_DOUBLE_EQ(*site.lat, -12.5);
  EXPECT_DOUBLE_EQ(*site.lon, 130.75);
  EXPECT_EQ(*site.elev, 12.5);
  EXPECT_EQ(*site.ref_lat, 1.5);
  // The text has no REFELEV. The ELEV of the head does not stand in for it, so the reference
  // elevation stays unset.
  EXPECT_FALSE(site.ref_elev);
  // Seven values from two lines, in the file's decreasing order: the reader does not sort them.
  // The NFREQ=99 inside the free text of >INFO must not replace the NFREQ=7 of the MT section.
  EXPECT_EQ(site.freq, (Values{1000, 300, 100, 30, 10, 3, 1}));
  EXPECT_EQ(site.zrot, Values(7, 15.0));
  EXPECT_EQ(site.trot, (Values{0, 0, 0, 0, 0, -7.5, 1.0e32}));  // the tipper's own rotation
  // The comment line splits the block into three and four values, which are joined again; blanks
  // and commas both separate them. The last one stays in the vector as the number 1.0e32, and
  // is_empty is what tells it from data.
  EXPECT_EQ(site.z[xy].re, (Values{1, 2, 3, 4, 5, 6, 1.0e32}));
  EXPECT_TRUE(site.is_empty(site.z[xy].re[6]));
  EXPECT_EQ(site.z[xy].var.size(), 7u);
  EXPECT_FALSE(site.z[xx].present());
  EXPECT_FALSE(site.z[yx].present());
  EXPECT_FALSE(site.tipper[tx].present());
  EXPECT_FALSE(site.tipper[ty].present());
}

// Each case puts one spelling of EMPTY and one first ZXYR value into the small file, then asks
// is_empty whether the two are the same number.
TEST(EdiReader, EmptyOfAnySpellingComparesAsANumber) {
  struct Case {
    const char* empty;
    const char* value;
    bool missing;
  };
  // 0.1000000E+33 is 1.0E32 written otherwise. 1.00000002E32 rounds to the same float as 1.0E32,
  // while 1.0001E32 lies many float steps away. The last case bounds the tolerance: 1e-300 would
  // become 0 as a float, yet with EMPTY=0 it must still count as a value.
  const Case cases[] = {
      {"1.0E32", "0.1000000E+33", true},
      {"1.0e+32", "1.0E32", true},
      {"1.0E32", "1D32", true},
      {"1.0E32", "1.00000002E32", true},  // single precision
      {"1.0E32", "1.0001E32", false},
      {"1.0E32", "-1.0E32", false},
      {"-999.", "-999", true},
      {"-999", "999", false},
      {"0", "0.0", true},
      {"0", "1e-300", false},
  };
  for (const auto& c : cases) {
    std::string text = kSmallFile;
    text.replace(text.find("1.0E32"), 6, c.empty);
    // Length 1 replaces the "4" alone, so 12 and 40 remain and the block still has its three
    // values.
    text.replace(text.find("4 12 40"), 1, c.value);
    const EdiSite site = read_edi_text(text, "a.edi");
    EXPECT_EQ(site.is_empty(site.z[xy].re[0]), c.missing) << c.empty << " " << c.value;
  }
}

TEST(EdiReader, TheHeadGivesEmptyAndWithoutItTheDefault) {
  std::string text = kSmallFile;
  text.replace(text.find("EMPTY=1.0E32"), 12, "EMPTY=-999.");
  EXPECT_EQ(read_edi_text(text, "a.edi").empty, -999.0);
  // This takes out the text put in just above, 11 characters long, and leaves a blank line in the
  // head. With no EMPTY key the reader falls back to 1.0e32.
  text.replace(text.find("EMPTY=-999."), 11, "");
  EXPECT_EQ(read_edi_text(text, "a.edi").empty, 1.0e32);
}

// The text has no >HEAD either, and its last line ends without a line feed. Blocks without "//"
// still give two values, as NFREQ says.
TEST(EdiReader, TipperOnlyAndMissingEndAndBlocksWithoutCount) {
  const std::string text =
      ">=MTSECT\nNFREQ=2\n>FREQ\n 1 2\n>TXR.EXP\n0.1 0.2\n>TXI.EXP\n-0.1 -0.2\n"
      ">TYR.EXP //2\n0 0\n>TYI.EXP //2\n0 0\n>TYVAR.EXP //2\n1e-4 1e-4";
  const EdiSite site = read_edi_text(text, "t.edi");
  EXPECT_EQ(site.dataid, "");
  EXPECT_EQ(site.tipper[tx].re, (Values{0.1, 0.2}));
  // There is no >TXVAR.EXP block, so TX has values but no variance, while TY has both. One
  // component's variance says nothing about the other's.
  EXPECT_FALSE(site.tipper[tx].has_variance());
  EXPECT_EQ(site.tipper[ty].var, (Values{1e-4, 1e-4}));
  // Without a >ZROT block the rotation stays empty; it is not filled with zeros.
  EXPECT_TRUE(site.zrot.empty());
}

TEST(EdiReader, AVarianceWithoutItsResponseIsPassedOver) {
  std::string text = kSmallFile;
  // The block goes in before >END because what follows >END is not read. The small file has no
  // ZYXR or ZYXI, so this variance has nothing to belong to.
  text.replace(text.find(">END"), 4, ">ZYX.VAR //3\n1 1 1\n>END");
  const EdiSite site = read_edi_text(text, "a.edi");
  EXPECT_FALSE(site.z[yx].present());
  EXPECT_FALSE(site.z[yx].has_variance());
}

TEST(EdiReader, LonAndReflonStandBesideLongAndReflong) {
  struct Case {
    const char* head;
    const char* definemeas;
    std::optional<double> lon, ref_lon;
  };
  // Minutes may stand without seconds: 10:30 is 10 + 30/60 = 10.5. Keys match in either case but
  // only as whole words, so LONGITUDE is not taken for LON.
  const Case cases[] = {
      {"LAT=45 LONG=-75.5", "REFLAT=45 REFLONG=10", -75.5, 10},
      {"LAT=45 LON=-75.5", "REFLAT=45 REFLON=10", -75.5, 10},
      {"LAT=45 lon=-075:30:00", "REFLAT=45 reflon=10:30", -75.5, 10.5},
      {"LAT=45", "REFLAT=45", std::nullopt, std::nullopt},
      {"LONGITUDE=3", "REFLONGITUDE=4", std::nullopt, std::nullopt},  // other keys
  };
  for (const auto& c : cases) {
    // substr(6) drops the small file's own ">HEAD\n", since the case brings its head with it.
    // DATAID and EMPTY therefore end up under >=DEFINEMEAS here, and no check below should count
    // on them.
    const std::string text = std::string(">HEAD\n") + c.head + "\n>=DEFINEMEAS\n" + c.definemeas +
                             "\n" + std::string(kSmallFile).substr(6);
    const EdiSite site = read_edi_text(text, "a.edi");
    EXPECT_EQ(site.lon, c.lon) << c.head;
    EXPECT_EQ(site.ref_lon, c.ref_lon) << c.definemeas;
  }
  EXPECT_THROW(read_edi_text(">HEAD\nLON=400\n", "a.edi"), EdiError);
}

TEST(EdiReader, ResistivityAndPhaseBlocksWithTheirErrors) {
  // As a writer of resistivities and phases gives them: no impedance blocks at all, PHSYX in
  // the first quadrant, an error block without its values (passed over).
  const std::string text =
      ">HEAD\nEMPTY=1.0E32\n>=MTSECT\nNFREQ=3\n>FREQ //3\n1 10 100\n"
      ">RHOXY ROT=ZROT //3\n100 110 1.0E32\n>RHOXY.ERR //3\n5 5.5 1.0E32\n"
      ">PHSXY //3\n45 46 47\n>PHSXY.ERR //3\n1 1 1\n"
      ">RHOYX //3\n90 95 99\n>PHSYX //3\n40 41 42\n"
      ">RHOXY.FIT //3\n1 2 3\n>PHSXX.ERR //3\n9 9 9\n>END\n";
  const EdiSite site = read_edi_text(text, "rp.edi");
  EXPECT_EQ(site.rho_phase[xy].rho, (Values{100, 110, 1.0e32}));
  EXPECT_EQ(site.rho_phase[xy].rho_err, (Values{5, 5.5, 1.0e32}));
  EXPECT_EQ(site.rho_phase[xy].phase, (Values{45, 46, 47}));
  EXPECT_EQ(site.rho_phase[xy].phase_err, (Values{1, 1, 1}));
  // The YX phases come back as written, 40 and not -140: the reader does not move them to another
  // quadrant.
  EXPECT_EQ(site.rho_phase[yx].phase, (Values{40, 41, 42}));
  EXPECT_TRUE(site.rho_phase[yx].rho_err.empty());
  EXPECT_FALSE(site.rho_phase[xx].present());
  // The >PHSXX.ERR block has values but no PHSXX beside it, so they are dropped, as a variance
  // without its response is.
  EXPECT_TRUE(site.rho_phase[xx].phase_err.empty());
  // The reader does not work out impedances from resistivity and phase; a caller has to look at
  // both arrays.
  for (const Response& z : site.z) EXPECT_FALSE(z.present());
}

TEST(EdiReader, DataBlocksOutsideTheMtSectionArePassedOver) {
  // A >FREQ before the MT section (of another section) is not the MT section's.
  std::string text = std::string(">=OTHERSECT\n>FREQ //2\n5 6\n") + kSmallFile;
  // The small file follows with its own >FREQ of three values. Getting exactly those shows that 5
  // and 6 neither replaced them nor were put in front.
  EXPECT_EQ(read_edi_text(text, "a.edi").freq, (Values{1, 10, 100}));
}

}  // namespace
}  // namespace kelva::ediread
