/*
 * Draws the drawing view's print pass as one PDF page in memory, then writes it to a file.
 * PrintDrawingToPdf checks that the view shows the document, takes the paper size from the
 * layout's code and swaps it for landscape. While a PdfPaperMetrics puts the PDF page's values
 * into the layout, the view draws through a CairoDevice on a cairo PDF surface that streams its
 * bytes into a string through AppendToString. The context's and the surface's status decide
 * success, and only then is the string written to the path.
 */
#include "view/DrawingPdf.h"

#include <cairo-pdf.h>

#include <array>
#include <string>
#include <utility>

#include "app/PaperSetup.h"
#include "base/TextFile.h"
#include "cairo/CairoDevice.h"
#include "document/MONTAKDoc.h"
#include "document/ReportPrintHeader.h"
#include "view/MONTAKView.h"

namespace {

// The page is drawn in device units of a 600 dpi printer; the PDF's own unit is the point.
constexpr int kPdfDpi = 600;
// 600 / 0.0254 ≈ 23622 device units per metre of paper.
constexpr double kPdfPixelsPerMetre = kPdfDpi / 0.0254;
// About 2834.6 points per metre: an A4 width of 0.210 m gives about 595.3 points.
constexpr double kPointsPerMetre = 72.0 / 0.0254;

// The page layout's printer values while the page is drawn: the PDF page has no unprintable
// edge and the resolution above. They are the printer's, not the document's file, and are
// put back afterwards.
class PdfPaperMetrics {
public:
  // saved_ is filled from the layout before the body overwrites it.
  PdfPaperMetrics(PageLayout& page, double width, double height) : page_(page), saved_(Capture(page)) {
    page.PaperWidth = width;
    page.PaperHeight = height;
    page.PrinterOffsetX = page.PrinterOffsetY = 0.0;
    page.PixelsPerMetreX = page.PixelsPerMetreY = kPdfPixelsPerMetre;
  }
  // Runs when the scope in PrintDrawingToPdf ends, on the error return as well, so the layout gets
  // its printer values back before anything is written.
  ~PdfPaperMetrics() {
    page_.PaperWidth = saved_[0];
    page_.PaperHeight = saved_[1];
    page_.PrinterOffsetX = saved_[2];
    page_.PrinterOffsetY = saved_[3];
    page_.PixelsPerMetreX = saved_[4];
    page_.PixelsPerMetreY = saved_[5];
  }
  PdfPaperMetrics(const PdfPaperMetrics&) = delete;
  PdfPaperMetrics& operator=(const PdfPaperMetrics&) = delete;

private:
  static std::array<double, 6> Capture(const PageLayout& p) {
    return {p.PaperWidth, p.PaperHeight, p.PrinterOffsetX, p.PrinterOffsetY, p.PixelsPerMetreX, p.PixelsPerMetreY};
  }
  PageLayout& page_;
  std::array<double, 6> saved_;
};

// cairo's write callback: each chunk is appended to the string passed as closure, and the callback
// always reports success.
cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

bool PaperSizeOfCode(int paperSize, double& width, double& height) {
  switch (paperSize) {
    case 9: width = 0.210; height = 0.297; return true;       // A4
    case 8: width = 0.297; height = 0.420; return true;       // A3
    case 11: width = 0.148; height = 0.210; return true;      // A5
    case 1: width = 0.2159; height = 0.2794; return true;     // Letter, 8.5 × 11 in
    case 5: width = 0.2159; height = 0.3556; return true;     // Legal, 8.5 × 14 in
    default: return false;
  }
}

// The error text is cleared first, so no earlier message is left in it.
bool PrintDrawingToPdf(CMONTAKDoc& document, CMONTAKView& view, const std::string& path, std::string& error) {
  error.clear();
  if (view.GetMONTAKDoc() != &document) {
    error = "The drawing view does not show this document.";
    return false;
  }
  double width = 0.0;
  double height = 0.0;
  if (!PaperSizeOfCode(document.Layout.PaperSize, width, height)) {
    error = "Unknown paper size " + std::to_string(document.Layout.PaperSize) + ".";
    return false;
  }
  // Landscape swaps the sides: A4 becomes 0.297 × 0.210 m.
  if (document.Layout.Landscape) std::swap(width, height);

  std::string bytes;
  {
    const PdfPaperMetrics metrics(document.Layout, width, height);
    // The page size is given in points, for example about 595 × 842 for upright A4.
    cairo_surface_t* surface =
        cairo_pdf_surface_create_for_stream(AppendToString, &bytes, width * kPointsPerMetre, height * kPointsPerMetre);
    SetPdfMetadata(surface, PdfMetadataOf(document));
    cairo_t* cr = cairo_create(surface);
    // The drawing is done in 600 dpi device units; this scale turns 600 of them into 72 points,
    // one inch.
    cairo_scale(cr, 72.0 / kPdfDpi, 72.0 / kPdfDpi);
    DeviceCaps caps;
    // For A4 this gives about 4960 × 7016 device units.
    caps.horzRes = ToDeviceUnits(width * kPdfPixelsPerMetre);
    caps.vertRes = ToDeviceUnits(height * kPdfPixelsPerMetre);
    // The + 0.5 rounds to whole millimetres: 0.210 m gives 210.
    caps.horzSizeMm = ToDeviceUnits(width * 1000.0 + 0.5);
    caps.vertSizeMm = ToDeviceUnits(height * 1000.0 + 0.5);
    caps.logPixelsX = caps.logPixelsY = kPdfDpi;
    caps.physicalWidth = caps.horzRes;
    caps.physicalHeight = caps.vertRes;
    {
      CairoDevice device(cr, caps, true);
      view.OnBeginPrinting();
      // The draw area is the whole page, starting at its corner.
      view.OnPrint(device, PrintPageInfo{{0, 0, caps.horzRes, caps.vertRes}});
      view.OnEndPrinting();
    }
    // The page is emitted and the context's status read before the context is destroyed; finishing
    // the surface flushes the last bytes into the string.
    cairo_show_page(cr);
    const cairo_status_t drawn = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const cairo_status_t finished = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    // A drawing error takes precedence over one from finishing the surface.
    const cairo_status_t status = drawn != CAIRO_STATUS_SUCCESS ? drawn : finished;
    if (status != CAIRO_STATUS_SUCCESS) {
      error = std::string("The PDF page could not be made: ") + cairo_status_to_string(status);
      return false;
    }
  }
  // Reached only when cairo reported success for both the context and the surface.
  return WriteFileAtomically(path, bytes, &error);
}
