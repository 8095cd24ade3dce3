// The command line of the program: kelva [OPTION]... [DATAFILE]...
// Options answer the first questions of a run; everything else is still asked on the console.
// The parse, the usage error and the texts of --help and --version are those of every program
// (cli/command_line.hpp), from the option table of kelva.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "plot/picture_arguments.hpp"
#include "textio/files/worker_pool.hpp"
#include "usertext/cli/command_line.hpp"

namespace kelva::driver {

/// What the command line asks for.
struct CommandLine {
  enum class Action { convert, show_help, show_version };
  Action action = Action::convert;
  /// -p LEVEL, --print-level=LEVEL, -q: the answer to the print-level question; none: asked.
  std::optional<int> print_level;
  /// --plot: each EDI file the run completes is also drawn, as a picture (--format) beside it
  /// or in the folder of --survey.
  bool plot = false;
  /// --replace: EDI files of the list that exist already are replaced, each once its new
  /// version is complete.
  bool replace = false;
  /// --update: only the sites whose EDI file is missing or not up to date are converted; the
  /// other EDI files are kept as they stand.
  bool update = false;
  /// -o DIR, --output=DIR: the EDI files go into DIR (made when missing), each named after its
  /// data file's base name; none: beside their data files.
  std::optional<std::string> output_folder;
  /// -c FILE, --config=FILE: the settings come from FILE instead of kelva.cfg.
  std::optional<std::string> config_file;
  /// --survey=DIR: the pictures go into DIR (made when missing) with a page of the survey,
  /// index.html; it draws the pictures as --plot does.
  std::optional<std::string> survey_folder;
  /// --format=FORMAT, --dpi=DPI, --profile=SITES: the pictures' format, a PNG's resolution and
  /// the sites of the survey page's pseudo-sections.
  plot::PictureArguments picture_arguments;
  /// --tf-name=PATTERN: each site's TF data file, "%" standing for the base name of its data
  /// file without its type, "%d" for its folder; none: asked for.
  std::optional<std::string> tf_name_pattern;
  /// -j JOBS, --jobs=JOBS: the sites converted at a time.
  int jobs = textio::default_jobs();
  /// The data files in order, as typed; none: they are asked for.
  std::vector<std::string> data_files;
};

/// A command line that cannot be used; `reason` says why ("unknown option '-x'").
using UsageError = cli::UsageError;

/// kelva as its command line shows it: the option table, the help and the version.
const cli::Program& program();

/// Most data files of one run.
constexpr std::size_t kMostDataFiles = 1000;

/// Parses the arguments after the program name. Options may stand anywhere before "--"; a
/// short option takes its value from the rest of its argument or from the next one (-p2,
/// -p 2), a long one after "=" or from the next argument. The last print level given counts.
/// --help and --version end the parse: what follows them is not looked at. More than
/// kMostDataFiles data files are a usage error, and so is a data file that is a folder, an EDI
/// file or a name an EDI file cannot carry (data_files_refusal), and picture options that do
/// not go together (plot::arguments_fault).
std::variant<CommandLine, UsageError> parse_command_line(const std::vector<std::string>& args);

/// The same for the arguments of main.
std::variant<CommandLine, UsageError> parse_command_line(int argc, const char* const argv[]);

/// What a usage error writes on standard error: "kelva: REASON" and "Try 'kelva --help' for
/// more information.", each line with its line end.
std::string usage_error_text(const UsageError& error);

/// The text of --help, line ends included.
std::string help_text();

/// The text of --version, its line end included.
std::string version_text();

}  // namespace kelva::driver
