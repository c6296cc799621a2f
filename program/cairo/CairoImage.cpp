#include "cairo/CairoImage.h"

#include <cstdint>

CairoImage::CairoImage(int width, int height, int dpi)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {
  cairo_t* cr = cairo_create(surface_);
  cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
  cairo_paint(cr);
  device_ = std::make_unique<CairoDevice>(cr, ImageCaps(width, height, dpi));
  cairo_destroy(cr);
}

CairoImage::~CairoImage() {
  device_.reset();
  cairo_surface_destroy(surface_);
}

bool CairoImage::IsValid() const { return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS; }

int CairoImage::Width() const { return cairo_image_surface_get_width(surface_); }

int CairoImage::Height() const { return cairo_image_surface_get_height(surface_); }

ColorRef CairoImage::Pixel(int x, int y) const {
  if (!IsValid() || x < 0 || y < 0 || x >= Width() || y >= Height()) return -1;
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const uint32_t p = *reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(surface_) + 4 * x);
  // The picture is opaque throughout, so its premultiplied pixels are the colours.
  return Rgb(p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF);
}

std::string CairoImage::EncodePng() const {
  if (!IsValid()) return {};
  std::string bytes;
  auto append = [](void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  };
  if (cairo_surface_write_to_png_stream(surface_, append, &bytes) != CAIRO_STATUS_SUCCESS) return {};
  return bytes;
}
