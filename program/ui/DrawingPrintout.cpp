#include "ui/DrawingPrintout.h"

#include <cairo.h>
#include <wx/dc.h>
#include <wx/graphics.h>

#include <cmath>

#include "app/MONTAK.h"
#include "cairo/CairoDevice.h"
#include "document/MONTAKDoc.h"
#include "view/MONTAKView.h"
#include "ui/Printers.h"

namespace {

// The cairo context behind a device context: the printer's own, or a graphics context's
// (a preview's memory device context), in the device context's logical units.
cairo_t* CairoContextOf(wxDC& dc) {
  if (auto* cr = static_cast<cairo_t*>(dc.GetImpl()->GetCairoContext())) return cr;
  if (wxGraphicsContext* gc = dc.GetGraphicsContext()) return static_cast<cairo_t*>(gc->GetNativeContext());
  return nullptr;
}

int Millimetres(int pixels, int dpi) { return dpi > 0 ? static_cast<int>(std::lround(pixels * 25.4 / dpi)) : 0; }

}  // namespace

DrawingPrintout::DrawingPrintout(CMONTAKDoc* document, CMONTAKView* view, FrameSteps steps)
    : wxPrintout(wxString::FromUTF8(document ? document->GetTitleName() : CMONTAKApp::kTitle)),
      document_(document),
      view_(view),
      steps_(std::move(steps)) {}

void DrawingPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
  *minPage = *maxPage = *pageFrom = *pageTo = 1;
}

void DrawingPrintout::BeginSteps(CMONTAKDoc* document, CMONTAKView* view, const FrameSteps& steps) {
  if (view) view->OnBeginPrinting();
  // The printer's page becomes the document's (a page it changes is a change of the document).
  if (document) TakePrinterPage(*document);
  if (steps.Printing) steps.Printing(true);
  if (steps.HidePropertySheets) steps.HidePropertySheets();
  if (steps.RefreshDialogBar) steps.RefreshDialogBar();
}

void DrawingPrintout::EndSteps(CMONTAKView* view, const FrameSteps& steps) {
  if (steps.Printing) steps.Printing(false);
  if (steps.RefreshDialogBar) steps.RefreshDialogBar();
  if (view) view->OnEndPrinting();
}

void DrawingPrintout::OnBeginPrinting() {
  wxPrintout::OnBeginPrinting();
  if (!IsPreview()) BeginSteps(document_, view_, steps_);
}

bool DrawingPrintout::OnPrintPage(int page) {
  wxDC* dc = GetDC();
  if (page != 1 || !dc || !document_ || !view_) return true;  // an empty page
  if (steps_.Shown && !steps_.Shown()) return true;
  // One logical unit is one printer pixel, counted from the printable area's corner.
  MapScreenSizeToDevice();
  cairo_t* cr = CairoContextOf(*dc);
  if (!cr) return false;
  int dpiX = 0;
  int dpiY = 0;
  GetPPIPrinter(&dpiX, &dpiY);
  int width = 0;
  int height = 0;
  GetPageSizePixels(&width, &height);
  if (dpiX <= 0 || dpiY <= 0 || width <= 0 || height <= 0) return false;
  const wxRect paper = GetPaperRectPixels();  // the sheet, relative to the printable area

  // The page layout places the drawing in printer pixels of this page.
  PageLayout& layout = document_->Layout;
  layout.PixelsPerMetreX = dpiX / 0.0254;
  layout.PixelsPerMetreY = dpiY / 0.0254;
  layout.PaperWidth = paper.width / layout.PixelsPerMetreX;
  layout.PaperHeight = paper.height / layout.PixelsPerMetreY;
  layout.PrinterOffsetX = -paper.x / layout.PixelsPerMetreX;
  layout.PrinterOffsetY = -paper.y / layout.PixelsPerMetreY;

  DeviceCaps caps;
  caps.horzRes = width;
  caps.vertRes = height;
  caps.horzSizeMm = Millimetres(width, dpiX);
  caps.vertSizeMm = Millimetres(height, dpiY);
  caps.logPixelsX = dpiX;
  caps.logPixelsY = dpiY;
  caps.physicalWidth = paper.width;
  caps.physicalHeight = paper.height;
  caps.physicalOffsetX = -paper.x;
  caps.physicalOffsetY = -paper.y;
  bool drawn = false;
  {
    CairoDevice device(cr, caps, true);
    drawn = view_->OnPrint(device, PrintPageInfo{DeviceRect{0, 0, width, height}});
  }
  // The window may repaint while a preview is open: it paints with the screen transform.
  view_->UpdateTransform(false);
  if (drawn) ++pagesDrawn_;
  return true;
}

void DrawingPrintout::OnEndPrinting() {
  if (!IsPreview()) EndSteps(view_, steps_);
  wxPrintout::OnEndPrinting();
}
