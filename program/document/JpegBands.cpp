#include "document/JpegBands.h"

#include <turbojpeg.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <thread>
#include <vector>

namespace {

constexpr int kBlockRows = 16;        // pixel rows of one 4:2:0 block row (MCU)
constexpr int kBlockColumns = 16;
constexpr int kMaxRestartInterval = 65535;  // blocks; the DRI segment holds 16 bits
constexpr int kMaxThreads = 4;

// One JPEG as TurboJPEG writes it, or empty.
std::string Encode(const unsigned char* pixels, int width, int height, int stride, int format, int quality) {
  tjhandle handle = tjInitCompress();
  if (!handle) return {};
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  std::string bytes;
  if (tjCompress2(handle, pixels, width, stride, height, format, &jpeg, &size, TJSAMP_420, quality,
                  TJFLAG_ACCURATEDCT) == 0)
    bytes.assign(reinterpret_cast<const char*>(jpeg), size);
  tjFree(jpeg);
  tjDestroy(handle);
  return bytes;
}

unsigned Byte(const std::string& s, std::size_t i) { return static_cast<unsigned char>(s[i]); }

// Where the parts of a baseline JPEG stand: the two bytes of the frame's height, and the
// first byte after the scan header (the entropy-coded data runs from there to the EOI
// marker, the file's last two bytes).
struct JpegParts {
  std::size_t heightAt = 0;
  std::size_t sosAt = 0;    // the scan header's marker
  std::size_t dataAt = 0;
};

bool FindParts(const std::string& jpeg, JpegParts& parts) {
  if (jpeg.size() < 4 || Byte(jpeg, 0) != 0xFF || Byte(jpeg, 1) != 0xD8) return false;
  std::size_t pos = 2;
  while (pos + 4 <= jpeg.size()) {
    if (Byte(jpeg, pos) != 0xFF) return false;
    const unsigned marker = Byte(jpeg, pos + 1);
    const std::size_t length = Byte(jpeg, pos + 2) << 8 | Byte(jpeg, pos + 3);
    if (length < 2 || pos + 2 + length > jpeg.size()) return false;
    if (marker == 0xC0 && length >= 7) parts.heightAt = pos + 5;  // FF C0, length, precision, height
    if (marker == 0xDA) {
      parts.sosAt = pos;
      parts.dataAt = pos + 2 + length;
      return parts.heightAt != 0 && jpeg.size() >= parts.dataAt + 2 && Byte(jpeg, jpeg.size() - 2) == 0xFF &&
             Byte(jpeg, jpeg.size() - 1) == 0xD9;
    }
    pos += 2 + length;
  }
  return false;
}

}  // namespace

std::string EncodeJpegInBands(const unsigned char* pixels, int width, int height, int stride, int format,
                              int quality, int bands) {
  if (!pixels || width <= 0 || height <= 0) return {};
  const int blockRows = (height + kBlockRows - 1) / kBlockRows;
  const int blocksPerRow = (width + kBlockColumns - 1) / kBlockColumns;
  if (bands <= 0) bands = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMaxThreads);
  bands = std::min(bands, blockRows);
  // Every band but the last holds the same number of block rows, and a restart interval of
  // that many blocks fits its 16 bits.
  int rowsPerBand = (blockRows + bands - 1) / std::max(bands, 1);
  rowsPerBand = std::min(rowsPerBand, std::max(1, kMaxRestartInterval / blocksPerRow));
  if (blocksPerRow > kMaxRestartInterval || rowsPerBand >= blockRows)
    return Encode(pixels, width, height, stride, format, quality);
  bands = (blockRows + rowsPerBand - 1) / rowsPerBand;

  std::vector<std::string> encoded(static_cast<std::size_t>(bands));
  auto encodeBand = [&](int i) {
    const int top = i * rowsPerBand * kBlockRows;
    const int rows = std::min(height - top, rowsPerBand * kBlockRows);
    encoded[static_cast<std::size_t>(i)] =
        Encode(pixels + static_cast<std::ptrdiff_t>(top) * stride, width, rows, stride, format, quality);
  };
  // The bands in turn on at most kMaxThreads threads, the first of them this one.
  const int threads = std::min(bands, kMaxThreads);
  std::vector<std::thread> helpers;
  for (int t = 1; t < threads; ++t)
    helpers.emplace_back([&, t] {
      for (int i = t; i < bands; i += threads) encodeBand(i);
    });
  for (int i = 0; i < bands; i += threads) encodeBand(i);
  for (std::thread& helper : helpers) helper.join();

  // The first band's headers stand for all: every band has the same tables, so the headers
  // between the start of the file and the scan differ in the frame's height alone.
  std::vector<JpegParts> parts(encoded.size());
  for (std::size_t i = 0; i < encoded.size(); ++i) {
    if (!FindParts(encoded[i], parts[i])) return Encode(pixels, width, height, stride, format, quality);
    const std::size_t h = parts[i].heightAt;
    const bool sameTables = encoded[i].compare(0, h, encoded[0], 0, parts[0].heightAt) == 0 &&
                            parts[i].dataAt - h == parts[0].dataAt - parts[0].heightAt &&
                            encoded[i].compare(h + 2, parts[i].dataAt - h - 2, encoded[0], parts[0].heightAt + 2,
                                               parts[0].dataAt - parts[0].heightAt - 2) == 0;
    if (!sameTables) return Encode(pixels, width, height, stride, format, quality);
  }
  const std::string& first = encoded[0];
  const JpegParts& p = parts[0];
  std::string jpeg = first.substr(0, p.sosAt);
  jpeg[p.heightAt] = static_cast<char>(height >> 8 & 0xFF);
  jpeg[p.heightAt + 1] = static_cast<char>(height & 0xFF);
  // DRI: a restart every band's blocks.
  const int interval = rowsPerBand * blocksPerRow;
  jpeg += {'\xFF', '\xDD', '\x00', '\x04', static_cast<char>(interval >> 8 & 0xFF), static_cast<char>(interval & 0xFF)};
  jpeg.append(first, p.sosAt, p.dataAt - p.sosAt);
  for (std::size_t i = 0; i < encoded.size(); ++i) {
    const std::string& band = encoded[i];
    jpeg.append(band, parts[i].dataAt, band.size() - 2 - parts[i].dataAt);
    if (i + 1 < encoded.size()) jpeg += {'\xFF', static_cast<char>(0xD0 + i % 8)};  // RST0 … RST7 in turn
  }
  jpeg += {'\xFF', '\xD9'};
  return jpeg;
}
