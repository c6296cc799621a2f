#include "report/PdfStamp.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <qpdf/Constants.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "app/BrowserPageSetup.h"
#include "base/TextFile.h"
#include "report/PopplerLibrary.h"
#include "report/QpdfLibrary.h"

namespace {

constexpr double kPointsPerInch = 72.0;

template <typename T, void (*Free)(T*)>
struct Deleter {
  void operator()(T* p) const { Free(p); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, Deleter<cairo_surface_t, cairo_surface_destroy>>;
using ContextPtr = std::unique_ptr<cairo_t, Deleter<cairo_t, cairo_destroy>>;
using FontPtr = std::unique_ptr<PangoFontDescription, Deleter<PangoFontDescription, pango_font_description_free>>;
struct ObjectDeleter {
  void operator()(void* p) const { g_object_unref(p); }
};
using DocumentPtr = std::unique_ptr<PopplerDocument, ObjectDeleter>;
using PagePtr = std::unique_ptr<PopplerPage, ObjectDeleter>;
using LayoutPtr = std::unique_ptr<PangoLayout, ObjectDeleter>;

// A margin text of the page setup (" 0.590551") in inches; 0 when it is not a number or
// negative.
double InchesOf(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return 0.0;
  double value = 0.0;
  const auto [end, ec] = std::from_chars(text.data() + first, text.data() + text.size(), value);
  if (ec != std::errc() || !(value > 0.0) || value > 1000.0) return 0.0;
  return value;
}

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

enum class Align { Left, Centre, Right };

// The layout of one part of a line; a part wider than maxWidth (points, > 0) loses letters
// in its middle ("…"), so that it never runs over its neighbours.
LayoutPtr MakePart(cairo_t* cr, const PangoFontDescription* font, const std::string& text, double maxWidth = 0.0) {
  LayoutPtr layout(pango_cairo_create_layout(cr));
  pango_layout_set_font_description(layout.get(), font);
  pango_layout_set_text(layout.get(), text.c_str(), -1);
  // No ligatures: "fi" of a header stays the two letters a reader of the file searches for.
  PangoAttrList* attributes = pango_attr_list_new();
  pango_attr_list_insert(attributes, pango_attr_font_features_new("liga 0"));
  pango_layout_set_attributes(layout.get(), attributes);
  pango_attr_list_unref(attributes);
  if (maxWidth > 0.0) {
    pango_layout_set_width(layout.get(), static_cast<int>(maxWidth * PANGO_SCALE));
    pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_MIDDLE);
  }
  return layout;
}

double PartWidth(cairo_t* cr, const PangoFontDescription* font, const std::string& text) {
  if (text.empty()) return 0.0;
  int width = 0, height = 0;
  pango_layout_get_size(MakePart(cr, font, text).get(), &width, &height);
  return static_cast<double>(width) / PANGO_SCALE;
}

// One part of a line, with its vertical middle at y; x is its left edge, its middle or its
// right edge; at most maxWidth wide.
void DrawPart(cairo_t* cr, const PangoFontDescription* font, const std::string& text, double x, double y, Align align,
              double maxWidth) {
  if (text.empty() || maxWidth <= 0.0) return;
  const LayoutPtr layout = MakePart(cr, font, text, maxWidth);
  PangoRectangle ink{}, logical{};
  pango_layout_get_extents(layout.get(), &ink, &logical);
  const double w = static_cast<double>(logical.x + logical.width) / PANGO_SCALE;
  const double h = static_cast<double>(logical.height) / PANGO_SCALE;
  const double left = align == Align::Left ? x : align == Align::Centre ? x - w / 2.0 : x - w;
  cairo_move_to(cr, left - static_cast<double>(logical.x) / PANGO_SCALE, y - h / 2.0);
  pango_cairo_show_layout(cr, layout.get());
}

// Left, centre and right part between left and right: the left part keeps its room, the right
// part gets what remains beside it, the centre what remains between them (a gap of one font
// height apart).
void DrawLine(cairo_t* cr, const PangoFontDescription* font, const HeaderFooterLine& line, double left,
              double right, double y) {
  const double gap = static_cast<double>(pango_font_description_get_size(font)) / PANGO_SCALE;
  const double room = right - left;
  const double leftWidth = std::min(room, PartWidth(cr, font, line.Left));
  const double rightWidth = std::min(PartWidth(cr, font, line.Right), room - (leftWidth > 0 ? leftWidth + gap : 0.0));
  const double middle = (left + right) / 2.0;
  const double centreRoom =
      2.0 * std::min(middle - (leftWidth > 0 ? left + leftWidth + gap : left),
                     (rightWidth > 0 ? right - rightWidth - gap : right) - middle);
  DrawPart(cr, font, line.Left, left, y, Align::Left, room);
  DrawPart(cr, font, line.Centre, middle, y, Align::Centre, centreRoom);
  DrawPart(cr, font, line.Right, right, y, Align::Right, rightWidth);
}

bool Fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

// The header and footer of every page, on pages of the sizes given (points), with the
// setup's document information; empty, with why, when cairo fails.
std::string StampPages(const std::vector<std::pair<double, double>>& sizes, const PageStampSetup& setup,
                       std::string* why) {
  std::string pdf;
  const SurfacePtr surface(cairo_pdf_surface_create_for_stream(AppendBytes, &pdf, 595.0, 842.0));
  SetPdfMetadata(surface.get(), setup.Metadata);
  const ContextPtr cr(cairo_create(surface.get()));
  const FontPtr font(pango_font_description_new());
  pango_font_description_set_family(font.get(), StampFontFamily(setup.FontName).c_str());
  pango_font_description_set_absolute_size(font.get(), std::clamp(setup.FontPoints, 1, 1000) * PANGO_SCALE);
  const int pageCount = static_cast<int>(sizes.size());
  for (int i = 0; i < pageCount; ++i) {
    const auto [width, height] = sizes[static_cast<std::size_t>(i)];
    cairo_pdf_surface_set_size(surface.get(), width, height);
    // Header and footer in black, in the middle of the top and bottom margins.
    cairo_set_source_rgb(cr.get(), 0.0, 0.0, 0.0);
    const double left = setup.MarginLeft * kPointsPerInch;
    const double right = width - setup.MarginRight * kPointsPerInch;
    const int n = i + 1;
    DrawLine(cr.get(), font.get(), ExpandHeaderFooter(setup.Header, setup.Fields, n, pageCount), left, right,
             setup.MarginTop * kPointsPerInch / 2.0);
    DrawLine(cr.get(), font.get(), ExpandHeaderFooter(setup.Footer, setup.Fields, n, pageCount), left, right,
             height - setup.MarginBottom * kPointsPerInch / 2.0);
    cairo_show_page(cr.get());
  }
  if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) {
    *why = cairo_status_to_string(cairo_status(cr.get()));
    return {};
  }
  cairo_surface_finish(surface.get());
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    *why = cairo_status_to_string(cairo_surface_status(surface.get()));
    return {};
  }
  return pdf;
}

// A new empty file of the temporary folder, removed with this.
class TemporaryFile {
public:
  TemporaryFile() {
    std::string path = (std::filesystem::temp_directory_path() / "montak-pdf-XXXXXX").string();
    const int file = ::mkstemp(path.data());
    if (file < 0) return;
    ::close(file);
    path_ = path;
  }
  ~TemporaryFile() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove(path_, ignored);
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  explicit operator bool() const { return !path_.empty(); }
  const std::filesystem::path& Path() const { return path_; }

private:
  std::filesystem::path path_;
};

// qpdf's words, and the bytes of its output, gathered; not 0 (a failed write for qpdf) when
// there is no memory for them.
int AppendMessage(const char* data, std::size_t length, void* text) {
  try {
    static_cast<std::string*>(text)->append(data, length);
    return 0;
  } catch (const std::bad_alloc&) {
    return 1;
  }
}

// qpdf lays the pages of under below the pages of over, one on one, into pdf; the streams
// of under are written as they are (neither decoded nor compressed again), the document
// information is over's. False, with qpdf's own words in why, when it fails.
bool UnderlayPages(const QpdfFunctions& qpdf, const std::filesystem::path& over, const std::filesystem::path& under,
                   std::string* pdf, std::string* why) {
  std::string messages;
  qpdflogger_handle logger = qpdf.LoggerCreate();
  qpdf.LoggerSetInfo(logger, qpdf_log_dest_discard, nullptr, nullptr);
  qpdf.LoggerSetWarn(logger, qpdf_log_dest_custom, AppendMessage, &messages);
  qpdf.LoggerSetError(logger, qpdf_log_dest_custom, AppendMessage, &messages);
  // The output "-" goes where the logger saves: into pdf.
  qpdf.LoggerSetSave(logger, qpdf_log_dest_custom, AppendMessage, pdf, 0);
  qpdfjob_handle job = qpdf.JobInit();
  qpdf.JobSetLogger(job, logger);
  const std::string overPath = over.string(), underPath = under.string();
  const char* const arguments[] = {"qpdf", overPath.c_str(), "--underlay", underPath.c_str(), "--",
                                   "--stream-data=preserve", "-", nullptr};
  int result = qpdf.JobInitializeFromArgv(job, arguments);
  if (result == qpdf_exit_success) result = qpdf.JobRun(job);
  qpdf.JobCleanup(&job);
  qpdf.LoggerCleanup(&logger);
  // Warnings (a damaged but readable file) still give the whole output.
  if (result == qpdf_exit_success || result == qpdf_exit_warning) return true;
  while (!messages.empty() && (messages.back() == '\n' || messages.back() == ' ')) messages.pop_back();
  *why = messages.empty() ? "qpdf failed" : messages;
  return false;
}

}  // namespace

std::string StampFontFamily(const std::string& fontName) {
  if (fontName == "Arial Narrow") return "Liberation Sans Narrow";
  if (fontName == "Microsoft Sans Serif" || fontName == "Arial") return "Liberation Sans";
  return fontName;
}

PageStampSetup PageStampSetupOf(const BrowserPageSetup& setup, const HeaderFooterFields& fields) {
  PageStampSetup stamp;
  stamp.Header = setup.Header;
  stamp.Footer = setup.Footer;
  stamp.Fields = fields;
  stamp.MarginTop = InchesOf(setup.MarginTop);
  stamp.MarginBottom = InchesOf(setup.MarginBottom);
  stamp.MarginLeft = InchesOf(setup.MarginLeft);
  stamp.MarginRight = InchesOf(setup.MarginRight);
  stamp.FontName = setup.FontName;
  stamp.FontPoints = setup.GetFontPoints();
  return stamp;
}

bool StampHeaderFooter(const std::filesystem::path& input, const std::filesystem::path& output,
                       const PageStampSetup& setup, std::string* error) {
  if (!std::ifstream(input, std::ios::binary)) return Fail(error, "The file " + input.string() + " could not be opened.");
  std::string missing;
  const PopplerFunctions* poppler = PopplerLibrary(&missing);
  if (!poppler) return Fail(error, missing);
  const QpdfFunctions* qpdf = QpdfLibrary(&missing);
  if (!qpdf) return Fail(error, missing);
  // The pages' sizes: poppler reads the file's page tree from the file, not its pictures.
  std::vector<std::pair<double, double>> sizes;
  {
    GError* openError = nullptr;
    gchar* uri = g_filename_to_uri(std::filesystem::absolute(input).c_str(), nullptr, &openError);
    const DocumentPtr document(uri ? poppler->DocumentNewFromFile(uri, nullptr, &openError) : nullptr);
    g_free(uri);
    if (!document) {
      const std::string why = openError ? openError->message : "unknown error";
      if (openError) g_error_free(openError);
      return Fail(error, "The file " + input.string() + " is not a readable PDF file: " + why);
    }
    const int pageCount = poppler->DocumentGetNPages(document.get());
    if (pageCount < 1) return Fail(error, "The file " + input.string() + " has no pages.");
    for (int i = 0; i < pageCount; ++i) {
      const PagePtr page(poppler->DocumentGetPage(document.get(), i));
      if (!page) return Fail(error, "Page " + std::to_string(i + 1) + " of " + input.string() + " could not be read.");
      double width = 0.0;
      double height = 0.0;
      poppler->PageGetSize(page.get(), &width, &height);
      sizes.emplace_back(width, height);
    }
  }
  std::string why;
  const std::string stamp = StampPages(sizes, setup, &why);
  if (stamp.empty()) return Fail(error, why);
  // The stamp's pages, with its document information, get the printed pages laid under them;
  // the printed pages' streams, pictures above all, are copied as they are. qpdf makes the
  // new file in memory; its bytes take the output's name once every one is on the disk.
  const TemporaryFile stampFile;
  if (!stampFile) return Fail(error, "No temporary file could be made for the PDF.");
  if (!WriteFileAtomically(stampFile.Path(), stamp, &why, FileDurability::kRegenerated))
    return Fail(error, "The file " + stampFile.Path().string() + " could not be written: " + why);
  std::string pdf;
  if (!UnderlayPages(*qpdf, stampFile.Path(), input, &pdf, &why))
    return Fail(error, "The file " + input.string() + " could not be stamped: " + why);
  if (!WriteFileAtomically(output, pdf, &why))
    return Fail(error, "The file " + output.string() + " could not be written: " + why);
  return true;
}
