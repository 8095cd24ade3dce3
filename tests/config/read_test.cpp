#include <unistd.h>

#include <gtest/gtest.h>

#include <optional>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "config/read.hpp"
#include "console/console.hpp"
#include "textio/fixed_text.hpp"
#include "textio/outcome.hpp"

namespace kelva::config {
namespace {

const std::vector<std::string> kGoodFile = {
    "VERSION  =v2.7",        "DEGEAST  =F",           "RHOPHA   =F",
    "DISCARD  =F",           "GBDATA   =F",           "MODELDATA=F",
    "TFDATA   =T",           "TFINMT   =T",           "ACQBY    =NORTHERN GEOPHYS",
    "ADATE    =01/15/98        ", "FILEBY   =FIELD CREW 2    ", "FILEDATE =02/20/98        ",
    "COUNTRY  =CANADA          ", "STATE    =ONTARIO         ", "AREA     =KAPUSKASING     ",
    "MULTIEDI =T",           "EDIFILE  =multi"};

// Reads `lines` as a configuration file with `answers` on the console.
class ConfigRead : public testing::Test {
 protected:
  void TearDown() override { std::remove(path_.c_str()); }

  std::optional<Settings> read_optional(const std::vector<std::string>& lines,
                                        const std::string& answers = "", int level = 0) {
    {
      std::ofstream file(path_);
      for (const std::string& line : lines) file << line << '\n';
    }
    textio::InputFile file;
    EXPECT_EQ(0, file.open(path_));
    std::istringstream in(answers);
    out_.str("");
    err_.str("");
    console::Console con(in, out_, err_);
    con.print_level = level;
    return read_config(con, file);
  }

  Settings read(const std::vector<std::string>& lines, const std::string& answers = "", int level = 0) {
    std::optional<Settings> settings = read_optional(lines, answers, level);
    EXPECT_TRUE(settings.has_value());
    return settings.value_or(Settings{});
  }

  static std::vector<std::string> with(int number, const std::string& line) {
    std::vector<std::string> lines = kGoodFile;
    lines[static_cast<std::size_t>(number - 1)] = line;
    return lines;
  }

  std::string path_ = testing::TempDir() + "kelva_cfg_read_" + std::to_string(::getpid());
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(ConfigRead, TakesEveryValueByPosition) {
  std::vector<std::string> lines = kGoodFile;
  lines[1] = "anything  t";  // labels are ignored, lower case is taken
  lines[2] = "RHOPHA   =T and more";
  lines[3] = "DISCARD  =t";
  lines[4] = "GBDATA   =f";
  lines[6] = "TFDATA   =F";
  lines[8] = "ACQBY    =   mixed Case";  // left-justified, case kept
  lines[16] = "EDIFILE  =   some name  ";
  lines.push_back("an 18th line is ignored");
  const Settings s = read(lines);
  EXPECT_EQ("", out_.str());
  EXPECT_TRUE(s.degeast);
  EXPECT_TRUE(s.rhopha);
  EXPECT_TRUE(s.discard);
  EXPECT_FALSE(s.gbdata);
  EXPECT_FALSE(s.modeldata);
  EXPECT_FALSE(s.tfdata);
  EXPECT_TRUE(s.tfinmt);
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
// gets one warning naming the file, the line, the setting and what the EDI files keep.
TEST_F(ConfigRead, TextBeyondColumn26IsCutWithAWarning) {
  struct Case {
    std::string line;
    std::string text;
    bool warned;
  };
  const std::string label = "COUNTRY  =";
  const Case cases[] = {
      {label + "UNITED KINGDOM OF GREAT BRITAIN", "UNITED KINGDOM O", true},
      {label + "UNITED KINGDOM O      ", "UNITED KINGDOM O", false},  // blanks after it: no cut
      {label + "  NORTHERN GEOPHYS", "NORTHERN GEOPH  ", true},      // columns, then justified
      {label + "SOCI\xC3\x89T\xC3\x89 G\xC3\x89OPHYS", "SOCI\xC3\x89T\xC3\x89 G\xC3\x89OPH", true},
      {label + "GEOPHYSIQUE SOC\xC3\x89T\xC3\x89", "GEOPHYSIQUE SOC ", true},
      {label + "GEOPHYSIQUES S\xC3\xB8", "GEOPHYSIQUES S\xC3\xB8", false},  // ø ends at 26
      {label + "NORTHERN GEOPHY\xC3\xB8", "NORTHERN GEOPHY ", true},
  };
  for (const Case& c : cases) {
    const Settings s = read(with(13, c.line));
    EXPECT_EQ(c.text, s.country.text) << c.line;
    const std::string warning = "kelva: warning: " + path_ +
                                " line 13: COUNTRY is longer than its 16 characters; the EDI "
                                "files keep \"" + std::string(textio::rstrip(c.text)) + "\"\n";
    EXPECT_EQ(c.warned ? warning : "", err_.str()) << c.line;
  }
}

TEST_F(ConfigRead, EchoesEachLineFromPrintLevelOne) {
  read(with(9, "ACQBY    =  ab   "), "", 1);
  EXPECT_EQ(" DEGEAST   line >DEGEAST  =F\n"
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
            out_.str());
}

TEST_F(ConfigRead, MultiediFalseIsReportedAndTurnedTrue) {
  const Settings s = read(with(16, "MULTIEDI =F"), "", 1);
  EXPECT_TRUE(s.multiedi);
  EXPECT_NE(std::string::npos,
            out_.str().find(" MULTIEDI  line >MULTIEDI =F\n"
                            " Multiple sites in one EDI file no longer supported as WinGLink "
                            "cannot handle them\n"
                            " FEDI      line >"));
}

TEST_F(ConfigRead, AnotherVersionStopsWithFiveLines) {
  EXPECT_FALSE(read_optional(with(1, "VERSION  =v2.6")).has_value());
  EXPECT_EQ(" \n"
            " kelva.cfg is an old version: ver = v2.6\n"
            " ....delete kelva.cfg and re-run to create new cfg file....\n"
            " Do NOT just change the version number in the existing cfg file!!!\n"
            " \n",
            out_.str());
}

TEST_F(ConfigRead, VersionIsTakenFromColumns11To14) {
  EXPECT_FALSE(read_optional(with(1, "VERSION  = v2.7")).has_value());
  EXPECT_NE(std::string::npos, out_.str().find(" kelva.cfg is an old version: ver =  v2.\n"));
  EXPECT_FALSE(read_optional(with(1, "VERSION  =")).has_value());
  EXPECT_NE(std::string::npos, out_.str().find(" kelva.cfg is an old version: ver =     \n"));
  EXPECT_NO_THROW(read(with(1, "any label v2.7 and a comment")));
}

TEST_F(ConfigRead, MalformedFilesAreFailures) {
  struct Bad {
    std::vector<std::string> lines;
    std::string message;
  };
  std::vector<std::string> short_file = kGoodFile;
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
    try {
      read(bad.lines);
      ADD_FAILURE() << "no failure for " << bad.message;
    } catch (const IoFailure& e) {
      EXPECT_EQ(path_ + bad.message, e.what());
    }
  }
}

TEST_F(ConfigRead, RejectedDatesAreAskedAgainForThisRun) {
  const Settings s =
      read(with(10, "ADATE    =13/01/98"), "01/13/98\n");
  EXPECT_EQ("Erroneous month in date >   13\n"
            "Give correct acquisition date (mm/dd/yy) >",
            out_.str());
  EXPECT_EQ("01/13/98        ", s.adate.text);
  EXPECT_EQ(8, s.adate.len);

  std::vector<std::string> lines = with(12, "FILEDATE =13.01.98");
  const Settings t = read(lines, "02/30\n   02/30/98 and the rest of a long answer\n");
  EXPECT_EQ("Erroneous date, expected mm/dd/yy >13.01.98\n"
            "Give correct date (mm/dd/yy) >"
            "Erroneous date, expected mm/dd/yy >02/30\n"
            "Give correct date (mm/dd/yy) >",
            out_.str());
  // The first 16 characters of the answer, then left-justified; the cut is told.
  EXPECT_EQ("02/30/98 and    ", t.filedate.text);
  EXPECT_EQ(12, t.filedate.len);
  EXPECT_EQ("kelva: warning: the answer for FILEDATE is longer than its 16 characters; the EDI "
            "files keep \"02/30/98 and\"\n",
            err_.str());
}

TEST_F(ConfigRead, BlankDateIsAskedFor) {
  const Settings s = read(with(10, "ADATE    ="), "\n12/12/97\n");
  EXPECT_EQ("Erroneous date, expected mm/dd/yy >\n"
            "Give correct acquisition date (mm/dd/yy) >"
            "Erroneous date, expected mm/dd/yy >\n"
            "Give correct acquisition date (mm/dd/yy) >",
            out_.str());
  EXPECT_EQ("12/12/97", s.adate.value());
}

TEST_F(ConfigRead, EndOfInputAtTheDateQuestionIsAFailure) {
  EXPECT_THROW(read(with(10, "ADATE    =13/01/98")), IoFailure);
}

}  // namespace
}  // namespace kelva::config
