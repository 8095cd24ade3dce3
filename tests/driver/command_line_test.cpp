/*
 * Holds the parser of kelva's command line, and the texts it shows, to their contract.
 * parse_command_line gives a variant: a CommandLine for arguments it can use, a UsageError with a
 * reason for the others. Most tests run a table of argument lists through it, look into the
 * variant with std::get_if and compare the fields; refused lists go through expect_refused, which
 * compares the whole reason. The last tests check the usage, help and version texts and the
 * README's copy of the help, so a change of wording has to be made in those places too.
 */
#include "driver/command_line.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace kelva::driver {
namespace {

using Action = CommandLine::Action;
using Args = std::vector<std::string>;

// An empty level means that no print level was given, which differs from level 0 (-p 0) and from
// the -1 of -q.
struct Accepted {
  Args args;
  Action action;
  std::optional<int> level;
  Args files;
};

// The brackets keep empty arguments and blanks visible in a failure message: {"-", ""} is shown as
// [-][].
std::string joined(const Args& args) {
  std::string text;
  for (const std::string& arg : args) text += "[" + arg + "]";
  return text;
}

// `args` are a usage error for `reason`.
void expect_refused(const Args& args, const std::string& reason) {
  const auto parsed = parse_command_line(args);
  const auto* error = std::get_if<UsageError>(&parsed);
  // A failed ASSERT leaves only this function, before the null pointer is read; the caller's loop
  // goes on with its next case.
  ASSERT_NE(error, nullptr) << joined(args);
  EXPECT_EQ(error->reason, reason) << joined(args);
}

TEST(CommandLineParse, AcceptsOptionsAndDataFiles) {
  // Options take effect from left to right: in "-qp3" the q sets -1, then p takes the rest, "3",
  // as its value, so the level ends as 3. In "--pri=2 --q" the 2 gives way to -1.
  const Accepted cases[] = {
      {{}, Action::convert, std::nullopt, {}},
      {{"site01", "site02.dat"}, Action::convert, std::nullopt, {"site01", "site02.dat"}},
      {{"-q", "a.dat", "b"}, Action::convert, -1, {"a.dat", "b"}},
      {{"--quiet"}, Action::convert, -1, {}},
      {{"-p", "1"}, Action::convert, 1, {}},
      {{"-p1"}, Action::convert, 1, {}},
      {{"-p", "-1"}, Action::convert, -1, {}},  // a value may begin with "-"
      {{"-p-1"}, Action::convert, -1, {}},
      {{"--print-level=2"}, Action::convert, 2, {}},
      {{"--print-level", "2"}, Action::convert, 2, {}},
      {{"--print-level=+3", "s"}, Action::convert, 3, {"s"}},
      {{"-p", "0"}, Action::convert, 0, {}},
      // The last print level given counts.
      {{"-q", "-p", "2"}, Action::convert, 2, {}},
      {{"-p", "2", "-q"}, Action::convert, -1, {}},
      // Options may follow the data files; short ones may be joined.
      {{"a.dat", "-q", "b.dat"}, Action::convert, -1, {"a.dat", "b.dat"}},
      {{"-qp3", "x"}, Action::convert, 3, {"x"}},
      // After "--" everything is a data file.
      {{"--", "-s01", "-q"}, Action::convert, std::nullopt, {"-s01", "-q"}},
      {{"-q", "--", "--"}, Action::convert, -1, {"--"}},
      {{"-", ""}, Action::convert, std::nullopt, {"-", ""}},
      // --help and --version end the parse; what follows is not looked at.
      {{"--help"}, Action::show_help, std::nullopt, {}},
      {{"-h", "-x", "-p"}, Action::show_help, std::nullopt, {}},
      {{"site01", "-qh"}, Action::show_help, -1, {"site01"}},
      {{"--version"}, Action::show_version, std::nullopt, {}},
      {{"-V", "--help"}, Action::show_version, std::nullopt, {}},
      {{"-Vq"}, Action::show_version, std::nullopt, {}},
      // A long name may be shortened to a beginning that is no other's.
      {{"--pri=2", "--q"}, Action::convert, -1, {}},
      {{"--hel", "--bogus"}, Action::show_help, std::nullopt, {}},
  };
  for (const Accepted& c : cases) {
    const auto parsed = parse_command_line(c.args);
    const auto* line = std::get_if<CommandLine>(&parsed);
    // The streamed part is evaluated only when the assertion fails. On success the variant holds
    // no UsageError, and std::get would throw.
    ASSERT_NE(line, nullptr) << joined(c.args) << ": " << std::get<UsageError>(parsed).reason;
    EXPECT_EQ(line->action, c.action) << joined(c.args);
    EXPECT_EQ(line->print_level, c.level) << joined(c.args);
    EXPECT_EQ(line->data_files, c.files) << joined(c.args);
  }
}

TEST(CommandLineParse, PlotIsALongOptionOnly) {
  // The flag is tried alone, after another option and after a data file.
  const Args with_plot[] = {{"--plot"}, {"-q", "--plot", "a.dat"}, {"a.dat", "--plot"}};
  for (const Args& args : with_plot) {
    const auto parsed = parse_command_line(args);
    const auto* line = std::get_if<CommandLine>(&parsed);
    ASSERT_NE(line, nullptr) << joined(args);
    EXPECT_TRUE(line->plot) << joined(args);
  }
  // std::get throws if the parse was refused, which fails the test without a separate check.
  const auto plain = parse_command_line(Args{"-q", "a.dat"});
  EXPECT_FALSE(std::get<CommandLine>(plain).plot);
  // After "--" it is a data file's name.
  const auto named = parse_command_line(Args{"--", "--plot"});
  EXPECT_FALSE(std::get<CommandLine>(named).plot);
  EXPECT_EQ(std::get<CommandLine>(named).data_files, Args{"--plot"});
}

// The picture options are those of kelva-plot (plot/picture_arguments.hpp), with --plot or
// --survey.
TEST(CommandLineParse, PictureOptionsGoWithThePictures) {
  // These options depend on each other: --dpi needs --format=png, --profile needs --survey, and
  // each of the picture options needs --plot or --survey. The list here meets all of that at once.
  const auto parsed =
      parse_command_line(Args{"--survey=web", "--format=png", "--dpi=300", "--profile=A,B", "a"});
  const auto* line = std::get_if<CommandLine>(&parsed);
  ASSERT_NE(line, nullptr) << std::get<UsageError>(parsed).reason;
  EXPECT_EQ(line->picture_arguments.picture_format(), plot::PictureFormat::png);
  EXPECT_EQ(line->picture_arguments.dpi, 300);
  // The parentheses are needed: without them the preprocessor would split the macro's arguments at
  // the comma between "A" and "B".
  EXPECT_EQ(line->picture_arguments.profile, (std::vector<std::string>{"A", "B"}));
  // Each entry breaks one condition: a format that is not known, a resolution for a PDF, a profile
  // without a survey, and a picture option without a picture.
  const struct {
    Args args;
    const char* reason;
  } refused[] = {
      {{"--plot", "--format=gif"}, "option '--format' needs svg, png or pdf, not 'gif'"},
      {{"--plot", "--format=pdf", "--dpi=300"},
       "option '--dpi' is for PNG pictures: give --format=png too"},
      {{"--plot", "--profile=A,B"}, "option '--profile' is for a survey page: give --survey too"},
      {{"--dpi=300", "a"}, "option '--dpi' is for pictures: give --plot or --survey too"},
  };
  for (const auto& c : refused) expect_refused(c.args, c.reason);
}

// -o DIR and --update, alone, together, and refused.
TEST(CommandLineParse, OutputFolderAndUpdate) {
  const struct {
    Args args;
    std::optional<std::string> folder;
    bool update;
  } cases[] = {
      {{"a.dat"}, std::nullopt, false},
      {{"-o", "edi", "a.dat"}, "edi", false},
      {{"-oedi"}, "edi", false},
      {{"--output=edi/", "--update"}, "edi/", true},
      {{"--out", "x", "--upd"}, "x", true},
      {{"a.dat", "--update"}, std::nullopt, true},
  };
  for (const auto& c : cases) {
    const auto parsed = parse_command_line(c.args);
    const auto* line = std::get_if<CommandLine>(&parsed);
    ASSERT_NE(line, nullptr) << joined(c.args);
    // The folder is kept as typed, so "edi/" does not lose its slash, and an absent -o stays an
    // empty optional, not an empty string.
    EXPECT_EQ(line->output_folder, c.folder) << joined(c.args);
    EXPECT_EQ(line->update, c.update) << joined(c.args);
    EXPECT_FALSE(line->replace) << joined(c.args);
  }
  // An empty folder name and a missing one are told apart: "-o" followed by "" has a value that is
  // refused, while "-o" at the end has none.
  const struct {
    Args args;
    const char* reason;
  } refused[] = {
      {{"-o", ""}, "the output folder name is empty"},
      {{"-o"}, "option '-o' needs a folder"},
      {{"--update", "--replace"},
       "--replace and --update exclude each other: --update replaces only the EDI files that are "
       "not up to date"},
      {{"--update=yes"}, "option '--update' takes no value"},
  };
  for (const auto& c : refused) expect_refused(c.args, c.reason);
}

TEST(CommandLineParse, JobsFromOneToSixtyFour) {
  // Without -j the count must be what textio::default_jobs() returns, so no number is fixed here.
  // Of several, the last counts: -j8 -j3 gives 3.
  const struct {
    Args args;
    int jobs;
  } cases[] = {{{}, textio::default_jobs()}, {{"-j1"}, 1},         {{"-j", "4", "a"}, 4},
               {{"--jobs=64"}, 64},          {{"--jobs", "2"}, 2}, {{"-j8", "-j3"}, 3}};
  for (const auto& c : cases) {
    const auto parsed = parse_command_line(c.args);
    const auto* line = std::get_if<CommandLine>(&parsed);
    ASSERT_NE(line, nullptr) << joined(c.args);
    EXPECT_EQ(line->jobs, c.jobs) << joined(c.args);
  }
  // 0 and 65 lie just outside the range. "+2" is refused although --print-level takes "+3", so the
  // two numbers are not read by the same rule.
  for (const char* refused : {"0", "65", "x", "+2", " 2", "", "100"}) {
    expect_refused({"-j", refused}, "option '-j' needs a number of sites from 1 to 64, not '" +
                                        std::string(refused) + "'");
  }
}

TEST(CommandLineParse, RefusesWhatItCannotUse) {
  struct Refused {
    Args args;
    const char* reason;
  };
  // "--p" begins three long names and "--pr" still two, which the reason lists; "--pri" would be
  // enough for --print-level. "-x --help" is refused because -x is met before the help option ends
  // the parse. 2147483648 is one more than a 32-bit int holds.
  const Refused cases[] = {
      {{"-x"}, "unknown option '-x'"},
      {{"-qx"}, "unknown option '-x'"},
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--bogus=1"}, "unknown option '--bogus=1'"},
      {{"--Help"}, "unknown option '--Help'"},
      {{"--p"}, "option '--p' is ambiguous; possibilities: '--plot' '--print-level' '--profile'"},
      {{"--pr=2"}, "option '--pr' is ambiguous; possibilities: '--print-level' '--profile'"},
      {{"site01", "-x"}, "unknown option '-x'"},
      {{"-x", "--help"}, "unknown option '-x'"},
      {{"--quiet=1"}, "option '--quiet' takes no value"},
      {{"--help=yes"}, "option '--help' takes no value"},
      {{"--plot=yes"}, "option '--plot' takes no value"},
      {{"--plo=yes"}, "option '--plot' takes no value"},  // named whole
      {{"-p"}, "option '-p' needs a LEVEL"},
      {{"-qp"}, "option '-p' needs a LEVEL"},
      {{"--print-level"}, "option '--print-level' needs a LEVEL"},
      {{"-p", "x", "site01"}, "print level 'x' is not an integer"},
      {{"-p1.5"}, "print level '1.5' is not an integer"},
      {{"-p", " 1"}, "print level ' 1' is not an integer"},
      {{"--print-level="}, "print level '' is not an integer"},
      {{"--print-level=2147483648"}, "print level '2147483648' is not an integer"},
  };
  for (const Refused& c : cases) expect_refused(c.args, c.reason);
}

TEST(CommandLineParse, TakesMainsArgumentsAfterTheProgramName) {
  // Parsing keeps no state: the same arguments give the same result every time.
  const char* argv[] = {"kelva", "-p", "2", "site01", nullptr};
  for (int round = 0; round < 2; ++round) {
    // The 4 counts the program name but not the closing null pointer, as main's argc does; "kelva"
    // must not turn up among the data files.
    const auto parsed = parse_command_line(4, argv);
    const auto* line = std::get_if<CommandLine>(&parsed);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->print_level, 2);
    EXPECT_EQ(line->data_files, Args{"site01"});
  }
  const char* bare[] = {"kelva", nullptr};
  // The program name alone is a valid command line with no data files, not a usage error.
  const auto parsed = parse_command_line(1, bare);
  ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed));
  EXPECT_TRUE(std::get<CommandLine>(parsed).data_files.empty());
}

TEST(CommandLineTexts, UsageErrorIsTheReasonAndWhereToFindHelp) {
  // Only the reason varies; the program name before it and the hint after it are fixed.
  EXPECT_EQ(usage_error_text(UsageError{"unknown option '-x'"}),
            "kelva: unknown option '-x'\n"
            "Try 'kelva --help' for more information.\n");
}

TEST(CommandLineTexts, HelpFitsAnEightyColumnTerminal) {
  std::istringstream lines(help_text());
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count) {
    EXPECT_LE(line.size(), 80u) << line;
    // A tab counts as one character in size() but can take up to eight columns, so the limit of 80
    // holds on screen only without tabs.
    EXPECT_EQ(line.find('\t'), std::string::npos) << line;
  }
  // An empty help text would pass the loop without a single check.
  EXPECT_GT(count, 0);
  // std::getline gives the same lines with or without a final newline, so the loop cannot notice a
  // missing one.
  EXPECT_EQ(help_text().back(), '\n');
  EXPECT_EQ(version_text().substr(0, version_text().find('\n')), "kelva 2.7");
}

TEST(CommandLineTexts, TheReadmeShowsTheHelpAsItIs) {
  // KELVA_SOURCE_DIR has to be defined by the build as a string naming the folder that holds
  // README.md.
  std::ifstream file(std::string(KELVA_SOURCE_DIR) + "/README.md");
  ASSERT_TRUE(file) << "README.md not found";
  std::ostringstream readme;
  readme << file.rdbuf();
  // The help must stand alone between plain fences: a language name after the opening one, or a
  // single changed character, breaks the match. Change the README together with help_text().
  EXPECT_NE(readme.str().find("```\n" + help_text() + "```\n"), std::string::npos)
      << "the README's copy of the --help text differs from:\n"
      << help_text();
}

}  // namespace
}  // namespace kelva::driver
