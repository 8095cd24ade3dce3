#include "config/dates.hpp"

#include <optional>
#include <string>

#include "textio/text/fixed_text.hpp"
#include "textio/text/free_format.hpp"
#include "textio/text/general_notation.hpp"

namespace kelva::config {

using messages::PrintLevel;

namespace {

// A part of a date read as a whole number in free form: its first item, surrounding blanks
// allowed. An empty part or one that is not an integer does not read.
std::optional<int> date_part(std::string_view part) {
  const auto item = textio::first_item(part);
  if (!item) return std::nullopt;
  return textio::parse_int(*item);
}

}  // namespace

DateCheck check_date(messages::Sink& sink, std::string_view date, int len) {
  const std::string text = textio::fixed(date, 16);
  if (sink.at(PrintLevel::lines)) {
    sink.line("chkdat: entered withdate=" + text + "ldate =" + textio::format_i(len, 5));
  }
  std::optional<int> month, day, year;
  const auto first = text.find('/');
  const auto second = first == std::string::npos ? first : text.find('/', first + 1);
  if (second != std::string::npos) {
    const std::string_view all(text);
    month = date_part(all.substr(0, first));
    day = date_part(all.substr(first + 1, second - first - 1));
    year = date_part(all.substr(second + 1));
  }
  // A date that does not read would end the run; it is asked again like a wrong month.
  if (!month || !day || !year) {
    sink.line("Erroneous date, expected mm/dd/yy >" + std::string(textio::rstrip(text)));
    return DateCheck::not_a_date;
  }
  if (*month < 1 || *month > 12) {
    sink.line("Erroneous month in date >" + textio::format_i(*month, 5));
    return DateCheck::wrong_month;
  }
  if (*day < 1 || *day > 31) {
    sink.line("Erroneous day in date >" + textio::format_i(*day, 5));
    return DateCheck::wrong_day;
  }
  return DateCheck::accepted;
}

}  // namespace kelva::config
