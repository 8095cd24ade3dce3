// The settings of a run as the driver takes them: a new kelva.cfg from the answers to its
// questions, and an existing one read with its rejected dates asked for again.
#include "driver/run_settings.hpp"

#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "config/file_text.hpp"
#include "textio/files/outcome.hpp"
#include "usertext/console/console.hpp"

namespace kelva::driver {
namespace {

using config::Settings;

class AskSettings : public testing::Test {
 protected:
  // Runs the dialogue with `answers` and returns the text of the file.
  std::string create(const std::string& answers) {
    std::istringstream in(answers);
    out_.str("");
    err_.str("");
    console::Console con(in, out_, err_);
    settings_ = ask_settings(con);
    return config::settings_file_text(settings_);
  }

  std::ostringstream out_;
  std::ostringstream err_;
  Settings settings_;
};

TEST_F(AskSettings, AsksInLineOrderAndWritesTheSeventeenLines) {
  const std::string file = create(
      "\n"                  // DEGEAST: default F
      "t\n"                 // RHOPHA
      ".FALSE.\n"           // DISCARD
      "\n\n"                // GBDATA, MODELDATA
      "\n"                  // TFDATA: default T
      "f\n"                 // TFINMT, asked as TFDATA is true
      "northern geophys\n"  // ACQBY
      "13/01/98\n"          // ADATE: wrong month, asked again
      "01/15/98\n"
      "  jo  \n"    // FILEBY
      "02/20/98\n"  // FILEDATE
      "canada\n"
      "\n"  // STATE: empty
      "kapuskasing district\n");
  EXPECT_EQ(
      "VERSION  =v2.7\n"
      "DEGEAST  =F\n"
      "RHOPHA   =T\n"
      "DISCARD  =F\n"
      "GBDATA   =F\n"
      "MODELDATA=F\n"
      "TFDATA   =T\n"
      "TFINMT   =F\n"
      "ACQBY    =NORTHERN GEOPHYS\n"
      "ADATE    =01/15/98        \n"
      "FILEBY   =JO              \n"
      "FILEDATE =02/20/98        \n"
      "COUNTRY  =CANADA          \n"
      "STATE    =                \n"
      "AREA     =KAPUSKASING DIST\n"
      "MULTIEDI =T\n"
      "EDIFILE  =multi\n",
      file);
  EXPECT_EQ(
      "Are longitudes in degrees EAST of Greenwich  [default: F ] >"
      "Are RHOs/PHAs preferred over impedances  [default: F ] >"
      "Are negative rhos to be discarded  [default: F ] >"
      "Are data from Groom-Bailey (no RXX or RYY)  [default: F ] >"
      "Are these model data (types M__)  [default: F ] >"
      "Are vertical field transfer functions to be read in  [default: T ] >"
      "Are transfer functions in MT .dat file  [default: T ] >"
      "Give acquired by info  [default:   ] >"
      "Acquisition date (mm/dd/yy)  [default:   ] >"
      "Erroneous month in date >   13\n"
      "Acquisition date (mm/dd/yy)  [default:   ] >"
      "Your name  [default:   ] >"
      "Todays date (mm/dd/yy)  [default:   ] >"
      "Country  [default:   ] >"
      "Give province/stat  [default:   ] >"
      "Give area  [default:   ] >",
      out_.str());
  EXPECT_TRUE(settings_.rhopha);
  EXPECT_FALSE(settings_.tfinmt);
  EXPECT_TRUE(settings_.multiedi);
  EXPECT_EQ("NORTHERN GEOPHYS", settings_.acqby.value());
  EXPECT_EQ(16, settings_.acqby.len);
  EXPECT_EQ("01/15/98", settings_.adate.value());
  EXPECT_EQ("JO", settings_.fileby.value());
  EXPECT_EQ(0, settings_.state.len);
  EXPECT_EQ("multi", settings_.edifile);
  EXPECT_EQ(
      "kelva: warning: the answer for AREA is longer than its 16 characters; kelva.cfg "
      "and the EDI files keep \"KAPUSKASING DIST\"\n",
      err_.str());
}

// The capitals of an answer touch the letters a-z alone: an é or ø is kept, never turned into
// a NUL; a text is cut to its 16 bytes never inside a character, and the cut is told.
TEST_F(AskSettings, AnswersKeepTheirAccentsInCapitals) {
  const std::string file = create(
      "\n\n\n\n\n\n\n"
      "soci\xC3\xA9t\xC3\xA9 g\xC3\xA9o\n"  // ACQBY: 14 bytes
      "01/15/98\n"
      "bj\xC3\xB8rn \xC3\xB8sterga\xC3\xB8rd\n"  // FILEBY: the third ø at bytes 16-17
      "02/20/98\n"
      "danmark\n\n\xC3\xA5rhus\n");
  EXPECT_NE(std::string::npos, file.find("ACQBY    =SOCI\xC3\xA9T\xC3\xA9 G\xC3\xA9O  \n"));
  EXPECT_NE(std::string::npos, file.find("FILEBY   =BJ\xC3\xB8RN \xC3\xB8STERGA \n"));
  EXPECT_NE(std::string::npos, file.find("AREA     =\xC3\xA5RHUS" + std::string(10, ' ') + "\n"));
  EXPECT_EQ(std::string::npos, file.find('\0'));
  EXPECT_EQ(
      "kelva: warning: the answer for FILEBY is longer than its 16 characters; kelva.cfg "
      "and the EDI files keep \"BJ\xC3\xB8RN \xC3\xB8STERGA\"\n",
      err_.str());
}

TEST_F(AskSettings, TfinmtIsNotAskedWithoutTfData) {
  const std::string file = create("\n\n\n\nT\nF\nA\n01/01/01\nB\n02/02/02\nC\nD\nE\n");
  EXPECT_NE(std::string::npos, file.find("MODELDATA=T\nTFDATA   =F\nTFINMT   =T\nACQBY    =A "));
  EXPECT_EQ(std::string::npos, out_.str().find("Are transfer functions in MT .dat file"));
  EXPECT_TRUE(settings_.modeldata);
  EXPECT_FALSE(settings_.tfdata);
  EXPECT_TRUE(settings_.tfinmt);
}

TEST_F(AskSettings, DatesThatDoNotReadAreAskedAgain) {
  create("\n\n\n\n\n\n\nA\n13.01.98\n\n12/00/98\n12/31/98\nB\n02/02/02\nC\nD\nE\n");
  const std::string question = "Acquisition date (mm/dd/yy)  [default:   ] >";
  EXPECT_NE(std::string::npos,
            out_.str().find(question + "Erroneous date, expected mm/dd/yy >13.01.98\n" + question +
                            "Erroneous date, expected mm/dd/yy >\n" + question +
                            "Erroneous day in date >    0\n" + question + "Your name"));
  EXPECT_EQ("12/31/98", settings_.adate.value());
}

TEST_F(AskSettings, EndOfInputIsAFailure) { EXPECT_THROW(create("\n\n\n"), IoFailure); }

// Each text answer is left-justified and in capitals, cut to its 16 characters, after a
// question that offers a blank default.
TEST_F(AskSettings, TextAnswersInCapitalsLeftJustified) {
  const struct {
    const char* answer;
    const char* value;  // 16 characters
    int len;
  } cases[] = {{"  jo smith  ", "JO SMITH        ", 8},
               {"", "                ", 0},
               {"Kapuskasing-North-1", "KAPUSKASING-NORT", 16},
               {"01/15/98", "01/15/98        ", 8}};
  for (const auto& c : cases) {
    create("\n\n\n\n\n\n\nA\n01/01/01\n" + std::string(c.answer) + "\n02/02/02\nC\nD\nE\n");
    EXPECT_EQ(c.value, settings_.fileby.text) << c.answer;
    EXPECT_EQ(c.len, settings_.fileby.len) << c.answer;
    EXPECT_NE(std::string::npos, out_.str().find(">Your name  [default:   ] >Todays date"));
  }
}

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

// Reads `lines` as the settings file of -c with `answers` on the console.
class ReadSettings : public testing::Test {
 protected:
  void TearDown() override { std::remove(path_.c_str()); }

  Settings read(const std::vector<std::string>& lines, const std::string& answers = "") {
    {
      std::ofstream file(path_);
      for (const std::string& line : lines) file << line << '\n';
    }
    std::istringstream in(answers);
    out_.str("");
    err_.str("");
    console::Console con(in, out_, err_);
    return configure_from(con, path_);
  }

  static std::vector<std::string> with(int number, const std::string& line) {
    std::vector<std::string> lines = kGoodFile;
    lines[static_cast<std::size_t>(number - 1)] = line;
    return lines;
  }

  std::string opened() const { return "Opened KELVA configuration file >" + path_ + "\n"; }

  std::string path_ = testing::TempDir() + "kelva_settings_read_" + std::to_string(::getpid());
  std::ostringstream out_;
  std::ostringstream err_;
};

// A text past column 26 gets one warning naming the file, the line, the setting and what the
// EDI files keep.
TEST_F(ReadSettings, TextBeyondColumn26IsWarnedOf) {
  const Settings s = read(with(13, "COUNTRY  =UNITED KINGDOM OF GREAT BRITAIN"));
  EXPECT_EQ("UNITED KINGDOM O", s.country.text);
  EXPECT_EQ("kelva: warning: " + path_ +
                " line 13: COUNTRY is longer than its 16 characters; the EDI files keep "
                "\"UNITED KINGDOM O\"\n",
            err_.str());
  read(with(13, "COUNTRY  =UNITED KINGDOM O      "));
  EXPECT_EQ("", err_.str());
}

TEST_F(ReadSettings, RejectedDatesAreAskedAgainForThisRun) {
  const Settings s = read(with(10, "ADATE    =13/01/98"), "01/13/98\n");
  EXPECT_EQ(opened() +
                "Erroneous month in date >   13\n"
                "Give correct acquisition date (mm/dd/yy) >",
            out_.str());
  EXPECT_EQ("01/13/98        ", s.adate.text);
  EXPECT_EQ(8, s.adate.len);

  // A date line longer than its field, corrected: only the answer's cut is told.
  std::vector<std::string> lines = with(12, "FILEDATE =13.01.98 and more than sixteen");
  const Settings t = read(lines, "02/30\n   02/30/98 and the rest of a long answer\n");
  EXPECT_EQ(opened() +
                "Erroneous date, expected mm/dd/yy >13.01.98 and mor\n"
                "Give correct date (mm/dd/yy) >"
                "Erroneous date, expected mm/dd/yy >02/30\n"
                "Give correct date (mm/dd/yy) >",
            out_.str());
  // The first 16 characters of the answer, then left-justified; the cut is told.
  EXPECT_EQ("02/30/98 and    ", t.filedate.text);
  EXPECT_EQ(12, t.filedate.len);
  EXPECT_EQ(
      "kelva: warning: the answer for FILEDATE is longer than its 16 characters; the EDI "
      "files keep \"02/30/98 and\"\n",
      err_.str());
}

TEST_F(ReadSettings, BlankDateIsAskedFor) {
  const Settings s = read(with(10, "ADATE    ="), "\n12/12/97\n");
  EXPECT_EQ(opened() +
                "Erroneous date, expected mm/dd/yy >\n"
                "Give correct acquisition date (mm/dd/yy) >"
                "Erroneous date, expected mm/dd/yy >\n"
                "Give correct acquisition date (mm/dd/yy) >",
            out_.str());
  EXPECT_EQ("12/12/97", s.adate.value());
}

TEST_F(ReadSettings, EndOfInputAtTheDateQuestionIsAFailure) {
  EXPECT_THROW(read(with(10, "ADATE    =13/01/98")), IoFailure);
}

}  // namespace
}  // namespace kelva::driver
