#include "textio/files/out_of_memory.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <exception>
#include <new>
#include <stdexcept>

namespace kelva::textio {
namespace {

// Lets what `thrower` throws reach a noexcept function, which calls std::terminate.
void throw_through_noexcept(void (*thrower)()) noexcept { thrower(); }

// What std::terminate does with the line taken: memory that ran out where nothing caught it
// ends the program with the line and status 2; every other call of std::terminate still aborts.
TEST(OutOfMemoryDeathTest, TerminateSaysSoOnlyWhenMemoryRanOut) {
  const auto taken = [] { set_out_of_memory_line("prog: not enough memory to go on\n"); };
  EXPECT_EXIT((taken(), throw_through_noexcept([] { throw std::bad_alloc(); })),
              testing::ExitedWithCode(kOutOfMemoryStatus), "^prog: not enough memory to go on\n$");
  EXPECT_EXIT((taken(), throw_through_noexcept([] { throw std::bad_array_new_length(); })),
              testing::ExitedWithCode(kOutOfMemoryStatus), "^prog: not enough memory to go on\n$");
  EXPECT_EXIT((taken(), throw_through_noexcept([] { throw std::runtime_error("a fault"); })),
              testing::KilledBySignal(SIGABRT), "a fault");
  // No exception while memory is to be had: a fault of the program, not the memory.
  EXPECT_EXIT((taken(), std::terminate()), testing::KilledBySignal(SIGABRT), "");
}

}  // namespace
}  // namespace kelva::textio
