// The files of a site made and written under temporary names, on any thread: its EDI file from
// the values of the site (edi/), beside its own name, and with --plot its picture drawn from
// those very bytes, by a job of its own on the run's workers, and written likewise. The run then
// puts them in place, in list order (site_commits).
#pragma once

#include <cstddef>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "driver/run_state.hpp"
#include "edi/blocks/mt_section.hpp"
#include "plot/run_pictures.hpp"
#include "textio/files/outcome.hpp"
#include "textio/files/whole_file.hpp"
#include "textio/files/worker_pool.hpp"

namespace kelva::driver {

/// A site's files written under temporary names, or why one was not.
struct StagedSite {
  std::shared_ptr<const std::string> text;  // its EDI file's bytes
  textio::StagedFile edi;
  /// "cannot write EDI file site01.edi: ..."; then nothing else was done.
  std::optional<IoFailure> edi_failure;
  std::future<plot::StagedPicture> picture;  // when it is drawn
};

/// The EDI file of site `index` (from 0) of `run`, with `section` (none: without an MT
/// section).
std::string edi_text_of(const RunState& run, std::size_t index,
                        const ediblocks::MtSection* section);

/// Makes the EDI file of site `index` and writes it under a temporary name beside its own; with
/// `pictures`, gives `pool` the drawing and the writing of its picture.
StagedSite write_site_files(const RunState& run, std::size_t index,
                            const ediblocks::MtSection* section, const plot::RunPictures* pictures,
                            textio::WorkerPool& pool);

/// The files of site `index` whose EDI file is up to date (--update): with `pictures`, its EDI
/// file read and its picture drawn from those bytes by a job given to `pool`; without, nothing.
StagedSite up_to_date_site_files(const RunState& run, std::size_t index,
                                 const plot::RunPictures* pictures, textio::WorkerPool& pool);

}  // namespace kelva::driver
