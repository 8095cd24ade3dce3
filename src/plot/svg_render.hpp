// PNG and PDF pictures drawn from a picture's SVG document by librsvg on cairo's surfaces, so
// that every format shows the same picture. The libraries are loaded by name (dlopen) the first
// time a PNG or PDF is asked for: a program that draws SVG alone never maps them. A build made
// without their headers (KELVA_RENDERING off) draws SVG alone.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "plot/picture_format.hpp"

namespace kelva::plot {

/// A PNG or PDF that could not be drawn; what() says why ("librsvg: ...", "cairo: ...").
class RenderFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Why this program cannot make pictures of `format`, or nothing when it can (SVG always). For
/// PNG and PDF the libraries are loaded here, once in the program's life, so that a program
/// asks before it writes anything: "PNG pictures need librsvg, which this build of KELVA was
/// made without: install librsvg2-dev and build it again", or "PDF pictures need librsvg:
/// librsvg-2.so.2: cannot open shared object file: No such file or directory; install
/// librsvg2-2". Thread-safe.
std::optional<std::string> rendering_refusal(PictureFormat format);

/// The bytes of the PNG or the PDF of the SVG document `svg`. A PNG is drawn at `dpi`: its
/// pixels are the SVG's size in px times dpi / 96, rounded up, on white. A PDF has one page of
/// the SVG's size, 72 points for every 96 px. For a format rendering_refusal has allowed, on
/// any thread. Throws RenderFailure, and std::bad_alloc when memory runs out.
std::string render_svg(std::string_view svg, PictureFormat format, int dpi = kDefaultDpi);

}  // namespace kelva::plot
