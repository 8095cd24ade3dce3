/*
 * Walks the chunks of a PNG held in memory, joins the compressed image data, inflates it in one go
 * and undoes the row filters to give one colour number per pixel. The header chunk sets the size
 * and the bytes per pixel, on which all later steps depend. Each failure fills `why` and returns
 * nothing, so no partly decoded image gets out. CRCs are skipped, not checked.
 */
#include "png_pixels.hpp"

#include <zlib.h>

#include <cstdlib>
#include <cstring>

namespace kelva::e2e {

namespace {

std::uint32_t big_endian(const std::string& b, std::size_t at) {
  return (std::uint32_t{static_cast<unsigned char>(b[at])} << 24) |
         (std::uint32_t{static_cast<unsigned char>(b[at + 1])} << 16) |
         (std::uint32_t{static_cast<unsigned char>(b[at + 2])} << 8) |
         std::uint32_t{static_cast<unsigned char>(b[at + 3])};
}

// Ties go to a, then b, then c, the order the filter was applied with. For a=10, b=20, c=15, p is
// 15 and c wins with distance 0.
int paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

}  // namespace

std::optional<Pixels> png_pixels(const std::string& bytes, std::string& why) {
  if (bytes.size() < 8 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) {
    why = "not a PNG file";
    return std::nullopt;
  }
  Pixels image;
  int channels = 0;
  std::string compressed;
  for (std::size_t at = 8; at + 8 <= bytes.size();) {
    const std::uint32_t length = big_endian(bytes, at);
    const std::string type = bytes.substr(at + 4, 4);
    // The 12 are length, type and CRC, 4 bytes each: a 13-byte chunk at 8 ends at 33.
    if (at + 12 + length > bytes.size()) {
      why = "a chunk runs past the end";
      return std::nullopt;
    }
    const std::size_t data = at + 8;
    if (type == "IHDR") {
      image.width = big_endian(bytes, data);
      image.height = big_endian(bytes, data + 4);
      const int depth = static_cast<unsigned char>(bytes[data + 8]);
      const int colour = static_cast<unsigned char>(bytes[data + 9]);
      const int interlace = static_cast<unsigned char>(bytes[data + 12]);
      channels = colour == 2 ? 3 : colour == 6 ? 4 : 0;
      if (depth != 8 || channels == 0 || interlace != 0) {
        why = "not an 8-bit RGB or RGBA image without interlacing";
        return std::nullopt;
      }
    } else if (type == "IDAT") {
      // The image data may be split anywhere over several chunks, yet form a single zlib stream.
      compressed.append(bytes, data, length);
    } else if (type == "IEND") {
      break;
    }
    at = data + length + 4;  // and the CRC
  }
  if (channels == 0 || image.width == 0 || image.height == 0 || image.width > 20000 ||
      image.height > 20000) {
    why = "no image header, or an image of no size";
    return std::nullopt;
  }
  const std::size_t stride = std::size_t{image.width} * channels;
  // Each row has its filter number in front: 2 by 2 RGB pixels take (6 + 1) * 2 = 14 bytes.
  std::vector<unsigned char> raw((stride + 1) * image.height);
  uLongf raw_size = raw.size();
  if (::uncompress(raw.data(), &raw_size, reinterpret_cast<const Bytef*>(compressed.data()),
                   compressed.size()) != Z_OK ||
      raw_size != raw.size()) {
    why = "the image data do not inflate to the image's size";
    return std::nullopt;
  }
  std::vector<unsigned char> row(stride), previous(stride, 0);
  image.rgb.reserve(std::size_t{image.width} * image.height);
  for (std::uint32_t y = 0; y < image.height; ++y) {
    const unsigned char* line = raw.data() + y * (stride + 1);
    const int filter = line[0];
    for (std::size_t i = 0; i < stride; ++i) {
      // The same channel of the pixel to the left, already decoded; 0 at the row's start.
      const int a = i >= static_cast<std::size_t>(channels) ? row[i - channels] : 0;
      const int b = previous[i];
      const int c = i >= static_cast<std::size_t>(channels) ? previous[i - channels] : 0;
      int predicted = 0;
      switch (filter) {
        case 0: predicted = 0; break;
        case 1: predicted = a; break;
        case 2: predicted = b; break;
        case 3: predicted = (a + b) / 2; break;
        case 4: predicted = paeth(a, b, c); break;
        default: why = "an unknown filter"; return std::nullopt;
      }
      // The sum wraps at 256: 200 + 100 gives 44.
      row[i] = static_cast<unsigned char>(line[1 + i] + predicted);
    }
    for (std::uint32_t x = 0; x < image.width; ++x) {
      const unsigned char* p = row.data() + std::size_t{x} * channels;
      image.rgb.push_back((std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2]);
    }
    // The old row left in `row` is harmless, as each byte is overwritten before it is read.
    std::swap(row, previous);
  }
  return image;
}

}  // namespace kelva::e2e
