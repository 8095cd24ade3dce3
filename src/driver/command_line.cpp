/*
 * Turns the program's arguments into a CommandLine, or into a UsageError that says why they cannot
 * be used. The option table drives all of it: cli::parse looks the options up there and hands each
 * one to take(), which checks its value alone and stores it. Whatever depends on several options
 * or on the data files is checked afterwards in parse_command_line(), when the order of the
 * arguments no longer matters. The help, version and usage error texts come from the same table,
 * so a changed row changes them too.
 */
#include "driver/command_line.hpp"

#include "driver/data_file_kinds.hpp"

#include "textio/text/free_format.hpp"
#include "version/program_version.hpp"

namespace kelva::driver {

namespace {

// Each id ties a row of the table to its case in take(). The rows name their ids, so the two
// orders may differ: kOutput stands near the end here but before kReplace in the table.
enum OptionId {
  kPrintLevel,
  kQuiet,
  kConfig,
  kTfName,
  kReplace,
  kPlot,
  kSurvey,
  kFormat,
  kDpi,
  kProfile,
  kJobs,
  kHelp,
  kVersion,
  kOutput,
  kUpdate,
};

// A new option is one more row here and one more case in take().
const cli::Program kelva_program{
    "kelva",
    kVersionNumber,
    {
        {kPrintLevel, 'p', "print-level", "LEVEL",
         "answer the print-level question (LEVEL: an integer)"},
        {kQuiet, 'q', "quiet", "", "the same as --print-level=-1"},
        {kConfig, 'c', "config", "FILE", "take the settings from FILE, not ./kelva.cfg",
         cli::OptionKind::program, "a FILE"},
        {kTfName, '\0', "tf-name", "PATTERN",
         "each site's TF data file: PATTERN, its % the data\nfile's name without its type, "
         "its %d the data\nfile's folder",
         cli::OptionKind::program, "a PATTERN"},
        {kOutput, 'o', "output", "DIR",
         "write the EDI files into DIR (made when missing)\ninstead of beside the data files",
         cli::OptionKind::program, "a folder"},
        {kReplace, '\0', "replace", "", "replace EDI files that exist already"},
        {kUpdate, '\0', "update", "",
         "convert only the sites whose EDI file is missing\nor not up to date; keep the others"},
        {kPlot, '\0', "plot", "", "also draw each completed EDI file as NAME.svg"},
        {kSurvey, '\0', "survey", "DIR",
         "draw them into DIR instead, with the page\nDIR/index.html of the whole survey",
         cli::OptionKind::program, "a folder"},
        {kFormat, '\0', "format", "FORMAT",
         "draw them as svg (by default), png or pdf; with\n--survey the SVG too",
         cli::OptionKind::program, "a FORMAT"},
        {kDpi, '\0', "dpi", "DPI",
         "draw PNG pictures at DPI dots per inch (10 to\n600; by default 150)",
         cli::OptionKind::program, "a resolution"},
        {kProfile, '\0', "profile", "SITES",
         "draw the page's pseudo-sections along SITES,\nsite names with commas between them",
         cli::OptionKind::program, "site names"},
        {kJobs, 'j', "jobs", "JOBS",
         "convert JOBS sites at a time (1 to 64; by default\nas many as there are processors, up "
         "to 4)",
         cli::OptionKind::program, "a number of sites"},
        {kHelp, 'h', "help", "", "show this help and exit", cli::OptionKind::help},
        {kVersion, 'V', "version", "", "show the version and exit", cli::OptionKind::version},
    },
    "Usage: kelva [OPTION]... [DATAFILE]...\n"
    "Converts MT data files into EDI files, one beside each data file.\n"
    "\n",
    "\n"
    "LEVEL 0 shows the questions and the main messages, -1 no questions (for\n"
    "scripted runs), 1 and more add progress and trace lines. Without -p or -q the\n"
    "print level is asked for.\n"
    "\n"
    "DATAFILE: an MT data file of one station; \".dat\" is added to a name without\n"
    "a type. The data files given (at most 1000) are converted in their order and\n"
    "no data file is asked for; without any, KELVA asks for them one by one. The\n"
    "settings come from the FILE of -c, or else from kelva.cfg in the working\n"
    "folder, which KELVA asks for and writes when it is missing. Every other\n"
    "question is asked on standard output and answered on standard input.\n"
    "\n"
    "A PATTERN without a folder is taken in the data file's folder, one with a\n"
    "folder from the working folder: for raw/mt/site01.dat, %t.dat gives\n"
    "raw/mt/site01t.dat and %d/../tf/%t.dat gives raw/mt/../tf/site01t.dat.\n"
    "\n"
    "An EDI file is up to date for --update when it is newer than its data file,\n"
    "its TF data file and the settings file, holds data, and was written for the\n"
    "same place in the list.\n"
    "\n"
    "Examples:\n"
    "  kelva -q -c survey/kelva.cfg survey/*.dat   a folder of MT data files\n"
    "  kelva -q --tf-name=%t.dat site0?.dat        the bundled example, in examples/\n"
    "  kelva -q -o edi --update raw/mt/*.dat       into edi/, converting what changed\n"
    "  kelva < answers.txt                         a survey of tools/gen_survey.py\n"
    "\n"
    "Exit status: 0 after a completed run, 1 after a stop (the reason is in the\n"
    "messages) or when an EDI file holds no data, 2 after an input/output failure or\n"
    "a usage error, 3 after an internal error (a fault of KELVA; please report it),\n"
    "128+n after signal n (130 for Ctrl-C).\n",
    "end of options; a DATAFILE may then begin with \"-\"",
};

// Puts one option (with its value, when it takes one) into `line`.
std::optional<std::string> take(const cli::Option& option, const std::string& typed,
                                const std::string& value, CommandLine& line) {
  // Each case either stores the value and gives nothing, or gives the reason of a usage error and
  // leaves its field as it was. A repeated option simply overwrites what the earlier one stored.
  switch (option.id) {
    case kPrintLevel:
      // Any integer is accepted, negative ones too. A text that is no integer must be refused
      // here, because an unset print_level means that the question is asked.
      if (const std::optional<int> level = textio::parse_int(value)) {
        line.print_level = *level;
        return std::nullopt;
      }
      return "print level '" + value + "' is not an integer";
    // Shares its field with --print-level, so the later of the two wins: "-q -p 2" gives 2, "-p 2
    // -q" gives -1.
    case kQuiet: line.print_level = -1; return std::nullopt;
    case kPlot: line.plot = true; return std::nullopt;
    case kReplace: line.replace = true; return std::nullopt;
    case kUpdate: line.update = true; return std::nullopt;
    case kOutput:
      // "--output=" gives an empty value. Stored, it would count as a folder that was given, since
      // the optional would then be set.
      if (value.empty()) return std::string("the output folder name is empty");
      line.output_folder = value;
      return std::nullopt;
    case kSurvey:
      if (value.empty()) return std::string("the survey folder name is empty");
      line.survey_folder = value;
      // The survey folder implies drawing, so --survey works without --plot. The check of the
      // picture options in parse_command_line() relies on this being set by then.
      line.plot = true;
      return std::nullopt;
    // The three picture options keep their rules in plot; `typed` goes along with the value.
    // Whether they suit each other is not asked here, since a later argument may still change
    // that.
    case kFormat: return plot::take_format(typed, value, line.picture_arguments);
    case kDpi: return plot::take_dpi(typed, value, line.picture_arguments);
    case kProfile: return plot::take_profile(typed, value, line.picture_arguments);
    case kConfig:
      if (value.empty()) return std::string("the settings file name is empty");
      line.config_file = value;
      return std::nullopt;
    case kTfName:
      if (value.empty()) return std::string("the TF data file pattern is empty");
      line.tf_name_pattern = value;
      return std::nullopt;
    case kJobs:
      // One test covers both a text that is no number and a number out of range. The upper limit
      // in the message comes from kMostJobs, but the 1 is written out and has to be kept in step
      // with read_jobs.
      if (const std::optional<int> jobs = textio::read_jobs(value)) {
        line.jobs = *jobs;
        return std::nullopt;
      }
      return "option '" + typed + "' needs a number of sites from 1 to " +
             std::to_string(textio::kMostJobs) + ", not '" + value + "'";
    // Takes the ids without a case, kHelp and kVersion, which have nothing to store. A new row
    // whose case is forgotten would also end here and be accepted without any effect.
    default: return std::nullopt;
  }
}

}  // namespace

const cli::Program& program() { return kelva_program; }

std::variant<CommandLine, UsageError> parse_command_line(const std::vector<std::string>& args) {
  // Starts with the defaults of CommandLine, so an option that is not given leaves its field at
  // the default.
  CommandLine line;
  const auto parsed =
      cli::parse(kelva_program, args,
                 [&](const cli::Option& option, const std::string& typed,
                     const std::string& value) { return take(option, typed, value, line); });
  // The parse may have stored some options before it failed; that half-filled line is dropped and
  // only the error goes back.
  if (const auto* error = std::get_if<UsageError>(&parsed)) return *error;
  const cli::Request& request = std::get<cli::Request>(parsed);
  // The library's action is translated into the program's own, so callers need to know CommandLine
  // only. A new action in cli::Request needs a case here, or the line would keep its default,
  // convert.
  switch (request.action) {
    case cli::Request::Action::run: line.action = CommandLine::Action::convert; break;
    case cli::Request::Action::show_help: line.action = CommandLine::Action::show_help; break;
    case cli::Request::Action::show_version: line.action = CommandLine::Action::show_version; break;
  }
  line.data_files = request.operands;
  // This and the checks below hold for a conversion only: "--replace --update --help" still shows
  // the help. Exactly kMostDataFiles files pass, one more is refused. The count comes first, so an
  // overlong list is turned down before its names are gone through one by one.
  if (line.action == CommandLine::Action::convert && line.data_files.size() > kMostDataFiles) {
    return UsageError{std::to_string(line.data_files.size()) +
                      " data files given; a run converts at most " +
                      std::to_string(kMostDataFiles)};
  }
  // Tested after the parse because the two options may come in either order; take() sees just one
  // at a time.
  if (line.action == CommandLine::Action::convert && line.replace && line.update) {
    return UsageError{
        "--replace and --update exclude each other: --update replaces only the "
        "EDI files that are not up to date"};
  }
  if (line.action == CommandLine::Action::convert) {
    // An empty list passes, as the loop over the names then has nothing to refuse.
    if (std::optional<std::string> reason = data_files_refusal(line.data_files)) {
      return UsageError{std::move(*reason)};
    }
    // Needs the finished line: --dpi may stand before the --format it belongs to, and line.plot is
    // also true when only --survey was given.
    if (std::optional<std::string> reason = plot::arguments_fault(line.picture_arguments, line.plot,
                                                                  line.survey_folder.has_value())) {
      return UsageError{std::move(*reason)};
    }
  }
  return line;
}

// Adds no rule of its own, so main and a caller with a vector get the same checks.
std::variant<CommandLine, UsageError> parse_command_line(int argc, const char* const argv[]) {
  return parse_command_line(cli::arguments(argc, argv));
}

std::string usage_error_text(const UsageError& error) {
  return cli::usage_error_text(kelva_program, error);
}

std::string help_text() { return cli::help_text(kelva_program); }

std::string version_text() { return cli::version_text(kelva_program); }

}  // namespace kelva::driver
