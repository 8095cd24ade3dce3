// The pictures of a run, kelva-plot's and kelva's alike: one picture for each EDI file, named
// after it, an SVG, PNG or PDF file (with a survey page, the SVG the page shows and the PNG or
// PDF beside it), in a folder of their own or beside each file; which of them would replace an
// input of the run or be the picture of an earlier file; their folder made; and the pictures
// drawn on the run's workers, their outcomes told in the order of the files, so that what is
// told does not depend on the number of workers.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plot/picture_format.hpp"
#include "plot/picture_options.hpp"
#include "plot/plot.hpp"
#include "textio/files/outcome.hpp"
#include "textio/files/whole_file.hpp"
#include "textio/files/worker_pool.hpp"

namespace kelva::plot {

/// How plotting one file went.
struct FileOutcome {
  enum Result { plotted, failed, internal_error };
  Result result = plotted;
  std::string message;  // for failed and internal_error: one line, naming the file
  std::string edi;      // the file, as given
  std::string svg;      // its SVG picture's path, where one is written (a survey page links it)
  PlottedSite site;     // when plotted
};

/// A picture drawn from an EDI text and written under temporary names beside its own, to be put
/// in place later (place_picture in plot/svg_file.hpp), or why it was not: "cannot draw
/// site01.edi: line 12: ...", "cannot draw site01.png: cairo: ...", "cannot write site01.svg:
/// ...", "not enough memory to draw ...".
struct StagedPicture {
  std::vector<textio::StagedFile> files;  // as RunPictures::files gives them
  PlottedSite site;                       // its name, position and size, for a survey page
  std::optional<IoFailure> failure;
};

/// What files each picture of a run is.
struct PictureFiles {
  PictureFormat format = PictureFormat::svg;  // NAME.svg, NAME.png or NAME.pdf
  /// For a survey page: each picture's SVG as well, beside a PNG or PDF, and its site's values
  /// for the page (PictureOptions::page_values), which pictures alone are not given.
  bool page = false;
};

class RunPictures {
 public:
  /// The pictures of `edi_files` (as given), in `folder`, or beside each file when it is "", as
  /// `files` and `options` ask. Which pictures are one (picture_path_for, then their folders by
  /// device and inode) is found here, and again once the folder is made: two pictures are the
  /// same when their names are and their folders are one folder, however the paths spell it,
  /// through a link or "a/../a".
  RunPictures(std::vector<std::string> edi_files, std::string folder, PictureFiles files = {},
              PictureOptions options = {});

  std::size_t size() const { return pictures_.size(); }
  const std::string& edi_file(std::size_t i) const { return edi_files_[i]; }
  /// The path of the picture of file i, in the format asked for.
  const std::string& picture(std::size_t i) const { return pictures_[i]; }
  /// The paths of the files of that picture: the picture, or with a page of a PNG or PDF its
  /// SVG and then the picture.
  std::vector<std::string> files(std::size_t i) const;
  /// The path of its SVG, where one is written; else "".
  std::string svg(std::size_t i) const;
  /// The earlier file whose picture that of file i is; nothing when it is a picture of its own.
  std::optional<std::size_t> same_picture_as(std::size_t i) const { return first_of_[i]; }
  /// The path of the survey page, in the folder.
  std::string page() const;

  /// The pictures' files that give the same file as one of `inputs`, in the order of the files.
  std::vector<std::string> pictures_over(const std::vector<std::string>& inputs) const;
  /// Whether the survey page gives the same file as one of `inputs`.
  bool page_over(const std::vector<std::string>& inputs) const;

  /// Makes the folder and its parents when they are missing, and finds again which pictures
  /// are one in it: nothing when it stands, else why it does not ("a file of that name is in
  /// the way", or the system's reason).
  std::optional<std::string> make_folder();

  /// Reads, draws and writes the picture of every file, on `pool` (each of its workers holds
  /// one picture at a time), and calls `report` once per file in their order, on
  /// the calling thread. A file whose picture is that of an earlier one is not plotted, so that
  /// no picture of the run is drawn over another. A file that memory is short for fails ("not
  /// enough memory to draw a.edi"); memory that runs out beyond that ends the drawing with
  /// std::bad_alloc, after the outcomes of the files before.
  void draw_files(textio::WorkerPool& pool,
                  const std::function<void(const FileOutcome&)>& report) const;

  /// Draws the picture of file i from `edi_text`, its bytes, and writes its files under
  /// temporary names: on any thread.
  StagedPicture stage(std::size_t i, std::string_view edi_text) const;

 private:
  void find_same_pictures();
  std::vector<PictureFile> picture_files(std::size_t i) const;
  FileOutcome plot_one(std::size_t i) const;

  std::vector<std::string> edi_files_;
  std::string folder_;
  PictureFiles files_;
  PictureOptions options_;
  std::vector<std::string> pictures_;
  std::vector<std::optional<std::size_t>> first_of_;
};

}  // namespace kelva::plot
