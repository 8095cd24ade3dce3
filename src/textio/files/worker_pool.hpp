// The one pool of worker threads of a program run: jobs given to it run on its threads, as many
// at a time as it has, each giving its result through a future. Jobs given first (the writing
// of files) are taken up before the others, then jobs given ahead (the drawing of pictures),
// and the caller may take up both while it waits.
// Its threads are started as the system allows (worker_threads.hpp), with the interrupts held
// back; with none to be had, a job runs on the caller when it is given, so that the work is done
// all the same.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "textio/files/worker_threads.hpp"

namespace kelva::textio {

class WorkerPool {
 public:
  /// Starts `workers` threads (at least 1) through `start`, as many as the system gives.
  explicit WorkerPool(int workers, ThreadStart start = start_thread);
  /// Drops the jobs not yet begun and waits for those under way.
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  /// Runs `job` on a worker, or at once on this thread when the pool has none; its result, or
  /// what it threw, comes through the future. A job dropped before it began gives
  /// std::future_error (broken promise).
  template <typename Job>
  std::future<std::invoke_result_t<Job&>> run(Job job) {
    return given(std::move(job), jobs_);
  }

  /// The same for a job that goes before every other job not yet begun, and that the caller of
  /// wait() may take up itself.
  template <typename Job>
  std::future<std::invoke_result_t<Job&>> run_first(Job job) {
    return given(std::move(job), first_);
  }

  /// The same for a job that goes before those given by run(), but after those given first.
  template <typename Job>
  std::future<std::invoke_result_t<Job&>> run_ahead(Job job) {
    return given(std::move(job), ahead_);
  }

  /// Waits for `result` of a job, taking up on this thread meanwhile the jobs given first or
  /// ahead that no worker has begun.
  template <typename Result>
  Result wait(std::future<Result>& result) {
    while (result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      if (!take_up_one()) break;
    }
    return result.get();
  }

  /// Drops the jobs not yet begun and waits until no job is under way: what the jobs given so
  /// far use may then go.
  void drain();

  /// The threads at work: 0 when the system gave none, and every job runs on its caller.
  int threads() const { return static_cast<int>(threads_.size()); }
  /// How many jobs run at once: the threads, or 1 on the caller.
  int jobs_at_once() const { return threads_.empty() ? 1 : threads(); }

 private:
  template <typename Job>
  std::future<std::invoke_result_t<Job&>> given(Job job, std::deque<std::function<void()>>& queue) {
    using Result = std::invoke_result_t<Job&>;
    auto task = std::make_shared<std::packaged_task<Result()>>(std::move(job));
    std::future<Result> result = task->get_future();
    give([task] { (*task)(); }, queue);
    return result;
  }
  void give(std::function<void()> job, std::deque<std::function<void()>>& queue);
  // Runs a job given first or ahead that no worker has begun; false when there is none.
  bool take_up_one();
  // Takes the next job not yet begun, of first_, then ahead_, then (with `with_jobs`) jobs_,
  // and counts it under way; false when there is none. Called with mutex_ held.
  bool take_next(std::function<void()>& job, bool with_jobs);
  // Runs a job taken by take_next and counts it ended.
  void run_taken(std::function<void()>& job);
  void work();

  std::mutex mutex_;
  std::condition_variable ready_;            // a job is given, or the pool closes
  std::condition_variable idle_;             // a job has ended
  std::deque<std::function<void()>> first_;  // taken before those of ahead_
  std::deque<std::function<void()>> ahead_;  // taken before those of jobs_
  std::deque<std::function<void()>> jobs_;
  int under_way_ = 0;
  bool closing_ = false;
  std::vector<std::thread> threads_;
};

/// As many jobs at a time as processors, up to 4: the default of kelva and kelva-plot.
int default_jobs();

/// The most jobs at a time that -j may ask for.
inline constexpr int kMostJobs = 64;

/// The jobs at a time of a -j value: a whole number from 1 to kMostJobs, written in digits
/// alone; nothing for any other text.
std::optional<int> read_jobs(std::string_view text);

}  // namespace kelva::textio
