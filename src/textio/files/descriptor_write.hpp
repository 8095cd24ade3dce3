// Writing bytes to a file descriptor until all of them are written, for the output files, the
// standard output and the interrupt line alike.
#pragma once

#include <cstddef>

namespace kelva::textio {

/// Writes the `size` bytes at `data` to `fd`, again after an interrupted or partial write, and
/// after a wait when the descriptor is non-blocking and full. Returns 0, or the errno of the
/// write that failed. Async-signal-safe (only write and poll), so a signal handler may call it.
int write_all(int fd, const char* data, std::size_t size);

}  // namespace kelva::textio
