// src/plot: the pictures of EDI files, SVG documents and the PNG and PDF drawn from them, and
// the survey page that shows them (survey_page.hpp).
// It may use edi/read, compute (the formulas) and textio, never any part of the conversion run.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "edi/read/edi_error.hpp"
#include "plot/page_values.hpp"
#include "plot/picture_format.hpp"
#include "plot/picture_options.hpp"
#include "plot/svg_render.hpp"
#include "plot/title_text.hpp"
#include "textio/files/whole_file.hpp"

namespace kelva::plot {

/// Thrown for an EDI file that cannot be plotted: the reader's error, with the file, the 1-based
/// line and the reason; what() is "FILE: line N: REASON".
using PlotError = ediread::EdiError;

/// What a picture shows of its site, for a page of the survey.
struct PlottedSite {
  std::string name;                  // DATAID, or the file name without ".edi"
  std::optional<Position> position;  // as the picture's title gives it
  double width = 0;                  // the picture's size, in its own units
  double height = 0;
  SharedPageValues page;  // its values at each period, for the maps and sections,
                          // when the options asked for them
};

/// A file of a site's picture: where it is written, and as what.
struct PictureFile {
  std::string path;
  PictureFormat format = PictureFormat::svg;
};

/// Reads the EDI file `edi_path` and writes its picture as each of `files`, replacing a file of
/// that name through a temporary file in the same folder, so that none is ever left
/// half-written: all of them are written under temporary names before the first is put in
/// place. The picture shows the site's apparent resistivity and phase (when the file has
/// impedances, or resistivities and phases), those of its diagonal elements in panels of their
/// own, and its tipper (when it has a tipper value to draw) against period, with error bars, as
/// `options` ask; a PNG or PDF is drawn from the SVG (svg_render.hpp), a PNG at options.dpi.
/// The same file and options always give the same SVG.
///
/// Throws PlotError for a file that cannot be plotted (no MT section, a block whose count
/// differs from NFREQ, a value that is not a number, ...), RenderFailure "cannot draw
/// site01.png: REASON" for a PNG or PDF that cannot be drawn, and kelva::IoFailure
/// (textio/files/outcome.hpp) when `edi_path` cannot be read (a folder, a device or a named pipe
/// cannot) or a picture cannot be written; no picture is put in place then. std::invalid_argument
/// for options with a fault (options_fault). Several threads may plot at once: each keeps its own
/// buffer, grown to its largest picture and used again for the next. To plot many files,
/// several at a time with the outcomes in file order, see RunPictures (plot/run_pictures.hpp).
PlottedSite plot_edi_file(const std::string& edi_path, const std::vector<PictureFile>& files,
                          const PictureOptions& options = {});

/// The same with one file, the SVG picture `svg_path`.
PlottedSite plot_edi_file(const std::string& edi_path, const std::string& svg_path,
                          const PictureOptions& options = {});

/// The same for an EDI file held in memory: `edi_text` holds its bytes and `edi_name` names it
/// (in a PlotError, and by its file name as the site's when the head gives no DATAID), and the
/// picture's files are written under temporary names beside theirs into `staged`, in the order
/// of `files`, to be put in their places later, on any thread (place_picture in
/// plot/svg_file.hpp). Gives the same bytes as plot_edi_file would for a file of those bytes at
/// `edi_name`.
PlottedSite stage_edi_text(std::string_view edi_text, const std::string& edi_name,
                           const std::vector<PictureFile>& files,
                           std::vector<textio::StagedFile>& staged,
                           const PictureOptions& options = {});

/// The path of the picture of `edi_path` in `format`: its file name with ".edi" (in any case)
/// replaced by ".svg", ".png" or ".pdf" (or that added to a name without it), in `folder`, or
/// beside the EDI file when `folder` is empty. "a/site01.edi" gives "a/site01.png", or
/// "plots/site01.png" in "plots".
std::string picture_path_for(const std::string& edi_path, const std::string& folder,
                             PictureFormat format);

/// The SVG picture's path for `edi_path` (picture_path_for): "a/site01.edi" gives
/// "a/site01.svg", or "plots/site01.svg" in "plots".
std::string svg_path_for(const std::string& edi_path, const std::string& folder = "");

}  // namespace kelva::plot
