#pragma once
// The drawing of the active joint system as one printed page: the print transform of the
// drawing view (the drawing at the page layout's scale 1 : N in its frame) and the view's
// drawing pass on the printer's cairo context, with the page layout's frame, title blocks,
// header and footer.
#include <wx/print.h>

#include <functional>

class CMONTAKDoc;
class CMONTAKView;

class DrawingPrintout : public wxPrintout {
public:
  // What the main window does when printing starts and ends; each may be empty.
  struct FrameSteps {
    std::function<void(bool)> Printing;  // the main window's printing flag
    std::function<void()> HidePropertySheets;
    std::function<void()> RefreshDialogBar;
    // Whether the document and view are still the ones shown; a page drawn when they are
    // not stays empty.
    std::function<bool()> Shown;
  };

  // The document and its drawing view (either null: an empty page).
  DrawingPrintout(CMONTAKDoc* document, CMONTAKView* view, FrameSteps steps = {});

  // One page.
  bool HasPage(int page) override { return page == 1; }
  void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
  // Printing: Zoom All and the printing flag (the view's), the application's printer
  // settings into the document, the property sheets closed, the dialog bar refreshed.
  // A preview renders its page again at every zoom: the preview frame takes these steps
  // once for the whole preview instead.
  void OnBeginPrinting() override;
  // The page: the document's page metrics from this printer page, the print transform, the
  // drawing pass; the screen transform back afterwards. Nothing drawn without a document.
  bool OnPrintPage(int page) override;
  // The printing flag cleared, the dialog bar refreshed, Zoom Previous.
  void OnEndPrinting() override;

  // The printing steps before and after a print job, or a whole preview: Zoom All, the
  // printing flag, the application's printer settings into the document, the sheets
  // closed and the dialog bar refreshed; afterwards the flag cleared, the dialog bar
  // refreshed and Zoom Previous.
  static void BeginSteps(CMONTAKDoc* document, CMONTAKView* view, const FrameSteps& steps);
  static void EndSteps(CMONTAKView* view, const FrameSteps& steps);

  // Pages drawn so far (with a document).
  int PagesDrawn() const { return pagesDrawn_; }

private:
  CMONTAKDoc* document_;
  CMONTAKView* view_;
  FrameSteps steps_;
  int pagesDrawn_ = 0;
};
