// The picture of one site as an SVG document: the title; the apparent-resistivity and phase
// panels of the xy and yx elements when the file has impedances; a pair of panels of their own
// for the xx and yy elements when it has values of them (unless left out); the tipper panel
// when it has a tipper value to draw; and their legends, over one period axis.
#pragma once

#include <string>

#include "edi/read/edi_site.hpp"
#include "plot/page_values.hpp"
#include "plot/picture_options.hpp"
#include "plot/picture_text.hpp"

namespace kelva::plot {

/// The size of a picture in its own units (those of its viewBox), and what a survey page shows
/// of its site.
struct PictureSize {
  double width = 0;
  double height = 0;
  SharedPageValues page;
};

/// Appends the SVG document of `site` to `out` and returns its size and, when the options ask
/// for them, its page values; `file_name` names the site when its head gives no DATAID. The same
/// site and options give the same bytes. Throws std::invalid_argument for options whose ranges
/// cannot be drawn (see options_fault).
PictureSize append_site_picture(PictureText& out, const ediread::EdiSite& site,
                                const std::string& file_name, const PictureOptions& options = {});

}  // namespace kelva::plot
