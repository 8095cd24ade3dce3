// The file-open dialogue (ask for a name, complete it from a default name or type, open for
// reading, retry) and the reports of failed opens.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "textio/files/text_file.hpp"
#include "usertext/messages/transcript.hpp"

namespace kelva::console {

class Console;

/// Failed opens after which the dialogue gives up.
constexpr int kOpenAttempts = 4;

/// How the file-open dialogue ended.
enum class OpenEnd {
  opened,   // the file is open
  no_file,  // the name came out NULL (or null): nothing is opened, and none is wanted
  stopped,  // STOP (or stop), an empty answer to a default type, a blank name, a failed open
            // with a blank question, or four failed opens
};

/// Turns a name down before it is opened: its status (as textio::kWrittenByTheRun), shown as a
/// failed open of that name, or 0 to open it.
using NameRefusal = std::function<int(const std::string&)>;
/// Turns a file opened down by what it holds: its status, shown as a failed open of that name
/// (the file is closed again), or 0 to keep it.
using ContentRefusal = std::function<int(textio::InputFile&)>;

/// The dialogue that opens a file for reading as `file`. `question` blank opens `name` without
/// asking. `name` (blank-padded, usually to 80) holds the default on entry and the name opened,
/// or the marker, on return, padded to its length on entry and kept whole when it is longer.
/// `type_when_none` is the type an answer without a period gets when the default gives none (a
/// full name without a period, or a blank one); empty: none, as the dialogue has it.
OpenEnd iofile(Console& con, std::string_view question, textio::InputFile& file, std::string& name,
               std::string_view type_when_none = {}, const NameRefusal& refusal = {},
               const ContentRefusal& refusal_of_content = {});

/// The name the dialogue makes of `answer` typed against `default_name` at its first question,
/// without padding. Leading blanks are dropped; an answer beginning with a period is a new type
/// for the default name; an answer without a period is taken up to its first blank and gets
/// the default type: a default that is a type (".dat") gives itself, a full name its part from
/// the first period on, a name without a period nothing. A blank answer gives the default.
/// STOP and NULL mean nothing here.
std::string completed_name(std::string_view answer, std::string_view default_name);

/// The lines of `iofile` opening `name` (as it stands, without a question; its lines show it
/// blank-padded to 80 characters), without opening anything: for a pass that no longer opens
/// the data file again, so that the console shows what it showed when each pass did, at every
/// print level.
void show_known_open(Console& con, std::string_view name);

/// How an open of a known name went.
struct KnownOpen {
  OpenEnd end = OpenEnd::stopped;
  int status = 0;  // of the failed open, for its message
};

/// `iofile` opening `name` as it stands, without a question, on `file`, its lines (those of a
/// failed open on both streams) kept in `lines`: on any thread, for a site whose lines are shown
/// once the sites before it are out.
KnownOpen open_known(messages::Transcript& lines, std::string_view name, textio::InputFile& file);

/// Reports a failed open of an input file: its line, then the line of `error` with "Stop". The
/// caller then stops the run.
void io_error(Console& con, std::string_view name, int number);

/// Writes " " + message + bell as a line.
void error(Console& con, std::string_view message);

}  // namespace kelva::console
