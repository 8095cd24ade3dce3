// The console of the dialogue: its questions on one stream, its lines on the other.
#include "station/view/questions_apart.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "station/dialogue/reader_dialogue.hpp"
#include "temp_folder.hpp"
#include "textio/files/outcome.hpp"
#include "usertext/console/console.hpp"
#include "usertext/console/iofile.hpp"

namespace kelva::readview {
namespace {

// Gives an empty string when n is zero or less.
std::string repeated(const std::string& text, int n) {
  std::string all;
  for (int i = 0; i < n; ++i) all += text;
  return all;
}

// The declaration order matters: apart refers to questions and lines, console_out writes through
// apart, and con refers to the streams before it. Members are built in this order, so moving one
// up would hand out a reference to a stream not yet built.
struct ApartConsole {
  explicit ApartConsole(const std::string& answers, int print_level) : in(answers) {
    // Without this mask a stream swallows an exception from its buffer and only sets badbit.
    console_out.exceptions(std::ios::badbit);
    con.print_level = messages::print_level_of(print_level);
  }
  std::istringstream in;
  std::ostringstream questions, lines, errors;
  QuestionsApart apart{questions, lines};
  std::ostream console_out{&apart};
  console::Console con{in, console_out, errors};
};

// Text that ends its line goes to lines, whereas the prompt is flushed with its line still open
// and goes to questions.
TEST(QuestionsApart, AQuestionIsWhatIsFlushedWithoutItsLineEnd) {
  ApartConsole c("answer\n", 0);
  c.con.line("first line");
  c.con.prompt("Question  [default: x ] >", "Question");
  EXPECT_EQ(c.con.read_answer(), "answer");
  c.con.free(console::FreeLine() << "a free-form line" << 3);
  EXPECT_EQ(c.questions.str(), "Question  [default: x ] >");
  EXPECT_EQ(c.lines.str(), "first line\n a free-form line     3\n");
}

TEST(QuestionsApart, TheReadersDialogueAsksOnOneStreamAndShowsItsLinesOnTheOther) {
  const test_support::TempFolder folder;
  folder.write("sit1.dat", "SIT1\nRXY\n1\n0.01 100 45 110 90 47 43 1 1\n");
  // Three answers: the path without its extension, which the default .dat completes; an empty
  // line, which accepts station SIT1; and the type in lower case.
  ApartConsole c(folder.file("sit1") + "\n\nrxy\n", 1);
  textio::InputFile file;
  readers::RhoPhaseBlock b;
  const dialogue::DialogueResult r = dialogue::mtread_dialogue(c.con, file, ".dat", "", "RXY", b);
  // The checks below make sense only if the dialogue ended with a block, so another end stops the
  // test.
  ASSERT_EQ(r.end, dialogue::DialogueEnd::block);
  EXPECT_TRUE(r.read.ok());
  EXPECT_EQ(c.questions.str(),
            "Give mt datafile (\"stop\"=stop; \"0\"=no file)  [default: .dat ] >"
            "Give station (\"XXXXXX\" to stop)  [default: SIT1 ] >"
            "SIT1   located; type (\"XXX\"=stop) >  [default: RXY ] >");
  EXPECT_EQ(c.lines.str(), std::string(" Type RXY located with nper =  1\n") +
                               "  MTCHECK: reversing the data arrays\n" +
                               repeated(" revers: entered with n =     1\n", 9) +
                               " MTREAD: successful completion\n");
}

// A stream whose every write fails as standard output does, by throwing.
class FailingBuffer : public std::streambuf {
 protected:
  // The buffer has no put area, so the first character written already arrives here.
  int_type overflow(int_type) override { throw IoFailure("cannot write to standard output"); }
};

TEST(QuestionsApart, AFailedWriteOfAQuestionGoesThrough) {
  FailingBuffer failing;
  std::ostream questions(&failing);
  // The exception crosses two streams, this one and console_out, so both need the badbit mask for
  // prompt to throw the original IoFailure.
  questions.exceptions(std::ios::badbit);
  std::ostringstream lines;
  QuestionsApart apart(questions, lines);
  std::ostream console_out(&apart);
  console_out.exceptions(std::ios::badbit);
  std::istringstream in("answer\n");
  std::ostringstream errors;
  console::Console con(in, console_out, errors);
  EXPECT_THROW(con.prompt("Question >", "Question"), IoFailure);
}

}  // namespace
}  // namespace kelva::readview
