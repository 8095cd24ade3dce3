/*
 * Stages the files of sites on a few threads fed from one queue. stage() binds a text and its
 * names into a packaged task, keeps the task's future for the caller and queues the task, and each
 * thread loops in work(), taking tasks from the front. The queue and the closing flag are shared
 * under one mutex. Failures caught while drawing come back as text in the StagedSite, while an
 * exception that leaves a task is rethrown by the future's get().
 */
#include "driver/site_file_workers.hpp"

#include <exception>
#include <new>

#include "driver/edi_file_write.hpp"
#include "plot/plot.hpp"
#include "textio/outcome.hpp"
#include "textio/worker_threads.hpp"

namespace kelva::driver {

namespace {

// Draws the picture of a site's EDI text and writes it for `svg_name` into `staged`.
void draw_picture(const std::string& edi_text, const std::string& edi_name,
                  const std::string& svg_name, StagedSite& staged) {
  try {
    staged.site = plot::stage_edi_text(edi_text, edi_name, svg_name, staged.picture);
  } catch (const IoFailure& e) {
    staged.picture_failure = e.what();
  } catch (const plot::PlotError& e) {
    staged.picture_failure = std::string("cannot draw ") + e.what();
  } catch (const std::bad_alloc&) {
    // std::bad_alloc is itself a std::exception, so this handler must stand before the general
    // one.
    staged.picture_failure = "not enough memory to draw " + edi_name;
  } catch (const std::exception& e) {
    staged.picture_failure = "cannot draw " + edi_name + ": " + e.what();
  }
}

StagedSite staged_site(const std::string& edi_text, const std::string& edi_name,
                       const std::string& svg_name) {
  StagedSite staged;
  staged.edi_failure = stage_edi_file(edi_name, edi_text, staged.edi);
  // The picture waits for the EDI file to be staged, and an empty `svg_name` asks for none.
  if (staged.edi_failure.empty() && !svg_name.empty()) {
    draw_picture(edi_text, edi_name, svg_name, staged);
  }
  return staged;
}

}  // namespace

SiteFileWorkers::SiteFileWorkers(int workers, textio::ThreadStart start) {
  // With fewer threads than asked the files are written by fewer, with none on the caller's.
  threads_ = textio::start_workers(static_cast<std::size_t>(workers < 1 ? 1 : workers),
                                   [this] { work(); }, start);
}

SiteFileWorkers::~SiteFileWorkers() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set under the mutex, so that a thread between its test and its sleep cannot miss the
    // wake-up.
    closing_ = true;
  }
  ready_.notify_all();
  for (std::thread& t : threads_) t.join();
}

std::future<StagedSite> SiteFileWorkers::stage(std::shared_ptr<const std::string> edi_text,
                                               std::string edi_name, std::string svg_name) {
  std::packaged_task<StagedSite()> job(
      [text = std::move(edi_text), name = std::move(edi_name), svg = std::move(svg_name)] {
        return staged_site(*text, name, svg);
      });
  std::future<StagedSite> result = job.get_future();
  if (threads_.empty()) {
    job();
    return result;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  ready_.notify_one();
  return result;
}

void SiteFileWorkers::work() {
  for (;;) {
    std::packaged_task<StagedSite()> job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      ready_.wait(lock, [this] { return closing_ || !jobs_.empty(); });
      // Closing alone does not end a thread: the jobs still queued are run first, so their futures
      // get results.
      if (jobs_.empty()) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // Run with the lock released, or the jobs would go one at a time.
    job();
  }
}

int default_picture_workers() {
  const unsigned processors = std::thread::hardware_concurrency();
  // hardware_concurrency() gives 0 when the number is not known; 2 processors give 2 workers, 16
  // give 4.
  return processors == 0 ? 1 : processors < 4 ? static_cast<int>(processors) : 4;
}

}  // namespace kelva::driver
