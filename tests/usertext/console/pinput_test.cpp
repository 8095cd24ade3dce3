/*
 * Feeds scripted answer lines to the console question functions and compares the exact prompt text
 * and the variable left behind. The variable passed in is both default and result: the prompt
 * shows it, and an answer without an item leaves it alone. For numbers and logicals, a bad item
 * prints the format error and asks the same question again, so the scripted input needs a further
 * line for each retry. Input that runs out ends in IoFailure, with the variable unchanged.
 */
#include "usertext/console/pinput.hpp"

#include <gtest/gtest.h>

#include <string>

#include "console_fixture.hpp"
#include "textio/files/outcome.hpp"
#include "textio/text/fixed_text.hpp"
#include "usertext/console/console.hpp"

namespace kelva::console {
namespace {

using testing::StringConsole;

// Ends in a newline while the prompts do not, so expected retry output is plain concatenation:
// prompt, error, prompt.
const std::string kFormatError = " ***** Format error: try again *****\n";

TEST(Tin, DefaultsAnswersAndLayouts) {
  struct Case {
    const char* question;
    std::string value;
    const char* answers;
    std::string shown;
    std::string result;
  };
  // The length of value acts as the field width of the result: the same answer gives "new" in
  // three characters and "new Name  " in ten.
  const Case cases[] = {
      // The variable is left-justified in place before it is shown.
      {"Name", "   abc    ", "\n", "Name  [default: abc ] >", "abc       "},
      // A blank variable shows a one-blank default and stays blank.
      {"Name", "          ", "\n", "Name  [default:   ] >", "          "},
      {"Name", "", "\n", "Name  [default:   ] >", ""},
      // The answer is left-justified and padded, inner blanks and case kept, or cut.
      {"Name", "old", "  new Name  \n", "Name  [default: old ] >", "new"},
      {"Name", "old       ", "  new Name  \n", "Name  [default: old ] >", "new Name  "},
      // The question keeps its trailing blanks; a question of length 0 has its own layout.
      {"Name  ", "x", "\n", "Name    [default: x ] >", "x"},
      {"", "abc", "\n", "+  [default: abc ]  >", "abc"},
      // The default is shown whole, however long.
      {"Long", std::string(90, 'x'), "\n", "Long  [default: " + std::string(90, 'x') + " ] >",
       std::string(90, 'x')},
  };
  for (const Case& c : cases) {
    StringConsole s(c.answers);
    std::string value = c.value;
    tin(s.con, c.question, value);
    EXPECT_EQ(s.out.str(), c.shown) << c.question << "|" << c.value;
    EXPECT_EQ(value, c.result) << c.question << "|" << c.value;
  }
}

// A text is cut to its length alone, never inside a UTF-8 character, and says when it was cut.
TEST(Tin, TheAnswerIsCutToTheTextsLengthAlone) {
  struct Case {
    std::string answer;
    std::size_t length;
    std::string result;
    bool cut;
  };
  // Blanks at either end are not counted as cut, so 130 of them before "abcdef" still give false.
  // In the UTF-8 cases the accented letter takes two bytes: at length 5 only its first byte would
  // fit, so the whole letter is dropped and a blank fills byte 5; length 6 holds it, and 9
  // (4+2+1+2) holds the full word.
  const Case cases[] = {
      {std::string(130, ' ') + "abcdef", 10, "abcdef    ", false},
      {std::string(140, 'y'), 150, std::string(140, 'y') + std::string(10, ' '), false},
      {std::string(140, 'y'), 100, std::string(100, 'y'), true},
      {"Soci\xC3\xA9t\xC3\xA9", 5, "Soci ", true},
      {"Soci\xC3\xA9t\xC3\xA9", 6, "Soci\xC3\xA9", true},
      {"Soci\xC3\xA9t\xC3\xA9", 9, "Soci\xC3\xA9t\xC3\xA9", false},
      {"  abc   ", 3, "abc", false},
  };
  for (const Case& c : cases) {
    StringConsole s(c.answer + "\n");
    std::string value(c.length, ' ');
    EXPECT_EQ(tin(s.con, "Q", value), c.cut) << c.answer;
    EXPECT_EQ(value, c.result) << c.answer;
  }
}

TEST(TinName, ANameOfAnyLengthIsKeptWhole) {
  // The name has 211 characters, well past the 80 of the variable, which must grow to hold it; tin
  // would cut instead.
  const std::string name = std::string(200, 'd') + "/site01.dat";
  StringConsole s("  " + name + "  \n");
  std::string value(80, ' ');
  tin_name(s.con, "Q", value);
  EXPECT_EQ(value, name);

  StringConsole short_answer("s1.dat\n");
  // The first call left value 211 characters long, so it goes back to 80 blanks before the call;
  // that length is what the short name is padded to.
  tin_name(short_answer.con, "Q", value = std::string(80, ' '));
  EXPECT_EQ(value, textio::padded("s1.dat", 80));
}

TEST(Rin, DefaultIsShownInFiveDigitsWithoutBlanks) {
  struct Case {
    float value;
    const char* shown;
  };
  // Five significant digits are kept in both forms. Among these values, 0.5 to 12345 print in
  // fixed form, while 0.05 and 100000 switch to an exponent with a mantissa below one. Negative
  // zero is shown without its sign.
  const Case cases[] = {
      {0.0f, "0.0"},
      {-0.0f, "0.0"},
      {1000000.0f, "0.10000E+07"},
      {0.05f, "0.50000E-01"},
      {2.5f, "2.5000"},
      {-2.5f, "-2.5000"},
      {1.0f, "1.0000"},
      {0.5f, "0.50000"},
      {12345.0f, "12345."},
      {100000.0f, "0.10000E+06"},
      {-1.0e-10f, "-0.10000E-09"},
  };
  for (const Case& c : cases) {
    StringConsole s("\n");
    float value = c.value;
    rin(s.con, "Give azimuth", value);
    EXPECT_EQ(s.out.str(), std::string("Give azimuth  [default: ") + c.shown + " ] >");
    // -0.0f compares equal to 0.0f, so this check does not tell whether the sign of a zero
    // survives.
    EXPECT_EQ(value, c.value);
  }
}

TEST(Rin, ReadsTheFirstItemInAnyRealNotation) {
  struct Case {
    const char* answer;
    float result;
  };
  // Only the first item counts, ended by a blank or comma: "-7.25 9" gives -7.25. In ", 8" the
  // first item is empty, so 4.5 stays and the 8 is not taken; a slash also keeps the default.
  const Case cases[] = {
      {"2", 2.0f},           {"2.", 2.0f},  {".5", 0.5f},  {"1.5e3", 1500.0f}, {"1D-2", 0.01f},
      {"  -7.25 9", -7.25f}, {"3,4", 3.0f}, {", 8", 4.5f}, {"/", 4.5f},        {"   ", 4.5f},
  };
  for (const Case& c : cases) {
    StringConsole s(std::string(c.answer) + "\n");
    float value = 4.5f;
    rin(s.con, "Q", value);
    EXPECT_EQ(value, c.result) << c.answer;
    EXPECT_EQ(s.out.str(), "Q  [default: 4.5000 ] >") << c.answer;
  }
}

TEST(Iin, ReadsTheFirstItemAndKeepsTheValueWithoutOne) {
  struct Case {
    int value;
    const char* answer;
    int result;
  };
  const Case cases[] = {
      {0, "3,", 3}, {0, "3 4", 3}, {0, "  42  ", 42}, {5, "-12", -12},
      {5, "", 5},   {5, ",7", 5},  {5, "/", 5},       {-1, "+8", 8},
  };
  for (const Case& c : cases) {
    StringConsole s(std::string(c.answer) + "\n");
    int value = c.value;
    iin(s.con, "Give print level", value);
    EXPECT_EQ(value, c.result) << c.answer;
    EXPECT_EQ(s.out.str(), "Give print level  [default: " + std::to_string(c.value) + " ] >");
  }
}

TEST(Iin, BadItemsGiveTheFormatErrorAndTheQuestionAgain) {
  // Real notation is refused for an integer even when the number is whole, and 99999999999 does
  // not fit a 32-bit int. The 7 on the second line answers the repeated question.
  for (const char* bad : {"3.0", "abc", "99999999999", "1e2"}) {
    StringConsole s(std::string(bad) + "\n7\n");
    int value = -1;
    iin(s.con, "Give print level", value);
    EXPECT_EQ(value, 7) << bad;
    EXPECT_EQ(s.out.str(), "Give print level  [default: -1 ] >" + kFormatError +
                               "Give print level  [default: -1 ] >")
        << bad;
  }
}

TEST(Iin, RetriesWithoutLimitAndAnEmptyAnswerThenKeepsTheValue) {
  // Three bad lines give three errors and the fourth, empty line ends the loop, hence four prompts
  // in the expected text.
  StringConsole s("x\ny\nz\n\n");
  int value = 25;
  iin(s.con, "", value);
  EXPECT_EQ(value, 25);
  const std::string question = "+  [default: 25 ]  >";
  EXPECT_EQ(s.out.str(),
            question + kFormatError + question + kFormatError + question + kFormatError + question);
}

TEST(Iin, AnswerLineIsCutAfter133Characters) {
  // 130 blanks plus "123" fill the 133 characters, so "45" is lost. The cut comes before the
  // blanks are skipped, unlike in tin, where text after 130 blanks arrives whole.
  StringConsole s(std::string(130, ' ') + "12345\n");
  int value = 0;
  iin(s.con, "Q", value);
  EXPECT_EQ(value, 123);
}

TEST(Lin, ReadsLogicalItems) {
  struct Case {
    bool value;
    const char* answer;
    bool result;
  };
  // Case is ignored and a leading period is allowed; "t,f" takes its first item, and ",F" has an
  // empty first item, so true stays.
  const Case cases[] = {
      {false, "true", true},  {false, "T", true},  {false, ".TRUE.", true}, {false, "t,f", true},
      {true, "false", false}, {true, ".f", false}, {true, "F", false},      {true, "", true},
      {false, "", false},     {true, ",F", true},
  };
  for (const Case& c : cases) {
    StringConsole s(std::string(c.answer) + "\n");
    bool value = c.value;
    lin(s.con, "Impedances", value);
    EXPECT_EQ(value, c.result) << c.answer;
    EXPECT_EQ(s.out.str(), std::string("Impedances  [default: ") + (c.value ? "T" : "F") + " ] >");
  }
}

TEST(Lin, YesIsAFormatError) {
  StringConsole s("y\nf\n");
  bool value = true;
  lin(s.con, "Q", value);
  EXPECT_FALSE(value);
  EXPECT_EQ(s.out.str(), "Q  [default: T ] >" + kFormatError + "Q  [default: T ] >");
}

TEST(Pinput, BelowLevelZeroNothingIsShownButEachQuestionReadsALine) {
  // The second argument sets the print level to -1. Five lines serve four questions, because "yes"
  // is a bad logical and costs a second read. A question that skipped its read would shift the
  // later answers.
  StringConsole s("4\n\nabc\nyes\nT\n", -1);
  int level = 0;
  float x = 1.0f;
  std::string text(5, ' ');
  bool flag = false;
  iin(s.con, "Give print level", level);
  rin(s.con, "Give x", x);
  tin(s.con, "Give text", text);
  lin(s.con, "Give flag", flag);
  EXPECT_EQ(level, 4);
  EXPECT_EQ(x, 1.0f);
  EXPECT_EQ(text, "abc  ");
  EXPECT_TRUE(flag);
  // The format error of the bad logical is still reported.
  EXPECT_EQ(s.out.str(), kFormatError);
}

TEST(Pinput, EndOfInputIsAFailureAndKeepsTheValue) {
  StringConsole s("");
  int value = 9;
  try {
    iin(s.con, "Q", value);
    FAIL() << "no failure at end of input";
  } catch (const IoFailure& failure) {
    EXPECT_STREQ(failure.what(), "end of input while waiting for an answer to \"Q\"");
  }
  EXPECT_EQ(value, 9);

  // The bad answer triggers a retry that finds no more input, so the loop must end in IoFailure
  // instead of asking forever.
  StringConsole after_bad("abc\n");
  EXPECT_THROW(iin(after_bad.con, "Q", value), IoFailure);
  EXPECT_EQ(value, 9);
}

}  // namespace
}  // namespace kelva::console
