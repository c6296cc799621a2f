// The report pictures' JPEG in bands: whatever the number of bands, the file decodes to the
// pixels of the picture encoded in one piece, with 4:2:0 chroma subsampling.
#include "document/JpegBands.h"

#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <mutex>
#include <vector>

namespace {

struct Decoded {
  int width = 0;
  int height = 0;
  int subsampling = -1;
  std::vector<unsigned char> rgb;
};

Decoded Decode(const std::string& bytes) {
  Decoded d;
  tjhandle h = tjInitDecompress();
  int colourspace = 0;
  auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  if (tjDecompressHeader3(h, data, bytes.size(), &d.width, &d.height, &d.subsampling, &colourspace) == 0) {
    d.rgb.resize(static_cast<std::size_t>(d.width) * d.height * 3);
    if (tjDecompress2(h, data, bytes.size(), d.rgb.data(), d.width, 0, d.height, TJPF_RGB, 0) != 0) d = {};
  }
  tjDestroy(h);
  return d;
}

// A picture of 32-bit pixels as a cairo surface holds them: white, with coloured lines,
// a gradient and a frame, rows padded to stride bytes.
struct Picture {
  Picture(int w, int h) : width(w), height(h), stride(4 * w + 8), pixels(static_cast<std::size_t>(stride) * h, 0xFF) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        std::uint32_t p = 0xFFFFFFFF;
        if (x == 0 || y == 0 || x == w - 1 || y == h - 1) p = 0xFF000000;                // frame
        else if ((x + 2 * y) % 37 == 0) p = 0xFF0046C8;                                   // blue lines
        else if (y % 23 == 0) p = 0xFFC00000;                                             // red lines
        else if (x > w / 2 && y > h / 2) p = 0xFF000000 | static_cast<std::uint32_t>(x * 255 / w) << 8;  // green
        auto* at = reinterpret_cast<std::uint32_t*>(pixels.data() + static_cast<std::size_t>(y) * stride) + x;
        *at = p;
      }
  }
  int width, height, stride;
  std::vector<unsigned char> pixels;
};

constexpr int kFormat = std::endian::native == std::endian::little ? TJPF_BGRX : TJPF_XRGB;

}  // namespace

TEST(JpegBands, BandsDecodeToThePixelsOfOnePiece) {
  // Rows: the picture's size and the bands asked for.
  struct Case {
    const char* name;
    int width, height, bands;
  };
  const Case cases[] = {
      {"two bands", 200, 160, 2},
      {"four bands, last one short", 333, 250, 4},
      {"more bands than block rows", 40, 30, 8},
      {"one block row", 64, 16, 3},
      {"bands by the machine", 517, 389, 0},
      {"wide picture", 30000, 80, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Picture picture(c.width, c.height);
    const std::string whole = EncodeJpegInBands(picture.pixels.data(), c.width, c.height, picture.stride, kFormat, 90, 1);
    const std::string banded =
        EncodeJpegInBands(picture.pixels.data(), c.width, c.height, picture.stride, kFormat, 90, c.bands);
    const Decoded one = Decode(whole), joined = Decode(banded);
    ASSERT_EQ(one.width, c.width);
    ASSERT_EQ(one.height, c.height);
    EXPECT_EQ(one.subsampling, TJSAMP_420);
    EXPECT_EQ(joined.width, c.width);
    EXPECT_EQ(joined.height, c.height);
    EXPECT_EQ(joined.subsampling, TJSAMP_420);
    EXPECT_TRUE(joined.rgb == one.rgb);
  }
}

TEST(JpegBands, NothingToEncode) {
  const Picture picture(8, 8);
  EXPECT_TRUE(EncodeJpegInBands(nullptr, 8, 8, picture.stride, kFormat, 90).empty());
  EXPECT_TRUE(EncodeJpegInBands(picture.pixels.data(), 0, 8, picture.stride, kFormat, 90).empty());
  EXPECT_TRUE(EncodeJpegInBands(picture.pixels.data(), 8, 0, picture.stride, kFormat, 90).empty());
}

// The caller hears of every row once, after it is encoded: rows blackened there leave the
// file as it was, whether the picture goes in one piece or in bands.
TEST(JpegBands, EveryRowIsDoneOnceAfterItIsEncoded) {
  struct Case {
    const char* name;
    int width, height, bands;
  };
  const Case cases[] = {
      {"one piece", 120, 90, 1},
      {"four bands, last one short", 333, 250, 4},
      {"bands by the machine", 517, 389, 0},
      {"one block row", 64, 16, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Picture original(c.width, c.height);
    Picture picture(c.width, c.height);
    const std::string expected =
        EncodeJpegInBands(original.pixels.data(), c.width, c.height, original.stride, kFormat, 90, 1);
    std::vector<int> calls(static_cast<std::size_t>(c.height), 0);
    std::mutex mutex;  // bands are done on several threads
    const std::string jpeg = EncodeJpegInBands(
        picture.pixels.data(), c.width, c.height, picture.stride, kFormat, 90, c.bands, [&](int top, int rows) {
          const std::lock_guard lock(mutex);
          for (int y = top; y < top + rows; ++y) {
            ++calls[static_cast<std::size_t>(y)];
            std::fill_n(picture.pixels.data() + static_cast<std::size_t>(y) * picture.stride, 4 * c.width, 0);
          }
        });
    EXPECT_EQ(std::count(calls.begin(), calls.end(), 1), c.height);
    const Decoded one = Decode(expected), made = Decode(jpeg);
    ASSERT_EQ(made.width, c.width);
    EXPECT_TRUE(made.rgb == one.rgb);
  }
}

// A picture handed over a few bands at a time (drawn into the same memory band after band)
// makes the file of the whole picture handed over at once; rows that are not whole bands but
// at the picture's end, or beyond its end, are refused.
TEST(JpegBands, RowsAddedBandByBandMakeTheFileOfTheWholePicture) {
  struct Case {
    const char* name;
    int width, height, bands, bandsPerAdd;
  };
  const Case cases[] = {
      {"one band at a time, last one short", 333, 250, 4, 1},
      {"two bands at a time", 517, 389, 8, 2},
      {"one piece", 64, 16, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Picture picture(c.width, c.height);
    const std::string whole =
        EncodeJpegInBands(picture.pixels.data(), c.width, c.height, picture.stride, kFormat, 90, c.bands);
    JpegBandEncoder encoder(c.width, c.height, kFormat, 90, c.bands);
    const int step = encoder.BandRows() * c.bandsPerAdd;
    ASSERT_GT(step, 0);
    std::vector<unsigned char> memory(static_cast<std::size_t>(picture.stride) * step);
    for (int top = 0; top < c.height; top += step) {
      const int rows = std::min(step, c.height - top);
      std::copy_n(picture.pixels.data() + static_cast<std::size_t>(top) * picture.stride,
                  static_cast<std::size_t>(picture.stride) * rows, memory.data());
      ASSERT_TRUE(encoder.Add(memory.data(), picture.stride, rows));
    }
    EXPECT_FALSE(encoder.Add(memory.data(), picture.stride, 1));  // beyond the end
    const std::string banded = encoder.Finish();
    EXPECT_EQ(banded, whole);
    EXPECT_TRUE(Decode(banded).rgb == Decode(whole).rgb);
  }
  // Rows that are not whole bands before the end.
  const Picture picture(333, 250);
  JpegBandEncoder encoder(333, 250, kFormat, 90, 4);
  ASSERT_GT(encoder.BandRows(), 1);
  EXPECT_FALSE(encoder.Add(picture.pixels.data(), picture.stride, encoder.BandRows() - 1));
  EXPECT_TRUE(encoder.Finish().empty());  // rows missing
}
