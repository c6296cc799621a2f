#pragma once
// A picture drawn through the cairo device without any window: an ARGB image of width ×
// height pixels on a white background, with its device. Report pictures, the PNG tool and
// the picture tests draw on it.
#include <cairo.h>

#include <string>

#include "cairo/CairoDevice.h"

class CairoImage {
public:
  // A white picture; a size cairo cannot hold (not positive, or beyond 32767) gives a
  // picture that is not valid, on which drawing does nothing.
  CairoImage(int width, int height, int dpi = 96);
  // A white picture on pixels the caller keeps for it (ARGB32 rows stride bytes apart,
  // stride at least cairo's for width), which outlive it, and that are white already (every
  // byte 0xFF, as cairo paints opaque white): a picture of many million pixels is not
  // painted white once more.
  struct WhitePixels {
    unsigned char* pixels;
  };
  CairoImage(WhitePixels white, int width, int height, int stride, int dpi = 96);
  // The same with the device's capabilities given: a part of a larger picture (drawn a band
  // at a time, or only measured) draws as that picture draws.
  CairoImage(int width, int height, const DeviceCaps& caps);
  CairoImage(WhitePixels white, int width, int height, int stride, const DeviceCaps& caps);
  ~CairoImage();
  CairoImage(const CairoImage&) = delete;
  CairoImage& operator=(const CairoImage&) = delete;

  bool IsValid() const;
  int Width() const;
  int Height() const;
  CairoDevice& Device() { return *device_; }
  cairo_surface_t* Surface() const { return surface_; }

  // The colour of a pixel as 0x00BBGGRR; −1 outside the picture.
  ColorRef Pixel(int x, int y) const;
  // The picture as PNG bytes; empty when it cannot be encoded.
  std::string EncodePng() const;

private:
  // Paints the picture white (unless its pixels are white already) and makes its device.
  void MakeWhiteWithDevice(const DeviceCaps& caps, bool white = false);

  cairo_surface_t* surface_;
  std::unique_ptr<CairoDevice> device_;
};
