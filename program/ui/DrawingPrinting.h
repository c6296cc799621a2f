#pragma once
#include <wx/frame.h>
#include <wx/weakref.h>

#include <functional>
#include <string>

#include "ui/DrawingPrintout.h"
#include "ui/PgSpDlg.h"

class CMainFrame;
class CMONTAKDoc;
class CMONTAKView;
class PreviewFrame;
class wxCommandEvent;
class wxPrintData;
class wxPrintout;
class wxWindow;

// The printing of the main frame: the drawing of the active drawing view printed, previewed
// and written as PDF, the printer setup and the page setup of the active document, and the
// answers of their dialogs. The frame owns it for the whole run.
class DrawingPrinting {
public:
  // Sets the dialogs' defaults.
  explicit DrawingPrinting(CMainFrame& frame);
  DrawingPrinting(const DrawingPrinting&) = delete;
  DrawingPrinting& operator=(const DrawingPrinting&) = delete;

  // Print (33042): the drawing of the active drawing view through the print dialog.
  void OnFilePrint(wxCommandEvent& event);
  // Print preview (33050) of the active drawing view: a non-modal preview frame; Printing
  // is set while it is open. A preview that cannot start shows "Command failed.".
  void OnFilePrintPreview(wxCommandEvent& event);
  // Print setup (57606): the printer, paper and orientation for the active document.
  void OnFilePrintSetup(wxCommandEvent& event);
  // PDF (32887, 32909): the drawing of the active drawing view into a PDF file the user
  // chooses, on the document's paper; no printer is involved.
  void OnPrintPdf(wxCommandEvent& event);
  // Print and print-to of the command line: the drawing of the active drawing view on the
  // printer named (empty: the default printer), on the document's paper, without a dialog.
  // False after a message when there is no such printer or the job failed.
  bool PrintDrawingWithoutDialog(const std::string& printerName);
  // The print preview while it is open, else null; ClosePrintPreview closes it (before the
  // document or the window it shows goes).
  PreviewFrame* GetPreviewFrame() const;
  void ClosePrintPreview();
  // Page setup of the active document for the drawing (57605, 1144, the preview's button)
  // or the report (32980): modal in the classic interface, a pane made again in the ribbon.
  // Nothing without an active document.
  void OpenPageSetup(PageSetupMode mode);
  wxWeakRef<PgSpDlg> m_pageSetupDlg;

  // Answers of dialogs; tests put their own here. The PDF file to write (empty: cancelled);
  // the print-setup dialog; the printing of a printout (false: not printed).
  std::function<std::string(const std::string& proposed)> AskPdfPath;
  std::function<bool(wxWindow* parent, wxPrintData& data)> PrintSetupDialog;
  std::function<bool(wxPrintout& printout)> RunPrinter;
  // The drawing's page-setup dialog (OpenPageSetup for the drawing).
  std::function<void()> ShowPageSetup;

private:
  // What the printouts of the view ask of the main window.
  DrawingPrintout::FrameSteps PrintSteps(CMONTAKDoc* document, CMONTAKView* view);
  // The PDF dialog; ".pdf" is added to a name without extension (WithExtensionAsked).
  std::string ChoosePdfPath(const std::string& proposed);

  CMainFrame& frame_;
  wxWeakRef<wxFrame> preview_;
};
