// The pixels of a PNG screenshot, enough to tell a page that shows something from a blank one:
// 8-bit RGB or RGBA images without interlacing, as browsers write their screenshots.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelva::e2e {

struct Pixels {
  std::uint32_t width = 0, height = 0;
  std::vector<std::uint32_t> rgb;  // 0xRRGGBB, row by row
};

/// The pixels of the PNG file held in `bytes`; nothing when it is not a PNG of that kind or is
/// damaged (the reason then in `why`).
std::optional<Pixels> png_pixels(const std::string& bytes, std::string& why);

}  // namespace kelva::e2e
