// kelva: converts the MT data files of a survey into EDI files, one per site.
//
// Exit status: 0 when the run is complete, 1 when it stopped (the reason is in the messages on
// standard output) or wrote an EDI file that holds no data, 2 for a failure of the input/output
// layer or a usage error, 3 for an internal error; an interrupt ends the program by its signal.
// Every way out other than a complete run writes on standard error what the run leaves behind.
// Only here are the ways a run ends turned into exit statuses.
#include <unistd.h>

#include <exception>
#include <new>
#include <string>
#include <variant>

#include "driver/command_line.hpp"
#include "driver/run.hpp"
#include "textio/files/out_of_memory.hpp"
#include "textio/files/outcome.hpp"
#include "textio/files/signals.hpp"
#include "textio/files/standard_streams.hpp"
#include "usertext/cli/show_text.hpp"
#include "usertext/console/console.hpp"

namespace {

using kelva::driver::RunEnd;
using kelva::driver::RunOutcome;

// The exit status of each way a run ends; a complete run that wrote an EDI file short of its
// data, or left data files of its list out, is no success either.
int exit_status(RunEnd end, bool short_of_something = false) {
  switch (end) {
    case RunEnd::completed: return short_of_something ? 1 : 0;
    case RunEnd::stopped: return 1;
    case RunEnd::failed: return 2;
    case RunEnd::usage_error: return 2;
    case RunEnd::internal_error: return 3;
  }
  return 3;
}

// What an end other than a complete run with data in every file says on standard error.
void report(std::ostream& err, const RunOutcome& outcome) {
  if (outcome.left_out) err << "kelva: " << *outcome.left_out << '\n';
  for (const std::string& line : outcome.short_of_data) err << "kelva: " << line << '\n';
  switch (outcome.end) {
    case RunEnd::completed: return;
    case RunEnd::stopped:
      err << "kelva: stopped: " << outcome.left_behind;
      if (!outcome.cause.empty()) err << ": " << outcome.cause;
      err << '\n';
      return;
    case RunEnd::failed:
    case RunEnd::internal_error:
      err << "kelva: " << outcome.failure << '\n';
      if (outcome.converting) err << "kelva: failed: " << outcome.left_behind << '\n';
      return;
    case RunEnd::usage_error: err << kelva::driver::usage_error_text({outcome.failure}); return;
  }
}

// Before any static object is made, so that memory running out there ends the program with
// this line too.
[[gnu::constructor(101)]] void take_out_of_memory_line() {
  kelva::textio::set_out_of_memory_line("kelva: not enough memory to go on\n");
}

}  // namespace

// Memory that runs out where the run cannot take it, from the first line on, is a failure too.
int main(int argc, char* argv[]) try {
  using namespace kelva;
  // First of all, so that every interrupt of the program says what the run leaves behind.
  textio::set_interrupt_line("kelva: interrupted: no EDI file was written\n");
  textio::handle_interrupts();
  textio::StandardStreams streams;
  textio::ignore_write_signals();

  const auto parsed = driver::parse_command_line(argc, argv);
  if (const auto* error = std::get_if<driver::UsageError>(&parsed)) {
    streams.err() << driver::usage_error_text(*error);
    return exit_status(RunEnd::usage_error);
  }
  const driver::CommandLine& command_line = std::get<driver::CommandLine>(parsed);
  // The help and the version read nothing and touch no file.
  switch (command_line.action) {
    case driver::CommandLine::Action::show_help:
      return cli::show_text(streams, driver::program(), driver::help_text());
    case driver::CommandLine::Action::show_version:
      return cli::show_text(streams, driver::program(), driver::version_text());
    case driver::CommandLine::Action::convert: break;
  }

  console::Console con(streams.in(), streams.out(), streams.err());
  con.answers_from_terminal(::isatty(STDIN_FILENO) == 1);
  RunOutcome outcome = driver::run(con, command_line);
  // Standard output is flushed through the same checked path on every way out: a write that
  // fails there makes the run a failure.
  try {
    streams.flush_out();
  } catch (const IoFailure& e) {
    if (outcome.end == RunEnd::completed || outcome.end == RunEnd::stopped) {
      outcome.end = RunEnd::failed;
      outcome.failure = e.what();
    }
  }
  report(streams.err(), outcome);
  return exit_status(outcome.end, !outcome.short_of_data.empty() || outcome.left_out);
} catch (const std::bad_alloc&) {
  return kelva::textio::out_of_memory();
}
