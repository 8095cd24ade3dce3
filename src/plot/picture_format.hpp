// The file formats of a picture: the SVG document itself, or a PNG or PDF drawn from it
// (svg_render.hpp), so that the three show the same picture.
#pragma once

#include <optional>
#include <string_view>

namespace kelva::plot {

enum class PictureFormat { svg, png, pdf };

/// The resolution of a PNG picture, in dots per inch: by default, and the least and the most a
/// picture is drawn at (at the most, the largest picture is some 5000 by 10000 pixels).
constexpr int kDefaultDpi = 150;
constexpr int kLeastDpi = 10;
constexpr int kMostDpi = 600;

/// The format named "svg", "png" or "pdf"; nothing for any other text.
std::optional<PictureFormat> format_named(std::string_view name);

/// "svg", "png" or "pdf".
const char* format_name(PictureFormat format);

/// The file type of a picture of that format: ".svg", ".png" or ".pdf".
const char* format_type(PictureFormat format);

}  // namespace kelva::plot
