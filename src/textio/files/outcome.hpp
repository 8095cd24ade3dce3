// A failure of the input/output layer: a read or write without its own handling that fails. The
// run ends with one line on standard error and exit status 2.
#pragma once

#include <stdexcept>
#include <string>

namespace kelva {

/// Thrown when a read or write without its own handling fails (end of input where an answer
/// is required, a malformed line, an EDI file that already exists, a failed write, also of
/// standard output). The driver reports what() as one line on standard error.
struct IoFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace kelva
