#include "driver/run.hpp"

#include <ctime>
#include <exception>
#include <new>

#include "config/lines.hpp"
#include "driver/edi_count.hpp"
#include "driver/edi_ledger.hpp"
#include "driver/edi_names_check.hpp"
#include "driver/inputs_kept.hpp"
#include "driver/run_passes.hpp"
#include "driver/run_settings.hpp"
#include "driver/run_sites.hpp"
#include "driver/run_start.hpp"
#include "driver/run_state.hpp"
#include "driver/run_types.hpp"
#include "driver/stop.hpp"
#include "driver/up_to_date.hpp"
#include "plot/svg_render.hpp"
#include "textio/files/outcome.hpp"
#include "textio/text/fixed_text.hpp"
#include "usertext/console/console.hpp"
#include "usertext/messages/name_list.hpp"

namespace kelva::driver {

namespace {

// "5 data files were not converted: a run takes at most 1000 (a.dat b.dat ...)".
std::optional<std::string> left_out_line(const std::vector<std::string>& names) {
  if (names.empty()) return std::nullopt;
  messages::NameList list;
  for (const std::string& name : names) list.add(name);
  return std::to_string(names.size()) +
         (names.size() == 1 ? " data file was" : " data files were") +
         " not converted: a run takes at most " + std::to_string(kMostDataFiles) + " (" +
         list.text() + ")";
}

void run_steps(console::Console& con, const CommandLine& command_line, EdiLedger& ledger,
               std::optional<std::string>& left_out) {
  RunState state;
  state.plot = command_line.plot;
  state.replace = command_line.replace;
  state.update = command_line.update;
  state.output_folder = command_line.output_folder.value_or("");
  state.picture_folder = command_line.survey_folder.value_or("");
  state.picture_arguments = command_line.picture_arguments;
  // Before anything is shown or written: a format this program cannot draw ends the run.
  if (const std::optional<std::string> refusal =
          plot::rendering_refusal(state.picture_arguments.picture_format())) {
    throw IoFailure(*refusal);
  }
  state.tf_name_pattern = command_line.tf_name_pattern;
  state.jobs = command_line.jobs;
  state.start_time = ctime_text(std::time(nullptr));
  take_print_level(con, command_line.print_level);
  show_banner(con, state);
  textio::WorkerPool pool(state.jobs);

  // The data files of the command line are read before the settings, each opened once, so that
  // an EDI file given among them is refused before anything is written (a new kelva.cfg
  // included); their lines take their place after those of the settings.
  std::optional<ListedFiles> listed;
  if (!command_line.data_files.empty()) {
    listed = read_data_files(command_line.data_files, con.print_level, pool);
  }

  state.config_file = command_line.config_file.value_or(config::kConfigName);
  state.settings =
      command_line.config_file ? configure_from(con, state.config_file) : configure(con);
  state.settings.multiedi = true;  // one EDI file per site
  state.types = response_types(state.settings);

  if (listed) {
    take_data_files(con, state, std::move(*listed));
  } else {
    collect_data_files(con, state);
    left_out = left_out_line(state.left_out);
  }
  check_tf_files_are_not_listed(state);
  check_positions(con, state);
  check_edi_names(state);
  check_edi_folders(state);
  if (state.plot) check_picture_names(state);
  if (const std::optional<std::string> removed = remove_left_over_files(state)) {
    con.error_line(*removed);
  }
  if (state.tf_name_pattern && !takes_tf_data_files(state.settings)) {
    con.error_line(
        "kelva: warning: --tf-name is not used: the settings take no TF data files "
        "(TFDATA F, or TFINMT T)");
  }
  warn_shared_station_names(con, state);

  pass_head(con, state);
  pass_definemeas(con, state);
  if (state.update) {
    const std::size_t kept = mark_up_to_date(state);
    con.free(console::FreeLine() << "Up to date and kept: " + std::to_string(kept) + " of " +
                                        edi_files(state.sites.size()));
  }
  std::vector<std::string> names;
  for (const Site& site : state.sites) names.emplace_back(site.fedi);
  ledger.expect(names);
  for (std::size_t i = 0; i < state.sites.size(); ++i) {
    if (state.sites[i].up_to_date) ledger.written(i);
  }
  pass_sections(con, state, ledger, pool);
}

}  // namespace

RunOutcome run(console::Console& con, const CommandLine& command_line) {
  EdiLedger ledger;
  RunOutcome outcome;
  try {
    run_steps(con, command_line, ledger, outcome.left_out);
  } catch (const StopRun& stop) {
    outcome.end = RunEnd::stopped;
    outcome.cause = stop.cause;
  } catch (const NotADataFileGiven& given) {
    outcome.end = RunEnd::usage_error;
    outcome.failure = given.reason;
  } catch (const IoFailure& e) {
    outcome.end = RunEnd::failed;
    outcome.failure = e.what();
  } catch (const std::bad_alloc&) {
    // Memory is a resource of the system like room on a disk: its end is a failure of the run,
    // not a fault of the program.
    outcome.end = RunEnd::failed;
    outcome.failure = "not enough memory to go on";
  } catch (const std::exception& e) {
    outcome.end = RunEnd::internal_error;
    outcome.failure = std::string("internal error: ") + e.what();
  }
  outcome.left_behind = ledger.left_behind();
  outcome.converting = ledger.converting();
  outcome.short_of_data = ledger.short_of_data();
  return outcome;
}

}  // namespace kelva::driver
