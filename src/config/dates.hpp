// The check of a date of the settings, of the form mm/dd/yy.
#pragma once

#include <string_view>

#include "usertext/messages/sink.hpp"

namespace kelva::config {

/// How the check of a date ended.
enum class DateCheck {
  accepted,
  not_a_date,   // no two "/", or parts that do not read as whole numbers
  wrong_month,  // a month outside 1 to 12
  wrong_day,    // a day outside 1 to 31
};

/// Checks a date mm/dd/yy (`len` is its non-blank length, shown in the trace only), writing
/// the reason of a rejection as a line on `sink`. The year is read but not tested, and the day
/// is not compared with the length of the month.
DateCheck check_date(messages::Sink& sink, std::string_view date, int len);

}  // namespace kelva::config
