// src/plot: the SVG pictures of EDI files and the survey page that shows them (survey_page.hpp).
// It may use ediread, compute (the formulas) and textio, never any part of the conversion run.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "edi/read/edi_error.hpp"
#include "plot/page_values.hpp"
#include "plot/picture_options.hpp"
#include "plot/title_text.hpp"
#include "textio/files/whole_file.hpp"

namespace kelva::plot {

/// Thrown for an EDI file that cannot be plotted: the reader's error, with the file, the 1-based
/// line and the reason; what() is "FILE: line N: REASON".
using PlotError = ediread::EdiError;

/// What a picture shows of its site, for a page of the survey.
struct PlottedSite {
  std::string name;                 // DATAID, or the file name without ".edi"
  std::optional<Position> position;  // as the picture's title gives it
  double width = 0;                 // the picture's size, in its own units
  double height = 0;
  SharedPageValues page;            // its values at each period, for the maps and sections
};

/// Reads the EDI file `edi_path` and writes its picture to `svg_path`, replacing a file of that
/// name through a temporary file in the same folder, so that `svg_path` is never left
/// half-written. The picture shows the site's apparent resistivity and phase (when the file
/// has impedances, or resistivities and phases), those of its diagonal elements in panels of
/// their own, and its tipper (when it has a tipper value to draw) against period, with error
/// bars, as `options` ask; the same file and options always give the same bytes.
///
/// Throws PlotError for a file that cannot be plotted (no MT section, a block whose count
/// differs from NFREQ, a value that is not a number, ...), and kelva::IoFailure (textio/
/// outcome.hpp) when `edi_path` cannot be read (a folder, a device or a named pipe cannot) or
/// `svg_path` cannot be written; nothing is written then. std::invalid_argument for options
/// with a fault (options_fault). Several threads may plot at once: each keeps its own buffer,
/// grown to its largest picture and used again for the next. To plot many files, several at a
/// time with the outcomes in file order, see RunPictures (plot/run_pictures.hpp).
PlottedSite plot_edi_file(const std::string& edi_path, const std::string& svg_path,
                          const PictureOptions& options = {});

/// The same for an EDI file held in memory: `edi_text` holds its bytes and `edi_name` names it
/// (in a PlotError, and by its file name as the site's when the head gives no DATAID), and the
/// picture is written under a temporary name beside `svg_path` into `staged`, to be put in its
/// place later, on any thread (place_picture in plot/svg_file.hpp). Gives the same bytes as
/// plot_edi_file would for a file of those bytes at `edi_name`.
PlottedSite stage_edi_text(std::string_view edi_text, const std::string& edi_name,
                           const std::string& svg_path, textio::StagedFile& staged,
                           const PictureOptions& options = {});

/// The picture's path for `edi_path`: its file name with ".edi" (in any case) replaced by
/// ".svg" (or ".svg" added to a name without it), in `folder`, or beside the EDI file when
/// `folder` is empty. "a/site01.edi" gives "a/site01.svg", or "plots/site01.svg" in "plots".
std::string svg_path_for(const std::string& edi_path, const std::string& folder = "");

}  // namespace kelva::plot
