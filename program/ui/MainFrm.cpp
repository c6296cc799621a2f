#include "ui/MainFrm.h"

#include <gtk/gtk.h>
#include <wx/aui/auibook.h>
#include <wx/aui/tabart.h>
#include <wx/cmndata.h>
#include <wx/display.h>
#include "ui/FileDialog.h"
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/paper.h>
#include <wx/ribbon/bar.h>
#include <wx/statusbr.h>
#include <wx/utils.h>
#include <wx/wupdlock.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>

#include "app/CommandStrings.h"
#include "app/InterfaceLanguage.h"
#include "app/MONTAK.h"
#include "app/SavePath.h"
#include "base/Messages.h"
#include "base/TextFile.h"
#include "base/TextHelpers.h"
#include "document/KeptDocument.h"
#include "document/MONTAKDoc.h"
#include "view/MONTAKView.h"
#include "drawing/DrawObj.h"
#include "report/ReportFile.h"
#include "ui/BrowserView.h"
#include "input/SystemPage2.h"
#include "ui/ChildFrm.h"
#include "ui/CommandIds.h"
#include "ui/CommandTable.h"
#include "ui/DrawingWindow.h"
#include "ui/EditTextDlg.h"
#include "ui/GripperDockArt.h"
#include "ui/IntroDlg.h"
#include "ui/PwdDlg.h"
#include "ui/LanguageDlg.h"
#include "ui/MainFrmBars.h"
#include "ui/Printers.h"
#include "ui/WxMessageSink.h"

namespace {

constexpr unsigned kNothingPrintedText = 442;  // "Nothing was printed"

wxString FromUtf8(const std::string& text) { return wxString::FromUTF8(text); }

// DocumentSwitching is set while a New or an Open runs and cleared however it ends.
class DocumentSwitch {
public:
  DocumentSwitch() { theApp().DocumentSwitching = true; }
  ~DocumentSwitch() { theApp().DocumentSwitching = false; }
  DocumentSwitch(const DocumentSwitch&) = delete;
  DocumentSwitch& operator=(const DocumentSwitch&) = delete;
};

// While it stands, what the program has to say goes to the console (the default sink), as
// at the run's end by TERM, where no box can wait for its answer.
class ConsoleMessages {
public:
  ConsoleMessages() : previous_(Messages()) { SetMessageSink(nullptr); }
  ~ConsoleMessages() { SetMessageSink(&previous_); }
  ConsoleMessages(const ConsoleMessages&) = delete;
  ConsoleMessages& operator=(const ConsoleMessages&) = delete;

private:
  MessageSink& previous_;
};

// wxAuiManager lays its window out at every size event and then has the whole window painted
// there and then; a dozen size events come before the main window's first paint. The main
// window's manager and its notebook's lay out and leave the painting to the next paint.
void LayOutOnSize(wxAuiManager& manager) {
  struct Access : wxAuiManager {
    using wxAuiManager::DoFrameLayout;
  };
  manager.Bind(wxEVT_SIZE, [&manager](wxSizeEvent& event) {
    wxWindow* window = manager.GetManagedWindow();
    if (!window) return event.Skip();
    (manager.*&Access::DoFrameLayout)();
    window->Refresh();
    // On to the window's own size handlers, as wxAuiManager passes the event on; they skip
    // it, which must not take it on to wxAuiManager's own handler after this one.
    if (wxEvtHandler* next = manager.GetNextHandler()) next->ProcessEventLocally(event);
    event.Skip(false);
  });
}

}  // namespace

CMainFrame::CMainFrame()
    // The document windows are tabs: no Window menu of the toolkit's own.
    : wxAuiMDIParentFrame(nullptr, wxID_ANY, wxString::FromUTF8(CMONTAKApp::kTitle), wxDefaultPosition,
                          wxSize(1200, 800), wxDEFAULT_FRAME_STYLE | wxFRAME_NO_WINDOW_MENU) {
  SetUpAbout();
  KeptFolder = KeptDocumentsFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  AskPath = [this](bool save) { return ChoosePath(save); };
  RunFileDialog = [](wxFileDialog& dialog) { return dialog.ShowModal(); };
  DxfDialog = [this](const std::string& proposed) { return ChooseDxfPath(proposed); };
  StartProcess = [](const std::vector<std::string>& arguments) {
    std::vector<const char*> argv;
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    argv.push_back(nullptr);
    return wxExecute(argv.data(), wxEXEC_ASYNC) > 0;
  };
  AskSave = [](const std::string& question) {
    // The program's own message boxes offer Cancel; another message sink (tests) answers
    // the question.
    if (!dynamic_cast<WxMessageSink*>(&Messages())) return Messages().Question(question) ? wxYES : wxNO;
    return YesNoCancelBox(question);
  };
  ShowTextPage = [this](DrawObj* text) { sheets_.ShowTextSheet(text); };
  AskPassword = [this](std::string& password) { return PwdDlg::Ask(this, password); };
  EditText = [this](const std::string& title, const std::string& prompt, std::string& text) {
    return EditTextDlg::Edit(this, title, prompt, text);
  };
  AskDefaultLanguage = [this](int& choice) {
    // OK and closing the dialog both store its choice.
    CLanguageDlg dialog(this, false, choice);
    dialog.ShowModal();
    choice = dialog.GetChoice();
    return true;
  };
  // The first size (before a stored place applies) fits the primary display's work area.
  const wxRect area = wxDisplay().GetClientArea();
  SetSize(std::min(GetSize().x, area.GetWidth()), std::min(GetSize().y, area.GetHeight()));
  aui_.SetManagedWindow(this);
  if (auto* art = dynamic_cast<wxAuiDefaultDockArt*>(aui_.GetArtProvider())) aui_.SetArtProvider(new GripperDockArt(*art));
  LayOutOnSize(aui_);
  LayOutOnSize(const_cast<wxAuiManager&>(GetClientWindow()->GetAuiManager()));
  // A docked pane (the input sheet) takes at most 60 % of the window's width at first (on
  // an 800 × 600 screen the input page with its unit column still fits); the user may
  // narrow it further.
  aui_.SetDockSizeConstraint(0.6, 0.5);
  aui_.AddPane(GetClientWindow(), wxAuiPaneInfo().Name("documents").CenterPane().PaneBorder(false));
  // The document windows are tabs: a report tab hides the classic bars as opening it did, a
  // drawing tab shows them again (else a drawing chosen by its tab stayed without menus).
  // The drawing window left for another tab is the one whose view a save keeps.
  GetClientWindow()->Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGING, [this](wxAuiNotebookEvent& event) {
    event.Skip();
    if (CChildFrame* leaving = GetActiveChildFrame(); leaving && !leaving->IsReportMode()) leftDrawingWindow_ = leaving;
  });
  GetClientWindow()->Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, [this](wxAuiNotebookEvent& event) {
    event.Skip();
    if (theApp().Settings.RibbonMode) return;
    auto* child = dynamic_cast<CChildFrame*>(GetClientWindow()->GetPage(static_cast<size_t>(event.GetSelection())));
    if (!child) return;
    if (child->IsReportMode())
      bars_.HideBars();
    else
      bars_.ShowBars();
  });
  status_.CreateStatusPanes();
  BindCommands();
  if (!theApp().Settings.RibbonMode || !bars_.CreateRibbon()) bars_.ShowClassicBars();
  aui_.Update();
  SetAcceptDroppedFiles(true);
}

bool CMainFrame::Show(bool show) {
  const bool changed = wxAuiMDIParentFrame::Show(show);
  // Under a window manager wx makes the toolkit's window at once but shows it only when the
  // manager has told the size of its frame. Events handled in between laid the window out at
  // its stand-in size of 2 × 1, which the classic menu bar does not fit into
  // (Gtk-CRITICAL gtk_distribute_natural_allocation), and left it that small. It is shown
  // now; wx still takes the frame's size into account when the manager tells it.
  GtkWidget* window = GetHandle();
  if (show && window && gtk_widget_get_realized(window) && !gtk_widget_get_visible(window))
    gtk_window_present(GTK_WINDOW(window));
  return changed;
}

CMainFrame::~CMainFrame() {
  // The window's focus changes while its children go below (wx's own frame, not this one, is
  // then what is left of it): nothing is asked of this frame any more.
  if (GtkWidget* window = GetHandle()) g_signal_handlers_disconnect_by_data(window, this);
  OnDestroyFrame();
  // The document windows go while the notebook they leave is still whole (also those
  // already waiting to be deleted).
  if (wxAuiMDIClientWindow* client = GetClientWindow()) {
    const wxWindowList children = client->GetChildren();
    for (wxWindow* window : children)
      if (auto* child = dynamic_cast<CChildFrame*>(window)) {
        wxPendingDelete.DeleteObject(child);
        delete child;
      }
  }
  aui_.UnInit();
}

void CMainFrame::OnDestroyFrame() {
  if (destroyed_) return;
  destroyed_ = true;
  reports_.Close();
  // The pages shown in windows of their own (the contents page among them) go with the main
  // window: their files have gone, and the run ends only when no window of it is left.
  ClosePageWindows();
  // A running update check is left to end by itself; its result no longer reaches the window.
  updates_.Stop();
  theApp().RestoreDefaultPrinter();
  if (!theApp().PrintRun) SaveSettingsWithPlace();
  // The sheet windows go before the pages they show.
  HidePropertySheets();
  // The windows let go of the document before it goes.
  for (CChildFrame* child : GetChildFrames()) child->GetDrawingWindow()->ReleaseDocument();
  document_.reset();
  DragObject.reset();
}

void CMainFrame::SaveSettingsWithPlace() {
  // A window that was never shown (an init-only run) keeps the stored place.
  if (IsShown()) theApp().MainWindowPlacement = GetWindowPlacement();
  theApp().SaveSettings();
}

void CMainFrame::BindCommands() {
  // Every command of the menus, bars and accelerators, from the command table.
  BindCommandTable();
  Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
  KeepKeysInTheWindow();
  // The titles follow the document's name and modified flag whenever the program is idle,
  // the report windows their document after an idle time, not in it: a report that cannot
  // be written says so in a box, whose loop would run this window's idle handlers again
  // while this idle time still goes through them.
  Bind(wxEVT_IDLE, [this](wxIdleEvent& e) {
    UpdateWindowTitles();
    if (const CMONTAKDoc* document = document_.get(); !destroyed_ && document && reports_.Behind(*document))
      CallAfter([this] { reports_.KeepReportsCurrent(); });
    e.Skip();
  });
  // Moving or resizing the main window closes the open settings dialogs.
  Bind(wxEVT_MOVE, [this](wxMoveEvent& e) {
    CloseSettingsDialogs();
    RememberNormalRect();
    e.Skip();
  });
  Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
    CloseSettingsDialogs();
    RememberNormalRect();
    e.Skip();
  });
}

void CMainFrame::KeepKeysInTheWindow() {
  // GTK hands a hidden or destroyed window's focus to no window at all (the Close of the text
  // page, a settings pane's OK), and then gives the keys to nobody: Ctrl+S did nothing until
  // the drawing was clicked. Looked at once the change is over (a page shown in the place of
  // another takes the focus itself).
  using FocusChanged = void (*)(GtkWindow*, GtkWidget*, gpointer);
  const FocusChanged changed = [](GtkWindow*, GtkWidget* focus, gpointer frame) {
    if (!focus) static_cast<CMainFrame*>(frame)->CallAfter(&CMainFrame::GiveKeysAHome);
  };
  if (GtkWidget* window = GetHandle()) g_signal_connect(window, "set-focus", G_CALLBACK(changed), this);
  // A dialog or a menu that ended gives the window back its focus as it was: nowhere, when the
  // dialog came from a ribbon button or the window had just lost a pane.
  Bind(wxEVT_ACTIVATE, [this](wxActivateEvent& event) {
    event.Skip();
    if (event.GetActive()) CallAfter(&CMainFrame::GiveKeysAHome);
  });
}

wxWindow* CMainFrame::KeysHome() const {
  wxWindow* home = nullptr;
  if (CChildFrame* child = GetActiveChildFrame())
    home = child->IsReportMode() ? child->GetReportPage() : child->GetDrawingWindow();
  else if (wxRibbonBar* ribbon = bars_.GetRibbonBar())
    home = ribbon;
  return home && home->IsShownOnScreen() ? home : nullptr;
}

void CMainFrame::GiveKeysAHome() {
  if (destroyed_ || !IsActive()) return;
  auto* window = GTK_WINDOW(GetHandle());
  if (!window || gtk_window_get_focus(window)) return;
  if (wxWindow* home = KeysHome()) home->SetFocus();
}

// --- Documents ---

void CMainFrame::ShowSplash() {
  auto* splash = new IntroDlg(this);
  // A splash picture that does not load: the splash closes at once and the main window
  // shows; the start goes on without a message.
  if (!splash->HasPicture()) {
    splash->Cancel();
    return;
  }
  splash_ = splash;
  splash_->Show();
  splash_->Raise();
  splash_->Update();
}

std::string CMainFrame::ChoosePath(bool save) {
  const wxString current = document_ ? FromUtf8(document_->GetPathName()) : wxString();
  // The dialog is titled by its command; saving proposes the document's name.
  const std::string title = InterfaceStrings().GetRibbonLabel(save ? cmd::kFileSaveAs2 : cmd::kFileOpen2).value_or("");
  const wxString name = !save                ? wxString()
                        : !current.empty()   ? wxFileNameFromPath(current)
                        : document_          ? FromUtf8(DocumentName() + ".mtk")
                                             : wxString();
  CFileDialog dialog(this, FromUtf8(title), wxPathOnly(current), name, "MONTAK (*.mtk)|*.mtk|*.*|*.*",
                     save ? wxFD_SAVE | wxFD_OVERWRITE_PROMPT : wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (RunFileDialog(dialog) != wxID_OK) return {};
  return dialog.GetPath().utf8_string();
}

std::string CMainFrame::ExportProposal(const std::string& proposed, const char* extension) const {
  if (document_ && !document_->GetPathName().empty()) return proposed;
  return std::filesystem::path(DocumentName()).replace_extension(extension).string();
}

// "%1 was written.": where a PDF or a DXF went.
constexpr unsigned kFileWrittenText = 462;

void CMainFrame::ShowWrittenFile(const std::string& path) {
  // After the command's event: the frame gives the message pane back to the text it held
  // before a menu's command (its help text) once the menu has closed.
  const std::string text = FillPlaceholders(theApp().GetText(kFileWrittenText), {path});
  CallAfter([this, text] { status_.ShowMessage(text); });
}

std::string CMainFrame::ChooseDxfPath(const std::string& proposed) {
  const wxString path = FromUtf8(proposed);
  // Titled by its command, as the open and save dialogs are.
  const std::string title = InterfaceStrings().GetRibbonLabel(cmd::kExportDxf).value_or("DXF");
  CFileDialog dialog(this, FromUtf8(title), wxPathOnly(path), wxFileNameFromPath(path), "*.dxf|*.dxf",
                     wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  if (dialog.ShowModal() != wxID_OK) return {};
  return dialog.GetPath().utf8_string();
}

bool CMainFrame::OfferToSave() {
  // A value typed and not taken yet is part of the document: it is taken first (a refused
  // one keeps the document), so that an unchanged document with a typed value is asked about
  // too, whichever road closes it.
  if (!TakeTypedValue()) return false;
  if (!document_ || !document_->IsModified()) return true;
  const bool english = theApp().GuiLanguage == kLanguageEnglish;
  const std::string name = DocumentName();
  const int answer =
      AskSave(english ? "Save changes to " + name + "?" : "\xC3\x84nderungen in " + name + " speichern?");
  if (answer == wxCANCEL) return false;
  if (answer != wxYES) return true;
  return SaveDocument();
}

void CMainFrame::CopyPrinterSettingsToNewDocument() {
  // The paper comes when the page is first needed: asking the printer here would load the
  // printing stack at the start and wait for the printing system.
  if (document_) AwaitPrinterPage(*document_);
}

void CMainFrame::GivePrinterTheDocumentsPage() {
  if (!document_) return;
  // The page layout is the document's: the orientation read from the file stays (the
  // printer defaults that start-up sets to landscape turned every opened portrait document
  // landscape, and its next save stored that). The printer prints it as the document has it.
  DocumentPrinter active(*document_);
  theApp().ApplyDocumentPrinterSettings(&active);
  active.UpdatePrinterPaperMetrics();
}

void CMainFrame::CloseAllDocuments() {
  ContextMenuObject = nullptr;
  for (CChildFrame* child : GetChildFrames()) {
    child->GetDrawingWindow()->ReleaseDocument();
    child->Destroy();
  }
  if (document_) document_->OnCloseDocument();
  document_.reset();
  status_.ClearDrawingPanes();
}

bool CMainFrame::NewDocument() {
  const bool starting = theApp().DocumentSwitching;
  DocumentSwitch switching;
  // At start-up there is nothing to offer; afterwards Cancel or a failed save stops New.
  if (!starting && !OfferToSave()) return false;
  CloseAllDocuments();
  auto doc = std::make_unique<CMONTAKDoc>(this);
  if (!doc->OnNewDocument()) return false;
  document_ = std::move(doc);
  CreateDocumentWindow();
  Printing = false;
  CopyPrinterSettingsToNewDocument();
  systems_.RefreshDialogBar();
  if (theApp().Settings.RibbonMode) bars_.ShowRibbonCategory(2);
  bars_.UpdateChildToolbars();
  EnableRedraw(true, true);
  return true;
}

bool CMainFrame::OpenDocument(const std::string& path) { return OpenFile(path, nullptr); }

bool CMainFrame::OpenKeptDocument(const KeptDocument& kept) { return OpenFile(kept.file, &kept); }

bool CMainFrame::OpenFile(const std::string& path, const KeptDocument* kept) {
  DocumentSwitch switching;
  // The typed value goes into the open document before another file is read (the offer to
  // save would take it only after the read).
  if (!TakeTypedValue()) return false;
  // A file that cannot be read at all leaves the open document as it is.
  std::string bytes, reason;
  if (!ReadFileBytes(path, bytes, &reason)) {
    // A print run says that it printed nothing (its one message).
    ShowNotOpened(path, reason, theApp().PrintRun ? "\n" + theApp().GetText(kNothingPrintedText) + "." : std::string());
    return false;
  }
  // The file is read before the open document is offered for saving and closed: a file
  // the reader refuses (it says why) leaves the open document and its windows as they are.
  auto doc = std::make_unique<CMONTAKDoc>(this, CMONTAKDoc::Start::kToBeRead);
  const bool read = doc->OnOpenDocument(path);
  if (!read || !OfferToSave()) {
    doc.reset();
    // The document read has gone; the open one keeps the command history.
    theApp().g_undoDocument = document_.get();
    return false;
  }
  CloseAllDocuments();
  theApp().g_undoDocument = doc.get();
  document_ = std::move(doc);
  if (kept) {
    // A kept document is the document of its own file, with its changes not yet saved; a
    // save over that file, changed since, asks first. Once open, the changes are the
    // document's and the kept files go, before anything else is shown (a TERM then keeps
    // the document anew, never beside its old copy).
    document_->SetPathName(kept->origin);
    document_->MarkEdited(CMONTAKDoc::EditReach::kFile);
    if (kept->originChanged) document_->SetFileChangedSinceKept(kept->origin);
    ForgetKeptDocument(*kept);
  }
  RestoreWindows();
  systems_.RefreshDialogBar();
  bars_.UpdateChildToolbars();
  if (theApp().Settings.RibbonMode) bars_.ShowRibbonCategory(2);
  EnableRedraw(true, true);
  Printing = false;
  GivePrinterTheDocumentsPage();
  if (const std::string& file = kept ? kept->origin : path; !file.empty()) {
    theApp().Settings.SetCurrentFilePath(file);
    AddRecentFile(file);
  }
  return true;
}

void CMainFrame::AddRecentFile(const std::string& path) {
  theApp().RecentFiles.Add(path);
  UpdateRecentFileMenus();
  if (theApp().Settings.RibbonMode) bars_.OnButtonRecent2();
}

void CMainFrame::RestoreWindows() {
  if (!document_) return;
  // As many windows as the records, 16 at most, at least one; windows are only added.
  const int records = std::min({document_->ViewRecordCount, document_->ViewRecords.GetCount(), kMaxRecordWindows});
  while (static_cast<int>(GetChildFrames().size()) < std::max(records, 1)) CreateDocumentWindow();
  const std::vector<CChildFrame*> children = GetChildFrames();
  CChildFrame* maximised = nullptr;
  for (int i = 0; i < records && i < static_cast<int>(children.size()); ++i) {
    const ImportView& record = document_->ViewRecords[i];
    CChildFrame* child = children[static_cast<std::size_t>(i)];
    // Top, bottom, left, right in screen coordinates; a tab has no place of its own, the
    // rectangle is kept for the next save.
    // Kept as stored: an empty rectangle (a window that never had one) stays empty.
    child->SetRestoredRect({record.Values[2], record.Values[0], record.Values[3], record.Values[1]});
    if (record.Values[4] != 0 && !maximised) maximised = child;
    DrawingWindow* window = child->GetDrawingWindow();
    window->GetView().RestoreViewState(record);
    window->ApplyScroll();
  }
  // The maximised window of the records is the tab in front.
  if (maximised) maximised->Activate();
}

bool CMainFrame::SaveDocument() {
  if (!document_) return false;
  if (document_->GetPathName().empty()) return SaveDocumentAs();
  // A read-only project is not replaced unasked (the save renames a new file over it, which
  // needs only the folder's permission): the engineer is told and Save asks for a name, as
  // the desktop's editors do; the dialog asks before replacing a file that is there.
  if (const std::string& path = document_->GetPathName(); IsReadOnlyFile(path)) {
    const bool english = theApp().GuiLanguage == kLanguageEnglish;
    ShowInfo(english ? path + "\nThis file is read-only. Save the document under another name."
                     : path + "\nDiese Datei ist schreibgesch\xC3\xBCtzt. Speichern Sie das Dokument unter einem anderen Namen.");
    return SaveDocumentAs();
  }
  TakeAwaitedPrinterPage(*document_);  // the file holds the page
  if (!document_->OnSaveJointSystem(document_->GetPathName())) return false;
  AddRecentFile(document_->GetPathName());
  UpdateWindowTitles();
  return true;
}

bool CMainFrame::SaveDocumentAs() {
  if (!document_) return false;
  const std::string path = WithExtensionAsked(AskPath(true), ".mtk");
  if (path.empty()) return false;
  TakeAwaitedPrinterPage(*document_);  // the file holds the page
  if (!document_->OnSaveJointSystem(path)) return false;
  AddRecentFile(path);
  UpdateWindowTitles();
  return true;
}

bool CMainFrame::CloseDocument() {
  if (!document_) return false;
  if (!OfferToSave()) return false;
  if (!document_->OnCloseDocument()) return false;
  CloseAllDocuments();
  // Without a document the sheets offer nothing to edit, and the classic window shows the
  // menus without a document.
  HidePropertySheets();
  bars_.UpdateMenuBar();
  // The main window's keys (New, Open, the help) reach it through the window with the
  // keyboard focus, and the document window that had it is gone: the ribbon takes it (the
  // classic menus have their own keys).
  if (wxRibbonBar* ribbon = bars_.GetRibbonBar(); ribbon && ribbon->IsShownOnScreen()) ribbon->SetFocus();
  return true;
}

// --- The end of the run without a question ---

void CMainFrame::EndWithoutQuestion() {
  // A value typed and not taken yet is part of the document, as on every other road that
  // closes it; what its check has to say goes to the console (no box can wait now).
  {
    ConsoleMessages console;
    TakeTypedValue();
  }
  if (document_ && document_->IsModified()) {
    ImportView view;
    const bool hasView = GetActiveDrawingViewRecord(view);
    std::string reason;
    // Nobody can be told now but the console.
    if (!KeepDocument(*document_, hasView ? &view : nullptr, KeptFolder, &reason))
      std::fprintf(stderr, "MONTAK: the changed document was not kept: %s\n", reason.c_str());
  }
  // A dialog waiting for its answer (a question, a file dialog, a message of the toolkit's)
  // would hold the close: the run ends at once, with the settings written as closing writes
  // them. Such a dialog runs a loop of its own inside the main loop's (GLib counts them; wx
  // knows only its own).
  if (g_main_depth() > 1) {
    SaveSettingsWithPlace();
    std::fflush(nullptr);
    std::_Exit(0);
  }
  Close(true);
}

void CMainFrame::OfferKeptDocument() {
  // Every kept document, the newest first, each with its file; Yes opens it (one document is
  // open at a time: the others wait for the next start), No goes on to the next.
  const std::vector<KeptDocument> documents = FindKeptDocuments(KeptFolder);
  const bool english = theApp().GuiLanguage == kLanguageEnglish;
  for (std::size_t i = 0; i < documents.size(); ++i) {
    const KeptDocument& kept = documents[i];
    const std::string name = kept.origin.empty() ? (english ? "a new document" : "einem neuen Dokument")
                                                 : std::filesystem::path(kept.origin).filename().string();
    const std::string count =
        documents.size() < 2 ? std::string()
        : english ? " (kept document " + std::to_string(i + 1) + " of " + std::to_string(documents.size()) + ")"
                  : " (aufbewahrtes Dokument " + std::to_string(i + 1) + " von " + std::to_string(documents.size()) + ")";
    const std::string changed =
        !kept.originChanged ? std::string()
        : english ? "\n" + kept.origin + " was saved again after they were kept: it holds other changes."
                  : "\n" + kept.origin + " wurde gespeichert, nachdem sie aufbewahrt wurden: die Datei enth\xC3\xA4lt andere \xC3\x84nderungen.";
    const std::string question =
        english ? std::string(CMONTAKApp::kTitle) + " was ended before the changes to " + name +
                      " were saved (ended from outside, as the end of the session ends it). They were kept in " +
                      kept.file + count + "." + changed + "\nOpen them now? (No: they are offered again at the next start.)"
                : std::string(CMONTAKApp::kTitle) + " wurde beendet, bevor die \xC3\x84nderungen an " + name +
                      " gespeichert waren (von au\xC3\x9F" "en beendet, wie das Ende der Sitzung es beendet). Sie wurden in " +
                      kept.file + count + " aufbewahrt." + changed +
                      "\nJetzt \xC3\xB6" "ffnen? (Nein: Sie werden beim n\xC3\xA4" "chsten Start wieder angeboten.)";
    if (Messages().Question(question)) {
      OpenKeptDocument(kept);
      return;
    }
  }
}

// --- Active window ---

std::vector<CChildFrame*> CMainFrame::GetChildFrames() const {
  std::vector<CChildFrame*> children;
  wxAuiMDIClientWindow* client = GetClientWindow();
  if (!client) return children;
  for (size_t i = 0; i < client->GetPageCount(); ++i)
    if (auto* child = dynamic_cast<CChildFrame*>(client->GetPage(i))) children.push_back(child);
  return children;
}

CChildFrame* CMainFrame::GetActiveChildFrame() const {
  wxAuiMDIClientWindow* client = GetClientWindow();
  if (!client) return nullptr;
  const int selection = client->GetSelection();
  // The selection may still name a page that has just gone.
  if (selection < 0 || static_cast<size_t>(selection) >= client->GetPageCount()) return nullptr;
  return dynamic_cast<CChildFrame*>(client->GetPage(static_cast<size_t>(selection)));
}

CMONTAKDoc* CMainFrame::GetActiveDoc() const {
  CChildFrame* child = GetActiveChildFrame();
  return child ? child->GetDocument() : nullptr;
}

CMONTAKView* CMainFrame::GetActiveDrawingView() const {
  CChildFrame* child = GetActiveChildFrame();
  // A window still being made has no drawing yet.
  if (!child || child->IsReportMode() || !child->GetDrawingWindow()) return nullptr;
  return &child->GetDrawingView();
}

int CMainFrame::CountDocumentViews() const {
  if (!GetActiveDoc()) return 0;
  return static_cast<int>(GetChildFrames().size());
}

DrawView* CMainFrame::GetActiveMainView() { return GetActiveDrawingView(); }

CChildFrame* CMainFrame::GetDocumentDrawingWindow() const {
  const auto drawing = [](const CChildFrame* child) {
    return child && !child->IsReportMode() && child->GetDrawingWindow();
  };
  if (CChildFrame* active = GetActiveChildFrame(); drawing(active)) return active;
  const std::vector<CChildFrame*> children = GetChildFrames();
  if (CChildFrame* left = leftDrawingWindow_.get();
      drawing(left) && std::find(children.begin(), children.end(), left) != children.end())
    return left;
  for (CChildFrame* child : children)
    if (drawing(child)) return child;
  return nullptr;
}

bool CMainFrame::GetActiveDrawingViewRecord(ImportView& record) {
  CChildFrame* child = GetDocumentDrawingWindow();
  if (!child) return false;
  ViewFrameState state;
  state.Restored = child->GetRestoredRect();
  state.Maximised = true;  // the drawing's window is the tab in front when the file opens
  record = child->GetDrawingView().GetViewRecord(state);
  return true;
}

void CMainFrame::UpdateAllViews(CMONTAKDoc& document) {
  for (CChildFrame* child : GetChildFrames())
    if (child->GetDocument() == &document) child->OnDocumentUpdate();
}

// --- Windows ---

CChildFrame* CMainFrame::CreateDocumentWindow() {
  if (!document_) return nullptr;
  auto* child = new CChildFrame(this, document_.get(), FromUtf8(DocumentName()));
  bars_.CreateChildToolbars(*child);
  child->Activate();
  // The new window takes the keys (arrows, +/-) at once, as after a click into it.
  if (DrawingWindow* drawing = child->GetDrawingWindow()) drawing->SetFocus();
  UpdateWindowTitles();
  return child;
}

std::string CMainFrame::DocumentName() const {
  if (document_) return document_->GetTitleName();
  return theApp().GuiLanguage == kLanguageEnglish ? "Untitled" : "Unbenannt";
}

void CMainFrame::UpdateWindowTitles() {
  if (destroyed_) return;
  // "*" before the name marks a document with changes not yet saved; windows of one
  // document are numbered ("Wall.mtk:1", "Wall.mtk:2") once there are two.
  const std::string name = document_ ? (document_->IsModified() ? "*" : "") + DocumentName() : std::string();
  const std::vector<CChildFrame*> children = GetChildFrames();
  for (size_t i = 0; i < children.size(); ++i) {
    const wxString title = FromUtf8(children.size() > 1 ? name + ":" + std::to_string(i + 1) : name);
    if (children[i]->GetTitle() != title) children[i]->SetTitle(title);
  }
  const wxString frameTitle = FromUtf8(name.empty() ? std::string(CMONTAKApp::kTitle) : CMONTAKApp::kTitle + (" - " + name));
  if (GetTitle() != frameTitle) SetTitle(frameTitle);
}

CChildFrame* CMainFrame::OpenAnotherWindow() {
  if (!GetActiveDoc()) return nullptr;
  CMONTAKView* active = GetActiveDrawingView();
  const int cursorState = active ? active->GetCursorState() : kCursorNormal;
  CChildFrame* child = CreateDocumentWindow();
  if (child) child->GetDrawingView().SetCursorState(cursorState);
  return child;
}

void CMainFrame::OnWindowNew() {
  if (!OpenAnotherWindow()) return;
  document_->MarkEdited(CMONTAKDoc::EditReach::kFile);
  bars_.UpdateChildToolbars();
}

void CMainFrame::OnWindowOne() {
  if (!GetActiveDoc()) return;
  // The other windows close the normal way, report windows with them.
  CChildFrame* keep = GetActiveChildFrame();
  if (keep && keep->IsReportMode())
    for (CChildFrame* child : GetChildFrames())
      if (!child->IsReportMode()) keep = child;
  for (CChildFrame* child : GetChildFrames())
    if (child != keep) child->Close(true);
  if (keep) keep->Activate();
  if (CMONTAKView* view = GetActiveDrawingView()) {
    view->OnZoomAll();
    GetActiveChildFrame()->GetDrawingWindow()->ApplyScroll();
  }
  document_->MarkEdited(CMONTAKDoc::EditReach::kViews);
}

void CMainFrame::OnWindowFour() {
  if (!GetActiveDoc()) return;
  // Report windows close the normal way first: four windows are four drawings.
  for (CChildFrame* child : GetChildFrames())
    if (child->IsReportMode()) child->Close(true);
  CMONTAKView* active = GetActiveDrawingView();
  const int cursorState = active ? active->GetCursorState() : kCursorNormal;
  while (GetChildFrames().size() < 4) OnWindowNew();
  while (GetChildFrames().size() > 4) GetChildFrames().back()->Close(true);
  static constexpr int kTypes[4] = {kView3D, kViewXZ, kViewPlan, kViewYZ};
  const std::vector<CChildFrame*> children = GetChildFrames();
  for (size_t i = 0; i < children.size(); ++i) {
    CMONTAKView& view = children[i]->GetDrawingView();
    view.SetViewType(kTypes[i]);
    view.SetCursorState(cursorState);
    view.SetViewDirection(Pt(-1.0, -1.0, 1.0));
    view.OnZoomAll();
  }
  // All four at once: the notebook split two by two.
  wxAuiMDIClientWindow* client = GetClientWindow();
  client->Split(1, wxRIGHT);
  client->Split(3, wxRIGHT);
  client->Split(2, wxBOTTOM);
  ArrangeTwoByTwo();
  for (CChildFrame* child : children) {
    child->GetDrawingWindow()->UpdateClient();
    child->GetDrawingView().OnZoomAll();
    child->GetDrawingWindow()->ApplyScroll();
  }
  bars_.UpdateChildToolbars();
  document_->MarkEdited(CMONTAKDoc::EditReach::kViews);
}

void CMainFrame::ArrangeTwoByTwo() {
  // The notebook's own panes: the first tab group in the centre with the third below it,
  // the second and fourth in the right column (an outer layer, so that the bottom group
  // stays below the centre).
  wxAuiMDIClientWindow* client = GetClientWindow();
  auto& panes = const_cast<wxAuiManager&>(client->GetAuiManager());
  const wxSize size = client->GetClientSize();
  const wxSize half(size.x / 2, size.y / 2);
  auto paneOf = [&](size_t page) -> wxAuiPaneInfo* {
    wxAuiTabCtrl* tabs = nullptr;
    int index = 0;
    if (page >= client->GetPageCount() || !client->FindTab(client->GetPage(page), &tabs, &index)) return nullptr;
    wxAuiPaneInfoArray& all = panes.GetAllPanes();
    for (size_t i = 0; i < all.GetCount(); ++i)
      if (all[i].rect.Contains(tabs->GetPosition())) return &all[i];
    return nullptr;
  };
  wxAuiPaneInfo* second = paneOf(1);
  wxAuiPaneInfo* third = paneOf(2);
  wxAuiPaneInfo* fourth = paneOf(3);
  if (!second || !third || !fourth || second == fourth) return;
  second->Right().Layer(1).Row(0).Position(0).BestSize(half);
  fourth->Right().Layer(1).Row(0).Position(1).BestSize(half);
  third->Bottom().Layer(0).Row(0).Position(0).BestSize(half);
  panes.Update();
}

// --- Redraw, sheets, dialogs ---

void CMainFrame::EnableRedraw(bool redraw, bool repaint) {
  if (!redraw) {
    if (!IsFrozen()) Freeze();
    return;
  }
  if (IsFrozen()) Thaw();
  if (repaint) {
    Refresh();
    Update();
  }
}

// The sheets scroll back to the top; the settings dialogs on screen are cancelled.
void CMainFrame::CloseSettingsDialogs() {
  sheets_.ScrollPanesToTop();
  if (!destroyed_) dialogs_.CancelShown();
}

// --- Update rules ---

bool CMainFrame::TakeTypedValue() {
  return sheets_.CommitPendingEdits();
}

bool CMainFrame::TakeTypedValueBefore(const wxEvent& event) {
  return event.GetEventType() != wxEVT_MENU || !FindCommandRow(CommandOfWxId(event.GetId())) || TakeTypedValue();
}

bool CMainFrame::ProcessEvent(wxEvent& event) {
  // A refused value stops the command: the event counts as handled.
  if (!TakeTypedValueBefore(event)) return true;
  return wxAuiMDIParentFrame::ProcessEvent(event);
}

bool CMainFrame::RuleA() const { return GetActiveDoc() && !Printing && !ViewTracking; }
bool CMainFrame::RuleB() const { return !Printing && !ViewTracking; }
bool CMainFrame::RuleC() const { return GetActiveDoc() && !ViewTracking; }

// --- Closing ---

void CMainFrame::OnClose(wxCloseEvent& event) {
  CChildFrame* child = GetActiveChildFrame();
  if (event.CanVeto() && child && Printing) {
    // Ribbon mode ignores the request; classic mode closes the print preview.
    if (!theApp().Settings.RibbonMode) printer_.ClosePrintPreview();
    event.Veto();
    return;
  }
  // The ribbon's report tab leads back to the input: the close request goes there. The classic
  // report tab hides the menus and bars, and refusing the close there left the window no way
  // to end: it asks and ends as with a drawing in front.
  if (event.CanVeto() && child && child->IsReportMode() && theApp().Settings.RibbonMode) {
    // The input category comes only once the report's page has loaded.
    const CBrowserView* report = child->GetReportView();
    if (report && report->IsNavigationDone()) bars_.ShowRibbonCategory(2);
    event.Veto();
    return;
  }
  // A modified document (a typed value taken first) is offered for saving; a refused value,
  // Cancel or a failed save keeps the program open.
  if (event.CanVeto() && !OfferToSave()) {
    event.Veto();
    return;
  }
  OnDestroyFrame();
  event.Skip();
}

// --- Printer ---

bool CMainFrame::GetPrinterPaperMetrics(PrinterPaperMetrics& metrics, std::string&) {
  // The printing system's defaults. On GTK they name no paper (the printer's own is taken
  // when a job starts), so the page keeps its paper there until a printer is chosen.
  return PaperMetricsOf(wxPrintData(), metrics);
}

bool CMainFrame::PaperMetricsOf(const wxPrintData& data, PrinterPaperMetrics& metrics) {
  if (!data.IsOk() || data.GetPaperId() == wxPAPER_NONE || !wxThePrintPaperDatabase) return false;
  const wxPrintPaperType* paper = wxThePrintPaperDatabase->FindPaperType(data.GetPaperId());
  if (!paper) return false;
  // The resolution of wx's printer device for this print quality: a positive quality is
  // dots per inch; high (-1), medium (-2), low (-3) and draft (-4) are 1200, 600, 300 and
  // 150 dpi.
  const int quality = data.GetQuality();
  const double dpi = quality > 0 ? quality : quality >= -4 ? 150.0 * (1 << (quality + 4)) : 600.0;
  // The paper size in tenths of a millimetre, 254 of them to the inch, portrait.
  const wxSize tenths = paper->GetSize();
  double width = tenths.x / 254.0 * dpi;
  double height = tenths.y / 254.0 * dpi;
  if (data.GetOrientation() == wxLANDSCAPE) std::swap(width, height);
  metrics = PrinterPaperMetrics{width, height, 0.0, 0.0, dpi, dpi};
  return true;
}

bool CMainFrame::StepToDrawingWindow() {
  const std::vector<CChildFrame*> children = GetChildFrames();
  CChildFrame* active = GetActiveChildFrame();
  if (active && !active->IsReportMode()) return true;
  for (CChildFrame* child : children)
    if (!child->IsReportMode()) {
      child->Activate();
      return true;
    }
  return false;
}

void CMainFrame::ActivateDrawingWindow() {
  // The notebook shows one window at a time: the active tab is the maximised window.
  StepToDrawingWindow();
}

void CMainFrame::OnChildClosed() {
  if (destroyed_) return;
  // The titles and bars change together and are painted once afterwards.
  const wxWindowUpdateLocker noPaint(this);
  UpdateWindowTitles();
  bars_.ShowBars();
}
