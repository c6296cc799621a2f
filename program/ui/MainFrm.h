#pragma once
#include <wx/cmndata.h>
#include <wx/frame.h>
#include <wx/weakref.h>

#include <functional>
#include <memory>
#include <string>

#include "document/DocumentHost.h"
#include "ui/IntroDlg.h"

class CMONTAKDoc;

// The main window of the program. It holds the one open document and answers the
// document's requests (DocumentHost); its File menu offers New, Open, Save, Save As, Close
// and DXF... until the ribbon and the document windows come.
class CMainFrame : public wxFrame, public DocumentHost {
public:
  // Window ids of the File menu's commands 33037 (New), 33038 (Open), 33039 (Save), 33040
  // (Save As) and 33041 (Close): the toolkit's own ids of these commands, since its item ids
  // stop below 32767.
  enum Command {
    kFileNew = wxID_NEW,
    kFileOpen = wxID_OPEN,
    kFileSave = wxID_SAVE,
    kFileSaveAs = wxID_SAVEAS,
    kFileClose = wxID_CLOSE,
    // Command 32853 "DXF...": above the toolkit's own ids.
    kFileExportDxf = wxID_HIGHEST + 1,
  };

  CMainFrame();
  ~CMainFrame() override;

  // Creates the splash window and shows it.
  void ShowSplash();
  // The splash window while it is open, else null.
  IntroDlg* GetSplash() const { return splash_.get(); }

  // New (33037): a modified document is offered for saving, then a new document takes its
  // place, with the printer's paper and the application's printer defaults.
  // New, Open and Close stop, the document kept, when a save the user asked for fails.
  bool NewDocument();
  // Open (33038) of the file at path. A file that cannot be read leaves the open document
  // as it is; otherwise that one is offered for saving and closed, and when the reader then
  // refuses the file (it says why) no document is open. False when nothing was opened.
  bool OpenDocument(const std::string& path);
  // Save (33039): to the document's file, or as Save As when it has none. Save As (33040):
  // to a file the user chooses (AskPath); ".mtk" is added to a name without extension.
  // False (the document stays modified) when nothing was written.
  bool SaveDocument();
  bool SaveDocumentAs();
  // Close (33041): the document is offered for saving and closed.
  bool CloseDocument();
  // The open document, or null.
  CMONTAKDoc* GetDocument() const { return document_.get(); }

  // The file the user chooses in the file dialog for saving (save) or opening; empty when
  // cancelled. Tests put their own answer here.
  std::function<std::string(bool save)> AskPath;
  // The DXF file the user chooses in the save dialog for the document's DXF... command
  // (32853), starting from the proposed path; empty when cancelled. Tests put their own
  // answer here.
  std::function<std::string(const std::string& proposed)> DxfDialog;

  // --- DocumentHost ---
  DrawView* GetActiveMainView() override { return nullptr; }  // no drawing view yet
  bool GetActiveDrawingViewRecord(ImportView& record) override { return false; }
  void UpdateAllViews(CMONTAKDoc& document) override;
  // The default printer's page from the printing system's defaults (PaperMetricsOf).
  bool GetPrinterPaperMetrics(PrinterPaperMetrics& metrics, std::string& error) override;
  std::string AskDxfPath(const std::string& proposed) override { return DxfDialog(proposed); }
  // The page of print data: the paper of its paper code, turned for landscape, at the
  // resolution of wx's printer device for its quality; printable to its edges. False when
  // the data name no paper.
  static bool PaperMetricsOf(const wxPrintData& data, PrinterPaperMetrics& metrics);

  // Set once the element catalog is loaded: the splash window may then close by itself.
  bool CatalogLoaded = false;

private:
  void CreateFileMenu();
  // The document takes the default printer's paper and the application's printer defaults.
  void CopyPrinterSettingsToDocument();
  // The question before a modified document goes: No lets it go, Yes saves it first. False
  // when the user wanted it saved and that failed (or was cancelled): the document stays.
  bool OfferToSave();
  std::string ChoosePath(bool save);
  std::string ChooseDxfPath(const std::string& proposed);

  wxWeakRef<IntroDlg> splash_;
  std::unique_ptr<CMONTAKDoc> document_;
};
