// The stop of a run: thrown inside the driver after the messages that tell why, and turned by
// run() into its outcome. It never leaves the driver.
#pragma once

namespace kelva::driver {

struct StopRun {};

}  // namespace kelva::driver
