// Questions with defaults: the variable's current value is offered as the default, an empty
// answer keeps it, and a bad answer asks again.
#pragma once

#include <string>
#include <string_view>

namespace kelva::console {

class Console;

/// Asks for a text. `value` keeps its length (its size()); it is left-justified before the
/// question is shown, and receives the left-justified answer cut to its length (never inside a
/// UTF-8 character) or padded to it. True when the answer was cut.
bool tin(Console& con, std::string_view question, std::string& value);
/// Asks for a name as `tin` asks for a text, but a longer answer is kept whole: `value` receives
/// the answer blank-padded to its length, or longer.
void tin_name(Console& con, std::string_view question, std::string& value);
/// Asks for a logical (T/F, .TRUE., false ...).
void lin(Console& con, std::string_view question, bool& value);
/// Asks for a 4-byte integer.
void iin(Console& con, std::string_view question, int& value);
/// Asks for a single-precision real; the default is shown in 12-column, 5-digit general
/// notation stripped of blanks ("0.0" for zero).
void rin(Console& con, std::string_view question, float& value);

}  // namespace kelva::console
