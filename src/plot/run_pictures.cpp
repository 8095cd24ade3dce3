/*
 * Plans and draws the pictures of a run of EDI files. The constructor works out each picture's
 * path and which files would share one; drawing then goes file by file, either through draw_files,
 * which reads, draws and places them on a worker pool, or through stage, which draws from text
 * already read and leaves the placing to its caller. Failures of one file become part of its
 * result, so the others go on. make_folder changes the record of shared pictures that drawing
 * reads, so it has to come before any drawing starts.
 */
#include "plot/run_pictures.hpp"

#include <exception>
#include <map>
#include <new>
#include <system_error>

#include "plot/input_guard.hpp"
#include "plot/survey_page.hpp"
#include "textio/files/file_places.hpp"
#include "textio/files/outcome.hpp"
#include "textio/files/whole_file.hpp"

namespace kelva::plot {

FileOutcome RunPictures::plot_one(std::size_t i) const {
  FileOutcome outcome;
  outcome.edi = edi_file(i);
  outcome.svg = svg(i);
  // Decided from the paths before anything is read, so the earlier file's picture stands whichever
  // worker finishes first.
  if (const std::optional<std::size_t> first = same_picture_as(i)) {
    outcome.result = FileOutcome::failed;
    outcome.message =
        outcome.edi + ": not plotted: " + picture(i) + " is the picture of " + edi_file(*first);
    return outcome;
  }
  try {
    outcome.site = plot_edi_file(outcome.edi, picture_files(i), options_);
  } catch (const PlotError& e) {
    outcome.result = FileOutcome::failed;
    outcome.message = e.what();
  } catch (const RenderFailure& e) {
    outcome.result = FileOutcome::failed;
    outcome.message = e.what();
  } catch (const IoFailure& e) {
    outcome.result = FileOutcome::failed;
    outcome.message = e.what();
  } catch (const std::bad_alloc&) {
    // Memory is a resource of the system like room on a disk: the file could not be plotted.
    outcome.result = FileOutcome::failed;
    outcome.message = "not enough memory to draw " + outcome.edi;
  } catch (const std::exception& e) {
    // Must stay the last handler, as std::bad_alloc is a std::exception too. What arrives here is
    // told apart from an ordinary failure of the file.
    outcome.result = FileOutcome::internal_error;
    outcome.message = outcome.edi + ": internal error: " + e.what();
  }
  return outcome;
}

RunPictures::RunPictures(std::vector<std::string> edi_files, std::string folder, PictureFiles files,
                         PictureOptions options)
    : edi_files_(std::move(edi_files)),
      folder_(std::move(folder)),
      files_(files),
      options_(std::move(options)) {
  // Follows `files`, whatever the caller's options held, so that values are gathered just when a
  // page is to show them.
  options_.page_values = files_.page;
  for (const std::string& edi : edi_files_) {
    pictures_.push_back(picture_path_for(edi, folder_, files_.format));
  }
  find_same_pictures();
}

std::vector<PictureFile> RunPictures::picture_files(std::size_t i) const {
  std::vector<PictureFile> files;
  // The SVG goes in front of the PNG or PDF, and svg() relies on that order. When the format is
  // SVG already, the one file serves both uses.
  if (files_.page && files_.format != PictureFormat::svg) {
    files.push_back(
        {picture_path_for(edi_files_[i], folder_, PictureFormat::svg), PictureFormat::svg});
  }
  files.push_back({pictures_[i], files_.format});
  return files;
}

std::vector<std::string> RunPictures::files(std::size_t i) const {
  std::vector<std::string> paths;
  for (PictureFile& file : picture_files(i)) paths.push_back(std::move(file.path));
  return paths;
}

std::string RunPictures::svg(std::size_t i) const {
  const std::vector<PictureFile> files = picture_files(i);
  // The list holds at least the picture itself, so front() is valid. An SVG, where one is written,
  // is the first.
  return files.front().format == PictureFormat::svg ? files.front().path : std::string();
}

void RunPictures::find_same_pictures() {
  std::map<textio::FilePlace, std::size_t> owners;  // a picture to the first file it is of
  textio::FilePlaces places;
  first_of_.clear();
  for (std::size_t i = 0; i < pictures_.size(); ++i) {
    // emplace keeps an entry that is already there, so the owner is the first file: if files 0, 1
    // and 2 share a picture, both 1 and 2 point to 0.
    const auto [owner, fresh] = owners.emplace(places.of(pictures_[i]), i);
    first_of_.push_back(fresh ? std::nullopt : std::optional<std::size_t>(owner->second));
  }
}

std::string RunPictures::page() const { return survey_page_path(folder_); }

std::vector<std::string> RunPictures::pictures_over(const std::vector<std::string>& inputs) const {
  std::vector<std::string> outputs;
  for (std::size_t i = 0; i < size(); ++i) {
    for (std::string& file : files(i)) outputs.push_back(std::move(file));
  }
  return outputs_that_are_inputs(outputs, inputs);
}

bool RunPictures::page_over(const std::vector<std::string>& inputs) const {
  return !outputs_that_are_inputs({page()}, inputs).empty();
}

std::optional<std::string> RunPictures::make_folder() {
  if (std::optional<std::string> reason = textio::make_folder(folder_)) return reason;
  // Places found before the folder existed may no longer hold, so the record is built afresh.
  find_same_pictures();
  return std::nullopt;
}

void RunPictures::draw_files(textio::WorkerPool& pool,
                             const std::function<void(const FileOutcome&)>& report) const {
  std::vector<std::future<FileOutcome>> outcomes;
  outcomes.reserve(size());
  for (std::size_t i = 0; i < size(); ++i) {
    // The tasks hold `this`, so the object must outlive them; the drain below sees to the pool
    // before this call returns.
    outcomes.push_back(pool.run([this, i] { return plot_one(i); }));
  }
  // What escaped plot_one (memory for the outcome's message, say) ends the drawing here; no
  // file is begun after it.
  struct Drain {
    // Destroyed before `outcomes`, being declared after it, and on every way out, also when get()
    // or `report` throws.
    textio::WorkerPool& pool;
    ~Drain() { pool.drain(); }
  } drain{pool};
  // get() waits for file i even if later ones are done, which keeps the reports in the order of
  // the files. It also throws here whatever escaped the task.
  for (std::future<FileOutcome>& outcome : outcomes) report(outcome.get());
}

StagedPicture RunPictures::stage(std::size_t i, std::string_view edi_text) const {
  StagedPicture staged;
  const std::string& edi = edi_files_[i];
  try {
    staged.site = stage_edi_text(edi_text, edi, picture_files(i), staged.files, options_);
  } catch (const IoFailure& e) {
    staged.failure = e;
  } catch (const RenderFailure& e) {
    // stage_files has already put "cannot draw" and the picture's path in front of this message; a
    // PlotError gets the words below. All failures end up as one type for the caller.
    staged.failure = IoFailure(e.what());
  } catch (const PlotError& e) {
    staged.failure = IoFailure(std::string("cannot draw ") + e.what());
  } catch (const std::bad_alloc&) {
    staged.failure = IoFailure("not enough memory to draw " + edi);
  } catch (const std::exception& e) {
    staged.failure = IoFailure("cannot draw " + edi + ": " + e.what());
  }
  return staged;
}

}  // namespace kelva::plot
