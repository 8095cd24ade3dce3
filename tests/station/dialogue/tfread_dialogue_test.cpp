// The transfer-function reader's own dialogue: the file question until a file opens, the
// station default from the file name, the type question asked again after a rewind, and the
// answers that end it.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "dialogue_harness.hpp"
#include "textio/text/fixed_text.hpp"

namespace kelva::dialogue {
namespace {

using readers::ReadOutcome;
using testing::DialogueConsole;
using Row = std::array<float, 5>;  // period, real part, imaginary part, error, weight

// None of the test files holds this number, so finding it in the block afterwards shows that no
// read wrote there.
constexpr float kUntouched = 77.0f;

class TfReadDialogue : public testing::InTempFolder {
 protected:
  TfReadDialogue() {
    // assign with the array's own size overwrites the values and leaves the length as it was.
    for (auto* a : {&b.period, &b.re, &b.im, &b.err, &b.wt}) a->assign(a->size(), kUntouched);
  }
  // Eighty blanks as the file name mean that no default is offered, which is why the file question
  // shows an empty one.
  DialogueResult run(DialogueConsole& c, const std::string& stat, const std::string& type) {
    return tfread_dialogue(c.con, c.file, std::string(80, ' '), stat, type, b);
  }
  std::vector<Row> rows(int n) const {
    std::vector<Row> all;
    for (int i = 0; i < n; ++i) all.push_back({b.period[i], b.re[i], b.im[i], b.err[i], b.wt[i]});
    return all;
  }
  readers::ComplexBlock b;
};

TEST_F(TfReadDialogue, StationFromTheFileNameAfterAColon) {
  // The station line is in lower case and still matches, and the "# info" line before it is
  // skipped.
  write("vol:site01.dat", "# info\nsite01\nTZX\n1\n1 2 3 4 5\n");
  // At print level 0 the questions appear but no progress lines; the tests below use -1, which
  // silences the questions as well.
  DialogueConsole c("vol:site01.dat\n\ntzx\n", 0);
  const DialogueResult r = run(c, "", "TZY");
  EXPECT_EQ(r.end, DialogueEnd::block);
  EXPECT_EQ(r.read.outcome, ReadOutcome::read);
  EXPECT_EQ(r.read.count, 1);
  EXPECT_EQ(r.station, "SITE01");
  EXPECT_EQ(r.read.type, "TZX");
  EXPECT_EQ(r.fin, textio::fixed("vol:site01.dat", 80));
  EXPECT_EQ(rows(1), (std::vector<Row>{{1, 2, 3, 4, 5}}));
  EXPECT_EQ(c.out.str(),
            "Give TF datafile (\"STOP\"=stop; \"0\"=no file) >  [default:   ] >"
            "Give station (\"XXXXXX\" to stop) >  [default: site01 ] >"
            "SITE01 located; give type (\"XXX\" to stop) >  [default: TZY ] >");
}

TEST_F(TfReadDialogue, StationDefaults) {
  const struct {
    const char* name;
    // Six characters after the separator, padded with blanks: "y]ab.dat" is cut to "Y]AB.D" and
    // "given" becomes "GIVEN ".
    std::string stat, expected;
  } cases[] = {
      {"[dir]ab.dat", "", "AB.DAT"},          // after the "]"
      {"x:y]ab.dat", "", "Y]AB.D"},           // the ":" comes first
      {"a:b:cd.dat", "", "B:CD.D"},           // the first ":"
      {"vol:site01.dat", "given", "GIVEN "},  // a station given is kept
  };
  for (const auto& tc : cases) {
    // Every file gets the same text with a block for each expected station, so the read succeeds
    // whichever default is right. A block of 0 periods is a valid one.
    write(tc.name, "ab.dat\nTZX\n0\nY]AB.D\nTZX\n0\nb:cd.d\nTZX\n0\ngiven\nTZX\n0\n");
    DialogueConsole c(std::string(tc.name) + "\n\n\n", -1);
    const DialogueResult r = run(c, tc.stat, "TZX");
    EXPECT_EQ(r.station, tc.expected) << tc.name;
    EXPECT_EQ(r.end, DialogueEnd::block) << tc.name;
    EXPECT_EQ(r.read.count, 0) << tc.name;
  }
}

TEST_F(TfReadDialogue, AnswersThatEndTheCall) {
  write("site.dat", "SIT001\nTZX\n1\n1 2 3 4 5\n");
  const struct {
    const char* what;
    std::string answers;
    DialogueEnd end;
    // Nothing but the messages about failed opens is expected here, as level -1 hides the
    // questions.
    std::string lines;
  } cases[] = {
      {"no file", "0\n", DialogueEnd::no_file, ""},
      {"stop", "STOP\n", DialogueEnd::stopped, ""},
      {"stop in lower case is a file name", "stop\nSTOP\n", DialogueEnd::stopped,
       "  TFREAD: error opening file -- correct name ?\n"},
      {"a missing file is asked again", "site.dat.x\nsite.dat\nSIT001\nXXX\n", DialogueEnd::stopped,
       "  TFREAD: error opening file -- correct name ?\n"},
      {"station XXXXXX", "site.dat\nxxxxxx\n", DialogueEnd::stopped, ""},
      {"type XXX", "site.dat\nsit001\nxxx\n", DialogueEnd::stopped, ""},
  };
  for (const auto& tc : cases) {
    DialogueConsole c(tc.answers, -1);
    EXPECT_EQ(run(c, "SIT001", "TZX").end, tc.end) << tc.what;
    EXPECT_EQ(c.out.str(), tc.lines) << tc.what;
    // The marker is still in place, so none of these answers led to values being read, not even
    // after the file had been opened.
    EXPECT_EQ(b.period[0], kUntouched) << tc.what;
  }
}

TEST_F(TfReadDialogue, AsksForTheTypeAgainAfterTheRewind) {
  write("site.dat", "SIT001\nTZX\n1\n1 2 3 4 5\n");
  // TZQ is not in the file: the search reaches the end, rewinds and asks again. Without the
  // rewind, TZX could not be found, as its line has already been passed.
  DialogueConsole found("site.dat\n\nTZQ\nTZX\n", -1);
  const DialogueResult r = run(found, "SIT001", "TZX");
  EXPECT_EQ(r.read.outcome, ReadOutcome::read);
  EXPECT_EQ(r.read.count, 1);
  EXPECT_EQ(found.out.str(), " TFREAD: EOF looking for type TZQ in site SIT001  -- rewind made\n");

  // The empty second answer takes the default, which is now TZQ instead of the TZX given at the
  // start. The second miss ends the call with DialogueEnd::block and not_found, without a third
  // question.
  DialogueConsole missed("site.dat\n\nTZQ\n\n", -1);
  const DialogueResult again = run(missed, "SIT001", "TZX");
  EXPECT_EQ(again.end, DialogueEnd::block);
  EXPECT_EQ(again.read.outcome, ReadOutcome::not_found);
  EXPECT_EQ(again.type, "TZQ");  // the answer asked again after the rewind, kept by the default
}

}  // namespace
}  // namespace kelva::dialogue
