// The plots of EDI files: apparent resistivity, phase and tipper of a site against period, as a
// self-contained SVG picture. Built on the EDI reader, the formulas of compute and textio only;
// it must not depend on any part of the conversion run (driver, console, readers,
// configuration).
#pragma once

#include <string>

#include "ediread/edi_error.hpp"

namespace kelva::plot {

/// Thrown for an EDI file that cannot be plotted: the reader's error, with the file, the 1-based
/// line and the reason; what() is "FILE: line N: REASON".
using PlotError = ediread::EdiError;

/// Reads the EDI file `edi_path` and writes its picture to `svg_path`, replacing a file of that
/// name through a temporary file in the same folder, so that `svg_path` is never left
/// half-written. The picture shows the site's apparent resistivity and phase (when the file
/// has impedances) and its tipper (when it has tipper blocks) against period, with error bars,
/// and the same file always gives the same bytes.
///
/// Throws PlotError for a file that cannot be plotted (no MT section, a block whose count
/// differs from NFREQ, a value that is not a number, ...), and kelva::IoFailure (textio/
/// outcome.hpp) when `edi_path` cannot be read or `svg_path` cannot be written; nothing is
/// written then. Several threads may plot at once: each keeps its own buffer, grown to its
/// largest picture and used again for the next. To plot many files, several at a time with
/// the outcomes in file order, see plot_files (plot/batch.hpp).
void plot_edi_file(const std::string& edi_path, const std::string& svg_path);

/// The picture's path for `edi_path`: its file name with ".edi" (in any case) replaced by
/// ".svg" (or ".svg" added to a name without it), in `folder`, or beside the EDI file when
/// `folder` is empty. "a/site01.edi" gives "a/site01.svg", or "plots/site01.svg" in "plots".
std::string svg_path_for(const std::string& edi_path, const std::string& folder = "");

}  // namespace kelva::plot
