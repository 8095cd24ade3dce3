/*
 * Three queues, under_way_ and closing_ share one mutex. give() queues a job and wakes a worker in
 * work(), which takes it through take_next() and runs it in run_taken(); a waiting caller goes the
 * same way through take_up_one(). The count of jobs under way is what drain() sleeps on, while the
 * destructor relies on closing_ and the joins.
 */
#include "textio/files/worker_pool.hpp"

namespace kelva::textio {

WorkerPool::WorkerPool(int workers, ThreadStart start) {
  threads_ = start_workers(
      static_cast<std::size_t>(workers < 1 ? 1 : workers), [this] { work(); }, start);
}

WorkerPool::~WorkerPool() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    closing_ = true;
    first_.clear();
    ahead_.clear();
    jobs_.clear();
  }
  ready_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void WorkerPool::give(std::function<void()> job, std::deque<std::function<void()>>& queue) {
  // Run here, the job is not counted in under_way_, so drain() does not wait for it.
  if (threads_.empty()) {
    job();
    return;
  }
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    queue.push_back(std::move(job));
  }
  ready_.notify_one();
}

bool WorkerPool::take_up_one() {
  std::function<void()> job;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!take_next(job, false)) return false;
  }
  run_taken(job);
  return true;
}

bool WorkerPool::take_next(std::function<void()>& job, bool with_jobs) {
  std::deque<std::function<void()>>& queue = !first_.empty()   ? first_
                                             : !ahead_.empty() ? ahead_
                                                               : jobs_;
  if (queue.empty() || (&queue == &jobs_ && !with_jobs)) return false;
  job = std::move(queue.front());
  queue.pop_front();
  // Counted under the same lock as the removal, so drain() cannot miss a job between queue and
  // run.
  ++under_way_;
  return true;
}

void WorkerPool::run_taken(std::function<void()>& job) {
  job();  // a packaged task: what it throws goes to its future
  // Lets go of the pool's hold on the job before the count drops and drain() may return.
  job = nullptr;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    --under_way_;
  }
  idle_.notify_all();
}

void WorkerPool::drain() {
  {
    // Declared before the lock, so destroyed after it is released.
    std::deque<std::function<void()>> dropped, dropped_first, dropped_ahead;  // ended unlocked
    const std::lock_guard<std::mutex> lock(mutex_);
    dropped.swap(jobs_);
    dropped_first.swap(first_);
    dropped_ahead.swap(ahead_);
  }
  std::unique_lock<std::mutex> lock(mutex_);
  idle_.wait(lock, [this] { return under_way_ == 0; });
}

void WorkerPool::work() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      ready_.wait(lock, [this] {
        return closing_ || !first_.empty() || !ahead_.empty() || !jobs_.empty();
      });
      // After the wait, finding no job means closing_ is set.
      if (!take_next(job, true)) return;
    }
    run_taken(job);
  }
}

std::optional<int> read_jobs(std::string_view text) {
  // Two digits at most keep the sum within 99: "08" gives 8, "64" passes, "65" and "008" give
  // nothing.
  if (text.empty() || text.size() > 2 || text.find_first_not_of("0123456789") != text.npos) {
    return std::nullopt;
  }
  const int jobs = text.size() == 1 ? text[0] - '0' : (text[0] - '0') * 10 + (text[1] - '0');
  if (jobs < 1 || jobs > kMostJobs) return std::nullopt;
  return jobs;
}

int default_jobs() {
  const unsigned processors = std::thread::hardware_concurrency();
  // An unknown processor count is reported as 0 and gives 1; 3 gives 3, 16 gives 4.
  return processors == 0 ? 1 : processors < 4 ? static_cast<int>(processors) : 4;
}

}  // namespace kelva::textio
