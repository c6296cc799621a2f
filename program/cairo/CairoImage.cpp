#include "cairo/CairoImage.h"

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

// The pixels of a large picture in memory of their own: transparent huge pages asked for, so
// that the first touch of a picture of many million pixels costs one page fault every 2 MB
// instead of one every 4 KB (on a virtual machine each fault is dear). Small pictures, sizes
// cairo cannot hold and a failed mapping take cairo's own memory.
cairo_surface_t* CreateSurface(int width, int height) {
  if (width <= 0 || height <= 0 || width > 32767 || height > 32767)
    return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
  const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
  if (stride <= 0 || bytes < kHugePage) return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  const std::size_t length = (bytes + kHugePage - 1) / kHugePage * kHugePage;
  void* memory = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  ::madvise(memory, length, MADV_HUGEPAGE);  // only a hint: without it the pages are small
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(static_cast<unsigned char*>(memory), CAIRO_FORMAT_ARGB32, width, height, stride);
  static const cairo_user_data_key_t key{};
  struct Mapping {
    void* memory;
    std::size_t length;
  };
  auto* mapping = new Mapping{memory, length};
  auto release = [](void* data) {
    auto* m = static_cast<Mapping*>(data);
    ::munmap(m->memory, m->length);
    delete m;
  };
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
      cairo_surface_set_user_data(surface, &key, mapping, release) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    release(mapping);
    return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  }
  return surface;
}

// Pixels of the caller's that cairo can draw on as a picture of width × height.
bool FitsCairo(const unsigned char* pixels, int width, int height, int stride) {
  return pixels && width > 0 && height > 0 && width <= 32767 && height <= 32767 &&
         stride >= cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
}

}  // namespace

CairoImage::CairoImage(int width, int height, int dpi) : CairoImage(width, height, ImageCaps(width, height, dpi)) {}

CairoImage::CairoImage(int width, int height, const DeviceCaps& caps) : surface_(CreateSurface(width, height)) {
  MakeWhiteWithDevice(caps);
}

CairoImage::CairoImage(WhitePixels white, int width, int height, int stride, int dpi)
    : CairoImage(white, width, height, stride, ImageCaps(width, height, dpi)) {}

CairoImage::CairoImage(WhitePixels white, int width, int height, int stride, const DeviceCaps& caps)
    : surface_(FitsCairo(white.pixels, width, height, stride)
                   ? cairo_image_surface_create_for_data(white.pixels, CAIRO_FORMAT_ARGB32, width, height, stride)
                   : cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {
  // cairo's own memory, taken when the pixels do not fit, is not white.
  MakeWhiteWithDevice(caps, cairo_image_surface_get_data(surface_) == white.pixels);
}

void CairoImage::MakeWhiteWithDevice(const DeviceCaps& caps, bool white) {
  cairo_t* cr = cairo_create(surface_);
  if (!white) {
    cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
    cairo_paint(cr);
  }
  device_ = std::make_unique<CairoDevice>(cr, caps);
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
