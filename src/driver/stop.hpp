// The stop of a run: thrown inside the driver after the messages that tell why, and turned by
// run() into its outcome. It never leaves the driver.
#pragma once

#include <string>

namespace kelva::driver {

struct StopRun {
  /// Why, in one line for standard error: the first of the stop's own messages and the file it
  /// concerns ("Error in lat or long for site site02 (site02.dat)").
  std::string cause;
};

}  // namespace kelva::driver
