/*
 * Checks check_date by its verdict and by the text it writes to the sink. A table of dates runs
 * through one parameterised test, and a separate test covers the trace line that appears at a
 * higher print level.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "config/dates.hpp"
#include "usertext/messages/sink.hpp"

namespace kelva::config {
namespace {

struct DateCase {
  const char* date;
  DateCheck result;
  // Empty for an accepted date, which writes nothing at the default print level.
  const char* shown;  // the lines of the check
};

class CheckDateTest : public testing::TestWithParam<DateCase> {};

TEST_P(CheckDateTest, ResultAndMessage) {
  const DateCase& c = GetParam();
  messages::TextSink sink;
  // Fills the date to the 16 characters of a settings field and passes the unfilled length
  // separately. A date in the table must not exceed 16 characters: the unsigned difference would
  // wrap to a huge count and the string constructor would throw.
  const std::string date = std::string(c.date) + std::string(16 - std::string(c.date).size(), ' ');
  EXPECT_EQ(c.result, check_date(sink, date, static_cast<int>(std::string(c.date).size())));
  EXPECT_EQ(c.shown, sink.text());
}

// Blanks before a number are skipped, so " 1/ 2/ 3" is month 1, day 2, and text after the year is
// ignored. A wrong number is shown right-justified in five columns; a date that does not read is
// shown as typed, without the filling.
INSTANTIATE_TEST_SUITE_P(
    Dates, CheckDateTest,
    testing::Values(
        // Day up to 31 for every month; the year is not tested.
        DateCase{"02/31/98", DateCheck::accepted, ""},
        DateCase{"12/01/1998", DateCheck::accepted, ""},
        DateCase{" 1/ 2/ 3", DateCheck::accepted, ""},
        DateCase{"01/13/98 extra", DateCheck::accepted, ""},
        DateCase{"00/10/98", DateCheck::wrong_month, "Erroneous month in date >    0\n"},
        DateCase{"13/01/98", DateCheck::wrong_month, "Erroneous month in date >   13\n"},
        DateCase{"-1/01/98", DateCheck::wrong_month, "Erroneous month in date >   -1\n"},
        DateCase{"12/00/98", DateCheck::wrong_day, "Erroneous day in date >    0\n"},
        DateCase{"12/32/98", DateCheck::wrong_day, "Erroneous day in date >   32\n"},
        // A wrong month is reported before a wrong day.
        DateCase{"13/32/98", DateCheck::wrong_month, "Erroneous month in date >   13\n"},
        // Dates that do not read are asked again like a wrong month.
        DateCase{"13.01.98", DateCheck::not_a_date,
                 "Erroneous date, expected mm/dd/yy >13.01.98\n"},
        DateCase{"01/13", DateCheck::not_a_date, "Erroneous date, expected mm/dd/yy >01/13\n"},
        DateCase{"", DateCheck::not_a_date, "Erroneous date, expected mm/dd/yy >\n"},
        DateCase{"//98", DateCheck::not_a_date, "Erroneous date, expected mm/dd/yy >//98\n"},
        DateCase{"01/13/", DateCheck::not_a_date, "Erroneous date, expected mm/dd/yy >01/13/\n"},
        DateCase{"jan/13/98", DateCheck::not_a_date,
                 "Erroneous date, expected mm/dd/yy >jan/13/98\n"},
        DateCase{"1.5/13/98", DateCheck::not_a_date,
                 "Erroneous date, expected mm/dd/yy >1.5/13/98\n"}));

TEST(CheckDateTrace, ShownFromPrintLevelTen) {
  messages::TextSink sink(messages::print_level_of(9));
  // The date is an accepted one, so text in the sink can come from the trace alone.
  check_date(sink, "02/31/98        ", 8);
  EXPECT_EQ("", sink.text());
  // The same sink is used again; it is still empty, so the comparison below sees the second call
  // only. The trace shows the whole 16-character field, and the length 8 in five columns.
  sink.print_level = messages::PrintLevel::lines;
  check_date(sink, "02/31/98        ", 8);
  EXPECT_EQ("chkdat: entered withdate=02/31/98        ldate =    8\n", sink.text());
}

}  // namespace
}  // namespace kelva::config
