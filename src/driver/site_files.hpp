// The files of a site made and written under temporary names, on any thread: its EDI file from
// the values of the site (edi/), beside its own name, and with --plot its picture drawn from
// those very bytes and written likewise. The run then puts them in place, in list order
// (site_commits).
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "driver/run_state.hpp"
#include "plot/run_pictures.hpp"
#include "section/mt_section.hpp"
#include "textio/outcome.hpp"
#include "textio/whole_file.hpp"

namespace kelva::driver {

/// A site's files written under temporary names, or why one was not.
struct StagedSite {
  std::string text;  // its EDI file's bytes
  textio::StagedFile edi;
  /// "cannot write EDI file site01.edi: ..."; then nothing else was done.
  std::optional<IoFailure> edi_failure;
  plot::StagedPicture picture;  // when it is drawn
};

/// The EDI file of site `index` (from 0) of `run`, with `section` (none: without an MT
/// section).
std::string edi_text_of(const RunState& run, std::size_t index,
                        const section::MtSection* section);

/// Makes the EDI file of site `index` and writes it under a temporary name beside its own; with
/// `pictures`, draws its picture from it and writes that too.
StagedSite write_site_files(const RunState& run, std::size_t index,
                            const section::MtSection* section, const plot::RunPictures* pictures);

}  // namespace kelva::driver
