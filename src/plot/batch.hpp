// Plotting many EDI files in one go: several files at a time on worker threads, each file
// read, drawn and written whole by one of them, and the outcomes reported in the order of the
// files, so that what is reported does not depend on the number of workers.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "plot/plot.hpp"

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
/// file in the order of `edi_paths`, on the calling thread. A file whose picture would be the
/// same file as that of an earlier one is not plotted (its outcome says so), so that no picture
/// of the batch is drawn over another: two pictures are the same when their names are and
/// their folders are one folder (the same device and inode, however the paths spell it,
/// through a link or "a/../a").
void plot_files(const std::vector<std::string>& edi_paths, const std::string& folder, int jobs,
                const std::function<void(const FileOutcome&)>& report,
                const PictureOptions& options = {});

}  // namespace kelva::plot
