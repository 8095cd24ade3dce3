#include "driver/run.hpp"

#include <ctime>

#include "config/config.hpp"
#include "console/console.hpp"
#include "driver/run_passes.hpp"
#include "driver/run_sites.hpp"
#include "driver/run_start.hpp"
#include "driver/run_state.hpp"
#include "driver/run_types.hpp"

namespace kelva::driver {

int run(console::Console& con, const CommandLine& command_line) {
  RunState state;
  state.start_time = ctime_text(std::time(nullptr));
  take_print_level(con, command_line.print_level);
  show_banner(con, state);

  state.settings = config::configure(con, state.version);
  state.settings.multiedi = true;  // one EDI file per site
  state.types = response_types(state.settings);

  if (command_line.data_files.empty()) {
    collect_data_files(con, state);
  } else {
    take_data_files(con, state, command_line.data_files);
  }
  check_positions(con, state);

  pass_head(con, state);
  pass_definemeas(con, state);
  pass_sections(con, state);
  return 0;
}

}  // namespace kelva::driver
