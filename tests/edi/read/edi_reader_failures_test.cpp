// The files the reader turns down, each with the line and the reason it gives.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "edi/read/ediread.hpp"
#include "temp_folder.hpp"
#include "textio/files/outcome.hpp"

namespace kelva::ediread {
namespace {

using test_support::TempFolder;

// One text that must be refused, with the line and reason expected; "what" only names the case in
// the test's messages.
struct Failure {
  const char* what;
  std::string text;
  int line;
  std::string reason;
};

// Each reason is compared word for word, so a changed message needs a change here. Block names
// appear in upper case even where the text has ">zxyr". A bad value is quoted up to 24 characters
// and then "...". In the EMPTY case 1.0E32 and 0.1000000E+33 are written differently but are the
// same number, so the match goes by value and not by spelling.
const Failure kFailures[] = {
    {"an empty file", "", 1, "no MT section (>=MTSECT)"},
    {"a head only", ">HEAD\nDATAID=\"X\"\n>END\n", 3, "no MT section (>=MTSECT)"},
    {"spectra only", ">HEAD\n>=SPECTRASECT\nNFREQ=2\n>SPECTRA FREQ=1 //4\n1 2 3 4\n>END\n", 2,
     "a spectra section (>=SPECTRASECT) and no MT section; spectra are not plotted"},
    {"two MT sections", ">=MTSECT\nNFREQ=1\n>FREQ\n1\n>ZXYR\n1\n>ZXYI\n1\n>=MTSECT\n", 9,
     "a second MT section (>=MTSECT)"},
    {"no NFREQ", ">=MTSECT\nSECTID=A\n>FREQ //1\n1\n", 1, "the MT section gives no NFREQ"},
    {"NFREQ not a number", ">=MTSECT\nNFREQ=ten\n", 2,
     "NFREQ=\"ten\" is not a whole number above 0"},
    {"NFREQ zero", ">=MTSECT\nNFREQ=0\n", 2, "NFREQ=\"0\" is not a whole number above 0"},
    {"no FREQ", ">=MTSECT\nNFREQ=1\n>ZXYR\n1\n>ZXYI\n1\n>END\n", 1,
     "the MT section has no >FREQ block"},
    {"fewer values than NFREQ", ">=MTSECT\nNFREQ=3\n>FREQ\n1 2 3\n>ZXYR //3\n1 2\n>ZXYI\n1 2 3\n",
     5, ">ZXYR holds 2 values, NFREQ is 3"},
    {"more values than NFREQ", ">=MTSECT\nNFREQ=2\n>FREQ\n1 2\n>ZXYR\n1 2\n3\n", 5,
     ">ZXYR holds 3 values, NFREQ is 2"},
    {"the last block cut short at the end",
     ">=MTSECT\nNFREQ=2\n>FREQ\n1 2\n>TXR.EXP\n1 2\n"
     ">TXI.EXP\n1",
     7, ">TXI.EXP holds 1 values, NFREQ is 2"},
    {"a declared count other than NFREQ",
     ">=MTSECT\nNFREQ=2\n>FREQ //2\n1 2\n>ZXYR ROT=ZROT //40\n", 5,
     ">ZXYR declares 40 values, NFREQ is 2"},
    {"a tipper rotation one value short", ">=MTSECT\nNFREQ=2\n>FREQ\n1 2\n>TROT //2\n0\n>END\n", 5,
     ">TROT holds 1 values, NFREQ is 2"},
    {"a count that is not a number", ">=MTSECT\nNFREQ=2\n>FREQ //two\n", 3,
     "the count after // of >FREQ is not a whole number"},
    {"a value that is not a number", ">=MTSECT\nNFREQ=2\n>FREQ\n1 2\n>ZXYR\n1.0\n2.0x\n", 7,
     "\"2.0x\" in >ZXYR is not a number"},
    {"a long bad value is cut", ">=MTSECT\nNFREQ=1\n>FREQ\n123456789012345678901234567890\x01\n", 4,
     "\"123456789012345678901234...\" in >FREQ is not a number"},
    {"a frequency of zero", ">=MTSECT\nNFREQ=2\n>FREQ\n1\n0.0\n", 5,
     "the frequency \"0.0\" is not above 0"},
    {"a negative frequency", ">=MTSECT\nNFREQ=2\n>FREQ\n-1 1\n", 4,
     "the frequency \"-1\" is not above 0"},
    {"an EMPTY frequency", ">HEAD\nEMPTY=1.0E32\n>=MTSECT\nNFREQ=2\n>FREQ\n1 0.1000000E+33\n", 6,
     "an EMPTY frequency in >FREQ"},
    {"a block twice", ">=MTSECT\nNFREQ=1\n>FREQ\n1\n>ZXYR\n1\n>zxyr\n1\n", 7,
     ">ZXYR appears a second time"},
    {"a real part without its imaginary part", ">=MTSECT\nNFREQ=1\n>FREQ\n1\n>ZYXR\n1\n>END\n", 5,
     ">ZYXR without >ZYXI"},
    {"an imaginary part without its real part",
     ">=MTSECT\nNFREQ=1\n>FREQ\n1\n>ZXYR\n1\n>ZXYI\n1\n>TYI.EXP\n1\n", 9,
     ">TYI.EXP without >TYR.EXP"},
    {"frequencies only", ">=MTSECT\nNFREQ=1\n>FREQ\n1\n>ZROT\n0\n>END\n", 1,
     "the MT section holds no impedance or tipper block"},
    {"errors of resistivities only", ">=MTSECT\nNFREQ=1\n>FREQ\n1\n>RHOXY.ERR\n1\n>END\n", 1,
     "the MT section holds no impedance or tipper block"},
    {"a resistivity block one value short", ">=MTSECT\nNFREQ=2\n>FREQ\n1 2\n>RHOYX //2\n1\n>END\n",
     5, ">RHOYX holds 1 values, NFREQ is 2"},
    {"a phase error block twice",
     ">=MTSECT\nNFREQ=1\n>FREQ\n1\n>PHSXY\n1\n>PHSXY.ERR\n1\n"
     ">PHSXY.ERR\n1\n",
     9, ">PHSXY.ERR appears a second time"},
    {"a latitude that is not an angle", ">HEAD\nLAT=north\n", 2, "LAT=\"north\" is not a latitude"},
    {"a latitude beyond the pole", ">HEAD\nLAT=91:00:00\n", 2,
     "LAT=\"91:00:00\" is not a latitude"},
    {"a longitude beyond a full turn", ">=DEFINEMEAS\nREFLONG=361\n", 2,
     "REFLONG=\"361\" is not a longitude"},
    {"an elevation that is not a number", ">HEAD\nELEV=high\n", 2, "ELEV=\"high\" is not a number"},
    {"an EMPTY that is not a number", ">HEAD\nEMPTY=none\n", 2, "EMPTY=\"none\" is not a number"},
};

TEST(EdiReaderFailure, GivesTheLineAndTheReason) {
  for (const auto& f : kFailures) {
    try {
      // The text comes from memory, so "bad.edi" is no file on disk; the name is passed in to come
      // back in the error.
      read_edi_text(f.text, "bad.edi");
      // ADD_FAILURE records the failure and goes on, so the remaining cases still run; FAIL would
      // leave the test at the first one.
      ADD_FAILURE() << f.what << ": read without a failure";
    } catch (const EdiError& e) {
      EXPECT_EQ(e.file, "bad.edi") << f.what;
      EXPECT_EQ(e.line, f.line) << f.what;
      EXPECT_EQ(e.reason, f.reason) << f.what;
      EXPECT_EQ(std::string(e.what()), "bad.edi: line " + std::to_string(f.line) + ": " + f.reason)
          << f.what;
    }
  }
}

TEST(EdiReaderFailure, LineNumbersCountCrLfLinesAndCommentLines) {
  const std::string text = ">!one!\r\n>=MTSECT\r\nNFREQ=1\r\n>!two!\r\n>FREQ\r\n\r\nbad\r\n";
  try {
    read_edi_text(text, "crlf.edi");
    FAIL() << "read without a failure";
  } catch (const EdiError& e) {
    EXPECT_EQ(e.line, 7);
  }
}

TEST(EdiReaderFailure, AFileThatCannotBeOpenedIsAnInputFailureWithItsReason) {
  TempFolder folder;
  const std::string fifo = folder.file("pipe.edi");
  // Without the pipe the last case would fail for another reason, so the test stops here if it
  // cannot be made.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::string path, message;
  };
  // A path that cannot be read as a file throws IoFailure, not EdiError, since there is no line to
  // point at. The missing file and the directory carry the system's own error text. /dev/null and
  // the pipe do exist and are turned down for not being regular files.
  const Case cases[] = {
      {folder.file("none.edi"),
       "cannot open " + folder.file("none.edi") + ": No such file or directory"},
      {folder.path(), "cannot open " + folder.path() + ": Is a directory"},
      {"/dev/null", "cannot open /dev/null: Not a regular file"},
      // A named pipe without a writer: turned down at once, not waited on.
      {fifo, "cannot open " + fifo + ": Not a regular file"},
  };
  for (const auto& c : cases) {
    try {
      read_edi_file(c.path);
      ADD_FAILURE() << c.path << " was read";
    } catch (const IoFailure& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

// A file read piece by piece gives what its bytes held in memory give, however its lines fall
// across the pieces: the same site, or the same failure on the same line.
TEST(EdiReaderFailure, AFileAndItsTextGiveTheSameOutcome) {
  // No line end follows >END, so the first text also covers a last line that is cut off by the end
  // of the file.
  const std::string good =
      ">HEAD\nDATAID=\"S\"\n>=MTSECT\nNFREQ=2\n>FREQ\n1 2\n>ZXYR\n1 2\n>ZXYI\n3 4\n>END";
  // About 200,000 bytes in one line, so the reader has to carry an unfinished line over from piece
  // to piece.
  const std::string long_comment = ">!" + std::string(200000, 'c') + "!\n";
  // The good text recurs behind different beginnings, so that its lines fall at different places
  // in the pieces. In the failing text, cutting 9 characters takes away the line end before "3 4",
  // the values and ">END". The text then ends in ">ZXYIx", and >ZXYR is left without its >ZXYI.
  // The last two texts hold no section at all, so they compare the line number given for a failure
  // at the end.
  const std::string texts[] = {
      good,
      good + "\n",
      "\xEF\xBB\xBF" + good,                    // a byte-order mark
      "\xEF\xBB",                               // the start of one only
      std::string(65535, '\n') + good,          // a line end at the end of the first piece
      long_comment + good,                      // a line longer than a piece
      std::string(70000, ' ') + "\r\n" + good,  // a CR LF across the pieces
      long_comment + good.substr(0, good.size() - 9) + "x\n",  // a failure after a long line
      std::string(100000, '\n'),
      "",
  };
  TempFolder folder;
  for (const std::string& text : texts) {
    const std::string path = folder.write("t.edi", text);
    // Each outcome becomes one string, either the site's values or the line and reason of the
    // failure. One comparison then also catches a text that is read one way and refused the other.
    std::string from_file, from_text;
    try {
      const EdiSite site = read_edi_file(path);
      // The imaginary values come last in the good text, so a piece lost near the end of the file
      // would show here.
      from_file = site.dataid + " " + testing::PrintToString(site.z[xy].im);
    } catch (const EdiError& e) {
      // Only the line and the reason are kept. The file name is left out, as both calls are given
      // the same path.
      from_file = std::to_string(e.line) + ": " + e.reason;
    }
    try {
      // The same bytes are read from memory this time, under the path of the file, which serves
      // only as the name.
      const EdiSite site = read_edi_text(text, path);
      from_text = site.dataid + " " + testing::PrintToString(site.z[xy].im);
    } catch (const EdiError& e) {
      from_text = std::to_string(e.line) + ": " + e.reason;
    }
    // The size stands for the text in the message, since some texts are far too long to print.
    EXPECT_EQ(from_file, from_text) << text.size() << " bytes";
  }
}

}  // namespace
}  // namespace kelva::ediread
