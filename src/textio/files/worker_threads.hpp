// Worker threads started as the system allows: as many as can be had of those asked for, perhaps
// none, so that the caller does the work itself with fewer or none. Each is started while the
// interrupts are held back on the starting thread, so that it inherits a mask that holds them:
// an interrupt is always handled on the program's own thread.
#pragma once

#include <cstddef>
#include <functional>
#include <thread>
#include <vector>

namespace kelva::textio {

/// Starts one thread that runs `work`; throws std::system_error (or std::bad_alloc) when the
/// system gives none.
using ThreadStart = std::thread (*)(const std::function<void()>& work);

/// std::thread's own start.
std::thread start_thread(const std::function<void()>& work);

/// Starts up to `count` threads that each run `work`, under HeldInterrupts, through `start`;
/// stops at the first that cannot be had. Only the vector's own memory may fail, before any
/// thread is started (std::bad_alloc).
std::vector<std::thread> start_workers(std::size_t count, const std::function<void()>& work,
                                       ThreadStart start = start_thread);

}  // namespace kelva::textio
