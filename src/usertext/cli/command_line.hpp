// src/usertext/cli: the command line of every program (kelva, kelva-plot, ...): a table of its
// options, the parse of the arguments, one usage-error format for all, and the texts of --help
// (built from the table) and --version. It depends on textio only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kelva::cli {

/// What an option of the table does: one of the program's own, or one of the two that end the
/// parse and show a text.
enum class OptionKind { program, help, version };

/// One row of a program's option table.
struct Option {
  int id;                       // the program's own name for the option (an enumerator)
  char short_name;              // '\0': a long name only
  std::string_view long_name;   // without "--"
  std::string_view value_name;  // in the help ("LEVEL"); empty: the option takes no value
  std::string_view help;        // its text in --help; a '\n' continues it on the next line
  OptionKind kind = OptionKind::program;
  std::string_view value_needed = {};  // "a folder": the usage error of a missing value says
                                       // "option '-o' needs a folder"; empty: "a LEVEL"
};

/// A program as its command line shows it.
struct Program {
  std::string_view name;     // in every message: "kelva-plot: ..."
  std::string_view version;  // "2.7": --version shows "kelva-plot 2.7" and the licence
  std::vector<Option> options;
  std::string_view help_head;  // the text of --help before the option list, line ends included
  std::string_view help_tail;  // and after it
  std::string_view end_of_options_help = {};  // not empty: the list has a "--" line with it
};

/// What a command line asks for once its options are taken.
struct Request {
  enum class Action { run, show_help, show_version };
  Action action = Action::run;
  std::vector<std::string> operands;  // the arguments that are not options, in their order
};

/// A command line that cannot be used; `reason` says why, naming the argument as typed
/// ("unknown option '-x'").
struct UsageError {
  std::string reason;
};

/// Takes one option of the program (kind program), in the order met: `typed` is the option as
/// the user wrote it, a long one whole ("-p", or "--print-level" for --pr), `value` its value
/// ("" without one). A reason refuses it, and the parse ends with that usage error.
using OptionHandler = std::function<std::optional<std::string>(
    const Option& option, const std::string& typed, const std::string& value)>;

/// Parses the arguments after the program name. Options may stand anywhere before "--", which
/// ends them; "-" alone is an operand. Short options may be bundled (-qV), and a short option
/// with a value takes the rest of its argument or the next one (-p2, -p 2); a long one takes
/// it after "=" or from the next argument (--jobs=2, --jobs 2), even one beginning with "-".
/// A long name may be shortened to any beginning that is no other's (--pr for --print-level);
/// the whole name of an option wins over a longer one it begins, and the option is named whole
/// in the messages and to the handler. A help or version option ends the parse: what follows
/// it is not looked at. Usage errors: "unknown option '-x'" (the whole argument for a long
/// one), "option '--p' is ambiguous; possibilities: '--plot' '--print-level'" (in the order of
/// the alphabet), "option '--quiet' takes no value", "option '-p' needs a LEVEL", and the
/// handler's reasons.
std::variant<Request, UsageError> parse(const Program& program,
                                        const std::vector<std::string>& args,
                                        const OptionHandler& take);

/// The arguments of main after the program name.
std::vector<std::string> arguments(int argc, const char* const argv[]);

/// What a usage error writes on standard error: "PROGRAM: REASON" and "Try 'PROGRAM --help' for
/// more information.", each line with its line end.
std::string usage_error_text(const Program& program, const UsageError& error);

/// The text of --help: the head, one line per option (its names and value from column 3, the
/// value of a long name after "=", its help two columns after the widest of them), the "--"
/// line, and the tail.
std::string help_text(const Program& program);

/// The text of --version: "PROGRAM VERSION", then the line of the licence, each with its line
/// end.
std::string version_text(const Program& program);

}  // namespace kelva::cli
