#include "textio/files/worker_threads.hpp"

#include <pthread.h>
#include <signal.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <new>
#include <system_error>

namespace kelva::textio {
namespace {

bool holds(const sigset_t& mask, int signal_number) {
  return sigismember(&mask, signal_number) == 1;
}

sigset_t mask_of_this_thread() {
  sigset_t mask;
  ::pthread_sigmask(SIG_BLOCK, nullptr, &mask);
  return mask;
}

// Every worker holds the interrupts back from its first instruction; the starting thread holds
// them no longer afterwards.
TEST(WorkerThreads, StartWithTheInterruptsHeldBack) {
  ASSERT_FALSE(holds(mask_of_this_thread(), SIGINT));
  std::atomic<int> holding{0};
  std::vector<std::thread> threads = start_workers(3, [&] {
    const sigset_t mask = mask_of_this_thread();
    if (holds(mask, SIGINT) && holds(mask, SIGTERM) && holds(mask, SIGHUP)) ++holding;
  });
  ASSERT_EQ(threads.size(), 3u);
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(holding, 3);
  const sigset_t after = mask_of_this_thread();
  EXPECT_FALSE(holds(after, SIGINT) || holds(after, SIGTERM) || holds(after, SIGHUP));
}

// A start that the system refuses after `granted` threads, the way it does under a process
// limit or without room for a stack.
int granted = 0;
template <typename Refusal>
std::thread start_granted(const std::function<void()>& work) {
  if (granted == 0) throw Refusal();
  --granted;
  return std::thread(work);
}
struct NoThread : std::system_error {
  NoThread() : std::system_error(EAGAIN, std::generic_category()) {}
};

TEST(WorkerThreads, AsManyAsTheSystemGivesPerhapsNone) {
  const struct {
    int granted;
    ThreadStart start;
    std::size_t started;
  } cases[] = {
      {0, start_granted<NoThread>, 0},
      {2, start_granted<NoThread>, 2},
      {1, start_granted<std::bad_alloc>, 1},
      {9, start_granted<NoThread>, 4},
  };
  for (const auto& c : cases) {
    granted = c.granted;
    std::atomic<int> ran{0};
    std::vector<std::thread> threads = start_workers(
        4, [&] { ++ran; }, c.start);
    EXPECT_EQ(threads.size(), c.started) << c.granted;
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(ran, static_cast<int>(c.started)) << c.granted;
  }
}

}  // namespace
}  // namespace kelva::textio
