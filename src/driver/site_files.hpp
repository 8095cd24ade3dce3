// The files of a site written under temporary names, on any thread: its EDI file beside its
// own name, and with --plot its picture drawn from those very bytes and written likewise. The
// run then puts them in place, in list order (site_commits).
#pragma once

#include <optional>
#include <string>

#include "plot/run_pictures.hpp"
#include "textio/outcome.hpp"
#include "textio/whole_file.hpp"

namespace kelva::driver {

/// A site's files written under temporary names, or why one was not.
struct StagedSite {
  textio::StagedFile edi;
  /// "cannot write EDI file site01.edi: ..."; then nothing else was done.
  std::optional<IoFailure> edi_failure;
  plot::StagedPicture picture;  // when it is drawn
};

/// Writes `text` for the EDI file `edi_name`; with `pictures`, draws the picture of site
/// `index` from it and writes it too.
StagedSite stage_site_files(const std::string& text, const std::string& edi_name,
                            const plot::RunPictures* pictures, std::size_t index);

}  // namespace kelva::driver
