#include "driver/command_line.hpp"

#include <string_view>

#include "driver/run_state.hpp"
#include "textio/free_format.hpp"

namespace kelva::driver {

namespace {

constexpr std::string_view kSynopsis = "kelva [OPTION]... [DATAFILE]...";

enum class OptionId { print_level, quiet, plot, help, version };

struct Option {
  OptionId id;
  char short_name;  // '\0': the option has a long name only
  std::string_view long_name;
  std::string_view value_name;  // empty for an option without a value
  std::string_view help;
};

// A new option is one more row here and one more case in apply().
constexpr Option kOptions[] = {
    {OptionId::print_level, 'p', "print-level", "LEVEL",
     "answer the print-level question (LEVEL: an integer)"},
    {OptionId::quiet, 'q', "quiet", "", "the same as --print-level=-1"},
    {OptionId::plot, '\0', "plot", "", "also draw each completed EDI file as NAME.svg"},
    {OptionId::help, 'h', "help", "", "show this help and exit"},
    {OptionId::version, 'V', "version", "", "show the version and exit"},
};

constexpr std::size_t kHelpColumn = 27;  // where the descriptions of the options begin

const Option* find_short(char name) {
  for (const Option& option : kOptions) {
    if (option.short_name != '\0' && option.short_name == name) return &option;
  }
  return nullptr;
}

const Option* find_long(std::string_view name) {
  for (const Option& option : kOptions) {
    if (option.long_name == name) return &option;
  }
  return nullptr;
}

bool takes_value(const Option& option) { return !option.value_name.empty(); }

// Puts `option` (with its `value`, when it takes one) into `line`.
std::optional<UsageError> apply(const Option& option, const std::string& value, CommandLine& line) {
  switch (option.id) {
    case OptionId::print_level:
      if (const std::optional<int> level = textio::parse_int(value)) {
        line.print_level = *level;
        return std::nullopt;
      }
      return UsageError{"print level '" + value + "' is not an integer"};
    case OptionId::quiet:
      line.print_level = -1;
      return std::nullopt;
    case OptionId::plot:
      line.plot = true;
      return std::nullopt;
    case OptionId::help:
      line.action = CommandLine::Action::show_help;
      return std::nullopt;
    case OptionId::version:
      line.action = CommandLine::Action::show_version;
      return std::nullopt;
  }
  return std::nullopt;
}

// The way the option was written, for messages: "-p" or "--print-level".
std::string spelled(const Option& option, bool as_long) {
  return as_long ? "--" + std::string(option.long_name) : std::string{'-', option.short_name};
}

// One line of the option list: `left` and, from column kHelpColumn on, `help`.
std::string help_line(std::string left, std::string_view help) {
  left.resize(kHelpColumn, ' ');
  return left + std::string(help) + "\n";
}

UsageError missing_value(const Option& option, bool as_long) {
  return UsageError{"option '" + spelled(option, as_long) + "' needs a " +
                    std::string(option.value_name)};
}

}  // namespace

std::variant<CommandLine, UsageError> parse_command_line(const std::vector<std::string>& args) {
  CommandLine line;
  for (std::size_t i = 0; i < args.size() && line.action == CommandLine::Action::convert; ++i) {
    const std::string& arg = args[i];
    if (arg == "--") {
      line.data_files.insert(line.data_files.end(), args.begin() + i + 1, args.end());
      break;
    }
    // A name, also "-" alone.
    if (arg.size() < 2 || arg[0] != '-') {
      line.data_files.push_back(arg);
      continue;
    }
    std::optional<UsageError> error;
    if (arg[1] == '-') {  // --name or --name=value
      const std::size_t equals = arg.find('=');
      const Option* option = find_long(std::string_view(arg).substr(2, equals - 2));
      if (option == nullptr) return UsageError{"unknown option '" + arg + "'"};
      std::string value;
      if (equals != std::string::npos) {
        if (!takes_value(*option)) {
          return UsageError{"option '" + spelled(*option, true) + "' takes no value"};
        }
        value = arg.substr(equals + 1);
      } else if (takes_value(*option)) {
        if (i + 1 == args.size()) return missing_value(*option, true);
        value = args[++i];
      }
      error = apply(*option, value, line);
    } else {  // one or more short options: -q, -qV, -p2, -p 2
      for (std::size_t k = 1; k < arg.size() && !error; ++k) {
        const Option* option = find_short(arg[k]);
        if (option == nullptr) return UsageError{"unknown option '-" + arg.substr(k, 1) + "'"};
        if (!takes_value(*option)) {
          error = apply(*option, {}, line);
          if (line.action != CommandLine::Action::convert) break;
          continue;
        }
        std::string value = arg.substr(k + 1);
        if (value.empty()) {
          if (i + 1 == args.size()) return missing_value(*option, false);
          value = args[++i];
        }
        error = apply(*option, value, line);
        break;  // the value took the rest of the argument
      }
    }
    if (error) return *error;
  }
  return line;
}

std::variant<CommandLine, UsageError> parse_command_line(int argc, const char* const argv[]) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return parse_command_line(args);
}

std::string usage_error_line(const UsageError& error) {
  return "kelva: " + error.reason + ". Usage: " + std::string(kSynopsis) +
         " Try 'kelva --help'";
}

std::string help_text() {
  std::string text = "Usage: " + std::string(kSynopsis) + "\n";
  text += "Converts MT data files into EDI files, one beside each data file.\n\n";
  for (const Option& option : kOptions) {
    std::string left = option.short_name != '\0' ? "  " + spelled(option, false) + ", "
                                                  : std::string(6, ' ');
    left += spelled(option, true);
    if (takes_value(option)) left += "=" + std::string(option.value_name);
    text += help_line(left, option.help);
  }
  text += help_line("  --", "end of options; a DATAFILE may then begin with \"-\"");
  text +=
      "\n"
      "LEVEL 0 shows the questions and the main messages, -1 no questions (for\n"
      "scripted runs), 1 and more add progress and trace lines. Without -p or -q the\n"
      "print level is asked for.\n"
      "\n"
      "DATAFILE: an MT data file of one station; \".dat\" is added to a name without\n"
      "a type. The data files given are converted in their order and no data file is\n"
      "asked for; without any, KELVA asks for them one by one. The settings come from\n"
      "kelva.cfg in the working folder; every other question is asked on standard\n"
      "output and answered on standard input, as in: kelva -q *.dat < answers.txt\n"
      "\n"
      "Exit status: 0 after a completed run, 1 after a stop (the reason is in the\n"
      "messages), 2 after an input/output failure or a usage error.\n";
  return text;
}

std::string version_text() { return "kelva " + std::string(VERSION) + "\n"; }

}  // namespace kelva::driver
