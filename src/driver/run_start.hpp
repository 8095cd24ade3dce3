// Start-up of a run: the start time, the print level and the banner.
#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "driver/run_state.hpp"

namespace kelva::console {
class Console;
}

namespace kelva::driver {

/// `t` as local time in the ctime layout without its newline ("Tue Dec  2 09:05:03 1997").
std::string ctime_text(std::time_t t);

/// Asks for the print level (default 0) and sets it on the console.
void ask_print_level(console::Console& con);

/// Sets the print level given on the command line without asking; asks for it when none is.
void take_print_level(console::Console& con, std::optional<int> given);

/// The six banner lines, at print level 0 or more.
void show_banner(console::Console& con, const RunState& run);

}  // namespace kelva::driver
