/*
 * Crops an RGB image to its non-background content: the pixels inside a border of |borderWidth|
 * pixels are scanned for the bounding box of every colour other than background, which is widened
 * by margin1 on the left, top and right and by margin2 below. Margins below 1 count as 1. A
 * malformed, empty or all-background image comes back unchanged.
 */
#include "app/TrimBitmap.h"

#include <algorithm>
#include <cstdlib>

RgbImage::RgbImage(int w, int h, std::uint32_t colour) : width(w), height(h) {
  pixels.resize(static_cast<std::size_t>(std::max(w, 0)) * std::max(h, 0) * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) Set(x, y, colour);
}

std::uint32_t RgbImage::At(int x, int y) const {
  const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
  // Byte 0 holds the colour's lowest 8 bits and byte 2 bits 16 to 23.
  return pixels[i] | (pixels[i + 1] << 8) | (static_cast<std::uint32_t>(pixels[i + 2]) << 16);
}

void RgbImage::Set(int x, int y, std::uint32_t colour) {
  const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
  pixels[i] = colour & 0xFF;
  pixels[i + 1] = (colour >> 8) & 0xFF;
  pixels[i + 2] = (colour >> 16) & 0xFF;
}

RgbImage TrimBitmap(const RgbImage& image, std::uint32_t background, int margin1, int margin2, int borderWidth) {
  const int m1 = std::max(margin1, 1), m2 = std::max(margin2, 1), h = std::abs(borderWidth);
  const int w = image.width, ht = image.height;
  // A buffer that does not hold width*height*3 bytes is returned as it is, so At never reads past
  // it.
  if (image.pixels.size() != static_cast<std::size_t>(std::max(w, 0)) * std::max(ht, 0) * 3) return image;
  background &= 0xFFFFFF;
  // Bounding box of the content inside the border.
  int minx = w, miny = ht, maxx = -1, maxy = -1;
  for (int y = h; y < ht - h; ++y)
    for (int x = h; x < w - h; ++x)
      if (image.At(x, y) != background) {
        minx = std::min(minx, x);
        maxx = std::max(maxx, x);
        miny = std::min(miny, y);
        maxy = std::max(maxy, y);
      }
  if (maxx < 0) return image;  // no content
  const int x0 = std::max(minx - m1, 0), y0 = std::max(miny - m1, 0);
  // The ends are exclusive and stop at the border, e.g. w=100, h=2, maxx=50, m1=4 gives
  // x1=min(98,55)=55; the start clamps at 0, not at h.
  const int x1 = std::min(w - h, maxx + m1 + 1), y1 = std::min(ht - h, maxy + m2 + 1);
  if (x1 <= x0 || y1 <= y0) return image;
  RgbImage out;
  out.width = x1 - x0;
  out.height = y1 - y0;
  out.pixels.reserve(static_cast<std::size_t>(out.width) * out.height * 3);
  for (int y = y0; y < y1; ++y) {
    const auto row = image.pixels.begin() + (static_cast<std::ptrdiff_t>(y) * w + x0) * 3;
    out.pixels.insert(out.pixels.end(), row, row + out.width * 3);
  }
  return out;
}
