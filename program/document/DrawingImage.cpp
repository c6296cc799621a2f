// The report's drawing pictures: the selected joint's drawing rendered off screen through a
// picture view onto the cairo device, cropped to its content and written as JPEG beside the
// document. A picture is drawn a band of rows at a time into memory of a bounded size, each
// band encoded as soon as it is drawn: a picture of enhanced quality (four times the pixels of
// one of normal quality, and more) takes no more memory than one of normal quality.
#include <sys/mman.h>
#include <sys/stat.h>
#include <turbojpeg.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <string_view>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "app/InterfaceLanguage.h"
#include "app/MONTAK.h"
#include "base/HeldMessages.h"
#include "base/Messages.h"
#include "base/TextFile.h"
#include "base/TextHelpers.h"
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
// The most memory a picture's rows take at once: the shear picture of normal quality (about
// 36 MB at 4×) in one band; a larger picture (enhanced quality, a large drawing) in several.
constexpr std::size_t kBandBytes = std::size_t{48} << 20;

// The part of the picture that holds content: its ink (the marks in colours other than white),
// widened by margin on every side and clipped to the picture; empty (width 0) without ink.
struct CropBox {
  int x = 0, y = 0, width = 0, height = 0;
};

CropBox CropOf(const CairoDevice::InkBox& ink, int width, int height, int margin) {
  if (ink.Empty()) return {};
  // The pixels the marks reach, within the picture.
  const double x0 = std::max(std::floor(ink.x0), 0.0), y0 = std::max(std::floor(ink.y0), 0.0);
  const double x1 = std::min(std::ceil(ink.x1), 1.0 * width), y1 = std::min(std::ceil(ink.y1), 1.0 * height);
  if (!(x0 < x1 && y0 < y1)) return {};
  const int m = std::max(margin, 1);
  const int left = std::max(static_cast<int>(x0) - m, 0), top = std::max(static_cast<int>(y0) - m, 0);
  const int right = std::min(width, static_cast<int>(x1) + m), bottom = std::min(height, static_cast<int>(y1) + m);
  return {left, top, right - left, bottom - top};
}

// The tiles of a band of a picture that its marks may have changed (the boxes its device
// recorded while drawing it), and the making of them white again once encoded: most of a
// drawing is white, and the rest need not be read to be found.
class MarkedTiles {
public:
  static constexpr int kTileWidth = 64;  // pixels: 256 bytes a row
  static constexpr int kTileRows = 16;   // rows, as the encoder's blocks
  MarkedTiles(int width, int rows, const std::vector<CairoDevice::InkBox>& marks)
      : width_(width), columns_((width + kTileWidth - 1) / kTileWidth), rows_(rows) {
    const int tileRows = (rows + kTileRows - 1) / kTileRows;
    std::vector<unsigned char> marked(static_cast<std::size_t>(columns_) * tileRows);
    for (const CairoDevice::InkBox& box : marks) {
      if (box.Empty()) continue;
      // The pixels the box reaches into, within the band.
      const double x0 = std::max(std::floor(box.x0), 0.0), y0 = std::max(std::floor(box.y0), 0.0);
      const double x1 = std::min(std::ceil(box.x1), 1.0 * width), y1 = std::min(std::ceil(box.y1), 1.0 * rows);
      if (!(x0 < x1 && y0 < y1)) continue;
      const int c0 = static_cast<int>(x0) / kTileWidth, c1 = (static_cast<int>(x1) - 1) / kTileWidth;
      const int r0 = static_cast<int>(y0) / kTileRows, r1 = (static_cast<int>(y1) - 1) / kTileRows;
      for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) marked[static_cast<std::size_t>(r) * columns_ + c] = 1;
    }
    // The marked tiles of each row of tiles as runs of neighbours, a run at most
    // kMaxRunTiles long, each row's runs from runStart_[r] on.
    runStart_.reserve(static_cast<std::size_t>(tileRows) + 1);
    for (int r = 0; r < tileRows; ++r) {
      runStart_.push_back(runs_.size());
      const unsigned char* tiles = marked.data() + static_cast<std::size_t>(r) * columns_;
      for (int c = 0; c < columns_;) {
        if (!tiles[c]) {
          ++c;
          continue;
        }
        const int first = c;
        while (c < columns_ && tiles[c] && c - first < kMaxRunTiles) ++c;
        runs_.push_back({first * kTileWidth, std::min(c * kTileWidth, width_)});
      }
    }
    runStart_.push_back(runs_.size());
  }
  // Makes the marked pixels of the band's rows from top on (rows of them) white, the band's
  // rows stride bytes apart from pixels.
  void Whiten(unsigned char* pixels, int stride, int top, int rows) const {
    const int end = std::min(top + rows, rows_);
    for (int y = std::max(top, 0); y < end; ++y) {
      unsigned char* row = pixels + static_cast<std::ptrdiff_t>(y) * stride;
      const std::size_t tileRow = static_cast<std::size_t>(y / kTileRows);
      for (std::size_t i = runStart_[tileRow]; i < runStart_[tileRow + 1]; ++i)
        std::memset(row + 4 * static_cast<std::ptrdiff_t>(runs_[i].x0), 0xFF,
                    4 * static_cast<std::size_t>(runs_[i].x1 - runs_[i].x0));
    }
  }

private:
  // A fill of a run is a few vector stores; a longer one (beyond 2 KB) may become a string
  // instruction that costs about one step a byte.
  static constexpr int kMaxRunTiles = 8;
  struct Run {
    int x0, x1;  // pixels
  };
  int width_;
  int columns_;
  int rows_;
  std::vector<Run> runs_;
  std::vector<std::size_t> runStart_;
};

// The pixels of the report pictures' bands, kept from one picture to the next: new memory of
// many million pixels costs a page fault at its first touch of every page (each one dear on a
// virtual machine) and the zeroing of them all, the kept memory neither. It holds the largest
// band drawn so far (at most kBandBytes) for the rest of the run. Kept memory is white: the
// encoder's threads make each band of rows white again as soon as they have encoded it,
// while its pixels are still in their caches, so the next band, whatever its width, starts
// on white pixels without painting them all.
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
// object and puts the previous ones back. The messages keep the run's language meanwhile
// (RunLanguage).
class LanguageSwitch {
public:
  explicit LanguageSwitch(int language)
      : app_(theApp()), language_(app_.GuiLanguage), separator_(app_.DecimalSeparator), outer_(!Switched()) {
    if (outer_) Switched() = language_;
    app_.GuiLanguage = language;
    app_.DecimalSeparator = DecimalSeparatorOf(language);
  }
  ~LanguageSwitch() {
    app_.GuiLanguage = language_;
    app_.DecimalSeparator = separator_;
    if (outer_) Switched().reset();
  }
  LanguageSwitch(const LanguageSwitch&) = delete;
  LanguageSwitch& operator=(const LanguageSwitch&) = delete;

  // The interface language of the run, also while a switch is in force.
  static int RunLanguage() { return Switched().value_or(theApp().GuiLanguage); }

private:
  // The run's language while a switch is in force.
  static std::optional<int>& Switched() {
    static std::optional<int> language;
    return language;
  }
  CMONTAKApp& app_;
  int language_;
  char separator_;
  bool outer_;
};

bool English() { return LanguageSwitch::RunLanguage() == kLanguageEnglish; }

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

void CMONTAKDoc::ShowDrawingOfKind(int kind) {
  if (kind == 0) ApplyDisplayPreset(SystemPreset);
  else if (kind == 1) ApplyDisplayPreset(ShearPreset);
  SelectTextLayerSet(kind);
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

bool CMONTAKDoc::RenderDrawingImage(int kind, bool enhanced, StagedFiles* staged, std::string* unwritten) {
  const std::string path = ReportImagePathOf(Report.DocumentPath, kind == 0 ? 1 : 2, false, Report.PictureRun);
  int& height = kind == 0 ? Report.ImgHeight : Report.EndImgHeight;
  height = 0;
  if (path.empty()) {
    // The pictures stand beside the report's document; without one there is nowhere to put them.
    ShowWarning(English() ? "The report picture was not made: the report names no document beside which it would "
                            "stand."
                          : "Das Berichtsbild wurde nicht erstellt: Der Bericht nennt kein Dokument, neben dem es "
                            "stehen w\xC3\xBCrde.");
    return false;
  }

  // The texts of the picture are the report's; the switches are the kind's preset while it
  // is drawn, and the user's current ones afterwards.
  const LanguageSwitch language(Report.Language);
  const DisplayFlags current = CurrentDisplay;
  ShowDrawingOfKind(kind);
  bool written = false;
  try {
    written = DrawReportPicture(kind, enhanced, path, height, staged, unwritten);
  } catch (const std::bad_alloc&) {
    // Out of memory in the drawing, its texts or the encoding: this picture is not made.
    height = 0;
    ShowWarning(English() ? "The report picture " + path + " could not be drawn: there is not enough memory."
                          : "Das Berichtsbild " + path +
                                " konnte nicht gezeichnet werden: Es ist nicht gen\xC3\xBCgend Speicher frei.");
  }
  CurrentDisplay = current;
  // A picture not written now leaves no picture of an earlier run under its name for the
  // report to show (one written replaces it, keeping its permissions). A staged picture has a
  // name of its run's own, which no earlier picture has.
  if (!written && !staged) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }
  return written;
}

bool CMONTAKDoc::DrawReportPicture(int kind, bool enhanced, const std::string& path, int& height, StagedFiles* staged,
                                   std::string* unwritten) {

  const JointBuildHold hold(drawings_);
  PictureView view(*this);
  const DevicePoint upper = view.WorldToScreen(view.ExtentUpper());
  const DevicePoint lower = view.WorldToScreen(view.ExtentLower());
  int left = std::max(lower.x, 1);
  int top = std::max(upper.y, 1);
  long long w = static_cast<long long>(upper.x) - left + 2 * kMargin;
  long long h = static_cast<long long>(lower.y) - top + 2 * kMargin;
  auto drawAll = [this, &view](DrawDevice& device) {
    for (DrawObj* obj : drawings_) {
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
      probe.Device().SetMeasuring(true);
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
  if (!(w > 0 && h > 0 && w * k * h * k <= kMaxPicturePixels)) {
    ShowWarning(English() ? "The report picture " + path + " is too large to be drawn."
                          : "Das Berichtsbild " + path + " ist zu gro\xC3\x9F, um gezeichnet zu werden.");
    return false;
  }
  const int pictureWidth = static_cast<int>(w * k), pictureHeight = static_cast<int>(h * k);
  const DeviceCaps caps = ImageCaps(pictureWidth, pictureHeight);
  view.SetMagnification(k);
  view.SetOrigin({left - kMargin, top - kMargin});

  // Where the picture is not white: its marks, measured without painting them.
  CairoDevice::InkBox ink;
  cairo_status_t status = CAIRO_STATUS_SUCCESS;
  {
    CairoImage probe(1, 1, caps);
    if (probe.IsValid()) {
      view.SetDevice(&probe.Device());
      probe.Device().SetMeasuring(true);
      probe.Device().RecordInk(&ink);
      drawAll(probe.Device());
      probe.Device().RecordInk(nullptr);
    }
    status = probe.IsValid() ? cairo_status(probe.Device().Context()) : cairo_surface_status(probe.Surface());
  }
  // A context that failed (cairo out of memory in a text) stopped drawing where it failed:
  // what it measured is not the picture.
  const CropBox cropped = status == CAIRO_STATUS_SUCCESS ? CropOf(ink, pictureWidth, pictureHeight, kMargin * k) : CropBox{};

  // The crop a band of rows at a time, each band drawn into the kept memory, encoded and made
  // white again before the next: a band holds whole bands of the encoder, as many as its
  // threads take side by side where the memory allows.
  std::string jpeg;
  bool encoded = false;
  if (cropped.width > 0) {
    // CAIRO_FORMAT_ARGB32 is a native-endian 32-bit word with alpha in the top byte; the
    // pixels are opaque, so the premultiplied colour is the colour.
    const int format = std::endian::native == std::endian::little ? TJPF_BGRX : TJPF_XRGB;
    JpegBandEncoder encoder(cropped.width, cropped.height, format, kJpegQuality);
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, cropped.width);
    const int encoderRows = std::max(encoder.BandRows(), 1);
    const std::size_t bandBytes = static_cast<std::size_t>(std::max(stride, 0)) * encoderRows;
    long long bands = bandBytes > 0 ? static_cast<long long>(kBandBytes / bandBytes) : 1;
    if (bands > encoder.Threads()) bands -= bands % encoder.Threads();
    const int rowsPerBand = static_cast<int>(std::min<long long>(std::max(bands, 1LL) * encoderRows, cropped.height));
    PictureMemory& memory = KeptPictureMemory();
    unsigned char* const kept = stride > 0 ? memory.LendWhite(static_cast<std::size_t>(stride) * rowsPerBand) : nullptr;
    encoded = true;
    std::vector<CairoDevice::InkBox> marks;  // of the band drawn
    for (int first = 0; first < cropped.height && encoded; first += rowsPerBand) {
      const int rows = std::min(rowsPerBand, cropped.height - first);
      CairoImage band(CairoImage::WhitePixels{kept}, cropped.width, rows, stride, caps);
      if (!band.IsValid()) {
        status = cairo_surface_status(band.Surface());
        encoded = false;
        break;
      }
      unsigned char* pixels = cairo_image_surface_get_data(band.Surface());
      const int bandStride = cairo_image_surface_get_stride(band.Surface());
      // The band's rows are the picture's from the crop's corner on.
      cairo_translate(band.Device().Context(), -cropped.x, -(cropped.y + first));
      view.SetDevice(&band.Device());
      marks.clear();
      band.Device().RecordMarkBoxes(&marks);
      drawAll(band.Device());
      band.Device().RecordMarkBoxes(nullptr);
      status = cairo_status(band.Device().Context());
      cairo_surface_flush(band.Surface());
      const bool whiten = pixels == kept;
      const MarkedTiles tiles(cropped.width, rows, marks);
      if (status == CAIRO_STATUS_SUCCESS) {
        auto makeWhite = [pixels, bandStride, &tiles, first](int top, int count) {
          tiles.Whiten(pixels, bandStride, top - first, count);
        };
        encoded = encoder.Add(pixels, bandStride, rows, whiten ? JpegRowsDone(makeWhite) : JpegRowsDone());
      } else {
        encoded = false;
        if (whiten) tiles.Whiten(pixels, bandStride, 0, rows);
      }
    }
    if (kept) memory.GiveBackWhite();
    if (encoded) jpeg = encoder.Finish();
  }

  bool written = false;
  if (status != CAIRO_STATUS_SUCCESS) {
    ShowWarning((English() ? "The report picture " + path + " could not be drawn: "
                           : "Das Berichtsbild " + path + " konnte nicht gezeichnet werden: ") +
                cairo_status_to_string(status));
  } else if (cropped.width > 0 && jpeg.empty()) {
    ShowWarning(English() ? "The report picture " + path + " could not be encoded."
                          : "Das Berichtsbild " + path + " konnte nicht kodiert werden.");
  } else if (cropped.width > 0) {
    std::string error;
    // Made anew on every run: a link at the picture's name is replaced, never written through.
    if (!(staged ? staged->Write(path, jpeg, &error, FileDurability::kRegenerated, LinkAtName::kReplace)
                 : WriteFileAtomically(path, jpeg, &error, FileDurability::kRegenerated, LinkAtName::kReplace))) {
      if (unwritten)
        *unwritten = error;
      else
        ShowWarning((English() ? "The report picture " + path + " could not be written: "
                               : "Das Berichtsbild " + path + " konnte nicht geschrieben werden: ") +
                    error);
    } else {
      // Height in the report's pixels: the report width over the picture's proportion.
      height = static_cast<int>(static_cast<long long>(Report.ImgWidth) * cropped.height / cropped.width);
      written = true;
    }
  }
  return written;
}

namespace {

// "The report was not made anew: a drawing of it could not be written. ..." in the interface
// language: with a report made before, which stays as it was; without one, the report was not
// made.
constexpr unsigned kTextReportPictureUnwritten = 431;
constexpr unsigned kTextFirstReportPictureUnwritten = 461;

// The first run mark from 1 on that no picture of the document at documentPath has in the
// report's folder (nor anything else under such a name).
int FreePictureRun(const std::string& documentPath) {
  const auto taken = [&](int run, int picture) {
    struct stat st {};
    return ::lstat(ReportImagePathOf(documentPath, picture, false, run).c_str(), &st) == 0;
  };
  int run = 1;
  while (taken(run, 1) || taken(run, 2)) ++run;
  return run;
}

// Removes the pictures of the document at documentPath of every run but keep (those of the
// page before, of a run that ended before its page took its name, of the names without a
// mark), with what an interrupted write of one of them left.
void RemoveOtherPictureRuns(const std::string& documentPath, int keep) {
  std::filesystem::path folder = std::filesystem::path(documentPath).parent_path();
  if (folder.empty()) folder = ".";
  const auto other = [&](std::string_view name) {
    const int run = ReportPictureRunOf(documentPath, name);
    return run >= 0 && run != keep;
  };
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code ignored;
    if (other(it->path().filename().string()) && !it->is_directory(ignored))
      std::filesystem::remove(it->path(), ignored);
  }
  RemoveLeftTemporariesOf(folder, other);
}

// What killed runs left beside the report page: the pictures of every run the page on the
// disk does not name (none when there is no page), and the temporary files of the page and of
// those pictures that no running save holds. The page's own pictures stay.
void RemoveDeadRuns(const std::string& documentPath, const std::string& page) {
  std::string bytes;
  ReadFileBytes(page, bytes);
  if (bytes.starts_with("\xFF\xFE")) bytes = DecodeUtf16LE(std::string_view(bytes).substr(2));
  std::map<int, bool> named;
  // Only pictures with a run mark are a run's; those without are left to a whole run's end.
  const auto dead = [&](std::string_view name) {
    const int run = ReportPictureRunOf(documentPath, name);
    if (run <= 0) return false;
    auto [at, fresh] = named.try_emplace(run, false);
    if (fresh)
      for (int picture : {1, 2})
        at->second = at->second || bytes.find("src=\"" + PercentEncodePath(ReportImagePathOf(documentPath, picture, true, run)) +
                                              "\"") != std::string::npos;
    return !at->second;
  };
  const auto folderOf = [](const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
  };
  const std::filesystem::path pictures = folderOf(documentPath);
  std::error_code ec;
  for (std::filesystem::directory_iterator it(pictures, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code ignored;
    if (dead(it->path().filename().string()) && !it->is_directory(ignored)) std::filesystem::remove(it->path(), ignored);
  }
  RemoveLeftTemporariesOf(pictures, dead);
  const std::string pageName = std::filesystem::path(page).filename().string();
  RemoveLeftTemporariesOf(folderOf(page), [&](std::string_view name) { return name == pageName; });
}

}  // namespace

bool CMONTAKDoc::WriteReportFiles(const std::string& path, bool* allPictures,
                                  std::vector<std::pair<std::string, std::string>>* written) {
  // The pictures take names of this run's own, which no file in the folder has, so that
  // writing them changes nothing the page on the disk shows; the page's rename is the one
  // moment the report changes: before it the old page with its own pictures, after it the new
  // page with the new ones. The pictures of the other runs go after it.
  StagedFiles files;
  if (allPictures) *allPictures = false;
  // A run killed before (the program ended from outside) left its pictures and temporaries:
  // they go now, so that killed runs never pile up.
  try {
    RemoveDeadRuns(Report.DocumentPath, path);
  } catch (const std::bad_alloc&) {
  }
  Report.PictureRun = FreePictureRun(Report.DocumentPath);
  // The pictures of this run that may have their names: named by no page when the run fails.
  auto removeThisRun = [this] {
    for (int picture : {1, 2}) {
      std::error_code ignored;
      std::filesystem::remove(ReportImagePathOf(Report.DocumentPath, picture, false, Report.PictureRun), ignored);
    }
  };
  bool made = true;
  try {
    // What the pictures could not draw is told once the page is written: a page that cannot
    // be written is the run's one failure.
    HeldMessages pictures;
    // A picture drawn but not written (a disk too full for it) ends the run before the page,
    // with one message: a new page would name a picture that is not there in place of the old
    // page's whole one. What this run wrote goes with files; the old page keeps its pictures.
    std::string unwritten, unwrittenPath;
    for (int picture : {1, 2})
      if (unwritten.empty() && Report.UsesPicture(picture)) {
        made = RenderDrawingImage(picture - 1, Report.EnhQual, &files, &unwritten) && made;
        if (!unwritten.empty()) unwrittenPath = ReportImagePathOf(Report.DocumentPath, picture, false, Report.PictureRun);
      }
    if (!unwritten.empty()) {
      pictures.Drop();
      struct stat before {};
      const bool earlier = ::lstat(path.c_str(), &before) == 0 && S_ISREG(before.st_mode);
      ShowWarning(theApp().GetText(earlier ? kTextReportPictureUnwritten : kTextFirstReportPictureUnwritten) + "\n" +
                  unwrittenPath + ": " + unwritten);
      return false;
    }
    Report.WriteProtocol();
    std::string error;
    if (!files.Write(path, ReportFileBytes(Report.Buffer), &error, FileDurability::kRegenerated,
                     LinkAtName::kReplace)) {
      pictures.Drop();
      ShowWarning(path + ": " + error);
      return false;  // nothing has changed: the old page keeps its old pictures
    }
    pictures.Release();
    if (!files.Commit(&error)) {
      removeThisRun();
      ShowWarning(error);
      return false;
    }
  } catch (const std::bad_alloc&) {
    removeThisRun();
    ShowWarning(path + (English() ? ": the report was not written: there is not enough memory."
                                  : ": Der Bericht wurde nicht geschrieben: Es ist nicht gen\xC3\xBCgend Speicher "
                                    "frei."));
    return false;
  }
  // The page has its name: the run is done. Pictures of other runs that cannot be removed now
  // go with the next run.
  try {
    RemoveOtherPictureRuns(Report.DocumentPath, Report.PictureRun);
  } catch (const std::bad_alloc&) {
  }
  if (allPictures) *allPictures = made;
  if (written) {
    written->clear();
    // The page first, then the pictures it names, as written.
    for (const auto& [target, bytes] : files.Written())
      written->emplace(target == std::filesystem::path(path) ? written->begin() : written->end(),
                       target.filename().string(), bytes);
  }
  return true;
}
