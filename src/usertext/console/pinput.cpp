// One question body for the four kinds of answer; they differ only in how the default is shown
// and how the answer's first item is converted.
#include "usertext/console/pinput.hpp"

#include <optional>
#include <string>

#include "textio/text/fixed_text.hpp"
#include "textio/text/free_format.hpp"
#include "textio/text/general_notation.hpp"
#include "textio/text/utf8_cut.hpp"
#include "usertext/console/console.hpp"

namespace kelva::console {
namespace {

// A number is read from the first 133 characters of its answer line; a text or a name from all
// of it.
constexpr std::size_t kAnswerLength = 133;

enum class Conversion { stored, format_error };

std::string question_line(std::string_view question, std::string_view shown_default) {
  std::string line;
  if (question.empty()) {
    line = "+  [default: ";
    line += shown_default;
    line += " ]  >";
  } else {
    line = std::string(question);
    line += "  [default: ";
    line += shown_default;
    line += " ] >";
  }
  return line;
}

// Asks until the answer is blank (the value stays), gives no item, or converts.
// `make_default` gives the default as shown; `convert` receives the left-justified answer line.
template <typename MakeDefault, typename Convert>
void pinput(Console& con, std::string_view question, MakeDefault make_default, Convert convert,
            bool whole_line = false) {
  for (;;) {
    const std::string shown_default = make_default();
    con.prompt(question_line(question, shown_default), question);
    const std::string line = con.read_answer();
    std::string answer =
        whole_line ? textio::padded(line, kAnswerLength) : textio::fixed(line, kAnswerLength);
    if (trunc(con, answer) == 0) return;
    if (convert(answer) == Conversion::stored) return;
    con.free(FreeLine() << "***** Format error: try again *****");
  }
}

// Converts the answer's first item with `parse`; an answer without an item keeps the value.
template <typename T, typename Parse>
Conversion convert_item(std::string_view answer, T& value, Parse parse) {
  const std::optional<std::string_view> item = textio::first_item(answer);
  if (!item) return Conversion::stored;
  const auto parsed = parse(*item);
  if (!parsed) return Conversion::format_error;
  value = *parsed;
  return Conversion::stored;
}

// The text question: the default is the value's non-blank part, `store` keeps the answer.
template <typename Store>
void text_question(Console& con, std::string_view question, std::string& value, Store store) {
  pinput(
      con, question,
      [&] {
        const int n = trunc(con, value);
        if (n == 0) return std::string(" ");
        return value.substr(0, static_cast<std::size_t>(n));
      },
      [&](std::string_view answer) {
        store(answer);
        return Conversion::stored;
      },
      true);
}

}  // namespace

bool tin(Console& con, std::string_view question, std::string& value) {
  bool cut = false;
  text_question(con, question, value, [&](std::string_view answer) {
    cut = textio::rstrip(answer).size() > value.size();
    value = textio::text_field(answer, value.size());
  });
  return cut;
}

void tin_name(Console& con, std::string_view question, std::string& value) {
  text_question(con, question, value, [&](std::string_view answer) {
    value = textio::padded(textio::rstrip(answer), value.size());
  });
}

void lin(Console& con, std::string_view question, bool& value) {
  pinput(
      con, question, [&] { return std::string(value ? "T" : "F"); },
      [&](std::string_view answer) { return convert_item(answer, value, textio::parse_logical); });
}

void iin(Console& con, std::string_view question, int& value) {
  pinput(
      con, question, [&] { return std::to_string(value); },
      [&](std::string_view answer) { return convert_item(answer, value, textio::parse_int); });
}

void rin(Console& con, std::string_view question, float& value) {
  pinput(
      con, question,
      [&] {
        if (value == 0.0f) return std::string("0.0");
        std::string shown = textio::format_g(value, 12, 5);
        textio::trunc(shown);  // strips the leading blanks of the field
        return std::string(textio::rstrip(shown));
      },
      [&](std::string_view answer) { return convert_item(answer, value, textio::parse_real); });
}

}  // namespace kelva::console
