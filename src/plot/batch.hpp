// Plotting many EDI files in one go: several files at a time on worker threads, each file
// read, drawn and written whole by one of them, and the outcomes reported in the order of the
// files, so that what is reported does not depend on the number of workers.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "plot/plot.hpp"
#include "textio/worker_threads.hpp"

namespace kelva::plot {

/// How plotting one file went.
struct FileOutcome {
  enum Result { plotted, failed, internal_error };
  Result result = plotted;
  std::string message;  // for failed and internal_error: one line, naming the file
  std::string edi;      // the file, as given
  std::string svg;      // its picture's path
  PlottedSite site;     // when plotted
};

/// Plots each file of `edi_paths` into svg_path_for(path, folder) as `options` ask, `jobs`
/// files at a time (at least 1; each worker holds one picture), and calls `report` once per
/// file in the order of `edi_paths`, on the calling thread. The workers are started through
/// `start` with the interrupts held back, as many as can be had; with none, every file is
/// plotted on the calling thread, into the same pictures. A file that memory is short for fails
/// ("not enough memory to draw a.edi"); memory that runs out beyond that ends the batch with
/// std::bad_alloc, after the outcomes of the files before. A file whose picture would be the
/// same file as that of an earlier one is not plotted (its outcome says so), so that no picture
/// of the batch is drawn over another: two pictures are the same when their names are and
/// their folders are one folder (the same device and inode, however the paths spell it,
/// through a link or "a/../a").
void plot_files(const std::vector<std::string>& edi_paths, const std::string& folder, int jobs,
                const std::function<void(const FileOutcome&)>& report,
                const PictureOptions& options = {},
                textio::ThreadStart start = textio::start_thread);

}  // namespace kelva::plot
