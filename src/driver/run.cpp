#include "driver/run.hpp"

#include <ctime>

#include "config/config.hpp"
#include "console/console.hpp"
#include "driver/edi_names_check.hpp"
#include "driver/edi_record.hpp"
#include "driver/run_passes.hpp"
#include "driver/run_sites.hpp"
#include "driver/run_start.hpp"
#include "driver/run_state.hpp"
#include "driver/run_types.hpp"

namespace kelva::driver {

int run(console::Console& con, const CommandLine& command_line, EdiRecord& edi_files) {
  RunState state;
  state.plot = command_line.plot;
  state.start_time = ctime_text(std::time(nullptr));
  take_print_level(con, command_line.print_level);
  show_banner(con, state);

  state.settings = config::configure(con);
  state.settings.multiedi = true;  // one EDI file per site
  state.types = response_types(state.settings);

  if (command_line.data_files.empty()) {
    collect_data_files(con, state);
  } else {
    take_data_files(con, state, command_line.data_files);
  }
  check_positions(con, state);
  check_edi_names(state);

  pass_head(con, state, edi_files);
  pass_definemeas(con, state, edi_files);
  pass_sections(con, state, edi_files);
  return 0;
}

int run(console::Console& con, const CommandLine& command_line) {
  EdiRecord edi_files;
  return run(con, command_line, edi_files);
}

}  // namespace kelva::driver
