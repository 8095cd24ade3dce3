/*
 * Runs the dialogue that creates the configuration on scripted answers, and checks the file text,
 * the questions, the warnings and the returned settings. The answers are consumed line by line in
 * the order of the questions, so a question added or dropped shifts the answers that follow it. A
 * rejected date takes one more line of the script, and TFINMT takes one only when TFDATA is true.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "config/create.hpp"
#include "console/console.hpp"
#include "textio/outcome.hpp"

namespace kelva::config {
namespace {

// The streams and the settings are members so that a test can look at them after create() has
// returned.
class ConfigCreate : public testing::Test {
 protected:
  // Runs the dialogue with `answers` and returns the text of the file.
  std::string create(const std::string& answers) {
    std::string text;
    std::istringstream in(answers);
    // Emptied so that a second dialogue in the same test would show its own text alone.
    out_.str("");
    err_.str("");
    console::Console con(in, out_, err_);
    settings_ = create_config(con, text);
    return text;
  }

  std::ostringstream out_;
  std::ostringstream err_;
  Settings settings_;
};

TEST_F(ConfigCreate, AsksInLineOrderAndWritesTheSeventeenLines) {
  // The script answers fourteen questions; VERSION, MULTIEDI and EDIFILE are written without being
  // asked, which makes the seventeen lines.
  const std::string file = create(
      "\n"                   // DEGEAST: default F
      "t\n"                  // RHOPHA
      ".FALSE.\n"            // DISCARD
      "\n\n"                 // GBDATA, MODELDATA
      "\n"                   // TFDATA: default T
      "f\n"                  // TFINMT, asked as TFDATA is true
      "northern geophys\n"   // ACQBY
      "13/01/98\n"           // ADATE: wrong month, asked again
      "01/15/98\n"
      "  jo  \n"             // FILEBY
      "02/20/98\n"           // FILEDATE
      "canada\n"
      "\n"                   // STATE: empty
      "kapuskasing district\n");
  // The value starts in column 11. Texts are put in capitals and filled with blanks to 16, so
  // "kapuskasing district", 20 characters long, ends after DIST; the EDIFILE value is not filled.
  EXPECT_EQ("VERSION  =v2.7\n"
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
  // The questions run together because the newline of an answer belongs to the input and is not
  // echoed. The message about the month ends its own line, and the same question follows.
  EXPECT_EQ("Are longitudes in degrees EAST of Greenwich  [default: F ] >"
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
  // len counts the text without its filling: 16 for a full field, 0 for the empty STATE below.
  EXPECT_EQ(16, settings_.acqby.len);
  EXPECT_EQ("01/15/98", settings_.adate.value());
  EXPECT_EQ("JO", settings_.fileby.value());
  EXPECT_EQ(0, settings_.state.len);
  EXPECT_EQ("multi", settings_.edifile);
  // Warnings go to the error stream, so the questions in out_ stay free of them.
  EXPECT_EQ("kelva: warning: the answer for AREA is longer than its 16 characters; kelva.cfg "
            "and the EDI files keep \"KAPUSKASING DIST\"\n",
            err_.str());
}

// The capitals of an answer touch the letters a-z alone: an é or ø is kept, never turned into
// a NUL; a text is cut to its 16 bytes never inside a character, and the cut is told.
TEST_F(ConfigCreate, AnswersKeepTheirAccentsInCapitals) {
  // The seven empty lines take the defaults of the T/F questions, TFINMT among them since TFDATA
  // defaults to T.
  const std::string file = create(
      "\n\n\n\n\n\n\n"
      "soci\xC3\xA9t\xC3\xA9 g\xC3\xA9o\n"        // ACQBY: 14 bytes
      "01/15/98\n"
      "bj\xC3\xB8rn \xC3\xB8sterga\xC3\xB8rd\n"  // FILEBY: the third ø at bytes 16-17
      "02/20/98\n"
      "danmark\n\n\xC3\xA5rhus\n");
  EXPECT_NE(std::string::npos, file.find("ACQBY    =SOCI\xC3\xA9T\xC3\xA9 G\xC3\xA9O  \n"));
  // The third ø would need bytes 16 and 17, so it is dropped whole: 15 bytes of text remain and
  // one blank fills the field.
  EXPECT_NE(std::string::npos, file.find("FILEBY   =BJ\xC3\xB8RN \xC3\xB8STERGA \n"));
  EXPECT_NE(std::string::npos, file.find("AREA     =\xC3\xA5RHUS" + std::string(10, ' ') + "\n"));
  EXPECT_EQ(std::string::npos, file.find('\0'));
  EXPECT_EQ("kelva: warning: the answer for FILEBY is longer than its 16 characters; kelva.cfg "
            "and the EDI files keep \"BJ\xC3\xB8RN \xC3\xB8STERGA\"\n",
            err_.str());
}

TEST_F(ConfigCreate, TfinmtIsNotAskedWithoutTfData) {
  // After the F for TFDATA the next line, A, must already go to ACQBY. TFINMT is still written,
  // with its default T.
  const std::string file = create("\n\n\n\nT\nF\nA\n01/01/01\nB\n02/02/02\nC\nD\nE\n");
  EXPECT_NE(std::string::npos, file.find("MODELDATA=T\nTFDATA   =F\nTFINMT   =T\nACQBY    =A "));
  EXPECT_EQ(std::string::npos, out_.str().find("Are transfer functions in MT .dat file"));
  EXPECT_TRUE(settings_.modeldata);
  EXPECT_FALSE(settings_.tfdata);
  EXPECT_TRUE(settings_.tfinmt);
}

TEST_F(ConfigCreate, DatesThatDoNotReadAreAskedAgain) {
  // The empty line among the dates is rejected too: a date has no default to fall back on,
  // although the question shows a blank one.
  create("\n\n\n\n\n\n\nA\n13.01.98\n\n12/00/98\n12/31/98\nB\n02/02/02\nC\nD\nE\n");
  const std::string question = "Acquisition date (mm/dd/yy)  [default:   ] >";
  EXPECT_NE(std::string::npos,
            out_.str().find(question + "Erroneous date, expected mm/dd/yy >13.01.98\n" +
                            question + "Erroneous date, expected mm/dd/yy >\n" + question +
                            "Erroneous day in date >    0\n" + question + "Your name"));
  EXPECT_EQ("12/31/98", settings_.adate.value());
}

TEST_F(ConfigCreate, EndOfInputIsAFailure) {
  // Three lines answer three questions; the fourth meets the end of the input and must throw
  // instead of taking its default.
  EXPECT_THROW(create("\n\n\n"), IoFailure);
}

}  // namespace
}  // namespace kelva::config
