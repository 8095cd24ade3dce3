// The file-open dialogue: the name travels in the caller's blank-padded text, holding the default
// on entry (a type such as ".dat", or a full name) and the name opened on return; a longer name
// makes the text longer, for a name is never cut.
#include "usertext/console/iofile.hpp"

#include <string>
#include <type_traits>

#include "textio/text/fixed_text.hpp"
#include "textio/text/general_notation.hpp"
#include "textio/text/path_names.hpp"
#include "usertext/console/console.hpp"

namespace kelva::console {

using messages::PrintLevel;

namespace {

constexpr std::size_t kTypeLength = 10;
constexpr std::size_t kTypedLength = 80;      // the answer's text: blank-padded to it at least
constexpr std::size_t kKnownNameLength = 80;  // a known name, as a question would hold it
constexpr std::size_t kTypePromptLength = 132;

// Whether a default or an answer is a type (".dat") rather than a name: it begins with a
// period, and holds no "/" (so "./site01t.dat" is a name).
bool is_type(std::string_view name) {
  return !name.empty() && name[0] == '.' && name.find('/') == std::string_view::npos;
}

// The dialogue's question for the current default `name` (left-justified).
std::string question_line(std::string_view question, const std::string& name) {
  std::string line;
  if (is_type(name)) {
    line = std::string(question) +
           " [default type: " + textio::padded(textio::rstrip(name), kTypeLength) + "]";
    line = std::string(textio::rstrip(textio::fixed(line, kTypePromptLength)));
  } else if (textio::is_blank(name)) {
    line = std::string(question);
  } else {
    line = std::string(question) + " [default: " + std::string(textio::rstrip(name)) + "]";
  }
  return " " + line + " >";
}

// `text` up to its first blank, that blank included; all of it when it holds no blank.
std::string_view through_first_blank(std::string_view text) {
  const std::size_t blank = text.find(' ');
  return blank == std::string_view::npos ? text : text.substr(0, blank + 1);
}

// Where the type of a full name begins: the first period of its base name (a period of a folder,
// as in "./data/site01t.dat", is none); npos without one.
std::size_t type_start(std::string_view name) {
  return name.find('.', textio::folder_part(name).size());
}

// The type an answer without a period receives against the default `name` (left-justified) on
// entry. A default type (".dat") gives itself, blank-padded to 10 characters. A full name gives
// its own type, its base name's part from its first period on, and nothing when it has no
// period: against "data/site01t.dat" the answer site02t opens site02t.dat, against "stop" KAP01t
// opens KAP01t.
std::string default_type_of(const std::string& name) {
  if (is_type(name)) return textio::padded(textio::rstrip(name), kTypeLength);
  const std::string_view text = textio::rstrip(name);
  const std::size_t period = type_start(text);
  return period == std::string_view::npos ? std::string() : std::string(text.substr(period));
}

// The name made of the left-justified answer `typed` against the default `name`: a type
// (".tf") is a new type for the default name; an answer without a period is taken up to its
// first blank and gets `default_type`; a blank answer leaves the default name. No padding.
std::string completed(std::string_view typed, std::string_view name,
                      std::string_view default_type) {
  typed = textio::rstrip(typed);
  std::string answer(typed);
  if (is_type(answer)) {
    // The default name without its type; nothing when it has no type.
    const std::size_t period = type_start(name);
    const std::string_view stem = name.substr(0, period == std::string_view::npos ? 0 : period);
    answer = std::string(stem) + answer;
  }
  if (answer.empty()) return std::string(textio::rstrip(name));
  if (answer.find('.') == std::string::npos) {
    return std::string(
        textio::rstrip(answer.substr(0, answer.find(' ')) + std::string(default_type)));
  }
  return answer;
}

// The number the dialogue's trace gives an open for reading.
constexpr int kReadKey = 2;

// The channel the dialogue's lines name: every file it opens for reading is opened on the same.
constexpr int kReadChannel = 4;

// The dialogue of iofile with `open` for the opening of a name, which gives 0 or an errno. Its
// lines go to `con`, the console, or a transcript when it opens a known name without asking.
template <typename Lines, typename Open>
OpenEnd dialogue(Lines& con, std::string_view question, std::string& name,
                 std::string_view type_when_none, Open open) {
  const int key = kReadKey;
  if (con.at(PrintLevel::findings)) con.free(FreeLine() << "iofile: entered with key =" << key);
  if (con.at(PrintLevel::details)) {
    con.free(FreeLine() << "        text=" << question);
    con.free(FreeLine() << "        chan=" << kReadChannel);
    con.free(FreeLine() << "        file=" << name);
  }

  const std::size_t length = name.size();
  trunc(con, name);
  // Fixed here for every retry, but for a failed name that is a type itself.
  std::string default_type = default_type_of(name);
  if (default_type.empty()) default_type = std::string(type_when_none);
  const bool asks = !textio::is_blank(question);
  std::string typed(kTypedLength, ' ');

  for (int attempt = 1;; ++attempt) {
    const bool default_is_type = is_type(name);
    // A failed name that is a type becomes the default type of the retry.
    if (default_is_type) default_type = default_type_of(name);
    if constexpr (std::is_same_v<Lines, Console>) {
      if (asks) {
        con.prompt(question_line(question, name), question);
        typed = textio::padded(con.read_answer(), kTypedLength);
      }
    }
    trunc(con, typed);
    if (con.at(PrintLevel::details)) {
      con.free(FreeLine() << "iofile: key, filein =>" << key << typed);
    }

    const std::string_view typed_text = textio::rstrip(typed);
    if (typed_text == "STOP" || typed_text == "stop") {
      if (con.at(PrintLevel::findings)) {
        con.free(FreeLine() << "iofile: return 1 with stop as filename");
      }
      name = textio::fixed("stop", length);
      return OpenEnd::stopped;
    }
    // Only an answer is completed from a default type: a blank question opens a known name as
    // it stands, also one that begins with a period ("./site1.dat", ".hidden.dat").
    if (asks && default_is_type && textio::is_blank(typed)) {
      name.assign(length, ' ');
      return OpenEnd::stopped;
    }
    name = textio::padded(completed(typed, name, default_type), length);

    const std::string_view name_text = textio::rstrip(name);
    if (name_text == "NULL" || name_text == "null") return OpenEnd::no_file;
    if (textio::is_blank(name)) return OpenEnd::stopped;

    trunc(con, name);
    if (con.at(PrintLevel::details)) con.free(FreeLine() << "iofile: opening file =>" << name);
    const int status = open(std::string(textio::rstrip(name)));
    if (status == 0) {
      if (con.at(PrintLevel::details)) con.free(FreeLine() << "iofile: file opened successfully");
      return OpenEnd::opened;
    }

    con.line(" IOFILE: error opening file; chan = " + textio::format_i(kReadChannel, 2) +
             "; file = " + std::string(through_first_blank(name)) +
             "; iostat = " + textio::format_i(status, 4));
    con.error_line(textio::open_error_text(status));
    if (!asks || attempt == kOpenAttempts) return OpenEnd::stopped;
  }
}

}  // namespace

OpenEnd iofile(Console& con, std::string_view question, textio::InputFile& file, std::string& name,
               std::string_view type_when_none, const NameRefusal& refusal,
               const ContentRefusal& refusal_of_content) {
  return dialogue(con, question, name, type_when_none, [&](const std::string& path) {
    if (refusal) {
      if (const int status = refusal(path); status != 0) return status;
    }
    const int status = file.open(path);
    if (status != 0 || !refusal_of_content) return status;
    const int refused = refusal_of_content(file);
    if (refused != 0) file.close();
    return refused;
  });
}

void show_known_open(Console& con, std::string_view name) {
  std::string held = textio::padded(name, kKnownNameLength);
  dialogue(con, " ", held, {}, [](const std::string&) { return 0; });
}

KnownOpen open_known(messages::Transcript& lines, std::string_view name, textio::InputFile& file) {
  KnownOpen known;
  std::string held = textio::padded(name, kKnownNameLength);
  known.end = dialogue(lines, " ", held, {}, [&](const std::string& path) {
    known.status = file.open(path);
    return known.status;
  });
  return known;
}

std::string completed_name(std::string_view answer, std::string_view default_name) {
  std::string typed(answer);
  std::string name(default_name);
  textio::trunc(typed);
  textio::trunc(name);
  return completed(typed, name, default_type_of(name));
}

void io_error(Console& con, std::string_view name, int number) {
  con.line(" IO_error number: " + textio::format_i(number, 3) + " for file: " + std::string(name));
  error(con, "Stop");
}

void error(Console& con, std::string_view message) { con.free(FreeLine() << message << '\a'); }

}  // namespace kelva::console
