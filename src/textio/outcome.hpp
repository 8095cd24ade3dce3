// The two ways a run ends early: an orderly stop after its messages (exit status 1), and a
// failure of the input/output layer (one line on standard error, exit status 2).
#pragma once

#include <stdexcept>
#include <string>

namespace kelva {

/// Thrown to stop the run after its messages have been shown; `main` exits with status 1.
struct StopRun {};

/// Thrown when a read or write without its own handling fails (end of input where an answer
/// is required, a malformed line, an EDI file that already exists, a failed write, also of
/// standard output). `main` writes what() as one line on standard error and exits with
/// status 2.
struct IoFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace kelva
