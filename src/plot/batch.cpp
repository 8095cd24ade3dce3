#include "plot/batch.hpp"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include "plot/plot.hpp"
#include "textio/outcome.hpp"

namespace kelva::plot {

namespace {

struct Job {
  std::string edi, svg;
  std::string taken_by;  // the earlier file of the same picture, if any
};

FileOutcome plot_one(const Job& job) {
  FileOutcome outcome;
  if (!job.taken_by.empty()) {
    outcome.result = FileOutcome::failed;
    outcome.message = job.edi + ": not plotted: " + job.svg + " is the picture of " + job.taken_by;
    return outcome;
  }
  try {
    plot_edi_file(job.edi, job.svg);
  } catch (const PlotError& e) {
    outcome.result = FileOutcome::failed;
    outcome.message = e.what();
  } catch (const IoFailure& e) {
    outcome.result = FileOutcome::failed;
    outcome.message = e.what();
  } catch (const std::exception& e) {
    outcome.result = FileOutcome::internal_error;
    outcome.message = job.edi + ": internal error: " + e.what();
  }
  return outcome;
}

std::vector<Job> jobs_of(const std::vector<std::string>& edi_paths, const std::string& folder) {
  std::vector<Job> jobs;
  std::map<std::string, std::string> owners;  // picture path, as written out, to its file
  for (const std::string& edi : edi_paths) {
    Job job{edi, svg_path_for(edi, folder), ""};
    const std::string key = std::filesystem::path(job.svg).lexically_normal().string();
    const auto [owner, fresh] = owners.emplace(key, edi);
    if (!fresh) job.taken_by = owner->second;
    jobs.push_back(std::move(job));
  }
  return jobs;
}

}  // namespace

void plot_files(const std::vector<std::string>& edi_paths, const std::string& folder, int jobs,
                const std::function<void(const FileOutcome&)>& report) {
  const std::vector<Job> work = jobs_of(edi_paths, folder);
  const std::size_t workers =
      std::min(static_cast<std::size_t>(jobs < 1 ? 1 : jobs), work.size());
  if (workers <= 1) {
    for (const Job& job : work) report(plot_one(job));
    return;
  }
  std::vector<FileOutcome> outcomes(work.size());
  std::vector<char> done(work.size(), 0);
  std::atomic<std::size_t> next{0};
  std::mutex mutex;
  std::condition_variable finished;
  std::vector<std::thread> threads;
  struct Joiner {  // the workers end before their shared state, however this function ends
    std::vector<std::thread>& threads;
    ~Joiner() {
      for (std::thread& t : threads) t.join();
    }
  } joiner{threads};
  for (std::size_t w = 0; w < workers; ++w) {
    threads.emplace_back([&] {
      for (std::size_t i; (i = next++) < work.size();) {
        FileOutcome outcome = plot_one(work[i]);
        {
          const std::lock_guard<std::mutex> lock(mutex);
          outcomes[i] = std::move(outcome);
          done[i] = 1;
        }
        finished.notify_one();
      }
    });
  }
  for (std::size_t i = 0; i < work.size(); ++i) {
    std::unique_lock<std::mutex> lock(mutex);
    finished.wait(lock, [&] { return done[i] != 0; });
    const FileOutcome outcome = std::move(outcomes[i]);
    lock.unlock();
    report(outcome);
  }
}

}  // namespace kelva::plot
