// The report's drawing pictures: the selected joint's drawing rendered off screen through a
// picture view onto the cairo device, cropped to its content and written as JPEG beside the
// document.
#include <sys/mman.h>
#include <turbojpeg.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <new>
#include <vector>

#include "app/InterfaceLanguage.h"
#include "app/MONTAK.h"
#include "base/Messages.h"
#include "base/TextFile.h"
#include "cairo/CairoImage.h"
#include "document/JpegBands.h"
#include "document/MONTAKDoc.h"
#include "document/PictureView.h"
#include "jointdrawing/DrawCJoint.h"
#include "model/Joint.h"
#include "report/ReportFile.h"

namespace {

constexpr int kMargin = 20;                        // pixels around the extent, before k
constexpr long long kMaxPicturePixels = 64LL << 20;  // 64 million pixels
constexpr int kJpegQuality = 90;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// The part of an opaque picture that holds content (pixels other than white), widened by
// margin on every side and clipped to the picture; empty (width 0) for a white picture.
// The crop of TrimBitmap with no border, found on the surface itself so that no copy of
// a picture of many million pixels is made, and reading little of it: the white rows above
// and below the content are read whole (a loop the compiler vectorises), the rows between
// them only outside the columns found so far, which the content mostly reaches at once.
struct CropBox {
  int x = 0, y = 0, width = 0, height = 0;
};

CropBox FindCropBox(const CairoImage& image, int margin) {
  cairo_surface_t* surface = image.Surface();
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const int w = image.Width(), h = image.Height();
  auto row = [data, stride](int y) {
    return reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
  };
  auto isContent = [](std::uint32_t p) { return (p & 0xFFFFFF) != kWhite; };
  // A white row keeps every colour bit.
  auto isWhiteRow = [w](const std::uint32_t* r) {
    std::uint32_t all = 0xFFFFFFFF;
    for (int x = 0; x < w; ++x) all &= r[x] | 0xFF000000;
    return all == 0xFFFFFFFF;
  };
  int miny = 0;
  while (miny < h && isWhiteRow(row(miny))) ++miny;
  if (miny == h) return {};
  int maxy = h - 1;
  while (isWhiteRow(row(maxy))) --maxy;  // ends at miny at the latest
  int minx = w, maxx = -1;
  // The strips of a row this many ahead are fetched early: rows lie a stride apart, too far
  // for the processor to guess.
  constexpr int kAhead = 8;
  for (int y = miny; y <= maxy; ++y) {
    if (y + kAhead <= maxy && maxx >= 0) {
      const std::uint32_t* next = row(y + kAhead);
      for (int x = 0; x < minx; x += 16) __builtin_prefetch(next + x);
      for (int x = w - 1; x > maxx; x -= 16) __builtin_prefetch(next + x);
    }
    const std::uint32_t* r = row(y);
    for (int x = 0; x < minx; ++x)
      if (isContent(r[x])) {
        minx = x;
        break;
      }
    for (int x = w - 1; x > maxx; --x)
      if (isContent(r[x])) {
        maxx = x;
        break;
      }
  }
  const int m = std::max(margin, 1);
  const int x0 = std::max(minx - m, 0), y0 = std::max(miny - m, 0);
  const int x1 = std::min(w, maxx + m + 1), y1 = std::min(h, maxy + m + 1);
  return {x0, y0, x1 - x0, y1 - y0};
}

// The box of the picture as JPEG, read straight from the surface (its pixels are opaque,
// so the premultiplied colour is the colour; the fourth byte is not read). done as for
// EncodeJpegInBands, rows counted from the box's top.
std::string EncodeJpeg(const CairoImage& image, const CropBox& box, int quality, const JpegRowsDone& done) {
  cairo_surface_t* surface = image.Surface();
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  // CAIRO_FORMAT_ARGB32 is a native-endian 32-bit word with alpha in the top byte.
  const int format = std::endian::native == std::endian::little ? TJPF_BGRX : TJPF_XRGB;
  const unsigned char* start = data + static_cast<std::ptrdiff_t>(box.y) * stride + 4 * box.x;
  return EncodeJpegInBands(start, box.width, box.height, stride, format, quality, 0, done);
}

// The pixels of the report pictures, kept from one picture to the next: a new picture of
// many million pixels costs a page fault at its first touch of every page (each one dear on
// a virtual machine) and the zeroing of them all, the kept memory neither. It holds the
// largest picture drawn so far (about 36 MB for a shear picture at 4×) for the rest of the
// run. Kept memory is white: a picture's content lies within its crop, and the encoder's
// threads make each band of the crop white again as soon as they have encoded it, while
// its pixels are still in their caches, so the next picture, whatever its width, starts on
// white pixels without painting them all. A picture of enhanced quality (up to four times the
// pixels) gives back what it took beyond the picture of normal quality once it is written.
class PictureMemory {
public:
  ~PictureMemory() { Unmap(); }
  // Room for bytes, every one of them 0xFF (opaque white), or null. The memory counts as
  // white again only after GiveBackWhite.
  unsigned char* LendWhite(std::size_t bytes) {
    if (bytes > length_) {
      Unmap();
      const std::size_t length = (bytes + kHugePage - 1) / kHugePage * kHugePage;
      void* memory = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      if (memory == MAP_FAILED) return nullptr;
      ::madvise(memory, length, MADV_HUGEPAGE);  // only a hint: without it the pages are small
      memory_ = memory;
      length_ = length;
    }
    auto* pixels = static_cast<unsigned char*>(memory_);
    if (whiteBytes_ < bytes) {
      std::memset(pixels + whiteBytes_, 0xFF, bytes - whiteBytes_);
      whiteBytes_ = bytes;
    }
    lentWhiteBytes_ = whiteBytes_;
    whiteBytes_ = 0;
    return pixels;
  }
  // The memory lent last is white again, as it was lent.
  void GiveBackWhite() { whiteBytes_ = lentWhiteBytes_; }
  // Gives back to the system what is kept beyond bytes (rounded up to whole huge pages):
  // after a picture larger than the ones to be kept for (enhanced quality).
  void KeepAtMost(std::size_t bytes) {
    const std::size_t length = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    if (length >= length_) return;
    if (length == 0) return Unmap();
    ::munmap(static_cast<unsigned char*>(memory_) + length, length_ - length);
    length_ = length;
    whiteBytes_ = std::min(whiteBytes_, length_);
    lentWhiteBytes_ = std::min(lentWhiteBytes_, length_);
  }

private:
  static constexpr std::size_t kHugePage = std::size_t{2} << 20;
  void Unmap() {
    if (memory_) ::munmap(memory_, length_);
    memory_ = nullptr;
    length_ = 0;
    whiteBytes_ = lentWhiteBytes_ = 0;
  }
  void* memory_ = nullptr;
  std::size_t length_ = 0;
  std::size_t whiteBytes_ = 0;      // the first bytes that are white
  std::size_t lentWhiteBytes_ = 0;  // those of the memory lent, once given back
};

PictureMemory& KeptPictureMemory() {
  static PictureMemory memory;
  return memory;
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

// Holds the builds of the document's joint drawings for the lifetime of the object: a
// picture measures the drawing's extent, its texts and paints it from one build.
class JointBuildHold {
public:
  explicit JointBuildHold(const ObjectPtrVector<DrawObj>& drawings) {
    for (DrawObj* obj : drawings)
      if (auto* joint = dynamic_cast<DrawCJoint*>(obj)) {
        joint->HoldBuild(true);
        held_.push_back(joint);
      }
  }
  ~JointBuildHold() {
    for (DrawCJoint* joint : held_) joint->HoldBuild(false);
  }
  JointBuildHold(const JointBuildHold&) = delete;
  JointBuildHold& operator=(const JointBuildHold&) = delete;

private:
  std::vector<DrawCJoint*> held_;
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

bool CMONTAKDoc::RenderDrawingImage(int kind, bool enhanced, StagedFiles* staged) {
  const std::string path = ReportImagePathOf(Report.DocumentPath, kind == 0 ? 1 : 2, false);
  int& height = kind == 0 ? Report.ImgHeight : Report.EndImgHeight;
  height = 0;
  if (path.empty()) {
    // The pictures stand beside the report's document; without one there is nowhere to put them.
    ShowWarning("The report picture was not made: the report names no document beside which it would stand.");
    return false;
  }

  // The texts of the picture are the report's; the switches are the kind's preset while it
  // is drawn, and the user's current ones afterwards.
  const LanguageSwitch language(Report.Language);
  const DisplayFlags current = CurrentDisplay;
  if (kind == 0) CurrentDisplay = SystemPreset;
  else if (kind == 1) CurrentDisplay = ShearPreset;
  SelectTextLayerSet(kind);
  bool written = false;
  try {
    written = DrawReportPicture(kind, enhanced, path, height, staged);
  } catch (const std::bad_alloc&) {
    // Out of memory in the drawing, its texts or the encoding: this picture is not made.
    height = 0;
    ShowWarning("The report picture " + path + " could not be drawn: there is not enough memory.");
  }
  CurrentDisplay = current;
  // A picture not written now leaves no picture of an earlier run for the report to show
  // (one written replaces it, keeping its permissions).
  if (!written) {
    if (staged) {
      staged->Remove(path);
    } else {
      std::error_code ignored;
      std::filesystem::remove(path, ignored);
    }
  }
  return written;
}

bool CMONTAKDoc::DrawReportPicture(int kind, bool enhanced, const std::string& path, int& height, StagedFiles* staged) {

  const JointBuildHold hold(Drawings);
  PictureView view(*this);
  const DevicePoint upper = view.WorldToScreen(view.ExtentUpper());
  const DevicePoint lower = view.WorldToScreen(view.ExtentLower());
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
  // k of the kind, halved while the picture would hold more than 64 million pixels; the same
  // for the picture of normal quality, whose memory is kept for the next one.
  while (k > 1 && w * k * h * k > kMaxPicturePixels) k /= 2;
  int normalK = PictureResolution(kind, false);
  while (normalK > 1 && w * normalK * h * normalK > kMaxPicturePixels) normalK /= 2;
  bool written = false;
  if (w > 0 && h > 0 && w * k * h * k <= kMaxPicturePixels) {
    const int pictureWidth = static_cast<int>(w * k), pictureHeight = static_cast<int>(h * k);
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, pictureWidth);
    PictureMemory& memory = KeptPictureMemory();
    unsigned char* pixels = stride > 0 ? memory.LendWhite(static_cast<std::size_t>(stride) * pictureHeight) : nullptr;
    CairoImage image(CairoImage::WhitePixels{pixels}, pictureWidth, pictureHeight, stride);
    if (image.IsValid()) {
      view.SetMagnification(k);
      view.SetOrigin({left - kMargin, top - kMargin});
      view.SetDevice(&image.Device());
      drawAll(image.Device());
      // A context that failed (cairo out of memory in a text) stopped drawing where it failed:
      // what it holds is not the picture.
      const cairo_status_t status = cairo_status(image.Device().Context());
      const CropBox cropped = status == CAIRO_STATUS_SUCCESS ? FindCropBox(image, kMargin * k) : CropBox{};
      // Outside the crop the picture is white; the crop's rows become white again once encoded.
      const bool kept = pixels && cairo_image_surface_get_data(image.Surface()) == pixels;
      if (kept && cropped.width == 0 && status == CAIRO_STATUS_SUCCESS) memory.GiveBackWhite();
      if (cropped.width > 0) {
        auto makeWhite = [pixels, stride, &cropped](int first, int rows) {
          for (int y = cropped.y + first; y < cropped.y + first + rows; ++y)
            std::memset(pixels + static_cast<std::ptrdiff_t>(y) * stride + 4 * cropped.x, 0xFF,
                        4 * static_cast<std::size_t>(cropped.width));
        };
        const std::string jpeg = EncodeJpeg(image, cropped, kJpegQuality, kept ? JpegRowsDone(makeWhite) : JpegRowsDone());
        if (kept) memory.GiveBackWhite();
        std::string error;
        if (jpeg.empty()) {
          ShowWarning("The report picture " + path + " could not be encoded.");
        } else if (!(staged ? staged->Write(path, jpeg, &error, FileDurability::kRegenerated)
                            : WriteFileAtomically(path, jpeg, &error, FileDurability::kRegenerated))) {
          ShowWarning("The report picture " + path + " could not be written: " + error);
        } else {
          // Height in the report's pixels: the report width over the picture's proportion.
          height = static_cast<int>(static_cast<long long>(Report.ImgWidth) * cropped.height / cropped.width);
          written = true;
        }
      }
      if (status != CAIRO_STATUS_SUCCESS)
        ShowWarning("The report picture " + path + " could not be drawn: " + cairo_status_to_string(status));
      if (kept && k > normalK)
        memory.KeepAtMost(static_cast<std::size_t>(cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, static_cast<int>(w * normalK))) *
                          static_cast<std::size_t>(h * normalK));
    } else {
      ShowWarning("The report picture " + path + " is too large to be drawn.");
    }
  } else {
    ShowWarning("The report picture " + path + " is too large to be drawn.");
  }
  return written;
}

bool CMONTAKDoc::WriteReportFiles(const std::string& path, bool withPictures, bool* allPictures) {
  StagedFiles pictures;
  if (allPictures) *allPictures = false;
  try {
    bool made = true;
    if (withPictures) {
      made = RenderDrawingImage(0, Report.EnhQual, &pictures);
      const CJoint* joint = GetSelJoint();
      if (joint && (joint->ShearReinfType == kShearReinfBars || joint->ShearReinfType == kShearReinfQsr) &&
          joint->UsesShearFunction())
        made = RenderDrawingImage(1, Report.EnhQual, &pictures) && made;
    }
    Report.WriteProtocol();
    std::string error;
    if (!WriteReportFile(path, Report.Buffer, &error)) {
      ShowWarning(path + ": " + error);
      return false;  // the pictures go with pictures: the old ones stay with the old page
    }
    if (!pictures.Commit(&error)) {
      ShowWarning(error);
      made = false;
    }
    if (allPictures) *allPictures = made;
    return true;
  } catch (const std::bad_alloc&) {
    ShowWarning(path + ": the report was not written: there is not enough memory.");
    return false;
  }
}
