// kelva: converts the MT data files of a survey into EDI files, one per site.
//
// Exit status: 0 when the run is complete, 1 when it stopped (the reason is in the messages on
// standard output), 2 for a failure of the input/output layer or a usage error, 3 for an
// internal error; an interrupt ends the program by its signal. Every way out other than a
// complete run writes on standard error what the run leaves behind.
#include <exception>
#include <string>
#include <variant>

#include "cli/show_text.hpp"
#include "console/console.hpp"
#include "driver/command_line.hpp"
#include "driver/edi_record.hpp"
#include "driver/run.hpp"
#include "textio/outcome.hpp"
#include "textio/signals.hpp"
#include "textio/standard_streams.hpp"

namespace {

enum class Outcome { completed = 0, stopped = 1, failed = 2, internal_error = 3 };

// How a run ended, and the first failure met on the way out.
struct Ending {
  Outcome outcome = Outcome::completed;
  std::string failure;  // for failed and internal_error

  void fail(Outcome kind, std::string what) {
    if (outcome == Outcome::failed || outcome == Outcome::internal_error) return;
    outcome = kind;
    failure = std::move(what);
  }
};

// What an end other than a complete run says on standard error.
void report(std::ostream& err, const Ending& ending, const kelva::driver::EdiRecord& edi_files) {
  switch (ending.outcome) {
    case Outcome::completed:
      return;
    case Outcome::stopped:
      err << "kelva: stopped: " << edi_files.left_behind() << '\n';
      return;
    case Outcome::failed:
    case Outcome::internal_error:
      err << "kelva: " << ending.failure << '\n';
      if (edi_files.any_created()) {
        err << "kelva: failed: " << edi_files.left_behind() << '\n';
      }
      return;
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  using namespace kelva;
  textio::StandardStreams streams;
  textio::ignore_write_signals();

  const auto parsed = driver::parse_command_line(argc, argv);
  if (const auto* error = std::get_if<driver::UsageError>(&parsed)) {
    streams.err() << driver::usage_error_text(*error);
    return static_cast<int>(Outcome::failed);
  }
  const driver::CommandLine& command_line = std::get<driver::CommandLine>(parsed);
  // The help and the version read nothing and touch no file.
  switch (command_line.action) {
    case driver::CommandLine::Action::show_help:
      return cli::show_text(streams, driver::program(), driver::help_text());
    case driver::CommandLine::Action::show_version:
      return cli::show_text(streams, driver::program(), driver::version_text());
    case driver::CommandLine::Action::convert:
      break;
  }

  console::Console con(streams.in(), streams.out(), streams.err());
  driver::EdiRecord edi_files;
  textio::handle_interrupts();

  Ending ending;
  try {
    driver::run(con, command_line, edi_files);
  } catch (const StopRun&) {
    ending.outcome = Outcome::stopped;
  } catch (const IoFailure& e) {
    ending.fail(Outcome::failed, e.what());
  } catch (const std::exception& e) {
    ending.fail(Outcome::internal_error, std::string("internal error: ") + e.what());
  }
  // Every way out closes the EDI file in hand and flushes standard output through the same
  // checked path as a complete run: a write that fails there makes the run a failure.
  try {
    edi_files.close();
  } catch (const IoFailure& e) {
    ending.fail(Outcome::failed, e.what());
  }
  try {
    streams.flush_out();
  } catch (const IoFailure& e) {
    ending.fail(Outcome::failed, e.what());
  }
  report(streams.err(), ending, edi_files);
  return static_cast<int>(ending.outcome);
}
