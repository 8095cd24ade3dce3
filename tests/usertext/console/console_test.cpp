/*
 * Runs the console over string streams and compares what reaches the output, the error stream and
 * the reader of answers. Prompts and answers work together: a prompt also leaves its question
 * behind, and a later read that meets the end of input names it in its failure. The print level
 * decides what is shown, not what is read.
 */
#include "usertext/console/console.hpp"

#include <gtest/gtest.h>

#include <string>

#include "console_fixture.hpp"
#include "textio/files/outcome.hpp"

namespace kelva::console {
namespace {

using testing::StringConsole;

// A FreeLine starts with a blank and sets its number right-aligned, so the 3 ends six columns
// after "free"; the prompt gets no line end, so the answer follows on its line.
TEST(Console, LinesPromptsAndErrorLinesGoToTheirStreams) {
  StringConsole s("");
  s.con.line("fixed");
  s.con.free(FreeLine() << "free" << 3);
  s.con.prompt("Question >", "Question");
  s.con.error_line("No such file or directory");
  EXPECT_EQ(s.out.str(), "fixed\n free     3\nQuestion >");
  EXPECT_EQ(s.err.str(), "No such file or directory\n");
}

TEST(Console, PromptIsHiddenBelowPrintLevelZero) {
  StringConsole s("", -1);
  s.con.prompt("Question >", "Question");
  s.con.line("shown");
  EXPECT_EQ(s.out.str(), "shown\n");
}

TEST(Console, AtComparesWithThePrintLevel) {
  StringConsole s("", 3);
  EXPECT_TRUE(s.con.at(messages::PrintLevel::details));
  EXPECT_TRUE(s.con.at(messages::PrintLevel::quiet));
  EXPECT_FALSE(s.con.at(messages::print_level_of(4)));
}

// An empty line is an answer and blanks are kept. A last line without a line end still counts;
// only the read after it fails.
TEST(Console, ReadAnswerDropsLineEndsAndFailsAtEndOfInput) {
  StringConsole s("first\r\n\n  second  \nlast without line end");
  EXPECT_EQ(s.con.read_answer(), "first");
  EXPECT_EQ(s.con.read_answer(), "");
  EXPECT_EQ(s.con.read_answer(), "  second  ");
  EXPECT_EQ(s.con.read_answer(), "last without line end");
  try {
    s.con.read_answer();
    FAIL() << "no failure at end of input";
  } catch (const IoFailure& failure) {
    EXPECT_STREQ(failure.what(), "end of input while waiting for an answer");
  }
}

// The second argument of prompt is the text the failure quotes, without the default shown in
// brackets.
TEST(Console, TheEndOfInputNamesTheQuestionThatWaits) {
  for (const int level : {0, -1}) {  // also when the question is not shown
    StringConsole s("", level);
    s.con.prompt(" Give data filename (STOP to stop) [default type: .dat      ] >",
                 "Give data filename (STOP to stop)");
    try {
      s.con.read_answer();
      FAIL() << "no failure at end of input";
    } catch (const IoFailure& failure) {
      EXPECT_STREQ(failure.what(),
                   "end of input while waiting for an answer to \"Give data "
                   "filename (STOP to stop)\"");
    }
  }
}

// An answers file saved with a byte-order mark: the mark is not part of the first answer, and a
// mark later on is an answer's text like any other.
TEST(Console, ReadAnswerDropsAByteOrderMarkBeforeTheFirstAnswerOnly) {
  StringConsole s(
      "\xEF\xBB\xBF-1\n\xEF\xBB\xBF"
      "site01\n");
  EXPECT_EQ(s.con.read_answer(), "-1");
  EXPECT_EQ(s.con.read_answer(),
            "\xEF\xBB\xBF"
            "site01");
}

}  // namespace
}  // namespace kelva::console
