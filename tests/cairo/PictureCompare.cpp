/*
 * Compares a drawn cairo picture with a golden one while tolerating anti-aliasing. ComparePictures
 * paints both pictures over white and blurs each with a [1 2 1] kernel. It then tests every pixel
 * of each blurred picture against the value range of the other picture's neighbourhood, which
 * yields missing, extra and differing counts and, on request, a coloured difference picture.
 * PictureMatchesGolden loads the golden PNG and calls ComparePictures. On failure it writes the
 * actual and difference pictures through SavePicture and names their paths in the gtest message.
 * The difference surface comes from ComparePictures, and whoever receives it destroys it.
 */
#include "PictureCompare.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "TestFonts.h"

namespace {

// The picture's pixels drawn over white, 0x00RRGGBB.
std::vector<uint32_t> OpaquePixels(cairo_surface_t* picture, int width, int height) {
  // RGB24 has no alpha channel, so painting white first and then the picture composites any
  // transparency over white; only the low 24 bits of each pixel are meaningful, hence the mask
  // below.
  cairo_surface_t* white = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(white);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_source_surface(cr, picture, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  // Flush so that cairo's pending drawing reaches memory before the raw bytes are read.
  cairo_surface_flush(white);
  std::vector<uint32_t> pixels(static_cast<std::size_t>(width) * height);
  const unsigned char* data = cairo_image_surface_get_data(white);
  const int stride = cairo_image_surface_get_stride(white);
  // An error surface gives null data; the loop is then skipped and every pixel stays 0.
  for (int y = 0; data && y < height; ++y) {
    // The stride can exceed width * 4, so each row is addressed through the stride and not the
    // width.
    const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    for (int x = 0; x < width; ++x) pixels[static_cast<std::size_t>(y) * width + x] = row[x] & 0xFFFFFF;
  }
  cairo_surface_destroy(white);
  return pixels;
}

// The picture blurred by [1 2 1] / 4 across and down: a line's ink spread over its
// neighbours, so a line drawn a fraction of a pixel aside, or with other anti-aliasing,
// comes out nearly the same. The edges repeat their outermost pixels.
std::vector<uint32_t> Blurred(const std::vector<uint32_t>& pixels, int width, int height) {
  // A single 1-D blur along (dx, dy); clamped indices repeat the edge pixels. For example, a
  // channel row 0, 255, 0 becomes (0 + 510 + 0 + 2) / 4 = 128 at the centre and (0 + 0 + 255 + 2)
  // / 4 = 64 beside it.
  auto pass = [&](const std::vector<uint32_t>& in, int dx, int dy) {
    std::vector<uint32_t> out(in.size());
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const uint32_t before = in[static_cast<std::size_t>(std::max(0, y - dy)) * width + std::max(0, x - dx)];
        const uint32_t here = in[static_cast<std::size_t>(y) * width + x];
        const uint32_t after =
            in[static_cast<std::size_t>(std::min(height - 1, y + dy)) * width + std::min(width - 1, x + dx)];
        uint32_t c = 0;
        for (int shift = 0; shift < 24; shift += 8)
          c |= (((before >> shift & 0xFF) + 2 * (here >> shift & 0xFF) + (after >> shift & 0xFF) + 2) / 4) << shift;
        out[static_cast<std::size_t>(y) * width + x] = c;
      }
    return out;
  };
  // A horizontal pass and then a vertical one together make a 3x3 [1 2 1] x [1 2 1] / 16 kernel,
  // rounded after each pass.
  return pass(pass(pixels, 1, 0), 0, 1);
}

// Whether each channel of c lies within the range the pixels of other within the radius of
// (x, y) span, widened by the tolerance: an edge or line drawn a little aside gives values
// between those of its neighbours.
bool HasMatch(const std::vector<uint32_t>& other, int width, int height, int x, int y, uint32_t c,
              const PictureTolerance& t) {
  // Each channel is checked on its own over a window clipped at the picture's edges. With a range
  // of 100..200 and tolerance 40, a value of 240 passes and 241 fails.
  for (int shift = 0; shift < 24; shift += 8) {
    int low = 255, high = 0;
    for (int v = std::max(0, y - t.radius); v <= std::min(height - 1, y + t.radius); ++v)
      for (int u = std::max(0, x - t.radius); u <= std::min(width - 1, x + t.radius); ++u) {
        const int o = static_cast<int>(other[static_cast<std::size_t>(v) * width + u] >> shift & 0xFF);
        low = std::min(low, o);
        high = std::max(high, o);
      }
    const int value = static_cast<int>(c >> shift & 0xFF);
    // The window always holds (x, y) itself, so low and high are always replaced. With radius 0
    // and tolerance 0 this becomes an exact comparison.
    if (value < low - t.channelTolerance || value > high + t.channelTolerance) return false;
  }
  return true;
}

// Moves each channel three quarters of the way toward white: 0 becomes 255 - 63 = 192, and 255
// stays 255.
uint32_t Faded(uint32_t c) {
  uint32_t out = 0;
  for (int shift = 0; shift < 24; shift += 8) out |= (255 - (255 - (c >> shift & 0xFF)) / 4) << shift;
  return out;
}

}  // namespace

// The result keeps its defaults (sameSize false, all counts 0) and *difference stays null when
// either surface has an error status or the sizes differ. The size is taken from golden.
PictureDifference ComparePictures(cairo_surface_t* golden, cairo_surface_t* actual, const PictureTolerance& tolerance,
                                  cairo_surface_t** difference) {
  PictureDifference result;
  if (difference) *difference = nullptr;
  if (cairo_surface_status(golden) != CAIRO_STATUS_SUCCESS || cairo_surface_status(actual) != CAIRO_STATUS_SUCCESS)
    return result;
  const int width = cairo_image_surface_get_width(golden), height = cairo_image_surface_get_height(golden);
  if (width != cairo_image_surface_get_width(actual) || height != cairo_image_surface_get_height(actual)) return result;
  result.sameSize = true;
  const std::vector<uint32_t> g = OpaquePixels(golden, width, height);
  const std::vector<uint32_t> a = OpaquePixels(actual, width, height);
  const std::vector<uint32_t> gb = Blurred(g, width, height);
  const std::vector<uint32_t> ab = Blurred(a, width, height);

  unsigned char* out = nullptr;
  int stride = 0;
  if (difference) {
    *difference = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_surface_flush(*difference);
    out = cairo_image_surface_get_data(*difference);
    stride = cairo_image_surface_get_stride(*difference);
  }
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * width + x;
      // Checking both directions means an element that vanished shows up as missing and one that
      // appeared shows up as extra. A pixel that is both still counts once in differing.
      const bool missing = !HasMatch(ab, width, height, x, y, gb[i], tolerance);
      const bool extra = !HasMatch(gb, width, height, x, y, ab[i], tolerance);
      result.missing += missing;
      result.extra += extra;
      result.differing += missing || extra;
      if (out) {
        // Colours are 0x00RRGGBB: blue for missing, red for extra, magenta for both. Unmarked
        // pixels show the unblurred golden picture, faded.
        const uint32_t mark = missing && extra ? 0xFF00FF : missing ? 0x0000FF : extra ? 0xFF0000 : Faded(g[i]);
        reinterpret_cast<uint32_t*>(out + y * stride)[x] = mark;
      }
    }
  }
  if (difference) cairo_surface_mark_dirty(*difference);
  return result;
}

// Returns an empty path when the PNG cannot be written; the caller then reports "not written".
std::filesystem::path SavePicture(cairo_surface_t* picture, const std::string& name) {
  const std::filesystem::path path = PictureFolder() / name;
  if (cairo_surface_write_to_png(picture, path.c_str()) != CAIRO_STATUS_SUCCESS) return {};
  return path;
}

::testing::AssertionResult PictureMatchesGolden(cairo_surface_t* actual, const std::filesystem::path& golden,
                                                const PictureTolerance& tolerance) {
  const std::string stem = golden.stem().string();
  // An unreadable file gives an error surface, so ComparePictures returns the default result with
  // no difference picture. The status is read before destroying expected, which must be freed on
  // every path.
  cairo_surface_t* expected = cairo_image_surface_create_from_png(golden.c_str());
  cairo_surface_t* difference = nullptr;
  const PictureDifference d = ComparePictures(expected, actual, tolerance, &difference);
  const bool readable = cairo_surface_status(expected) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(expected);
  // A match destroys the difference picture and writes no files.
  if (readable && d.Matches(tolerance)) {
    if (difference) cairo_surface_destroy(difference);
    return ::testing::AssertionSuccess();
  }

  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  // The reasons are checked in order: unreadable golden, then size, then pixel counts.
  if (!readable) failure << "cannot read the golden picture " << golden;
  else if (!d.sameSize) failure << "the picture's size differs from the golden " << golden;
  else
    failure << d.differing << " pixels differ from the golden " << golden << " (" << d.missing << " missing, "
            << d.extra << " extra; at most " << tolerance.maxDifferingPixels << " may)";
  // The actual picture is written on every failure, including a missing golden, so it can serve as
  // a new golden. A difference picture exists only when the golden was readable and the sizes
  // matched.
  const std::filesystem::path written = SavePicture(actual, stem + ".actual.png");
  failure << "; actual picture: " << (written.empty() ? "not written" : written.string());
  if (difference) {
    const std::filesystem::path diff = SavePicture(difference, stem + ".diff.png");
    failure << ", difference: " << (diff.empty() ? "not written" : diff.string());
    cairo_surface_destroy(difference);
  }
  return failure;
}
