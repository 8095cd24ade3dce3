// The two small routines of the configuration dialogue: a text answer in capitals, and the check
// of a date of the form mm/dd/yy.
#pragma once

#include <string>
#include <string_view>

namespace kelva::console {
class Console;
}

namespace kelva::config {

/// Asks `question` with a blank default and puts the answer into `value` (its length kept, cut
/// never inside a UTF-8 character), left-justified and in capitals: its small letters a-z become
/// capitals, and every other byte stays as typed (an é too). Returns the length of the answer's
/// non-blank part; `cut`, when given, tells whether the answer was longer than `value`.
int getline(console::Console& con, std::string_view question, std::string& value,
            bool* cut = nullptr);

/// Checks a date mm/dd/yy (`len` is its non-blank length, shown in the trace only).
/// 0: accepted; 1: wrong month, or parts that do not read as whole numbers; 2: wrong day.
/// Writes the reason of a rejection as a line. The year is read but not tested, and the day is
/// not compared with the length of the month.
int chkdat(console::Console& con, std::string_view date, int len);

}  // namespace kelva::config
