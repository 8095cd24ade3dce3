// The one pool of workers of a run: jobs run on its threads with their results and failures in
// their futures; without a thread each runs on its caller; drain drops what has not begun and
// waits for what has.
#include "textio/files/worker_pool.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace kelva::textio {
namespace {

std::thread no_thread(const std::function<void()>&) {
  throw std::system_error(EAGAIN, std::generic_category());
}

TEST(WorkerPool, JobsGiveTheirResultsAndFailuresThroughTheirFutures) {
  WorkerPool pool(3);
  EXPECT_EQ(pool.threads(), 3);
  std::vector<std::future<int>> results;
  for (int i = 0; i < 50; ++i) results.push_back(pool.run([i] { return i * i; }));
  for (int i = 0; i < 50; ++i) EXPECT_EQ(results[static_cast<std::size_t>(i)].get(), i * i);
  std::future<int> failed = pool.run([]() -> int { throw std::runtime_error("no"); });
  EXPECT_THROW(failed.get(), std::runtime_error);
}

TEST(WorkerPool, WithoutAThreadEachJobRunsOnItsCaller) {
  WorkerPool pool(4, no_thread);
  EXPECT_EQ(pool.threads(), 0);
  EXPECT_EQ(pool.jobs_at_once(), 1);
  const std::thread::id caller = std::this_thread::get_id();
  std::future<std::thread::id> where = pool.run([] { return std::this_thread::get_id(); });
  ASSERT_EQ(where.wait_for(std::chrono::seconds(0)), std::future_status::ready);
  EXPECT_EQ(where.get(), caller);
}

TEST(WorkerPool, DrainDropsWhatHasNotBegunAndWaitsForWhatHas) {
  WorkerPool pool(1);
  std::atomic<bool> started{false}, go{false};
  std::atomic<int> ended{0};
  std::future<void> first = pool.run([&] {
    started = true;
    while (!go) std::this_thread::yield();
    ++ended;
  });
  std::future<void> second = pool.run([&] { ++ended; });
  while (!started) std::this_thread::yield();
  std::thread draining([&] { pool.drain(); });
  // The second job, behind the first on the one worker, is dropped: its future ends at once.
  EXPECT_EQ(second.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  EXPECT_EQ(first.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
  go = true;
  draining.join();  // the drain waited for the first
  EXPECT_EQ(first.wait_for(std::chrono::seconds(0)), std::future_status::ready);
  EXPECT_EQ(ended, 1);
  EXPECT_THROW(second.get(), std::future_error);
}

// Jobs given first go before those given ahead, which go before the others; the one who waits
// takes up those given first or ahead, on its own thread.
TEST(WorkerPool, FirstThenAheadThenTheRestAndTheWaiterHelps) {
  WorkerPool pool(1);
  std::atomic<bool> started{false}, go{false};
  std::mutex mutex;
  std::vector<std::string> order;
  const auto note = [&](const char* what) {
    const std::lock_guard<std::mutex> lock(mutex);
    order.emplace_back(what);
  };
  std::future<void> blocking = pool.run([&] {
    started = true;
    while (!go) std::this_thread::yield();
  });
  while (!started) std::this_thread::yield();
  std::future<void> rest = pool.run([&] { note("rest"); });
  std::future<void> ahead = pool.run_ahead([&] { note("ahead"); });
  std::future<std::thread::id> first = pool.run_first([&] {
    note("first");
    return std::this_thread::get_id();
  });
  std::thread releasing([&] {
    // Once the waiter has taken up what it may, the worker goes on.
    ahead.wait();
    go = true;
  });
  pool.wait(rest);
  releasing.join();
  EXPECT_EQ(first.get(), std::this_thread::get_id());  // taken up by the waiter
  EXPECT_EQ(order, (std::vector<std::string>{"first", "ahead", "rest"}));
}

TEST(WorkerPool, JobsAtATimeOfMinusJ) {
  EXPECT_EQ(read_jobs("1"), 1);
  EXPECT_EQ(read_jobs("64"), 64);
  EXPECT_EQ(read_jobs("08"), 8);
  for (const char* refused : {"0", "65", "", "x", "-1", "+1", "1 ", "100"}) {
    EXPECT_FALSE(read_jobs(refused)) << refused;
  }
  EXPECT_GE(default_jobs(), 1);
  EXPECT_LE(default_jobs(), 4);
}

}  // namespace
}  // namespace kelva::textio
