#pragma once
// Cropping a drawing image to its content plus margins, for the report's pictures.
#include <cstdint>
#include <vector>

// 24-bit image: rows from the top, 3 bytes a pixel in the order red, green, blue.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width × height × 3

  RgbImage() = default;
  RgbImage(int w, int h, std::uint32_t colour);  // filled with one colour (red in the lowest byte)
  std::uint32_t At(int x, int y) const;          // colour, red in the lowest byte
  void Set(int x, int y, std::uint32_t colour);
};

// The part of the image that holds content (pixels other than the background colour)
// inside a border of borderWidth pixels, widened by margin1 to the left, top and right and
// by margin2 below, clipped to the image less its border. Margins below 1 count as 1.
// An image without content, or with nothing to copy, comes back unchanged.
RgbImage TrimBitmap(const RgbImage& image, std::uint32_t background, int margin1, int margin2, int borderWidth);
