// The report's drawing pictures: the selected joint's drawing rendered off screen through a
// picture view onto the cairo device, cropped to its content and written as JPEG beside the
// document.
#include <turbojpeg.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "app/InterfaceLanguage.h"
#include "app/MONTAK.h"
#include "base/Messages.h"
#include "base/TextFile.h"
#include "cairo/CairoImage.h"
#include "document/MONTAKDoc.h"
#include "document/PictureView.h"

namespace {

constexpr int kMargin = 20;                        // pixels around the extent, before k
constexpr long long kMaxPicturePixels = 64LL << 20;  // 64 million pixels
constexpr int kJpegQuality = 90;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// The part of an opaque picture that holds content (pixels other than white), widened by
// margin on every side and clipped to the picture; empty (width 0) for a white picture.
// The crop of TrimBitmap with no border, found on the surface itself so that no copy of
// a picture of many million pixels is made.
struct CropBox {
  int x = 0, y = 0, width = 0, height = 0;
};

CropBox FindCropBox(const CairoImage& image, int margin) {
  cairo_surface_t* surface = image.Surface();
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const int w = image.Width(), h = image.Height();
  auto isContent = [](std::uint32_t p) { return (p & 0xFFFFFF) != kWhite; };
  int minx = w, miny = h, maxx = -1, maxy = -1;
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    int first = 0;
    while (first < w && !isContent(row[first])) ++first;
    if (first == w) continue;
    int last = w - 1;
    while (!isContent(row[last])) --last;
    minx = std::min(minx, first);
    maxx = std::max(maxx, last);
    miny = std::min(miny, y);
    maxy = y;
  }
  if (maxx < 0) return {};
  const int m = std::max(margin, 1);
  const int x0 = std::max(minx - m, 0), y0 = std::max(miny - m, 0);
  const int x1 = std::min(w, maxx + m + 1), y1 = std::min(h, maxy + m + 1);
  return {x0, y0, x1 - x0, y1 - y0};
}

// The box of the picture as JPEG, read straight from the surface (its pixels are opaque,
// so the premultiplied colour is the colour; the fourth byte is not read).
std::string EncodeJpeg(const CairoImage& image, const CropBox& box, int quality) {
  cairo_surface_t* surface = image.Surface();
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  // CAIRO_FORMAT_ARGB32 is a native-endian 32-bit word with alpha in the top byte.
  const int format = std::endian::native == std::endian::little ? TJPF_BGRX : TJPF_XRGB;
  tjhandle handle = tjInitCompress();
  if (!handle) return {};
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  std::string bytes;
  const unsigned char* start = data + static_cast<std::ptrdiff_t>(box.y) * stride + 4 * box.x;
  if (tjCompress2(handle, start, box.width, stride, box.height, format, &jpeg, &size, TJSAMP_444, quality,
                  TJFLAG_ACCURATEDCT) == 0)
    bytes.assign(reinterpret_cast<const char*>(jpeg), size);
  tjFree(jpeg);
  tjDestroy(handle);
  return bytes;
}

// Switches the interface language (and its decimal separator) for the lifetime of the
// object and puts the previous ones back.
class LanguageSwitch {
public:
  explicit LanguageSwitch(int language)
      : app_(theApp()), language_(app_.GuiLanguage), separator_(app_.DecimalSeparator) {
    app_.GuiLanguage = language;
    app_.DecimalSeparator = DecimalSeparatorOf(language);
  }
  ~LanguageSwitch() {
    app_.GuiLanguage = language_;
    app_.DecimalSeparator = separator_;
  }
  LanguageSwitch(const LanguageSwitch&) = delete;
  LanguageSwitch& operator=(const LanguageSwitch&) = delete;

private:
  CMONTAKApp& app_;
  int language_;
  char separator_;
};

}  // namespace

const Layer* CMONTAKDoc::SelectTextLayerSet(int kind) {
  Layer* system = Layers.FindByName("SystemTxt");
  Layer* section = Layers.FindByName("ShearSectionTxt");
  Layer* plan = Layers.FindByName("ShearPlanTxt");
  if (system && section && plan && kind >= 0 && kind <= 2) {
    system->Active = kind == 0;
    section->Active = kind == 1;
    plan->Active = kind == 2;
  }
  return plan;
}

int PictureResolution(int kind, bool enhanced) {
  switch (kind) {
    case 0:
      return enhanced ? 4 : 2;
    case 1:
      return enhanced ? 8 : 4;
    default:
      return 1;
  }
}

bool CMONTAKDoc::RenderDrawingImage(int kind, bool enhanced) {
  const AppSettings& settings = theApp().Settings;
  const std::string path = kind == 0 ? settings.GetReportImage1Path(false) : settings.GetReportImage2Path(false);
  int& height = kind == 0 ? Report.ImgHeight : Report.EndImgHeight;
  if (path.empty()) return false;
  // A picture not written now leaves no picture of an earlier run for the report to show.
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  height = 0;

  // The texts of the picture are the report's; the switches are the kind's preset while it
  // is drawn, and the user's current ones afterwards.
  const LanguageSwitch language(Report.Language);
  const DisplayFlags current = CurrentDisplay;
  if (kind == 0) CurrentDisplay = SystemPreset;
  else if (kind == 1) CurrentDisplay = ShearPreset;
  SelectTextLayerSet(kind);

  PictureView view(*this);
  const DevicePoint upper = view.WorldToScreen(GetExtentMax(&view, false));
  const DevicePoint lower = view.WorldToScreen(GetExtentMin(&view, false));
  int left = std::max(lower.x, 1);
  int top = std::max(upper.y, 1);
  long long w = static_cast<long long>(upper.x) - left + 2 * kMargin;
  long long h = static_cast<long long>(lower.y) - top + 2 * kMargin;
  auto drawAll = [this, &view](DrawDevice& device) {
    for (DrawObj* obj : Drawings) {
      const Layer* layer = obj ? obj->GetLayer() : nullptr;
      if (layer && layer->Active) obj->Draw(view, device);
    }
  };
  int k = PictureResolution(kind, enhanced);
  // The extent holds the drawing, not every text beside it (a label above the member, the
  // text of a dimension): the picture grows, with its margin, until each text is whole.
  if (w > 0 && h > 0) {
    CairoImage probe(1, 1);  // the texts are measured, not painted
    std::vector<DeviceRect> cells;
    if (probe.IsValid()) {
      view.SetMagnification(k);
      view.SetOrigin({left - kMargin, top - kMargin});
      view.SetDevice(&probe.Device());
      probe.Device().RecordTextCells(&cells);
      drawAll(probe.Device());
      probe.Device().RecordTextCells(nullptr);
    }
    // Client pixels (before magnification) that a cell reaches beyond an edge, and the margin.
    auto beyond = [k](long long units) { return units <= 0 ? 0LL : (units + k - 1) / k + kMargin; };
    long long growLeft = 0, growTop = 0, growRight = 0, growBottom = 0;
    for (const DeviceRect& c : cells) {
      growLeft = std::max(growLeft, beyond(-static_cast<long long>(c.left)));
      growTop = std::max(growTop, beyond(-static_cast<long long>(c.top)));
      growRight = std::max(growRight, beyond(c.right - w * k));
      growBottom = std::max(growBottom, beyond(c.bottom - h * k));
    }
    // A text farther out than the drawing is large is not the drawing's (nor drawn whole).
    growLeft = std::min(growLeft, w);
    growRight = std::min(growRight, w);
    growTop = std::min(growTop, h);
    growBottom = std::min(growBottom, h);
    left = ClampDevice(left - growLeft);
    top = ClampDevice(top - growTop);
    w += growLeft + growRight;
    h += growTop + growBottom;
  }
  // k of the kind, halved while the picture would hold more than 64 million pixels.
  while (k > 1 && w * k * h * k > kMaxPicturePixels) k /= 2;
  bool written = false;
  if (w > 0 && h > 0 && w * k * h * k <= kMaxPicturePixels) {
    CairoImage image(static_cast<int>(w * k), static_cast<int>(h * k));
    if (image.IsValid()) {
      view.SetMagnification(k);
      view.SetOrigin({left - kMargin, top - kMargin});
      view.SetDevice(&image.Device());
      drawAll(image.Device());
      const CropBox cropped = FindCropBox(image, kMargin * k);
      if (cropped.width > 0) {
        const std::string jpeg = EncodeJpeg(image, cropped, kJpegQuality);
        std::string error;
        if (jpeg.empty()) {
          ShowWarning("The report picture " + path + " could not be encoded.");
        } else if (!WriteFileAtomically(path, jpeg, &error)) {
          ShowWarning("The report picture " + path + " could not be written: " + error);
        } else {
          // Height in the report's pixels: the report width over the picture's proportion.
          height = static_cast<int>(static_cast<long long>(Report.ImgWidth) * cropped.height / cropped.width);
          written = true;
        }
      }
    } else {
      ShowWarning("The report picture " + path + " is too large to be drawn.");
    }
  } else {
    ShowWarning("The report picture " + path + " is too large to be drawn.");
  }
  CurrentDisplay = current;
  return written;
}
