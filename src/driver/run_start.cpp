/*
 * Sets the console's print level from the command line or a question; this has to come before the
 * banner, which is shown or skipped by that level.
 */
#include "driver/run_start.hpp"

#include "station/readers/blocks.hpp"
#include "usertext/console/console.hpp"
#include "usertext/console/pinput.hpp"

namespace kelva::driver {

using messages::PrintLevel;

std::string ctime_text(std::time_t t) {
  std::tm local{};
  ::localtime_r(&t, &local);
  char text[64];
  // %e pads a one-digit day with a blank, so 2 December gives "Dec  2" and the text keeps its
  // width from day to day.
  const std::size_t n = std::strftime(text, sizeof text, "%a %b %e %H:%M:%S %Y", &local);
  return std::string(text, n);
}

void ask_print_level(console::Console& con) {
  // An earlier level is dropped here: normal holds while the question is asked, and stays if it
  // throws.
  con.print_level = PrintLevel::normal;
  int level = 0;
  console::iin(con, "Give print level", level);
  con.print_level = messages::print_level_of(level);
}

void take_print_level(console::Console& con, std::optional<int> given) {
  if (!given) {
    ask_print_level(con);
    return;
  }
  con.print_level = messages::print_level_of(*given);
}

void show_banner(console::Console& con, const RunState& run) {
  if (!con.at(PrintLevel::normal)) return;
  using console::FreeLine;
  con.free(FreeLine());
  con.free(FreeLine() << "           Welcome to KELVA");
  con.free(FreeLine() << "              ver = " << run.version);
  con.free(FreeLine() << "             MAXF = " << readers::MAXF);
  con.free(FreeLine() << "             MAXS = " << static_cast<int>(kMostDataFiles));
  con.free(FreeLine());
}

}  // namespace kelva::driver
