// Printing, print preview, printer setup, page setup and the PDF printer of the main frame.
#include "ui/FileDialog.h"
#include <wx/filename.h>
#include <wx/print.h>

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include "app/CommandStrings.h"
#include "app/InterfaceLanguage.h"
#include "app/MONTAK.h"
#include "app/SavePath.h"
#include "base/Messages.h"
#include "view/DrawingPdf.h"
#include "document/MONTAKDoc.h"
#include "view/MONTAKView.h"
#include "ui/BrowserView.h"
#include "ui/ChildFrm.h"
#include "ui/CommandIds.h"
#include "ui/MainFrm.h"
#include "ui/MainFrmBars.h"
#include "ui/PgSpDlg.h"
#include "ui/PreviewFrame.h"
#include "ui/Printers.h"

namespace {

bool English() { return theApp().GuiLanguage == kLanguageEnglish; }


}  // namespace

void CMainFrame::SetUpPrinting() {
  AskPdfPath = [this](const std::string& proposed) { return ChoosePdfPath(proposed); };
  PrintSetupDialog = ShowPrintSetupDialog;
  // wx's print dialog, then the job; the printer the user chose stays the application's.
  RunPrinter = [this](wxPrintout& printout) {
    wxPrintDialogData data(GetApplicationPrintData());
    wxPrinter printer(&data);
    std::string printerName;
    const PrintFate fate = PrintFollowedJob(printer, this, printout, true, &printerName);
    // The printer chosen stays, also when the printing system did not take the job.
    if (fate != PrintFate::kCancelled && fate != PrintFate::kFailed)
      SetApplicationPrintData(printer.GetPrintDialogData().GetPrintData());
    // wx tells its own failures.
    if (NotPrintedByPrintingSystem(fate))
      ShowWarning(NotPrintedMessage(printout.GetTitle().utf8_string(), printerName, fate));
    return fate == PrintFate::kPrinted;
  };
}

PreviewFrame* CMainFrame::GetPreviewFrame() const { return static_cast<PreviewFrame*>(preview_.get()); }

void CMainFrame::ClosePrintPreview() {
  if (preview_) preview_->Close(true);
}

DrawingPrintout::FrameSteps CMainFrame::PrintSteps(CMONTAKDoc* document, CMONTAKView* view) {
  DrawingPrintout::FrameSteps steps;
  steps.Printing = [this](bool on) { Printing = on; };
  steps.HidePropertySheets = [this] { HidePropertySheets(); };
  steps.RefreshDialogBar = [this] { RefreshDialogBar(); };
  steps.Shown = [this, document, view] { return GetActiveDoc() == document && GetActiveDrawingView() == view; };
  return steps;
}

void CMainFrame::OnFilePrint(wxCommandEvent&) {
  if (PreviewFrame* preview = GetPreviewFrame()) {
    preview->DoCommand(PreviewFrame::kPrint);  // the preview closes, then prints
    return;
  }
  theApp().RestoreDefaultPrinter();
  CMONTAKDoc* document = GetActiveDoc();
  CMONTAKView* view = GetActiveDrawingView();
  if (!document || !view || Printing) return;
  TakeAwaitedPrinterPage(*document);
  DrawingPrintout printout(document, view, PrintSteps(document, view));
  if (!RunPrinter(printout)) return;
  // The page the print dialog printed on (its orientation, paper and tray) is the
  // document's page from now on.
  if (GetActiveDoc() == document) TakePrinterPage(*document);
}

void CMainFrame::OnFilePrintPreview(wxCommandEvent&) {
  theApp().RestoreDefaultPrinter();
  if (preview_) {
    preview_->Raise();
    return;
  }
  CMONTAKDoc* document = GetActiveDoc();
  CMONTAKView* view = GetActiveDrawingView();
  if (!document || !view || Printing) return;
  TakeAwaitedPrinterPage(*document);
  const DrawingPrintout::FrameSteps steps = PrintSteps(document, view);
  wxPrintDialogData data(GetApplicationPrintData());
  auto* preview = new wxPrintPreview(new DrawingPrintout(document, view, steps),
                                     new DrawingPrintout(document, view, steps), &data);
  if (!preview->IsOk()) {
    delete preview;
    ShowWarning(English() ? "Command failed." : "Befehl fehlgeschlagen.");
    return;
  }
  // No files are dropped onto the frame while the preview runs.
  SetAcceptDroppedFiles(false);
  // The printing steps run once for the whole preview; the flag is the preview frame's.
  DrawingPrintout::FrameSteps once = steps;
  once.Printing = nullptr;
  DrawingPrintout::BeginSteps(document, view, once);

  PreviewFrame::Actions actions;
  actions.Printing = [this](bool on) { Printing = on; };
  actions.Closed = [this, document, view, once] {
    preview_ = nullptr;
    SetAcceptDroppedFiles(true);
    const bool ribbon = theApp().Settings.RibbonMode;
    if (ribbon) ShowPrintPreviewCategory(false);
    // The view may have gone with its document while the preview was open.
    DrawingPrintout::EndSteps(GetActiveDoc() == document && GetActiveDrawingView() == view ? view : nullptr, once);
    if (ribbon) ShowRibbonCategory(kCategoryInput);
  };
  // The dialog over the preview, in both interfaces (the ribbon's pane would stand behind
  // it); the ribbon's pane, if open, shows what was stored.
  actions.PageSetup = [this](wxWindow* over) {
    if (!GetActiveDoc()) return;
    PgSpDlg::RunClassic(*this, PageSetupMode::kDrawing, over);
    if (m_pageSetupDlg) m_pageSetupDlg->LoadFromDocument();
  };
  actions.PrintSetup = [this] { RunPrintSetup(this, GetActiveDoc(), PrintSetupDialog); };
  // After the shear-reinforcement page the page shows the shear preset again, whatever the
  // display switches became meanwhile.
  auto shearPreset = [this] {
    CMONTAKDoc* active = GetActiveDoc();
    if (!active || !theApp().ShearPageActive) return;
    active->ApplyDisplayPreset(active->ShearPreset);
    active->UpdateViews();
  };
  actions.Reopen = [this, shearPreset] {
    if (!GetActiveDrawingView()) return;
    shearPreset();
    wxCommandEvent again(wxEVT_MENU, WxCommandId(cmd::kFilePrintPreview));
    OnFilePrintPreview(again);
  };
  actions.Print = [this, shearPreset] {
    if (!GetActiveDrawingView()) return;
    shearPreset();
    wxCommandEvent print(wxEVT_MENU, WxCommandId(cmd::kFilePrint));
    OnFilePrint(print);
  };
  const wxString title = wxString::FromUTF8(CMONTAKApp::kTitle) + (English() ? " - Print Preview" : " - Druckvorschau");
  auto* frame = new PreviewFrame(preview, this, title, std::move(actions));
  preview_ = frame;
  frame->Open();
  if (theApp().Settings.RibbonMode) ShowPrintPreviewCategory(true);
}

void CMainFrame::OnFilePrintSetup(wxCommandEvent&) {
  RunPrintSetup(this, GetActiveDoc(), PrintSetupDialog);
  RefreshDialogBar();
}

void CMainFrame::OnPrintPdf(wxCommandEvent&) {
  CMONTAKDoc* document = GetActiveDoc();
  // A report window writes the report's PDF.
  if (CChildFrame* child = GetActiveChildFrame(); document && !Printing && child && child->IsReportMode()) {
    if (CBrowserView* report = child->GetReportView()) reports_.WriteReportPdf(*report);
    return;
  }
  CMONTAKView* view = GetActiveDrawingView();
  if (!document || !view || Printing) return;
  const std::string path =
      AskPdfPath(ExportProposal(std::filesystem::path(document->GetPathName()).replace_extension(".pdf").string(), ".pdf"));
  if (path.empty()) return;
  DocumentPrinter active(*document);
  theApp().ApplyDocumentPrinterSettings(&active);
  Printing = true;
  std::string error;
  const bool written = PrintDrawingToPdf(*document, *view, path, error);
  Printing = false;
  RefreshDialogBar();
  if (!written) ShowWarning((English() ? "The PDF file " : "Die PDF-Datei ") + path + ": " + error);
}

bool CMainFrame::PrintDrawingWithoutDialog(const std::string& printerName) {
  CMONTAKDoc* document = GetActiveDoc();
  CMONTAKView* view = GetActiveDrawingView();
  if (!document || !view || Printing) return false;
  const std::string name = document->GetTitleName();
  // A file that did not read whole, or whose values were changed while it was read, is not
  // the project: its reading said what is missing or changed, and that nothing is printed.
  if (!document->GetDamagedFile().empty() || document->ValuesHeldOnRead()) return false;
  // Printers of the printing system only: GTK's "Print to File" asks for its file in the
  // print dialog, and without one its job never starts.
  const PrinterListing printers = ListPrinters(false);
  if (!printers.answered) {
    ShowWarning(NotPrintedMessage(name, "", PrintFate::kNoAnswer));
    return false;
  }
  const std::string printer = printerName.empty() ? printers.defaultName : printerName;
  const bool known = !printer.empty() && std::find(printers.names.begin(), printers.names.end(), printer) !=
                                             printers.names.end();
  if (!known && !PrintingSystemRuns()) {
    ShowWarning(English() ? name + " was not printed: no printing system (CUPS) runs on this computer."
                          : name + " wurde nicht gedruckt: Auf diesem Computer l\xC3\xA4uft kein Drucksystem (CUPS).");
    return false;
  }
  if (printer.empty()) {
    ShowWarning(English() ? name + " was not printed: no default printer is set up on this computer."
                          : name + " wurde nicht gedruckt: Auf diesem Computer ist kein Standarddrucker eingerichtet.");
    return false;
  }
  if (!known) {
    ShowWarning(English() ? name + " was not printed: the printer \"" + printer + "\" is not set up on this computer."
                          : name + " wurde nicht gedruckt: Der Drucker \"" + printer +
                                "\" ist auf diesem Computer nicht eingerichtet.");
    return false;
  }
  // The document's orientation, paper and bin on the printer named.
  DocumentPrinter active(*document);
  theApp().ApplyDocumentPrinterSettings(&active);
  wxPrintData data = GetApplicationPrintData();
  data.SetPrinterName(wxString::FromUTF8(printer));
  wxPrintDialogData dialogData(data);
  wxPrinter job(&dialogData);
  DrawingPrintout printout(document, view, PrintSteps(document, view));
  const PrintFate fate = PrintFollowedJob(job, this, printout, false);
  if (fate == PrintFate::kPrinted) return true;
  if (fate != PrintFate::kCancelled) ShowWarning(NotPrintedMessage(name, printer, fate));
  return false;
}

std::string CMainFrame::ChoosePdfPath(const std::string& proposed) {
  const wxString path = wxString::FromUTF8(proposed);
  // Titled by the PDF command (the drawing's and the report's PDF alike).
  const std::string title = InterfaceStrings().GetRibbonLabel(cmd::kExportPdf).value_or("PDF");
  CFileDialog dialog(this, wxString::FromUTF8(title), wxPathOnly(path), wxFileNameFromPath(path), "PDF (*.pdf)|*.pdf",
                     wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  if (dialog.ShowModal() != wxID_OK) return {};
  return WithExtensionAsked(dialog.GetPath().utf8_string(), ".pdf");
}
