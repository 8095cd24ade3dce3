// The picture of one site as an SVG document: the title, the apparent-resistivity and phase
// panels when the file has impedances, the tipper panel when it has tipper blocks, and their
// legends, over one period axis.
#pragma once

#include <string>

#include "ediread/edi_site.hpp"
#include "plot/picture_text.hpp"

namespace kelva::plot {

/// Appends the SVG document of `site` to `out`; `file_name` names the site when its head
/// gives no DATAID. The same site gives the same bytes.
void append_site_picture(PictureText& out, const ediread::EdiSite& site,
                         const std::string& file_name);

}  // namespace kelva::plot
