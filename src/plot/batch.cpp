#include "plot/batch.hpp"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <filesystem>
#include <map>
#include <mutex>
#include <new>
#include <thread>

#include "plot/plot.hpp"
#include "textio/file_identity.hpp"
#include "textio/outcome.hpp"
#include "textio/worker_threads.hpp"

namespace kelva::plot {

namespace {

struct Job {
  std::string edi, svg;
  std::string taken_by;  // the earlier file of the same picture, if any
};

FileOutcome plot_one(const Job& job, const PictureOptions& options) {
  FileOutcome outcome;
  outcome.edi = job.edi;
  outcome.svg = job.svg;
  if (!job.taken_by.empty()) {
    outcome.result = FileOutcome::failed;
    outcome.message = job.edi + ": not plotted: " + job.svg + " is the picture of " + job.taken_by;
    return outcome;
  }
  try {
    outcome.site = plot_edi_file(job.edi, job.svg, options);
  } catch (const PlotError& e) {
    outcome.result = FileOutcome::failed;
    outcome.message = e.what();
  } catch (const IoFailure& e) {
    outcome.result = FileOutcome::failed;
    outcome.message = e.what();
  } catch (const std::bad_alloc&) {
    // Memory is a resource of the system like room on a disk: the file could not be plotted.
    outcome.result = FileOutcome::failed;
    outcome.message = "not enough memory to draw " + job.edi;
  } catch (const std::exception& e) {
    outcome.result = FileOutcome::internal_error;
    outcome.message = job.edi + ": internal error: " + e.what();
  }
  return outcome;
}

// Which picture a path gives: its folder's device and inode and its name, or, for a folder that
// cannot be looked at (the picture will not be written either), the path as it is spelt.
struct PictureKey {
  dev_t device = 0;
  ino_t inode = 0;
  std::string name;
  bool operator<(const PictureKey& other) const {
    if (device != other.device) return device < other.device;
    if (inode != other.inode) return inode < other.inode;
    return name < other.name;
  }
};

PictureKey key_of(const std::string& svg) {
  const std::filesystem::path path(svg);
  std::string folder = path.parent_path().string();
  // A bare name such as "a.svg" has no parent path; its folder is the current one.
  if (folder.empty()) folder = ".";
  textio::FileIdentity identity;
  if (textio::identity_of(folder, identity) != 0) {
    return PictureKey{0, 0, path.lexically_normal().string()};
  }
  return PictureKey{identity.device, identity.inode, path.filename().string()};
}

std::vector<Job> jobs_of(const std::vector<std::string>& edi_paths, const std::string& folder) {
  std::vector<Job> jobs;
  std::map<PictureKey, std::string> owners;  // picture to the first file it is of
  for (const std::string& edi : edi_paths) {
    Job job{edi, svg_path_for(edi, folder), ""};
    // emplace leaves an existing entry alone, so a third file with the same picture also names the
    // first file, not the second.
    const auto [owner, fresh] = owners.emplace(key_of(job.svg), edi);
    if (!fresh) job.taken_by = owner->second;
    jobs.push_back(std::move(job));
  }
  return jobs;
}

}  // namespace

void plot_files(const std::vector<std::string>& edi_paths, const std::string& folder, int jobs,
                const std::function<void(const FileOutcome&)>& report,
                const PictureOptions& options, textio::ThreadStart start) {
  const std::vector<Job> work = jobs_of(edi_paths, folder);
  const std::size_t wanted = std::min(static_cast<std::size_t>(jobs < 1 ? 1 : jobs), work.size());
  // What the workers hand over, made before any of them starts.
  std::vector<FileOutcome> outcomes(wanted <= 1 ? 0 : work.size());
  std::vector<std::exception_ptr> failures(outcomes.size());  // what escaped plot_one
  std::vector<char> done(outcomes.size(), 0);
  std::atomic<std::size_t> next{0};
  std::mutex mutex;
  std::condition_variable finished;
  auto draw = [&] {
    for (std::size_t i; (i = next++) < work.size();) {
      FileOutcome outcome;
      std::exception_ptr failure;
      try {
        outcome = plot_one(work[i], options);
      } catch (...) {
        failure = std::current_exception();  // memory for the outcome's message, say
      }
      {
        const std::lock_guard<std::mutex> lock(mutex);
        outcomes[i] = std::move(outcome);
        failures[i] = failure;
        done[i] = 1;
      }
      finished.notify_one();
    }
  };
  std::vector<std::thread> threads;
  if (wanted > 1) threads = textio::start_workers(wanted, draw, start);
  if (threads.empty()) {  // one job at a time, or no thread to be had: all on this one
    for (const Job& job : work) report(plot_one(job, options));
    return;
  }
  struct Joiner {  // the workers end before their shared state, however this function ends
    std::vector<std::thread>& threads;
    std::atomic<std::size_t>& next;
    std::size_t end;
    ~Joiner() {
      next = end;  // no file is begun after an early end
      for (std::thread& t : threads) t.join();
    }
  } joiner{threads, next, work.size()};
  for (std::size_t i = 0; i < work.size(); ++i) {
    std::unique_lock<std::mutex> lock(mutex);
    finished.wait(lock, [&] { return done[i] != 0; });
    if (failures[i]) std::rethrow_exception(failures[i]);
    const FileOutcome outcome = std::move(outcomes[i]);
    lock.unlock();
    report(outcome);
  }
}

}  // namespace kelva::plot
