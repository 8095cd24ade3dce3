// kelva-plot: draws the apparent resistivity, phase and tipper of EDI files as SVG pictures.
//
// Exit status: 0 when every file was plotted, 2 for a usage error or a file that could not be
// plotted, 3 for an internal error; an interrupt removes the pictures under way and ends the
// program by its signal.
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <variant>
#include <vector>

#include "cli/command_line.hpp"
#include "cli/show_text.hpp"
#include "plot/batch.hpp"
#include "textio/signals.hpp"
#include "textio/standard_streams.hpp"
#include "version/program_version.hpp"

namespace {

using kelva::cli::kUsageOrWriteFailure;

constexpr int kMostJobs = 64;

enum OptionId { kOutput, kJobs, kHelp, kVersion };

const kelva::cli::Program kPlotProgram{
    "kelva-plot",
    kelva::kProgramVersion,
    {
        {kOutput, 'o', "output", "DIR", "write the pictures into DIR (made when missing)",
         kelva::cli::OptionKind::program, "a folder"},
        {kJobs, 'j', "jobs", "JOBS",
         "plot JOBS files at a time (1 to 64; by default as many as there\n"
         "are processors, up to 4)",
         kelva::cli::OptionKind::program, "a number of files"},
        {kHelp, 'h', "help", "", "show this text and exit", kelva::cli::OptionKind::help},
        {kVersion, 'V', "version", "", "show the version and exit",
         kelva::cli::OptionKind::version},
    },
    "Usage: kelva-plot [-o DIR] [-j JOBS] EDIFILE...\n"
    "Draws the apparent resistivity, the phase and the tipper of each EDI file against\n"
    "period as an SVG picture: NAME.svg beside NAME.edi, or in DIR. A picture of that\n"
    "name is replaced.\n"
    "\n",
    "\n"
    "Exit status: 0 when every file was plotted; 2 when the command line is wrong or a\n"
    "file could not be plotted (one line on standard error for each, in the order of\n"
    "the files; the others are still plotted).\n",
    ' ',
};

// As many workers as processors, up to 4.
int default_jobs() {
  const unsigned processors = std::thread::hardware_concurrency();
  return processors == 0 ? 1 : processors < 4 ? static_cast<int>(processors) : 4;
}

bool read_jobs(const std::string& text, int& jobs) {
  if (text.empty() || text.size() > 2 || text.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  jobs = std::stoi(text);
  return jobs >= 1 && jobs <= kMostJobs;
}

struct Settings {
  std::string folder;
  int jobs = default_jobs();
};

std::optional<std::string> take(const kelva::cli::Option& option, const std::string& typed,
                                const std::string& value, Settings& settings) {
  switch (option.id) {
    case kOutput:
      if (value.empty()) return "option '" + typed + "' needs a folder";
      settings.folder = value;
      return std::nullopt;
    case kJobs:
      if (!read_jobs(value, settings.jobs)) {
        return "option '" + typed + "' needs a number of files from 1 to 64, not '" + value + "'";
      }
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Held first: a closed standard error must not let an error line land inside a picture file
  // that a worker opened on descriptor 2.
  kelva::textio::StandardStreams streams;
  // A file-size limit fails the write of a picture, which is reported like any failed write.
  kelva::textio::ignore_write_signals();

  Settings settings;
  const auto parsed = kelva::cli::parse(
      kPlotProgram, kelva::cli::arguments(argc, argv),
      [&](const kelva::cli::Option& option, const std::string& typed, const std::string& value) {
        return take(option, typed, value, settings);
      });
  if (const auto* error = std::get_if<kelva::cli::UsageError>(&parsed)) {
    streams.err() << kelva::cli::usage_error_text(kPlotProgram, *error);
    return kUsageOrWriteFailure;
  }
  const kelva::cli::Request& request = std::get<kelva::cli::Request>(parsed);
  switch (request.action) {
    case kelva::cli::Request::Action::show_help:
      return kelva::cli::show_text(streams, kPlotProgram, kelva::cli::help_text(kPlotProgram));
    case kelva::cli::Request::Action::show_version:
      return kelva::cli::show_text(streams, kPlotProgram, kelva::cli::version_text(kPlotProgram));
    case kelva::cli::Request::Action::run:
      break;
  }
  if (request.operands.empty()) {
    streams.err() << kelva::cli::usage_error_text(kPlotProgram, {"no EDI file given"});
    return kUsageOrWriteFailure;
  }

  const std::string& folder = settings.folder;
  if (!folder.empty()) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder)) {
      streams.err() << kPlotProgram.name << ": cannot make folder " << folder << ": "
                    << (error ? error.message() : "a file of that name is in the way") << '\n';
      return kUsageOrWriteFailure;
    }
  }

  // From here on an interrupt removes the temporary files of the pictures under way.
  kelva::textio::handle_interrupts();
  int status = 0;
  kelva::plot::plot_files(
      request.operands, folder, settings.jobs, [&](const kelva::plot::FileOutcome& outcome) {
        if (outcome.result == kelva::plot::FileOutcome::plotted) return;
        streams.err() << kPlotProgram.name << ": " << outcome.message << '\n';
        if (outcome.result == kelva::plot::FileOutcome::internal_error) {
          status = 3;
        } else if (status == 0) {
          status = kUsageOrWriteFailure;
        }
      });
  return status;
}
