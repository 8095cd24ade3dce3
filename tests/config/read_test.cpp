/*
 * Writes configuration files to the temporary directory, reads them back through read_settings,
 * and checks the settings, the text shown and the failures. A test starts from kGoodFile, usually
 * with one line replaced by with(). read_file() does the writing and reading and gathers the shown
 * text; read() adds the demand that the file was accepted. Tests of files that are refused call
 * read_file() and look into its result.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include <optional>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "config/read.hpp"
#include "textio/files/outcome.hpp"
#include "textio/text/fixed_text.hpp"

namespace kelva::config {
namespace {

// The order is the format: entry i is line i + 1, and the value starts in column 11. Tests name
// lines by number, such as 13 for COUNTRY, so an entry put in between would shift them.
const std::vector<std::string> kGoodFile = {"VERSION  =v2.7",
                                            "DEGEAST  =F",
                                            "RHOPHA   =F",
                                            "DISCARD  =F",
                                            "GBDATA   =F",
                                            "MODELDATA=F",
                                            "TFDATA   =T",
                                            "TFINMT   =T",
                                            "ACQBY    =NORTHERN GEOPHYS",
                                            "ADATE    =01/15/98        ",
                                            "FILEBY   =FIELD CREW 2    ",
                                            "FILEDATE =02/20/98        ",
                                            "COUNTRY  =CANADA          ",
                                            "STATE    =ONTARIO         ",
                                            "AREA     =KAPUSKASING     ",
                                            "MULTIEDI =T",
                                            "EDIFILE  =multi"};

// Reads `lines` as a configuration file: what the run shows of it is `shown_`.
class ConfigRead : public testing::Test {
 protected:
  // Runs after each test, also after one with failed expectations, so no file is left behind.
  void TearDown() override { std::remove(path_.c_str()); }

  SettingsRead read_file(const std::vector<std::string>& lines, int level = 0) {
    {
      // The inner block closes the stream, which flushes it; without that the reader could open a
      // file whose last lines are still in the buffer.
      std::ofstream file(path_);
      for (const std::string& line : lines) file << line << '\n';
    }
    textio::InputFile file;
    EXPECT_EQ(0, file.open(path_));
    SettingsRead read = read_settings(file, messages::print_level_of(level));
    // Assigned, not appended, so that after several reads in one test shown_ holds the text of the
    // last. The version's text comes before that of the lines, as in the file.
    shown_ = read.version_shown;
    for (const LineRead& line : read.lines) shown_ += line.shown;
    return read;
  }

  // For files that must be accepted: an old version or a failure fails the test here, before its
  // settings are compared.
  Settings read(const std::vector<std::string>& lines, int level = 0) {
    const SettingsRead r = read_file(lines, level);
    EXPECT_FALSE(r.old_version);
    EXPECT_FALSE(r.failure);
    return r.settings;
  }

  // Whether the text of line `number` was longer than its field.
  static bool cut(const SettingsRead& r, int number) {
    // A line that was not read gives false as well, so false alone does not prove that the line
    // was there.
    for (const LineRead& line : r.lines) {
      if (line.line->number == number) return line.text_cut;
    }
    return false;
  }

  static std::vector<std::string> with(int number, const std::string& line) {
    std::vector<std::string> lines = kGoodFile;
    // number counts from 1 and must lie within 1 to 17; the index is not checked, and 0 or 18
    // would write outside the vector.
    lines[static_cast<std::size_t>(number - 1)] = line;
    return lines;
  }

  // The process id keeps test processes that run side by side from sharing a file.
  std::string path_ = testing::TempDir() + "kelva_cfg_read_" + std::to_string(::getpid());
  std::string shown_;
};

TEST_F(ConfigRead, TakesEveryValueByPosition) {
  std::vector<std::string> lines = kGoodFile;
  lines[1] = "anything  t";  // labels are ignored, lower case is taken
  // Text after the letter is ignored when a blank separates them; compare .TRUE. in the malformed
  // files, which has a full stop in column 11.
  lines[2] = "RHOPHA   =T and more";
  lines[3] = "DISCARD  =t";
  lines[4] = "GBDATA   =f";
  lines[6] = "TFDATA   =F";
  lines[8] = "ACQBY    =   mixed Case";  // left-justified, case kept
  lines[16] = "EDIFILE  =   some name  ";
  lines.push_back("an 18th line is ignored");
  const Settings s = read(lines);
  EXPECT_EQ("", shown_);
  EXPECT_TRUE(s.degeast);
  EXPECT_TRUE(s.rhopha);
  EXPECT_TRUE(s.discard);
  EXPECT_FALSE(s.gbdata);
  EXPECT_FALSE(s.modeldata);
  EXPECT_FALSE(s.tfdata);
  EXPECT_TRUE(s.tfinmt);
  // The three leading blanks count among the 16 columns but are then removed, and the text is
  // filled again on the right: 10 characters and 6 blanks.
  EXPECT_EQ("mixed Case      ", s.acqby.text);
  EXPECT_EQ(10, s.acqby.len);
  EXPECT_EQ("01/15/98        ", s.adate.text);
  EXPECT_EQ(8, s.adate.len);
  EXPECT_EQ("FIELD CREW 2", s.fileby.value());
  EXPECT_EQ("02/20/98", s.filedate.value());
  EXPECT_EQ("CANADA", s.country.value());
  EXPECT_EQ("ONTARIO", s.state.value());
  EXPECT_EQ("KAPUSKASING", s.area.value());
  EXPECT_TRUE(s.multiedi);
  EXPECT_EQ("some name", s.edifile);
}

// A text is cut after column 26, never inside a UTF-8 character, and a text past column 26
// is told, for the one warning of the run.
TEST_F(ConfigRead, TextBeyondColumn26IsCutAndTold) {
  struct Case {
    std::string line;
    std::string text;
    bool warned;
  };
  const std::string label = "COUNTRY  =";
  // Lengths are in bytes. In "GEOPHYSIQUE SOCÉTÉ" the first 15 bytes end at SOC and É would take
  // bytes 16 and 17, so it is left out whole and a blank fills the field. In the third row two
  // leading blanks use up two columns, which leaves 14 characters of the name.
  const Case cases[] = {
      {label + "UNITED KINGDOM OF GREAT BRITAIN", "UNITED KINGDOM O", true},
      {label + "UNITED KINGDOM O      ", "UNITED KINGDOM O", false},  // blanks after it: no cut
      {label + "  NORTHERN GEOPHYS", "NORTHERN GEOPH  ", true},       // columns, then justified
      {label + "SOCI\xC3\x89T\xC3\x89 G\xC3\x89OPHYS", "SOCI\xC3\x89T\xC3\x89 G\xC3\x89OPH", true},
      {label + "GEOPHYSIQUE SOC\xC3\x89T\xC3\x89", "GEOPHYSIQUE SOC ", true},
      {label + "GEOPHYSIQUES S\xC3\xB8", "GEOPHYSIQUES S\xC3\xB8", false},  // ø ends at 26
      {label + "NORTHERN GEOPHY\xC3\xB8", "NORTHERN GEOPHY ", true},
  };
  for (const Case& c : cases) {
    const SettingsRead r = read_file(with(13, c.line));
    EXPECT_EQ(c.text, r.settings.country.text) << c.line;
    EXPECT_EQ(c.warned, cut(r, 13)) << c.line;
  }
}

// A text line that ends within its label (a file cut by hand) holds a blank text.
TEST_F(ConfigRead, ATextLineShorterThanItsLabelIsBlank) {
  // Only texts may be missing: a T/F line with nothing in column 11 is a failure.
  const Settings s = read(with(11, "FILEBY"));
  EXPECT_EQ(std::string(16, ' '), s.fileby.text);
  EXPECT_EQ(0, s.fileby.len);
}

TEST_F(ConfigRead, EchoesEachLineFromPrintLevelOne) {
  // The echo shows the line as it stands in the file, with its leading blanks and without the
  // trailing ones, before the text is justified. The version line is not echoed.
  read(with(9, "ACQBY    =  ab   "), 1);
  EXPECT_EQ(
      " DEGEAST   line >DEGEAST  =F\n"
      " RHOPHA    line >RHOPHA   =F\n"
      " DISCARD   line >DISCARD  =F\n"
      " GB        line >GBDATA   =F\n"
      " MODELDATA line >MODELDATA=F\n"
      " TF        line >TFDATA   =T\n"
      " TFINMT    line >TFINMT   =T\n"
      " ACQBY     line >ACQBY    =  ab\n"
      " ADATE     line >ADATE    =01/15/98\n"
      " YNAME     line >FILEBY   =FIELD CREW 2\n"
      " DATE      line >FILEDATE =02/20/98\n"
      " COUNTRY   line >COUNTRY  =CANADA\n"
      " PROV      line >STATE    =ONTARIO\n"
      " AREA      line >AREA     =KAPUSKASING\n"
      " MULTIEDI  line >MULTIEDI =T\n"
      " FEDI      line >EDIFILE  =multi\n",
      shown_);
}

TEST_F(ConfigRead, MultiediFalseIsReportedAndTurnedTrue) {
  const Settings s = read(with(16, "MULTIEDI =F"), 1);
  EXPECT_TRUE(s.multiedi);
  EXPECT_NE(std::string::npos,
            shown_.find(" MULTIEDI  line >MULTIEDI =F\n"
                        " Multiple sites in one EDI file no longer supported as WinGLink "
                        "cannot handle them\n"
                        " FEDI      line >"));
}

TEST_F(ConfigRead, AnotherVersionStopsWithFiveLines) {
  // The message is shown even at level 0, and reading stops at once, which leaves the list of
  // lines empty.
  const SettingsRead r = read_file(with(1, "VERSION  =v2.6"));
  EXPECT_EQ("kelva.cfg is an old version: ver = v2.6", r.old_version.value_or(""));
  EXPECT_TRUE(r.lines.empty());
  EXPECT_EQ(
      " \n"
      " kelva.cfg is an old version: ver = v2.6\n"
      " ....delete kelva.cfg and re-run to create new cfg file....\n"
      " Do NOT just change the version number in the existing cfg file!!!\n"
      " \n",
      shown_);
}

TEST_F(ConfigRead, VersionIsTakenFromColumns11To14) {
  // The blank after the equals sign takes column 11, so the four columns hold " v2." and the 7 is
  // lost. The label itself is not looked at, as the last case shows.
  EXPECT_TRUE(read_file(with(1, "VERSION  = v2.7")).old_version);
  EXPECT_NE(std::string::npos, shown_.find(" kelva.cfg is an old version: ver =  v2.\n"));
  EXPECT_TRUE(read_file(with(1, "VERSION  =")).old_version);
  EXPECT_NE(std::string::npos, shown_.find(" kelva.cfg is an old version: ver =     \n"));
  EXPECT_FALSE(read_file(with(1, "any label v2.7 and a comment")).old_version);
}

TEST_F(ConfigRead, MalformedFilesAreFailures) {
  struct Bad {
    std::vector<std::string> lines;
    std::string message;
  };
  std::vector<std::string> short_file = kGoodFile;
  // Without EDIFILE 16 lines remain, and the message names the first missing one.
  short_file.pop_back();
  // Each names the file the settings come from.
  const Bad cases[] = {
      {short_file, " ends before line 17: it must hold 17 lines"},
      {{}, " ends before line 1: it must hold 17 lines"},
      {with(5, "GBDATA   = T"), " line 5: expected T or F in column 11, found >GBDATA   = T<"},
      {with(16, "MULTIEDI ="), " line 16: expected T or F in column 11, found >MULTIEDI =<"},
      {with(2, "DEGEAST  =Y"), " line 2: expected T or F in column 11, found >DEGEAST  =Y<"},
      {with(8, "TFINMT   =.TRUE."),
       " line 8: expected T or F in column 11, found >TFINMT   =.TRUE.<"},
  };
  for (const Bad& bad : cases) {
    const SettingsRead r = read_file(bad.lines);
    // Stops the test when there is no failure, since the next line dereferences it.
    ASSERT_TRUE(r.failure) << bad.message;
    EXPECT_EQ(path_ + bad.message, r.failure->what());
  }
}

// A date that the check rejects is marked for the run to ask again, after the check's line.
TEST_F(ConfigRead, RejectedDatesAreMarkedAfterTheirLine) {
  const SettingsRead r = read_file(with(10, "ADATE    =13/01/98"));
  EXPECT_EQ("Erroneous month in date >   13\n", shown_);
  ASSERT_EQ(16u, r.lines.size());
  for (const LineRead& line : r.lines) EXPECT_EQ(line.line->number == 10, line.date_rejected);
  // The rejected text stays in the settings until a new answer replaces it.
  EXPECT_EQ("13/01/98        ", r.settings.adate.text);
}

}  // namespace
}  // namespace kelva::config
