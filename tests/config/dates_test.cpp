/*
 * Checks the two helpers behind the text questions of the dialogue: chkdat, which judges a date
 * and prints why it fails, and getline, which asks for a text value. Both work on values of 16
 * characters padded with blanks, with the used length kept apart. Each table row runs as its own
 * test with its own console on string streams, so that the return value and the exact output are
 * compared together.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "config/dates.hpp"
#include "console/console.hpp"

namespace kelva::config {
namespace {

// The result is 0 for an accepted date, 1 for a wrong month or a date that does not read, and 2
// for a wrong day.
struct DateCase {
  const char* date;
  int result;
  const char* shown;  // the console output of the check
};

class ChkdatTest : public testing::TestWithParam<DateCase> {};

TEST_P(ChkdatTest, ResultAndMessage) {
  const DateCase& c = GetParam();
  std::istringstream in;
  std::ostringstream out, err;
  console::Console con(in, out, err);
  // Pads the date to 16 characters. A longer date in the table would make the unsigned subtraction
  // wrap round, so rows have to stay within 16.
  const std::string date = std::string(c.date) + std::string(16 - std::string(c.date).size(), ' ');
  EXPECT_EQ(c.result, chkdat(con, date, static_cast<int>(std::string(c.date).size())));
  EXPECT_EQ(c.shown, out.str());
}

// Blanks before a number are accepted, and so is text after the year. The year has to be there,
// though its value is not judged: "01/13/" fails. The message for an unreadable date shows it
// without the padding.
INSTANTIATE_TEST_SUITE_P(
    Dates, ChkdatTest,
    testing::Values(
        // Day up to 31 for every month; the year is not tested.
        DateCase{"02/31/98", 0, ""},
        DateCase{"12/01/1998", 0, ""},
        DateCase{" 1/ 2/ 3", 0, ""},
        DateCase{"01/13/98 extra", 0, ""},
        DateCase{"00/10/98", 1, "Erroneous month in date >    0\n"},
        DateCase{"13/01/98", 1, "Erroneous month in date >   13\n"},
        DateCase{"-1/01/98", 1, "Erroneous month in date >   -1\n"},
        DateCase{"12/00/98", 2, "Erroneous day in date >    0\n"},
        DateCase{"12/32/98", 2, "Erroneous day in date >   32\n"},
        // A wrong month is reported before a wrong day.
        DateCase{"13/32/98", 1, "Erroneous month in date >   13\n"},
        // Dates that do not read are asked again like a wrong month.
        DateCase{"13.01.98", 1, "Erroneous date, expected mm/dd/yy >13.01.98\n"},
        DateCase{"01/13", 1, "Erroneous date, expected mm/dd/yy >01/13\n"},
        DateCase{"", 1, "Erroneous date, expected mm/dd/yy >\n"},
        DateCase{"//98", 1, "Erroneous date, expected mm/dd/yy >//98\n"},
        DateCase{"01/13/", 1, "Erroneous date, expected mm/dd/yy >01/13/\n"},
        DateCase{"jan/13/98", 1, "Erroneous date, expected mm/dd/yy >jan/13/98\n"},
        DateCase{"1.5/13/98", 1, "Erroneous date, expected mm/dd/yy >1.5/13/98\n"}));

// 02/31/98 is an accepted date, so no error message mixes with the trace. The trace prints all 16
// characters, then the length in a field five wide.
TEST(ChkdatTrace, ShownFromPrintLevelTen) {
  std::istringstream in;
  std::ostringstream out, err;
  console::Console con(in, out, err);
  con.print_level = 9;
  chkdat(con, "02/31/98        ", 8);
  EXPECT_EQ("", out.str());
  con.print_level = 10;
  chkdat(con, "02/31/98        ", 8);
  EXPECT_EQ("chkdat: entered withdate=02/31/98        ldate =    8\n", out.str());
}

struct AnswerCase {
  const char* answer;
  const char* value;  // 16 characters
  int len;
};

class GetlineTest : public testing::TestWithParam<AnswerCase> {};

TEST_P(GetlineTest, AnswerInCapitalsLeftJustified) {
  const AnswerCase& c = GetParam();
  std::istringstream in(std::string(c.answer) + "\n");
  std::ostringstream out, err;
  console::Console con(in, out, err);
  // The old text shows that the answer replaces the whole value: an empty answer leaves 16 blanks,
  // not what was there before.
  std::string value = "OLD VALUE       ";
  EXPECT_EQ(c.len, getline(con, "Your name", value));
  EXPECT_EQ(c.value, value);
  // The question offers a blank default, whatever the value held before.
  EXPECT_EQ("Your name  [default:   ] >", out.str());
}

// Leading blanks are dropped and trailing ones not counted, so "  jo smith  " has length 8. An
// answer of 19 characters is cut, and the length returned is then 16.
INSTANTIATE_TEST_SUITE_P(Answers, GetlineTest,
                         testing::Values(AnswerCase{"  jo smith  ", "JO SMITH        ", 8},
                                         AnswerCase{"", "                ", 0},
                                         AnswerCase{"Kapuskasing-North-1", "KAPUSKASING-NORT", 16},
                                         AnswerCase{"01/15/98", "01/15/98        ", 8}));

}  // namespace
}  // namespace kelva::config
