// kelva-plot: draws the apparent resistivity, phase and tipper of EDI files as SVG, PNG or PDF
// pictures, and with --survey a page of them with a map of the sites.
//
// Exit status: 0 when every file was plotted, 2 for a usage error, a picture that would
// replace an input, or a file that could not be plotted, 3 for an internal error; an interrupt
// removes the pictures under way and ends the program by its signal.
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "plot/picture_arguments.hpp"
#include "plot/run_pictures.hpp"
#include "plot/survey_page.hpp"
#include "plot/svg_render.hpp"
#include "textio/files/out_of_memory.hpp"
#include "textio/files/outcome.hpp"
#include "textio/files/signals.hpp"
#include "textio/files/standard_streams.hpp"
#include "textio/files/worker_pool.hpp"
#include "textio/text/path_names.hpp"
#include "usertext/cli/command_line.hpp"
#include "usertext/cli/parse_or_answer.hpp"
#include "usertext/cli/show_text.hpp"
#include "usertext/messages/name_list.hpp"
#include "version/program_version.hpp"

namespace {

using kelva::cli::kUsageOrWriteFailure;
using kelva::cli::OptionKind;

enum OptionId {
  kOutput,
  kSurvey,
  kJobs,
  kFormat,
  kDpi,
  kProfile,
  kNoDiagonal,
  kPeriodRange,
  kRhoRange,
  kPhaseRange,
  kTipperRange,
  kHelp,
  kVersion
};

constexpr const char* kRange = "a range MIN,MAX";

const kelva::cli::Program kPlotProgram{
    "kelva-plot",
    kelva::kVersionNumber,
    {
        {kOutput, 'o', "output", "DIR", "write the pictures into DIR (made when missing)",
         OptionKind::program, "a folder"},
        {kSurvey, '\0', "survey", "DIR",
         "write the pictures into DIR (made when missing)\n"
         "and a page of them with a map, index.html",
         OptionKind::program, "a folder"},
        {kJobs, 'j', "jobs", "JOBS",
         "plot JOBS files at a time (1 to 64; by default\n"
         "as many as there are processors, up to 4)",
         OptionKind::program, "a number of files"},
        {kFormat, '\0', "format", "FORMAT",
         "write the pictures as svg (by default), png or pdf;\n"
         "with --survey the SVG too, which the page shows",
         OptionKind::program, "a FORMAT"},
        {kDpi, '\0', "dpi", "DPI",
         "draw PNG pictures at DPI dots per inch (10 to\n600; by default 150)", OptionKind::program,
         "a resolution"},
        {kProfile, '\0', "profile", "SITES",
         "draw the survey page's pseudo-sections along\n"
         "SITES, site names with commas between them",
         OptionKind::program, "site names"},
        {kNoDiagonal, '\0', "no-diagonal", "", "leave out the panels of the xx and yy elements"},
        {kPeriodRange, '\0', "period-range", "MIN,MAX", "fix the period axis at MIN to MAX s",
         OptionKind::program, kRange},
        {kRhoRange, '\0', "rho-range", "MIN,MAX", "fix the resistivity axis at MIN to MAX ohm-m",
         OptionKind::program, kRange},
        {kPhaseRange, '\0', "phase-range", "MIN,MAX", "fix the phase axis at MIN to MAX degrees",
         OptionKind::program, kRange},
        {kTipperRange, '\0', "tipper-range", "MIN,MAX", "fix the tipper axis at MIN to MAX",
         OptionKind::program, kRange},
        {kHelp, 'h', "help", "", "show this text and exit", OptionKind::help},
        {kVersion, 'V', "version", "", "show the version and exit", OptionKind::version},
    },
    "Usage: kelva-plot [OPTION]... EDIFILE...\n"
    "Draws the apparent resistivity, the phase and the tipper of each EDI file against\n"
    "period as a picture: NAME.svg (or NAME.png, NAME.pdf) beside NAME.edi, or in DIR.\n"
    "A picture of that name is replaced; one that would replace an EDI file of the\n"
    "command line is not, and then no picture is written.\n"
    "\n",
    "\n"
    "On a fixed axis a value outside the range is not drawn, and an error bar that\n"
    "leaves it is cut at the frame.\n"
    "\n"
    "Exit status: 0 when every file was plotted; 2 when the command line is wrong or a\n"
    "file could not be plotted (one line on standard error for each, in the order of\n"
    "the files; the others are still plotted, and the survey page lists it apart);\n"
    "3 after an internal error (a fault of KELVA; please report it); 128+n after\n"
    "signal n (130 for Ctrl-C), the pictures under way removed.\n",
    "end of options (an EDIFILE may then begin with \"-\")",
};

struct Settings {
  std::string folder;
  std::string folder_option;  // the option that gave the folder, as typed; "" for none
  bool survey = false;
  int jobs = kelva::textio::default_jobs();
  kelva::plot::PictureOptions picture;
  kelva::plot::PictureArguments arguments;  // --format, --dpi, --profile
};

std::optional<std::string> take_range(const std::string& typed, const std::string& value,
                                      kelva::plot::RangeKind kind,
                                      std::optional<kelva::plot::ValueRange>& range) {
  const auto read = kelva::plot::parse_range(value);
  if (!read)
    return "option '" + typed + "' needs " + kRange + " (two numbers), not '" + value + "'";
  const std::string fault = kelva::plot::range_fault(*read, kind);
  if (!fault.empty())
    return "option '" + typed + "' needs " + kRange + ", not '" + value + "': " + fault;
  range = *read;
  return std::nullopt;
}

// -o DIR and --survey DIR both name the folder of the pictures: one of them, as often as wished.
std::optional<std::string> take_folder(const std::string& typed, const std::string& value,
                                       bool survey, Settings& settings) {
  if (value.empty()) return "option '" + typed + "' needs a folder";
  if (!settings.folder_option.empty() && settings.survey != survey) {
    return "option '" + typed + "' cannot be given with '" + settings.folder_option + "'";
  }
  settings.folder = value;
  settings.folder_option = typed;
  settings.survey = survey;
  return std::nullopt;
}

std::optional<std::string> take(const kelva::cli::Option& option, const std::string& typed,
                                const std::string& value, Settings& settings) {
  using kelva::plot::RangeKind;
  kelva::plot::PictureOptions& picture = settings.picture;
  switch (option.id) {
    case kOutput: return take_folder(typed, value, false, settings);
    case kSurvey: return take_folder(typed, value, true, settings);
    case kJobs:
      if (const std::optional<int> jobs = kelva::textio::read_jobs(value)) {
        settings.jobs = *jobs;
        return std::nullopt;
      }
      return "option '" + typed + "' needs a number of files from 1 to " +
             std::to_string(kelva::textio::kMostJobs) + ", not '" + value + "'";
    case kFormat: return kelva::plot::take_format(typed, value, settings.arguments);
    case kDpi: return kelva::plot::take_dpi(typed, value, settings.arguments);
    case kProfile: return kelva::plot::take_profile(typed, value, settings.arguments);
    case kNoDiagonal: picture.no_diagonal = true; return std::nullopt;
    case kPeriodRange: return take_range(typed, value, RangeKind::period, picture.period_range);
    case kRhoRange: return take_range(typed, value, RangeKind::rho, picture.rho_range);
    case kPhaseRange: return take_range(typed, value, RangeKind::phase, picture.phase_range);
    case kTipperRange: return take_range(typed, value, RangeKind::tipper, picture.tipper_range);
    default: return std::nullopt;
  }
}

// "no picture was written: 1 picture would replace an input (site.svg)", or nothing when no
// file the run would write is one of its EDI files.
std::optional<std::string> inputs_in_the_way(const kelva::plot::RunPictures& run,
                                             const std::vector<std::string>& edi_files,
                                             bool survey) {
  std::vector<std::string> over = run.pictures_over(edi_files);
  const std::size_t pictures = over.size();
  if (survey && run.page_over(edi_files)) over.push_back(run.page());
  if (over.empty()) return std::nullopt;
  std::string what = pictures == 0   ? ""
                     : pictures == 1 ? "1 picture"
                                     : std::to_string(pictures) + " pictures";
  if (pictures < over.size()) what += pictures == 0 ? "the survey page" : " and the survey page";
  kelva::messages::NameList names;
  for (const std::string& name : over) names.add(name);
  return "no picture was written: " + what + " would replace an input (" + names.text() + ")";
}

// Before any static object is made, so that memory running out there ends the program with
// this line too.
[[gnu::constructor(101)]] void take_out_of_memory_line() {
  kelva::textio::set_out_of_memory_line("kelva-plot: not enough memory to go on\n");
}

}  // namespace

// Memory that runs out where a picture's outcome cannot take it, from the first line on, is a
// failure too.
int main(int argc, char** argv) try {
  // First of all: an interrupt removes the temporary files of the pictures under way.
  kelva::textio::handle_interrupts();
  // Held first: a closed standard error must not let an error line land inside a picture file
  // that a worker opened on descriptor 2.
  kelva::textio::StandardStreams streams;
  // A file-size limit fails the write of a picture, which is reported like any failed write.
  kelva::textio::ignore_write_signals();

  Settings settings;
  const auto parsed = kelva::cli::parse_or_answer(
      streams, kPlotProgram, argc, argv,
      [&](const kelva::cli::Option& option, const std::string& typed, const std::string& value) {
        return take(option, typed, value, settings);
      });
  if (const int* answered = std::get_if<int>(&parsed)) return *answered;
  const kelva::cli::Request& request = std::get<kelva::cli::Request>(parsed);
  const std::vector<std::string>& edi_files = request.operands;
  if (edi_files.empty()) {
    streams.err() << kelva::cli::usage_error_text(kPlotProgram, {"no EDI file given"});
    return kUsageOrWriteFailure;
  }
  const kelva::plot::PictureArguments& arguments = settings.arguments;
  if (const std::optional<std::string> fault =
          kelva::plot::arguments_fault(arguments, true, settings.survey)) {
    streams.err() << kelva::cli::usage_error_text(kPlotProgram, {*fault});
    return kUsageOrWriteFailure;
  }
  if (const std::optional<std::string> refusal =
          kelva::plot::rendering_refusal(arguments.picture_format())) {
    streams.err() << kPlotProgram.name << ": " << *refusal << '\n';
    return kUsageOrWriteFailure;
  }
  settings.picture.dpi = arguments.dpi.value_or(kelva::plot::kDefaultDpi);

  kelva::plot::RunPictures pictures(
      edi_files, settings.folder, {arguments.picture_format(), settings.survey}, settings.picture);
  // Before anything is written: a picture never replaces an input.
  if (const std::optional<std::string> refusal =
          inputs_in_the_way(pictures, edi_files, settings.survey)) {
    streams.err() << kPlotProgram.name << ": " << *refusal << '\n';
    return kUsageOrWriteFailure;
  }

  const std::string& folder = settings.folder;
  if (!folder.empty()) {
    if (const std::optional<std::string> why = pictures.make_folder()) {
      streams.err() << kPlotProgram.name << ": cannot make folder " << folder << ": " << *why
                    << '\n';
      return kUsageOrWriteFailure;
    }
  }

  int status = 0;
  auto failed = [&](const std::string& message, bool internal) {
    streams.err() << kPlotProgram.name << ": " << message << '\n';
    if (internal) {
      status = 3;
    } else if (status == 0) {
      status = kUsageOrWriteFailure;
    }
  };
  std::vector<kelva::plot::SurveySite> survey;
  kelva::textio::WorkerPool pool(settings.jobs);
  pictures.draw_files(pool, [&](const kelva::plot::FileOutcome& outcome) {
    const bool plotted = outcome.result == kelva::plot::FileOutcome::plotted;
    if (!plotted)
      failed(outcome.message, outcome.result == kelva::plot::FileOutcome::internal_error);
    if (!settings.survey) return;
    survey.push_back({std::string(kelva::textio::base_name(outcome.svg)), outcome.edi, outcome.site,
                      plotted ? std::string() : outcome.message});
  });
  const std::vector<std::string> profile = arguments.profile.value_or(std::vector<std::string>());
  // A profile is known to name sites only once they are drawn; then no page is written.
  if (const std::optional<std::string> fault = kelva::plot::profile_fault(survey, profile)) {
    failed("no survey page was written: " + *fault, false);
  } else if (settings.survey) {
    try {
      kelva::plot::write_survey_page(folder, survey, {profile});
    } catch (const kelva::IoFailure& e) {
      failed(e.what(), false);
    } catch (const std::bad_alloc&) {
      failed("not enough memory to write " + kelva::plot::survey_page_path(folder), false);
    } catch (const std::exception& e) {
      failed(kelva::plot::survey_page_path(folder) + ": internal error: " + e.what(), true);
    }
  }
  return status;
} catch (const std::bad_alloc&) {
  return kelva::textio::out_of_memory();
}
