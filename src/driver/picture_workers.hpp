// The pictures of kelva --plot drawn on worker threads while the conversion goes on in its own
// one thread: each job takes a site's EDI text, the very bytes its file gets, and gives the
// picture's bytes or why it could not be drawn.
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

namespace kelva::driver {

/// A picture drawn, or the reason it was not: "cannot draw site01.edi: line 12: ...".
struct DrawnPicture {
  std::string svg;
  plot::PlottedSite site;  // its name, position and size, for a survey page
  std::string failure;
};

class PictureWorkers {
 public:
  /// `workers` threads (at least 1); as many as the system gives, and with none the pictures are
  /// drawn by the caller of draw().
  explicit PictureWorkers(int workers);
  ~PictureWorkers();
  PictureWorkers(const PictureWorkers&) = delete;
  PictureWorkers& operator=(const PictureWorkers&) = delete;

  /// Draws the picture of the EDI file `edi_name` holding `edi_text`.
  std::future<DrawnPicture> draw(std::shared_ptr<const std::string> edi_text,
                                 std::string edi_name);

  int workers() const { return threads_.empty() ? 1 : static_cast<int>(threads_.size()); }

 private:
  void work();

  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::packaged_task<DrawnPicture()>> jobs_;
  bool closing_ = false;
  std::vector<std::thread> threads_;
};

/// As many workers as processors, up to 4, as kelva-plot takes by default.
int default_picture_workers();

}  // namespace kelva::driver
