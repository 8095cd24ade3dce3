// The MT response reader's own dialogue: the file, station and type questions, their defaults,
// the answers that end it, and the type asked again after a first block too long to average.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "dialogue_harness.hpp"
#include "textio/text/fixed_text.hpp"

namespace kelva::dialogue {
namespace {

using readers::ReadOutcome;
using testing::DialogueConsole;

// The questions stop right after "default: ", so that a test can append the default it expects and
// the closing " ] >".
const std::string kFileQuestion = "Give mt datafile (\"stop\"=stop; \"0\"=no file)  [default: ";
const std::string kStationQuestion = "Give station (\"XXXXXX\" to stop)  [default: ";
// The station is part of this text, so it fits only dialogues that have settled on SIT001.
const std::string kTypeQuestion = "SIT001 located; type (\"XXX\"=stop) >  [default: ";

class MtReadDialogue : public testing::InTempFolder {
 protected:
  // The base class must run first: it creates the data folder and makes the temporary folder the
  // current one, and the relative target of the copy depends on both.
  void SetUp() override {
    InTempFolder::SetUp();
    std::filesystem::copy_file(testing::kExampleMt, "data/sit001.dat");
  }
  // Console and file belong to the test, which can look at the output and the file's state after
  // the call. The block b is shared by all runs of a test and is not reset between them.
  DialogueResult run(DialogueConsole& c, const std::string& fin, const std::string& stat,
                     const std::string& type) {
    return mtread_dialogue(c.con, c.file, fin, stat, type, b);
  }
  readers::RhoPhaseBlock b;
};

TEST_F(MtReadDialogue, DefaultExtensionAndStationFromTheName) {
  // Only the file name is typed; the two empty lines take the defaults. The name gains ".dat", the
  // station comes from the name instead of the given "OTHER", and the type given as "rxy" is shown
  // and read in upper case.
  DialogueConsole c("data/sit001\n\n\n");
  const DialogueResult r = run(c, ".dat", "OTHER", "rxy");
  EXPECT_EQ(r.end, DialogueEnd::block);
  EXPECT_EQ(r.read.outcome, ReadOutcome::read);
  EXPECT_EQ(r.read.count, 3);
  EXPECT_EQ(r.station, "SIT001");
  EXPECT_EQ(c.file.name(), "data/sit001.dat");
  // The name comes back padded with blanks, which must go before it is compared.
  EXPECT_EQ(textio::rstrip(r.fin), "data/sit001.dat");
  // The questions follow each other without line breaks, because the answers come from a string
  // stream and no echo of them reaches the output.
  EXPECT_EQ(c.out.str(), kFileQuestion + ".dat ] >" + kStationQuestion + "SIT001 ] >" +
                             kTypeQuestion + "RXY ] >" +
                             " Type RXY located with nper =  3\n"
                             " MTREAD: successful completion\n");
}

TEST_F(MtReadDialogue, StationDefaultFromTheWholeNameWhenNoneIsGiven) {
  std::filesystem::copy_file("data/sit001.dat", "ab.dat");
  // The default shown is cut to six characters, so "ab.dat" gives "AB.DAT" but "sit001.dat" only
  // "SIT001". The given station survives a name typed in full and is replaced when the extension
  // had to be added; the default is then "AB", taken from the name as typed.
  struct Case {
    const char* fin;
    const char* answer;
    const char* stat_in;
    const char* stat_shown;
  } cases[] = {
      {".dat", "data/sit001.dat", "", "SIT001"},  // typed with its extension
      {".dat", "ab.dat", "", "AB.DAT"},           // a short name brings its extension along
      {".dat", "data/sit001.dat", "given", "GIVEN"},
      {".dat", "ab", "given", "AB"},  // a completed name replaces a given station
      {"ab.dat", "", "", "AB.DAT"},   // a full default is no extension
  };
  for (const Case& tc : cases) {
    // XXXXXX ends each run at the station question, the last text a case needs. In the row with an
    // empty answer the file name is fin itself.
    DialogueConsole c(std::string(tc.answer) + "\nXXXXXX\n");
    EXPECT_EQ(run(c, tc.fin, tc.stat_in, "RXY").end, DialogueEnd::stopped);
    EXPECT_NE(c.out.str().find(kStationQuestion + tc.stat_shown + " ] >"), std::string::npos)
        << tc.answer << ": " << c.out.str();
  }
}

TEST_F(MtReadDialogue, FileAnswersThatEndTheCall) {
  struct Case {
    const char* answer;
    DialogueEnd end;
  } cases[] = {
      {"0", DialogueEnd::no_file}, {"  0", DialogueEnd::no_file}, {"stop", DialogueEnd::stopped}};
  for (const Case& tc : cases) {
    // No further answer is supplied, since these end the dialogue at its first question, before a
    // file is opened.
    DialogueConsole c(std::string(tc.answer) + "\n");
    EXPECT_EQ(run(c, ".dat", "SIT001", "RXY").end, tc.end) << tc.answer;
    EXPECT_FALSE(c.file.is_open());
  }
}

TEST_F(MtReadDialogue, AFailedOpenIsReportedForTheRunToStop) {
  DialogueConsole c("STOP\n");  // only "stop" in lower case stops: this opens STOP.dat
  // One answer is enough: after a failed open the MT dialogue does not ask for another name. In
  // the report below, the 8 characters of "STOP.dat" and 72 blanks make up the 80.
  EXPECT_EQ(run(c, ".dat", "SIT001", "RXY").end, DialogueEnd::open_failed);
  // the report shows the name with the whole length of fin, its 80 characters
  EXPECT_EQ(c.out.str(), kFileQuestion + ".dat ] >" +
                             " MTREAD: error opening file -- correct name? iostat=     2\n"
                             " IO_error number:   2 for file: STOP.dat" +
                             std::string(72, ' ') + "\n Stop\a\n");
}

TEST_F(MtReadDialogue, StopAnswersAtTheStationAndTheType) {
  DialogueConsole at_station("data/sit001\nxxxxxx\n");
  EXPECT_EQ(run(at_station, ".dat", "", "RXY").end, DialogueEnd::stopped);
  // The empty line accepts the station, so "xxx" answers the type question. Both stop codes work
  // in lower case, unlike "stop" at the file question, where case matters.
  DialogueConsole at_type("data/sit001\n\nxxx\n");
  EXPECT_EQ(run(at_type, ".dat", "", "RXY").end, DialogueEnd::stopped);
}

TEST_F(MtReadDialogue, TypeAnswersByFirstLetter) {
  // The letter T ends this dialogue without reading a block, and the type goes back to the caller
  // in upper case.
  DialogueConsole transfer("data/sit001\n\ntzx\n");
  const DialogueResult to_tf = run(transfer, ".dat", "", "RXY");
  EXPECT_EQ(to_tf.end, DialogueEnd::transfer_function);
  EXPECT_EQ(to_tf.type, "TZX");  // the TF reader's dialogue takes it as its default
  EXPECT_NE(transfer.out.str().find(kTypeQuestion +
                                    "RXY ] >  You are trying to read a transfer function in --- "
                                    "going to TFREAD\n"),
            std::string::npos)
      << transfer.out.str();

  // Z is refused and the question is put again. The refused ZXY has by then become the default, so
  // an empty answer would offer it once more.
  DialogueConsole refused("data/sit001\n\nZXY\nryx\n");
  const DialogueResult r = run(refused, ".dat", "", "RXY");
  EXPECT_EQ(r.end, DialogueEnd::block);
  EXPECT_EQ(r.read.count, 3);
  EXPECT_EQ(r.read.type, "RYX");
  EXPECT_FLOAT_EQ(b.rho[0], 98.0f);
  EXPECT_NE(refused.out.str().find(kTypeQuestion +
                                   "RXY ] >  First character of TYPE must be the letter \"R\" or "
                                   "\"S\" or \"M\", try again\a\n" +
                                   kTypeQuestion + "ZXY ] >"),
            std::string::npos)
      << refused.out.str();
}

// RXY of 101 periods first, then a complete tensor of two periods with its own RXY.
std::string rejected_first() {
  // 101 periods are one more than the averages can hold, and this block has to come first so that
  // the RXY search of "rav" runs into it. A search for the whole tensor starts at RXX further down
  // and then meets the second RXY, with two periods.
  std::string text = "SIT001\nRXY\n101\n";
  for (int i = 1; i <= 101; ++i) text += std::to_string(i) + " 100 45 110 90 50 40 1 1\n";
  // The diagonal parts are almost zero, so the determinant average rests on RXY and RYX. Both have
  // 100 as resistivity and phases 180 degrees apart, 45 and -135, which gives an average of 100
  // and 45.
  const std::string diagonal = " 1e-10 0 1e-10 1e-10 0 0 1 1\n";
  const std::string xy = " 100 45 110 90 50 40 1 1\n";
  const std::string yx = " 100 -135 110 90 -130 -140 1 1\n";
  text += "RXX\n2\n0.01" + diagonal + "0.1" + diagonal;
  text += "RXY\n2\n0.01" + xy + "0.1" + xy;
  text += "RYX\n2\n0.01" + yx + "0.1" + yx;
  text += "RYY\n2\n0.01" + diagonal + "0.1" + diagonal;
  return text;
}

const std::string kTooManyLine =
    " MTREAD: Number of points too large for  Berdichevsky or Determinant averaging or "
    "Eggers, MAXF =    100\n";

TEST_F(MtReadDialogue, AsksAgainAfterATooLargeFirstBlockOfAnAverage) {
  write("rejected.dat", rejected_first());
  // The empty line accepts SIT001; "rav" then fails on the long block and "rde" answers the
  // repeated type question.
  DialogueConsole c("rejected.dat\n\nrav\nrde\n");
  const DialogueResult r = run(c, "", "SIT001", "RXY");
  ASSERT_EQ(r.end, DialogueEnd::block) << c.out.str();
  EXPECT_EQ(r.read.outcome, ReadOutcome::read);
  EXPECT_EQ(r.read.count, 2);
  EXPECT_EQ(r.read.type, "RDE");
  EXPECT_EQ(r.type, "RDE");
  EXPECT_NEAR(b.rho[0], 100.0f, 1e-3f);
  EXPECT_NEAR(b.pha[0], 45.0f, 1e-3f);
  // The period count is printed two columns wide, so 101 comes out as "**". The repeated question
  // offers RXY as its default, not the "rav" that was just answered.
  EXPECT_EQ(c.out.str(),
            kFileQuestion + "  ] >" + kStationQuestion + "SIT001 ] >" + kTypeQuestion + "RXY ] >" +
                " Reading in RXY & RYX to form Berdichevsky average\n"
                " Type RXY located with nper = **\n" +
                kTooManyLine + kTypeQuestion + "RXY ] >" +
                " Reading in total tensor to form Determinant average or Egger's eigenvalue\n"
                " Type RXX located with nper =  2\n"
                " Type RXY located with nper =  2\n"
                " Type RYX located with nper =  2\n"
                " Type RYY located with nper =  2\n"
                " MTREAD: successful completion\n");

  DialogueConsole stopped("rejected.dat\n\nrav\nXXX\n");  // the rejected count is no block read
  EXPECT_EQ(run(stopped, "", "SIT001", "RXY").end, DialogueEnd::stopped);
}

// The type asked for stays the averaged code when a component block is missing, while the read
// names the block in hand.
TEST_F(MtReadDialogue, TheTypeAskedForAndTheBlockInHand) {
  DialogueConsole c("data/sit001\n\nrde\n");
  const DialogueResult r = run(c, ".dat", "", "RXY");
  // DialogueEnd::block says only that the dialogue came to its read. Whether a block was found
  // stands in read.outcome, so a caller has to look at both.
  EXPECT_EQ(r.end, DialogueEnd::block);
  EXPECT_EQ(r.read.outcome, ReadOutcome::not_found);
  EXPECT_EQ(r.read.type, "RXX");
  EXPECT_EQ(r.type, "RDE");

  DialogueConsole at_station("data/sit001\nxxxxxx\n");  // no type question: the default
  // Even when the dialogue stops before the type question, the default type is handed back in
  // upper case.
  EXPECT_EQ(run(at_station, ".dat", "", "ryx").type, "RYX");
}

}  // namespace
}  // namespace kelva::dialogue
