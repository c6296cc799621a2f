#include "ui/MainFrm.h"

#include <wx/cmndata.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/paper.h>

#include <filesystem>
#include <utility>

#include "app/MONTAK.h"
#include "base/Messages.h"
#include "base/TextFile.h"
#include "document/MONTAKDoc.h"
#include "ui/IntroDlg.h"

namespace {

// A menu item: its label ("\t" before the shortcut) and its status text, in English (the
// English resources) and in German (the built-in ones).
struct MenuText {
  int id;
  const char* english;
  const char* englishStatus;
  const char* german;
  const char* germanStatus;
};

// The toolkit shows the shortcuts in its own words.
constexpr MenuText kFileMenu[] = {
    {CMainFrame::kFileNew, "&New\tCtrl+N", "Create a new joint system.", "&Neu\tCtrl+N", ""},
    {CMainFrame::kFileOpen, "O&pen...\tCtrl+O", "Open an existing joint system.", "Ö&ffnen...\tCtrl+O", ""},
    {CMainFrame::kFileClose, "&Close", "Close the active joint system.", "&Schließen", ""},
    {CMainFrame::kFileSave, "&Save\tCtrl+S", "Save the active joint system.", "&Speichern\tCtrl+S",
     "Speichert das aktive Bauteil."},
    {CMainFrame::kFileSaveAs, "Save &As...", "Save the active joint system with a new name.", "Speichern &unter...",
     "Speichert das aktive Bauteil unter neuem Namen."},
    {CMainFrame::kFileExportDxf, "DXF...", "Create a DXF file of the drawing.", "DXF...",
     "DXF-Datei für die Zeichung erstellen"},
};

wxString FromUtf8(const std::string& text) { return wxString::FromUTF8(text); }

}  // namespace

CMainFrame::CMainFrame()
    : wxFrame(nullptr, wxID_ANY, wxString::FromUTF8(CMONTAKApp::kTitle), wxDefaultPosition, wxSize(1200, 800)) {
  AskPath = [this](bool save) { return ChoosePath(save); };
  DxfDialog = [this](const std::string& proposed) { return ChooseDxfPath(proposed); };
  CreateFileMenu();
  CreateStatusBar();
}

// The settings are written when the main window goes.
CMainFrame::~CMainFrame() {
  document_.reset();
  theApp().SaveSettings();
}

void CMainFrame::CreateFileMenu() {
  const bool english = theApp().GuiLanguage == kLanguageEnglish;
  auto* file = new wxMenu;
  for (const MenuText& item : kFileMenu) {
    if (item.id == kFileExportDxf) file->AppendSeparator();
    file->Append(item.id, FromUtf8(english ? item.english : item.german),
                 FromUtf8(english ? item.englishStatus : item.germanStatus));
  }
  auto* bar = new wxMenuBar;
  bar->Append(file, english ? "&File" : "&Datei");
  SetMenuBar(bar);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { NewDocument(); }, kFileNew);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) {
    const std::string path = AskPath(false);
    if (!path.empty()) OpenDocument(path);
  }, kFileOpen);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { SaveDocument(); }, kFileSave);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { SaveDocumentAs(); }, kFileSaveAs);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { CloseDocument(); }, kFileClose);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) {
    if (document_) document_->OnFileExportDxf();
  }, kFileExportDxf);
  for (int id : {kFileSave, kFileSaveAs, kFileClose, kFileExportDxf})
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(document_ != nullptr); }, id);
  // Closing the program offers the document for saving; a save that fails keeps it open.
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& e) {
    if (e.CanVeto() && !OfferToSave()) {
      e.Veto();
      return;
    }
    e.Skip();
  });
}

void CMainFrame::ShowSplash() {
  splash_ = new IntroDlg(this);
  splash_->Show();
  splash_->Raise();
  splash_->Update();
}

std::string CMainFrame::ChoosePath(bool save) {
  const wxString current = document_ ? FromUtf8(document_->GetPathName()) : wxString();
  wxFileDialog dialog(this, wxString(), wxPathOnly(current), wxFileNameFromPath(current),
                      "MONTAK (*.mtk)|*.mtk|*.*|*.*",
                      save ? wxFD_SAVE | wxFD_OVERWRITE_PROMPT : wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (dialog.ShowModal() != wxID_OK) return {};
  return dialog.GetPath().utf8_string();
}

std::string CMainFrame::ChooseDxfPath(const std::string& proposed) {
  const wxString path = FromUtf8(proposed);
  wxFileDialog dialog(this, wxString(), wxPathOnly(path), wxFileNameFromPath(path), "*.dxf|*.dxf",
                      wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  if (dialog.ShowModal() != wxID_OK) return {};
  return dialog.GetPath().utf8_string();
}

bool CMainFrame::OfferToSave() {
  if (!document_ || !document_->IsModified()) return true;
  const bool english = theApp().GuiLanguage == kLanguageEnglish;
  const std::string& path = document_->GetPathName();
  const std::string name = !path.empty() ? std::filesystem::path(path).filename().string()
                           : english     ? "Untitled"
                                         : "Unbenannt";
  if (!Messages().Question(english ? "Save changes to " + name + "?" : "\xC3\x84nderungen in " + name + " speichern?"))
    return true;
  return SaveDocument();
}

void CMainFrame::CopyPrinterSettingsToDocument() {
  if (!document_) return;
  document_->UpdatePrinterPaperMetrics();
  document_->Layout.SetPaperSetup(theApp().PrinterSetup);
}

bool CMainFrame::NewDocument() {
  if (!OfferToSave()) return false;
  document_.reset();  // one document at a time: the old one goes before the new one is made
  auto doc = std::make_unique<CMONTAKDoc>(this);
  if (!doc->OnNewDocument()) return false;
  document_ = std::move(doc);
  CopyPrinterSettingsToDocument();
  if (CJoint* joint = document_->GetSelJoint()) joint->Design();
  return true;
}

bool CMainFrame::OpenDocument(const std::string& path) {
  // A file that cannot be read at all leaves the open document as it is.
  std::string bytes, reason;
  if (!ReadFileBytes(path, bytes, &reason)) {
    ShowNotOpened(path, reason);
    return false;
  }
  if (!OfferToSave()) return false;
  document_.reset();
  auto doc = std::make_unique<CMONTAKDoc>(this);
  if (!doc->OnOpenDocument(path)) return false;
  document_ = std::move(doc);
  CopyPrinterSettingsToDocument();
  theApp().Settings.SetCurrentFilePath(path);
  return true;
}

bool CMainFrame::SaveDocument() {
  if (!document_) return false;
  if (document_->GetPathName().empty()) return SaveDocumentAs();
  return document_->OnSaveJointSystem(document_->GetPathName());
}

bool CMainFrame::SaveDocumentAs() {
  if (!document_) return false;
  std::string path = AskPath(true);
  if (path.empty()) return false;
  if (!std::filesystem::path(path).has_extension()) path += ".mtk";
  return document_->OnSaveJointSystem(path);
}

bool CMainFrame::CloseDocument() {
  if (!document_) return false;
  if (!OfferToSave()) return false;
  if (!document_->OnCloseDocument()) return false;
  document_.reset();
  return true;
}

void CMainFrame::UpdateAllViews(CMONTAKDoc&) { Refresh(); }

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
