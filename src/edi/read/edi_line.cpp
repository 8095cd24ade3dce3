/*
 * Takes single lines of an EDI file apart without copying more than names and keys. classify_line
 * tells the kind of a line and splits off its name; the rest can then go to declared_count for a
 * block header, or through next_option for KEY=VALUE pairs. The rests and option values are views
 * into the caller's text, which has to outlive them.
 */
#include "edi/read/edi_line.hpp"

#include "edi/read/edi_numbers.hpp"

namespace kelva::ediread {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Changes ASCII letters only, whatever the locale.
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::size_t skip_blanks(std::string_view text, std::size_t pos) {
  while (pos < text.size() && is_blank(text[pos])) ++pos;
  return pos;
}

}  // namespace

std::string_view trim(std::string_view text) {
  const std::size_t begin = skip_blanks(text, 0);
  std::size_t end = text.size();
  while (end > begin && is_blank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

EdiLine classify_line(std::string_view line) {
  EdiLine result;
  std::size_t pos = skip_blanks(line, 0);
  if (pos == line.size() || line[pos] != '>') return result;
  ++pos;
  if (pos < line.size() && line[pos] == '!') {
    result.kind = EdiLine::comment;
    return result;
  }
  result.kind = EdiLine::block;
  if (pos < line.size() && line[pos] == '=') {
    result.kind = EdiLine::section;
    ++pos;
  }
  // A block name ends at a blank or at the "//" of its count (">FREQ//13").
  while (pos < line.size() && !is_blank(line[pos]) && line[pos] != '/') {
    result.name += upper(line[pos++]);
  }
  // Begins at the blank or slash that ended the name, so declared_count still finds its "//":
  // ">FREQ//13" leaves "//13".
  result.rest = line.substr(pos);
  return result;
}

std::optional<long> declared_count(std::string_view rest) {
  const std::size_t slashes = rest.find("//");
  if (slashes == std::string_view::npos) return std::nullopt;
  // Blanks may stand between the slashes and the number, and the number ends at the next blank:
  // "// 40 x" gives 40.
  const std::size_t begin = skip_blanks(rest, slashes + 2);
  std::size_t end = begin;
  while (end < rest.size() && !is_blank(rest[end])) ++end;
  const auto count = parse_whole_number(rest.substr(begin, end - begin));
  return count ? *count : -1;
}

bool next_option(std::string_view text, std::size_t& pos, Option& option) {
  for (;;) {
    pos = skip_blanks(text, pos);
    if (pos >= text.size()) return false;
    const std::size_t key_begin = pos;
    while (pos < text.size() && !is_blank(text[pos]) && text[pos] != '=') ++pos;
    const std::string_view key = text.substr(key_begin, pos - key_begin);
    const std::size_t after_key = skip_blanks(text, pos);
    // `pos` already stands behind the word, so the loop goes on with the next one: in "A B = 2", A
    // is passed over and B gets the value 2.
    if (after_key >= text.size() || text[after_key] != '=') continue;  // a word without '='
    pos = skip_blanks(text, after_key + 1);
    // An unquoted value runs to the next blank, so in "A= B=1" the value of A is "B=1". A quoted
    // one runs to the closing quote, or to the end of the text when there is none.
    std::size_t value_begin = pos;
    std::size_t value_end = pos;
    if (pos < text.size() && text[pos] == '"') {
      value_begin = ++pos;
      while (pos < text.size() && text[pos] != '"') ++pos;
      value_end = pos;
      if (pos < text.size()) ++pos;  // the closing quote
    } else {
      while (pos < text.size() && !is_blank(text[pos])) ++pos;
      value_end = pos;
    }
    // for_each_option passes the same Option each time, so the previous key has to go first.
    option.key.clear();
    for (const char c : key) option.key += upper(c);
    option.value = text.substr(value_begin, value_end - value_begin);
    return true;
  }
}

}  // namespace kelva::ediread
