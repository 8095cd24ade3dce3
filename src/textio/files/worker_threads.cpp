#include "textio/files/worker_threads.hpp"

#include <new>
#include <system_error>

#include "textio/files/signals.hpp"

namespace kelva::textio {

std::thread start_thread(const std::function<void()>& work) { return std::thread(work); }

std::vector<std::thread> start_workers(std::size_t count, const std::function<void()>& work,
                                       ThreadStart start) {
  std::vector<std::thread> threads;
  threads.reserve(count);  // no growth below, so no started thread is ever lost
  const HeldInterrupts held;
  for (std::size_t i = 0; i < count; ++i) {
    try {
      threads.push_back(start(work));
    } catch (const std::system_error&) {
      break;  // no thread to be had (a process limit, or no room for its stack)
    } catch (const std::bad_alloc&) {
      break;  // no memory for its state
    }
  }
  return threads;
}

}  // namespace kelva::textio
