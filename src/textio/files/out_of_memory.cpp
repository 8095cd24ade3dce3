#include "textio/files/out_of_memory.hpp"

#include <cxxabi.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <typeinfo>

#include "textio/files/descriptor_write.hpp"

namespace kelva::textio {

namespace {

std::atomic<const char*> memory_line{"not enough memory to go on\n"};
std::terminate_handler earlier_handler = nullptr;

// Whether std::terminate was called because memory ran out. The exception is judged by its
// type alone: rethrowing it to catch it would need memory of its own.
bool memory_ran_out() noexcept {
  if (const std::type_info* pending = abi::__cxa_current_exception_type()) {
    return *pending == typeid(std::bad_alloc) || *pending == typeid(std::bad_array_new_length);
  }
  // No exception: the one being thrown could not be made when even a block of this size
  // cannot be had; otherwise the call is a fault of the program.
  void* probe = std::malloc(256);
  std::free(probe);
  return probe == nullptr;
}

[[noreturn]] void on_terminate() {
  if (memory_ran_out()) {
    out_of_memory();
    ::_exit(kOutOfMemoryStatus);
  }
  if (earlier_handler != nullptr) earlier_handler();
  std::abort();
}

}  // namespace

void set_out_of_memory_line(const char* line) noexcept {
  memory_line = line;
  const std::terminate_handler earlier = std::set_terminate(on_terminate);
  if (earlier != on_terminate) earlier_handler = earlier;
}

int out_of_memory() noexcept {
  const char* line = memory_line;
  write_all(STDERR_FILENO, line, std::strlen(line));
  return kOutOfMemoryStatus;
}

}  // namespace kelva::textio
