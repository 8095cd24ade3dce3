// The files of each site written on worker threads while the conversion goes on in its own one
// thread: each job takes a site's EDI text and writes it under a temporary name beside the EDI
// file's own, and with --plot draws the picture from those very bytes and writes it likewise.
// The run then puts the files in place, in list order.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "plot/plot.hpp"
#include "textio/whole_file.hpp"
#include "textio/worker_threads.hpp"

namespace kelva::driver {

/// A site's files written under temporary names, or why one was not: "cannot write EDI file
/// site01.edi: ...", "cannot draw site01.edi: line 12: ...", "cannot write site01.svg: ...".
struct StagedSite {
  textio::StagedFile edi;
  std::string edi_failure;  // when not empty, nothing else was done
  textio::StagedFile picture;
  plot::PlottedSite site;  // its name, position and picture size, for a survey page
  std::string picture_failure;
};

class SiteFileWorkers {
 public:
  /// `workers` threads (at least 1), started through `start` with the interrupts held back; as
  /// many as the system gives, and with none the files are written by the caller of stage().
  explicit SiteFileWorkers(int workers, textio::ThreadStart start = textio::start_thread);
  ~SiteFileWorkers();
  SiteFileWorkers(const SiteFileWorkers&) = delete;
  SiteFileWorkers& operator=(const SiteFileWorkers&) = delete;

  /// Writes `edi_text` for the EDI file `edi_name`; with a `svg_name`, draws its picture and
  /// writes it for that file.
  std::future<StagedSite> stage(std::shared_ptr<const std::string> edi_text, std::string edi_name,
                                std::string svg_name);

  int workers() const { return threads_.empty() ? 1 : static_cast<int>(threads_.size()); }

 private:
  void work();

  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::packaged_task<StagedSite()>> jobs_;
  bool closing_ = false;
  std::vector<std::thread> threads_;
};

/// As many workers as processors, up to 4, as kelva-plot takes by default.
int default_picture_workers();

}  // namespace kelva::driver
