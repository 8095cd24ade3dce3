#include "usertext/cli/command_line.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelva::cli {
namespace {

using Args = std::vector<std::string>;

enum Id { kOutput, kJobs, kQuiet, kDry, kLevel, kHelp, kVersion };

// A program with every kind of option: short and long, long only, short only, with a value and
// without, help and version.
const Program kTool{
    "tool",
    "9.1",
    {
        {kOutput, 'o', "output", "DIR", "write into DIR", OptionKind::program, "a folder"},
        {kJobs, 'j', "jobs", "JOBS", "JOBS at a time (1 to 64;\nby default 4)"},
        {kQuiet, 'q', "quiet", "", "say nothing"},
        {kDry, '\0', "dry-run", "", "do nothing"},
        {kLevel, 'L', "", "N", "level N"},
        {kHelp, 'h', "help", "", "show this text and exit", OptionKind::help},
        {kVersion, 'V', "version", "", "show the version and exit", OptionKind::version},
    },
    "Usage: tool [OPTION]... FILE...\n\n",
    "\nThe end.\n",
};

// The options a parse took, as "typed=value" in their order, with the outcome.
struct Parsed {
  std::string taken;
  Request request;
  std::string error;
};

Parsed parse_args(const Args& args, const Program& program = kTool) {
  Parsed p;
  const auto result = parse(program, args,
                            [&](const Option& option, const std::string& typed,
                                const std::string& value) -> std::optional<std::string> {
                              if (option.id == kJobs && value == "0") {
                                return "option '" + typed + "' needs 1 to 64, not '0'";
                              }
                              p.taken += "[" + typed + "=" + value + "]";
                              return std::nullopt;
                            });
  if (const auto* error = std::get_if<UsageError>(&result)) {
    p.error = error->reason;
  } else {
    p.request = std::get<Request>(result);
  }
  return p;
}

std::string joined(const Args& args) {
  std::string text;
  for (const std::string& arg : args) text += "[" + arg + "]";
  return text;
}

TEST(CommandLine, TakesEveryFormOfOptionAndValue) {
  struct Case {
    Args args;
    const char* taken;
    Args operands;
  };
  const Case cases[] = {
      {{}, "", {}},
      {{"a", "b"}, "", {"a", "b"}},
      {{"-q"}, "[-q=]", {}},
      {{"-qj2", "a"}, "[-q=][-j=2]", {"a"}},  // bundled, the value the rest of the argument
      {{"-j", "2"}, "[-j=2]", {}},
      {{"-j", "-q"}, "[-j=-q]", {}},  // a value may begin with "-"
      {{"--jobs=3"}, "[--jobs=3]", {}},
      {{"--jobs", "3"}, "[--jobs=3]", {}},
      {{"--jobs="}, "[--jobs=]", {}},
      {{"--output=a=b"}, "[--output=a=b]", {}},
      {{"--dry-run", "-L", "5", "-L7"}, "[--dry-run=][-L=5][-L=7]", {}},
      // Options anywhere before "--"; after it everything is an operand.
      {{"a", "-q", "b", "--", "-j", "--", "c"}, "[-q=]", {"a", "b", "-j", "--", "c"}},
      {{"-", ""}, "", {"-", ""}},
  };
  for (const Case& c : cases) {
    const Parsed p = parse_args(c.args);
    EXPECT_EQ(p.error, "") << joined(c.args);
    EXPECT_EQ(p.taken, c.taken) << joined(c.args);
    EXPECT_EQ(p.request.action, Request::Action::run) << joined(c.args);
    EXPECT_EQ(p.request.operands, c.operands) << joined(c.args);
  }
}

// Help and version end the parse where they stand: the options before them are taken, nothing
// after them is looked at, not even an unknown option.
TEST(CommandLine, HelpAndVersionEndTheParse) {
  struct Case {
    Args args;
    Request::Action action;
    const char* taken;
  };
  const Case cases[] = {
      {{"--help"}, Request::Action::show_help, ""},
      {{"-qh", "-x"}, Request::Action::show_help, "[-q=]"},
      {{"-hq"}, Request::Action::show_help, ""},
      {{"-V", "--bogus", "--help"}, Request::Action::show_version, ""},
      {{"a", "--version", "b"}, Request::Action::show_version, ""},
  };
  for (const Case& c : cases) {
    const Parsed p = parse_args(c.args);
    EXPECT_EQ(p.error, "") << joined(c.args);
    EXPECT_EQ(p.request.action, c.action) << joined(c.args);
    EXPECT_EQ(p.taken, c.taken) << joined(c.args);
  }
}

// A usage error names the argument as the user typed it: the letter of a bundle that is
// wrong, not its neighbours or the argument before.
TEST(CommandLine, UsageErrorsNameWhatIsWrongAsTyped) {
  const std::pair<Args, const char*> cases[] = {
      {{"-x"}, "unknown option '-x'"},
      {{"-xq"}, "unknown option '-x'"},
      {{"-qx"}, "unknown option '-x'"},
      {{"a", "-q", "-qjx", "-x"}, "unknown option '-x'"},  // the value of -j is "x"
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--bogus=1"}, "unknown option '--bogus=1'"},
      {{"--Help"}, "unknown option '--Help'"},
      {{"--quiet=1"}, "option '--quiet' takes no value"},
      {{"--help=1"}, "option '--help' takes no value"},
      {{"-o"}, "option '-o' needs a folder"},
      {{"a", "--output"}, "option '--output' needs a folder"},
      {{"-qj"}, "option '-j' needs a JOBS"},
      {{"-j0"}, "option '-j' needs 1 to 64, not '0'"},
      {{"--jobs", "0", "--bogus"}, "option '--jobs' needs 1 to 64, not '0'"},
  };
  for (const auto& [args, reason] : cases) {
    const Parsed p = parse_args(args);
    EXPECT_EQ(p.error, reason) << joined(args);
  }
}

// Long names shortened as getopt_long takes them: any beginning of one name is that option,
// named whole; a whole name wins over the longer names it begins; a beginning of several is
// ambiguous, with its possibilities in the order of the alphabet. Nothing after "--" and no
// value is looked up.
TEST(CommandLine, LongNamesMayBeShortenedToAnyUniqueBeginning) {
  enum { kPlot, kPlotRange, kPrintLevel, kHelpOption };
  const Program shortened{
      "tool",
      "9.1",
      {
          {kPrintLevel, 'p', "print-level", "LEVEL", "level"},
          {kPlot, '\0', "plot", "", "plot"},
          {kPlotRange, '\0', "plot-range", "MIN,MAX", "range"},
          {kHelpOption, 'h', "help", "", "help", OptionKind::help},
      },
      "",
      "",
  };
  struct Case {
    Args args;
    const char* taken;
    const char* error;
    Args operands;
  };
  const Case cases[] = {
      // Unique beginnings, with their values in both forms.
      {{"--pr=2"}, "[--print-level=2]", "", {}},
      {{"--print", "2"}, "[--print-level=2]", "", {}},
      {{"--print-level=2"}, "[--print-level=2]", "", {}},
      {{"--plot-", "1,2"}, "[--plot-range=1,2]", "", {}},
      {{"--pr", "--pl"}, "[--print-level=--pl]", "", {}},  // a value is not an option
      {{"--pr"}, "", "option '--print-level' needs a LEVEL", {}},
      // A whole name wins over the longer one it begins.
      {{"--plot", "a"}, "[--plot=]", "", {"a"}},
      {{"--plot=1"}, "", "option '--plot' takes no value", {}},
      // Ambiguous beginnings, with or without a value.
      {{"--plo"}, "", "option '--plo' is ambiguous; possibilities: '--plot' '--plot-range'", {}},
      {{"--p=2"},
       "",
       "option '--p' is ambiguous; possibilities: '--plot' '--plot-range' '--print-level'",
       {}},
      // Not a beginning of any name.
      {{"--plots"}, "", "unknown option '--plots'", {}},
      {{"--x"}, "", "unknown option '--x'", {}},
      {{"--=2"}, "", "unknown option '--=2'", {}},
      {{"--Pr"}, "", "unknown option '--Pr'", {}},
      // Operands and everything after "--" are left as they are.
      {{"pr", "-", "--", "--pr", "--p"}, "", "", {"pr", "-", "--pr", "--p"}},
  };
  for (const Case& c : cases) {
    const Parsed p = parse_args(c.args, shortened);
    EXPECT_EQ(p.error, c.error) << joined(c.args);
    EXPECT_EQ(p.taken, c.taken) << joined(c.args);
    EXPECT_EQ(p.request.operands, c.operands) << joined(c.args);
  }
  EXPECT_EQ(parse_args({"--he", "--x"}, shortened).request.action, Request::Action::show_help);
  EXPECT_EQ(parse_args({"--vers"}).request.action, Request::Action::show_version);
}

TEST(CommandLine, OneUsageErrorFormatForEveryProgram) {
  EXPECT_EQ(usage_error_text(kTool, UsageError{"unknown option '-x'"}),
            "tool: unknown option '-x'\n"
            "Try 'tool --help' for more information.\n");
  EXPECT_EQ(version_text(kTool),
            "tool 9.1\n"
            "License MIT: see the LICENSE file or <https://opensource.org/license/mit>.\n");
}

// The help lists each option from column 3, its text two columns after the widest names; a
// long name alone stands under the long names of the others, a continuation line under its
// text; the value of a long name follows "=", that of a short name alone a blank.
TEST(CommandLine, TheHelpIsBuiltFromTheTable) {
  EXPECT_EQ(help_text(kTool),
            "Usage: tool [OPTION]... FILE...\n"
            "\n"
            "  -o, --output=DIR  write into DIR\n"
            "  -j, --jobs=JOBS   JOBS at a time (1 to 64;\n"
            "                    by default 4)\n"
            "  -q, --quiet       say nothing\n"
            "      --dry-run     do nothing\n"
            "  -L N              level N\n"
            "  -h, --help        show this text and exit\n"
            "  -V, --version     show the version and exit\n"
            "\n"
            "The end.\n");
  Program ended = kTool;
  ended.options.resize(2);
  ended.end_of_options_help = "end of options";
  EXPECT_EQ(help_text(ended),
            "Usage: tool [OPTION]... FILE...\n"
            "\n"
            "  -o, --output=DIR  write into DIR\n"
            "  -j, --jobs=JOBS   JOBS at a time (1 to 64;\n"
            "                    by default 4)\n"
            "  --                end of options\n"
            "\n"
            "The end.\n");
}

TEST(CommandLine, TheArgumentsOfMainAfterTheProgramName) {
  const char* argv[] = {"tool", "-q", "a", nullptr};
  EXPECT_EQ(arguments(3, argv), (Args{"-q", "a"}));
  EXPECT_EQ(arguments(1, argv), Args{});
}

}  // namespace
}  // namespace kelva::cli
