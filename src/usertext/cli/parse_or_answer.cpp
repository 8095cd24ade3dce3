/*
 * Runs the parse and settles everything that ends the program early, so that main gets either an
 * int to exit with or a Request to carry out.
 */
#include "usertext/cli/parse_or_answer.hpp"

#include "textio/files/standard_streams.hpp"
#include "usertext/cli/show_text.hpp"

namespace kelva::cli {

std::variant<Request, int> parse_or_answer(textio::StandardStreams& streams, const Program& program,
                                           int argc, const char* const argv[],
                                           const OptionHandler& take) {
  auto parsed = parse(program, arguments(argc, argv), take);
  if (const auto* error = std::get_if<UsageError>(&parsed)) {
    streams.err() << usage_error_text(program, *error);
    return kUsageOrWriteFailure;
  }
  Request& request = std::get<Request>(parsed);
  switch (request.action) {
    case Request::Action::show_help: return show_text(streams, program, help_text(program));
    case Request::Action::show_version: return show_text(streams, program, version_text(program));
    case Request::Action::run: break;
  }
  // `request` refers into the local `parsed`, so it is moved into the result instead of copying
  // its operands.
  return std::move(request);
}

}  // namespace kelva::cli
