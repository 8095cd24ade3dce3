// The first steps of every program's main: its command line parsed, and what needs no run
// answered at once (a usage error, --help, --version).
#pragma once

#include <variant>

#include "usertext/cli/command_line.hpp"

namespace kelva::textio {
class StandardStreams;
}

namespace kelva::cli {

/// Parses the arguments of main for `program`. A usage error is written on standard error and
/// --help or --version shown on standard output; the exit status of that answer comes back (0,
/// or kUsageOrWriteFailure). Otherwise the request to run, its action Request::Action::run.
std::variant<Request, int> parse_or_answer(textio::StandardStreams& streams, const Program& program,
                                           int argc, const char* const argv[],
                                           const OptionHandler& take);

}  // namespace kelva::cli
