/*
 * Draws site pictures on a small pool of threads fed by one first-in, first-out queue. draw()
 * wraps an EDI text and its name in a packaged task, queues it and hands back the future; work()
 * takes tasks off the queue and runs them, which makes their futures ready. The queue and the
 * closing flag are shared between threads and are touched under the mutex.
 */
#include "driver/picture_workers.hpp"

#include <exception>
#include <new>
#include <system_error>

#include "ediread/ediread.hpp"
#include "plot/picture_text.hpp"
#include "plot/plot.hpp"
#include "plot/site_picture.hpp"
#include "plot/title_text.hpp"

namespace kelva::driver {

namespace {

// The site's name in its picture when its head gives none: the file name without ".edi".
std::string site_name_of(const std::string& edi_name) {
  const std::size_t slash = edi_name.rfind('/');
  std::string name = slash == std::string::npos ? edi_name : edi_name.substr(slash + 1);
  // "out/s1.edi" gives "s1"; the size test keeps a file named just ".edi" from ending up with an
  // empty name.
  if (name.size() > 4 && name.compare(name.size() - 4, 4, ".edi") == 0) name.resize(name.size() - 4);
  return name;
}

// Turns what the drawing throws into text in `failure`, so that the future yields a result to look
// at. bad_alloc is caught ahead of std::exception, its base, to get its own wording.
DrawnPicture drawn(const std::string& edi_text, const std::string& edi_name) {
  DrawnPicture picture;
  try {
    const ediread::EdiSite site = ediread::read_edi_text(edi_text, edi_name);
    plot::PictureText text;
    const std::string file_name = site_name_of(edi_name);
    const plot::PictureSize size = plot::append_site_picture(text, site, file_name);
    picture.svg = std::string(text.view());
    picture.site = {plot::site_name(site, file_name), plot::site_position(site), size.width,
                    size.height};
  } catch (const plot::PlotError& e) {
    picture.failure = std::string("cannot draw ") + e.what();
  } catch (const std::bad_alloc&) {
    picture.failure = "not enough memory to draw " + edi_name;
  } catch (const std::exception& e) {
    picture.failure = "cannot draw " + edi_name + ": " + e.what();
  }
  return picture;
}

}  // namespace

PictureWorkers::PictureWorkers(int workers) {
  if (workers < 1) workers = 1;
  threads_.reserve(static_cast<std::size_t>(workers));  // no growth, so no thread is ever lost
  for (int i = 0; i < workers; ++i) {
    try {
      threads_.emplace_back([this] { work(); });
    } catch (const std::system_error&) {
      break;  // no thread to be had: the pictures are drawn with fewer, or on the caller's
    }
  }
}

// Lets the queue drain before joining: a worker leaves only when closing and out of jobs, so
// futures already handed out still get their results.
PictureWorkers::~PictureWorkers() {
  {
    // Set under the mutex, or a worker that has just tested the condition could go to sleep and
    // miss the wake-up.
    std::lock_guard<std::mutex> lock(mutex_);
    closing_ = true;
  }
  ready_.notify_all();
  for (std::thread& t : threads_) t.join();
}

std::future<DrawnPicture> PictureWorkers::draw(std::shared_ptr<const std::string> edi_text,
                                               std::string edi_name) {
  std::packaged_task<DrawnPicture()> job(
      [text = std::move(edi_text), name = std::move(edi_name)] { return drawn(*text, name); });
  // Taken before the job is moved into the queue, after which this task no longer has a shared
  // state.
  std::future<DrawnPicture> result = job.get_future();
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

void PictureWorkers::work() {
  for (;;) {
    std::packaged_task<DrawnPicture()> job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      ready_.wait(lock, [this] { return closing_ || !jobs_.empty(); });
      // Waking to an empty queue means closing; jobs still queued are taken even then.
      if (jobs_.empty()) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // Runs with the mutex released, so that other workers can take jobs and draw() can add more
    // meanwhile.
    job();
  }
}

int default_picture_workers() {
  const unsigned processors = std::thread::hardware_concurrency();
  // 0 means the number of processors is not known and counts as one; 2 give two workers, 16 give
  // four.
  return processors == 0 ? 1 : processors < 4 ? static_cast<int>(processors) : 4;
}

}  // namespace kelva::driver
