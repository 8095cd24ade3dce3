/*
 * Converts picture formats to their names and file types, and names back to formats by comparing
 * with format_name, so both directions share one spelling.
 */
#include "plot/picture_format.hpp"

namespace kelva::plot {

std::optional<PictureFormat> format_named(std::string_view name) {
  for (const PictureFormat format : {PictureFormat::svg, PictureFormat::png, PictureFormat::pdf}) {
    // The match is exact: "PNG" or ".png" gives nothing.
    if (name == format_name(format)) return format;
  }
  return std::nullopt;
}

const char* format_name(PictureFormat format) {
  switch (format) {
    case PictureFormat::png: return "png";
    case PictureFormat::pdf: return "pdf";
    case PictureFormat::svg: break;
  }
  return "svg";
}

const char* format_type(PictureFormat format) {
  switch (format) {
    case PictureFormat::png: return ".png";
    case PictureFormat::pdf: return ".pdf";
    case PictureFormat::svg: break;
  }
  return ".svg";
}

}  // namespace kelva::plot
