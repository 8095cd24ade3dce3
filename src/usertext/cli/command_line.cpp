/*
 * Turns an argument list into a Request or a UsageError, and builds the error, help and version
 * texts, with one option table behind both the parse and the help. parse() makes a short-lived
 * Parse, whose run() sorts arguments into operands, long options and short options; the option
 * methods find the row in the table, settle its value and pass both to apply(). There a help or
 * version option ends the parse through request_.action, and other options go to the program's
 * handler. Handler calls happen during the parse, so options before an error have already reached
 * it.
 */
#include "usertext/cli/command_line.hpp"

#include <algorithm>

namespace kelva::cli {

namespace {

const Option* find_short(const Program& program, char name) {
  for (const Option& option : program.options) {
    // '\0' marks a row without a short name, so it must not match even a '\0' in the argument.
    if (option.short_name != '\0' && option.short_name == name) return &option;
  }
  return nullptr;
}

// The option a long name names: the one of that name, else the only one whose name it begins
// (getopt_long's abbreviations). `rivals` gets the names it begins when there are several.
const Option* find_long(const Program& program, std::string_view name,
                        std::vector<std::string_view>& rivals) {
  // An empty name begins every long name, so "--=x" would match the whole table; returning here
  // makes it an unknown option.
  if (name.empty()) return nullptr;
  std::vector<const Option*> begun;
  for (const Option& option : program.options) {
    if (option.long_name.empty()) continue;
    // Returns at once even when longer names are already in `begun`: with --plot-all listed before
    // --plot, typing --plot still finds --plot.
    if (option.long_name == name) return &option;
    if (option.long_name.substr(0, name.size()) == name) begun.push_back(&option);
  }
  if (begun.size() == 1) return begun.front();
  // Filled only when nothing is returned as found, so for long_option an empty `rivals` after
  // nullptr means unknown and a filled one means ambiguous.
  for (const Option* option : begun) rivals.push_back(option->long_name);
  std::sort(rivals.begin(), rivals.end());
  return nullptr;
}

bool takes_value(const Option& option) { return !option.value_name.empty(); }

std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

UsageError missing_value(const Option& option, const std::string& typed) {
  const std::string needed = option.value_needed.empty() ? "a " + std::string(option.value_name)
                                                         : std::string(option.value_needed);
  return UsageError{"option " + quoted(typed) + " needs " + needed};
}

// The parse of one command line: the options taken so far and where it stands.
class Parse {
 public:
  // Keeps references only, so the program, the arguments and the handler must outlive the object;
  // parse() uses it within one expression.
  Parse(const Program& program, const std::vector<std::string>& args, const OptionHandler& take)
      : program_(program), args_(args), take_(take) {}

  std::variant<Request, UsageError> run() {
    for (next_ = 0; next_ < args_.size() && request_.action == Request::Action::run;) {
      // next_ moves on before the argument is looked at, so it already points at a possible value,
      // or past "--" when the remaining arguments are copied as operands.
      const std::string& arg = args_[next_++];
      if (arg == "--") {
        request_.operands.insert(request_.operands.end(), args_.begin() + next_, args_.end());
        break;
      }
      std::optional<UsageError> error;
      // The length test makes both "-" and an empty argument operands, and guards the arg[1]
      // below.
      if (arg.size() < 2 || arg[0] != '-') {
        request_.operands.push_back(arg);
      } else if (arg[1] == '-') {
        error = long_option(arg);
      } else {
        error = short_options(arg);
      }
      if (error) return *error;
    }
    return request_;
  }

 private:
  // --name or --name=value.
  std::optional<UsageError> long_option(const std::string& arg) {
    const std::size_t equals = arg.find('=');
    // For "--jobs=2" equals is 6, so 4 characters from position 2 give "jobs". Without "=", npos -
    // 2 is still far beyond the end and substr stops at the end of the argument.
    const std::string_view name = std::string_view(arg).substr(2, equals - 2);
    std::vector<std::string_view> rivals;
    const Option* option = find_long(program_, name, rivals);
    if (option == nullptr && !rivals.empty()) {
      std::string reason =
          "option " + quoted("--" + std::string(name)) + " is ambiguous; possibilities:";
      for (const std::string_view rival : rivals) reason += " " + quoted("--" + std::string(rival));
      return UsageError{std::move(reason)};
    }
    if (option == nullptr) return UsageError{"unknown option " + quoted(arg)};
    const std::string typed = "--" + std::string(option->long_name);
    if (equals != std::string::npos) {
      if (!takes_value(*option)) return UsageError{"option " + quoted(typed) + " takes no value"};
      // Split at the first "=", so "--name=a=b" passes "a=b"; "--name=" passes an empty value,
      // which is not a missing one.
      return apply(*option, typed, arg.substr(equals + 1));
    }
    if (!takes_value(*option)) return apply(*option, typed, {});
    if (next_ == args_.size()) return missing_value(*option, typed);
    return apply(*option, typed, args_[next_++]);
  }

  // One or more short options: -q, -qV, -p2, -p 2.
  std::optional<UsageError> short_options(const std::string& arg) {
    // Given -qp2, where only p takes a value, q is applied first and then p gets "2". An "=" is
    // not skipped here: -p=2 passes "=2".
    for (std::size_t k = 1; k < arg.size(); ++k) {
      const Option* option = find_short(program_, arg[k]);
      const std::string typed = "-" + arg.substr(k, 1);
      if (option == nullptr) return UsageError{"unknown option " + quoted(typed)};
      if (!takes_value(*option)) {
        if (auto error = apply(*option, typed, {})) return error;
        // Help or version ends the bundle too, so an unknown letter after it gives no error.
        if (request_.action != Request::Action::run) return std::nullopt;
        continue;
      }
      // The value takes the rest of the argument, or the next one.
      if (k + 1 < arg.size()) return apply(*option, typed, arg.substr(k + 1));
      if (next_ == args_.size()) return missing_value(*option, typed);
      return apply(*option, typed, args_[next_++]);
    }
    return std::nullopt;
  }

  std::optional<UsageError> apply(const Option& option, const std::string& typed,
                                  const std::string& value) {
    switch (option.kind) {
      case OptionKind::help: request_.action = Request::Action::show_help; return std::nullopt;
      case OptionKind::version:
        request_.action = Request::Action::show_version;
        return std::nullopt;
      case OptionKind::program: break;
    }
    if (std::optional<std::string> reason = take_(option, typed, value)) {
      return UsageError{std::move(*reason)};
    }
    return std::nullopt;
  }

  const Program& program_;
  const std::vector<std::string>& args_;
  const OptionHandler& take_;
  Request request_;
  std::size_t next_ = 0;
};

// The left part of an option's line in --help: "  -p, --print-level=LEVEL".
std::string names_of(const Option& option) {
  std::string names = "  ";
  if (option.short_name != '\0') {
    // "-p, " is four characters wide, the same as the blanks used without a short name, which
    // keeps the long names aligned.
    names += std::string{'-', option.short_name};
    if (!option.long_name.empty()) names += ", ";
  } else {
    names += "    ";  // under the long names of the others
  }
  if (!option.long_name.empty()) names += "--" + std::string(option.long_name);
  if (takes_value(option)) {
    names += (option.long_name.empty() ? " " : "=") + std::string(option.value_name);
  }
  return names;
}

constexpr std::string_view kEndOfOptions = "  --";
// The same licence for every program, as in the file LICENSE.
constexpr std::string_view kLicenseLine =
    "License MIT: see the LICENSE file or <https://opensource.org/license/mit>.\n";
constexpr std::size_t kGap = 2;  // blanks between the widest names and the help texts

}  // namespace

std::variant<Request, UsageError> parse(const Program& program,
                                        const std::vector<std::string>& args,
                                        const OptionHandler& take) {
  return Parse(program, args, take).run();
}

std::vector<std::string> arguments(int argc, const char* const argv[]) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return args;
}

std::string usage_error_text(const Program& program, const UsageError& error) {
  const std::string name(program.name);
  return name + ": " + error.reason + "\nTry '" + name + " --help' for more information.\n";
}

std::string help_text(const Program& program) {
  std::vector<std::pair<std::string, std::string_view>> lines;
  for (const Option& option : program.options) lines.emplace_back(names_of(option), option.help);
  if (!program.end_of_options_help.empty()) {
    lines.emplace_back(std::string(kEndOfOptions), program.end_of_options_help);
  }
  std::size_t widest = 0;
  for (const auto& line : lines) widest = std::max(widest, line.first.size());
  // With "  -p, --print-level=LEVEL" (25 characters) as the widest, every help text starts after
  // 27 characters. No names are longer than `column`, so the resize below only pads.
  const std::size_t column = widest + kGap;

  std::string text(program.help_head);
  for (auto& [names, help] : lines) {
    names.resize(column, ' ');
    text += names;
    for (const char c : help) {
      text += c;
      if (c == '\n') text += std::string(column, ' ');
    }
    text += '\n';
  }
  text += program.help_tail;
  return text;
}

std::string version_text(const Program& program) {
  return std::string(program.name) + " " + std::string(program.version) + "\n" +
         std::string(kLicenseLine);
}

}  // namespace kelva::cli
