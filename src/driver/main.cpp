// kelva: converts the MT data files of a survey into EDI files, one per site.
#include <iostream>
#include <string>
#include <variant>

#include "console/console.hpp"
#include "driver/command_line.hpp"
#include "driver/run.hpp"
#include "textio/outcome.hpp"

namespace {

// The text of --help or --version on standard output; nothing is read and no file is touched.
int show(const std::string& text) {
  std::cout << text;
  std::cout.flush();
  if (!std::cout) throw kelva::IoFailure("cannot write to standard output");
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  std::ios::sync_with_stdio(false);
  using kelva::driver::CommandLine;
  const auto parsed = kelva::driver::parse_command_line(argc, argv);
  if (const auto* error = std::get_if<kelva::driver::UsageError>(&parsed)) {
    std::cerr << kelva::driver::usage_error_line(*error) << '\n';
    return 2;
  }
  const CommandLine& command_line = std::get<CommandLine>(parsed);
  kelva::console::Console con(std::cin, std::cout, std::cerr);
  try {
    switch (command_line.action) {
      case CommandLine::Action::show_help:
        return show(kelva::driver::help_text());
      case CommandLine::Action::show_version:
        return show(kelva::driver::version_text());
      case CommandLine::Action::convert:
        break;
    }
    return kelva::driver::run(con, command_line);
  } catch (const kelva::StopRun&) {
    std::cout.flush();
    return 0;
  } catch (const kelva::IoFailure& e) {
    std::cout.flush();
    std::cerr << "kelva: " << e.what() << '\n';
    return 2;
  } catch (const std::exception& e) {
    std::cout.flush();
    std::cerr << "kelva: internal error: " << e.what() << '\n';
    return 3;
  }
}
