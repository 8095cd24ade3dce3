// Showing the text of --help or --version on standard output, with the write checked: a program
// whose help cannot be written fails like any other write.
#pragma once

#include <string_view>

#include "usertext/cli/command_line.hpp"

namespace kelva::textio {
class StandardStreams;
}

namespace kelva::cli {

/// The exit status of a usage error and of a failed write of the help or the version.
inline constexpr int kUsageOrWriteFailure = 2;

/// Writes `text` on standard output and flushes it; nothing is read and no file is touched.
/// Returns 0, or kUsageOrWriteFailure after one line on standard error ("kelva-plot: cannot
/// write to standard output: No space left on device").
int show_text(textio::StandardStreams& streams, const Program& program, std::string_view text);

}  // namespace kelva::cli
