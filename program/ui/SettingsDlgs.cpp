#include "ui/SettingsDlgs.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/colordlg.h>
#include <wx/dialog.h>
#include "ui/FileDialog.h"
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "app/MONTAK.h"
#include "base/Messages.h"
#include "base/TextFile.h"
#include "document/MONTAKDoc.h"
#include "input/ProgramDlg.h"
#include "input/BuiltInXrc.h"
#include "ui/CommandIds.h"
#include "input/DockScrollPane.h"
#include "ui/MainFrm.h"

// settingsdlgs.xrc, built into the program.
extern const char kXrcSettingsDlgs[];

namespace {

constexpr int kCtlDefault = 1028;
constexpr int kCtlColour = 1191;
constexpr int kCtlDoubleBuffer = 1082;
constexpr int kCtlCoordinateIcon = 1461;
// The check boxes named after commands carry wx's numbers of the commands.
constexpr int kCtlRibbons = WxCommandId(cmd::kRibbonsOrToolbars);
constexpr int kCtlDirectInput = WxCommandId(cmd::kDirectInput);
// settingsdlgs.xrc names them by these numbers.
constexpr int kXrcRibbons = 8325;
constexpr int kXrcDirectInput = 8444;
static_assert(kCtlRibbons == kXrcRibbons && kCtlDirectInput == kXrcDirectInput, "the names in settingsdlgs.xrc");
constexpr int kCtlExactlyOne = 1064;
constexpr int kCtlAllWhenNeeded = 1135;
constexpr int kCtlReset = 1398;
constexpr int kCatalogNoticeText = 176;
// The file settings' edits and their Browse buttons.
enum FileControl : int {
  kEditBrowser = 1185,
  kEditUserLogo = 1186,
  kEditMaterial = 1196,
  kEditCatalog = 1177,
  kEditDefaultFile = 1178,
  kBrowseBrowser = 1200,
  kBrowseUserLogo = 1201,
  kBrowseMaterial = 1194,
  kBrowseCatalog = 1195,
  kBrowseDefaultFile = 1197,
};
// The classic interface's modal dialog round the form, on the look's colour.
constexpr DialogDescription kClassicHost{nullptr, nullptr, true};

void LoadSettingsResources() {
  LoadBuiltInXrc(kXrcSettingsDlgs, "settingsdlgs.xrc");
}

wxString FormTitle(const char* formName) {
  LoadSettingsResources();
  return PanelTitle(formName);
}

wxCheckBox* Check(wxWindow* form, int id) { return form ? dynamic_cast<wxCheckBox*>(form->FindWindow(id)) : nullptr; }

void SetCheck(wxWindow* form, int id, bool on) {
  if (wxCheckBox* box = Check(form, id)) box->SetValue(on);
}

bool GetCheck(wxWindow* form, int id, bool value) {
  wxCheckBox* box = Check(form, id);
  return box ? box->GetValue() : value;
}

}  // namespace

// --- The settings dialog ---

std::function<int(wxDialog&)> SettingsDlg::RunModal = [](wxDialog& dialog) { return dialog.ShowModal(); };

SettingsDlg::SettingsDlg(CMainFrame* owner, const char* formName)
    : CDlgEx(owner, FormTitle(formName)), ownerFrame_(owner), formName_(formName) {}

bool SettingsDlg::MakeForm(wxWindow& parent) {
  form_ = wxXmlResource::Get()->LoadPanel(&parent, formName_);
  if (!form_) return false;
  form_->SetBackgroundColour(LookBackground());
  form_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
  form_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); }, wxID_CANCEL);
  form_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    FromControls();
    Default();
    ToControls();
  }, kCtlDefault);
  BindButtons();
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(form_, 1, wxEXPAND);
  parent.SetSizer(sizer);
  return true;
}

bool SettingsDlg::CreateInPane() {
  if (!CDlgEx::Create() || !MakeForm(*this)) return false;
  Load();
  ToControls();
  Layout();
  // Once more, now that the form gives the dialog its size: the pane takes that size.
  CDlgEx::Create();
  SetFocus();
  return true;
}

bool SettingsDlg::RunClassic(wxWindow* parent) {
  ProgramDlg dialog(parent, kClassicHost, GetTitle());
  if (!MakeForm(dialog)) return false;
  modal_ = &dialog;
  Load();
  ToControls();
  dialog.GetSizer()->SetSizeHints(&dialog);
  const bool ok = RunModal(dialog) == wxID_OK;
  if (ok) FromControls();
  modal_ = nullptr;
  form_ = nullptr;  // goes with the dialog
  if (ok) Apply();
  return ok;
}

void SettingsDlg::OnOK() {
  if (modal_) {
    if (modal_->IsModal()) modal_->EndModal(wxID_OK);
    return;
  }
  FromControls();
  Apply();
  ClosePane();
}

void SettingsDlg::OnCancel() {
  if (modal_) {
    if (modal_->IsModal()) modal_->EndModal(wxID_CANCEL);
    return;
  }
  ClosePane();
}

// --- View settings ---

std::function<bool(wxWindow*, std::uint32_t&)> ViewSettingsDlg::ChooseColour = [](wxWindow* parent,
                                                                                  std::uint32_t& colour) {
  wxColourData data;
  data.SetColour(wxColour(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
  wxColourDialog dialog(parent, &data);
  if (dialog.ShowModal() != wxID_OK) return false;
  const wxColour chosen = dialog.GetColourData().GetColour();
  colour = chosen.Red() | (chosen.Green() << 8) | (static_cast<std::uint32_t>(chosen.Blue()) << 16);
  return true;
};

ViewSettingsDlg::ViewSettingsDlg(CMainFrame* owner)
    : SettingsDlg(owner, "dialog140") {}

void ViewSettingsDlg::BindButtons() {
  // The check boxes Ribbons and Direct input carry the numbers of their commands: the
  // commands' update rules in the main window (the interface mode of this run, the view
  // setting) must not set them; they show the dialog's choice until OK.
  for (int id : {kCtlRibbons, kCtlDirectInput}) GetForm()->Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent&) {}, id);
  GetForm()->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    FromControls();
    if (ChooseColour(GetForm(), Choice.BackGroundColor)) ToControls();
  }, kCtlColour);
}

void ViewSettingsDlg::Load() {
  Choice = LoadViewSettingsChoice(theApp().View, theApp().Settings.GetStoredRibbonMode());
}

void ViewSettingsDlg::ToControls() {
  SetCheck(GetForm(), kCtlDoubleBuffer, Choice.DoubleBuffer);
  SetCheck(GetForm(), kCtlCoordinateIcon, Choice.CS);
  SetCheck(GetForm(), kCtlRibbons, Choice.Ribbons);
  SetCheck(GetForm(), kCtlDirectInput, Choice.DirectInput);
}

void ViewSettingsDlg::FromControls() {
  Choice.DoubleBuffer = GetCheck(GetForm(), kCtlDoubleBuffer, Choice.DoubleBuffer);
  Choice.CS = GetCheck(GetForm(), kCtlCoordinateIcon, Choice.CS);
  Choice.Ribbons = GetCheck(GetForm(), kCtlRibbons, Choice.Ribbons);
  Choice.DirectInput = GetCheck(GetForm(), kCtlDirectInput, Choice.DirectInput);
}

void ViewSettingsDlg::Apply() {
  bool ribbons = Choice.Ribbons;
  const bool restart = ApplyViewSettingsChoice(Choice, theApp().View, ribbons);
  // This run keeps its interface; the switch takes effect at the next start.
  theApp().Settings.RibbonModeNextStart = ribbons;
  CMainFrame* frame = GetOwnerFrame();
  if (!frame) return;
  // Yes restarts the program: this instance closes.
  if (restart && frame->Bars().AskRestart()) return;
  if (CMONTAKDoc* doc = frame->GetActiveDoc()) doc->MarkEdited(CMONTAKDoc::EditReach::kViews);
}

// --- Analysis settings ---

AnalysisSettingsDlg::AnalysisSettingsDlg(CMainFrame* owner)
    : SettingsDlg(owner, "dialog330") {}

void AnalysisSettingsDlg::Load() {
  // The options are the active document's; without one the dialog shows the defaults.
  const CMONTAKDoc* doc = GetOwnerFrame() ? GetOwnerFrame()->GetActiveDoc() : nullptr;
  const ProjectDesign& project = doc ? doc->Project : DefaultProjectDesign();
  Choice = LoadAnalysisSettingsChoice(project.DesignOneElement, project.DesignAllElements);
}

void AnalysisSettingsDlg::ToControls() {
  SetCheck(GetForm(), kCtlExactlyOne, Choice.ExactlyOne);
  SetCheck(GetForm(), kCtlAllWhenNeeded, Choice.AllWhenNeeded);
}

void AnalysisSettingsDlg::FromControls() {
  Choice.ExactlyOne = GetCheck(GetForm(), kCtlExactlyOne, Choice.ExactlyOne);
  Choice.AllWhenNeeded = GetCheck(GetForm(), kCtlAllWhenNeeded, Choice.AllWhenNeeded);
}

void AnalysisSettingsDlg::Apply() {
  CMONTAKDoc* doc = GetOwnerFrame() ? GetOwnerFrame()->GetActiveDoc() : nullptr;
  if (!doc) return;
  // OK designs again whether or not an option changed, as it always has.
  doc->EditDesignInputs([this](CJoint*, ProjectDesign& project) {
    ApplyAnalysisSettingsChoice(Choice, project.DesignOneElement, project.DesignAllElements);
    return true;
  });
}

// --- File settings ---

std::function<std::string(wxWindow*, const char*)> FileSettingsDlg::ChooseFile = [](wxWindow* parent,
                                                                                   const char* wildcard) {
  CFileDialog dialog(parent, wxFileSelectorPromptStr, wxEmptyString, wxEmptyString, wildcard,
                     wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  return dialog.ShowModal() == wxID_OK ? dialog.GetPath().utf8_string() : std::string();
};

FileSettingsDlg::FileSettingsDlg(CMainFrame* owner)
    : SettingsDlg(owner, "dialog204") {}

void FileSettingsDlg::BindButtons() {
  for (const int button : {kBrowseBrowser, kBrowseUserLogo, kBrowseMaterial, kBrowseCatalog, kBrowseDefaultFile})
    GetForm()->Bind(wxEVT_BUTTON, [this, button](wxCommandEvent&) { Browse(button); }, button);
  GetForm()->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    Choice = FileSettingsChoice();
    ToControls();
  }, kCtlReset);
}

void FileSettingsDlg::Load() { Choice = LoadFileSettingsChoice(theApp().Settings); }

void FileSettingsDlg::ToControls() {
  const std::pair<int, const std::string*> edits[] = {{kEditBrowser, &Choice.BrowserPath},
                                                      {kEditUserLogo, &Choice.UserLogoPath},
                                                      {kEditMaterial, &Choice.MaterialPath},
                                                      {kEditCatalog, &Choice.CatalogPath},
                                                      {kEditDefaultFile, &Choice.DefaultFilePath}};
  for (const auto& [id, text] : edits)
    if (auto* edit = GetForm() ? dynamic_cast<wxTextCtrl*>(GetForm()->FindWindow(id)) : nullptr)
      edit->ChangeValue(wxString::FromUTF8(*text));
}

void FileSettingsDlg::Apply() { ApplyFileSettingsChoice(Choice, theApp().Settings); }

void FileSettingsDlg::Browse(int button) {
  struct Target {
    int button;
    const char* wildcard;
    std::string FileSettingsChoice::*path;
    int words;  // the words read for the check; 0: no check
    SettingsFileKind kind;
  };
  // The browser program has no filter: programs here have no extension of their own.
  static const Target targets[] = {
      {kBrowseBrowser, "*", &FileSettingsChoice::BrowserPath, 0, {}},
      {kBrowseUserLogo, "*.bmp|*.bmp", &FileSettingsChoice::UserLogoPath, 0, {}},
      {kBrowseMaterial, "*.txt|*.txt", &FileSettingsChoice::MaterialPath, 1, SettingsFileKind::Material},
      {kBrowseCatalog, "*.txt|*.txt", &FileSettingsChoice::CatalogPath, 6, SettingsFileKind::ElementCatalog},
      {kBrowseDefaultFile, "*.mtk|*.mtk", &FileSettingsChoice::DefaultFilePath, 4, SettingsFileKind::DefaultDocument},
  };
  for (const Target& target : targets) {
    if (target.button != button) continue;
    const bool checked = target.words > 0;
    // The data files only while a document is open.
    if (checked && !(GetOwnerFrame() && GetOwnerFrame()->GetActiveDoc())) return;
    const std::string path = ChooseFile(GetForm(), target.wildcard);
    if (path.empty()) return;
    if (checked) {
      std::vector<std::string> words;
      std::string reason;
      if (!ReadFirstWords(path, target.words, words, &reason)) {
        ShowNotOpened(path, reason);
        return;
      }
      if (!IsSettingsFileOfKind(target.kind, words)) {
        Messages().Warning(WrongSettingsFileText(target.kind));
        return;
      }
    }
    Choice.*target.path = path;
    ToControls();
    if (target.kind == SettingsFileKind::ElementCatalog && checked)
      Messages().Warning(theApp().GetText(kCatalogNoticeText));
    return;
  }
}

// --- The commands ---

namespace {

template <class Dialog>
void OpenSettings(CMainFrame& frame, wxWeakRef<wxWindow>& shown) {
  if (!theApp().Settings.RibbonMode) {
    Dialog dialog(&frame);
    dialog.RunClassic(&frame);
    return;
  }
  // The earlier dialog goes with its pane.
  if (auto* old = dynamic_cast<SettingsDlg*>(shown.get())) {
    if (CScrollDockablePane* pane = old->GetHostingPane()) {
      frame.GetAuiManager().DetachPane(pane);
      pane->Destroy();
      frame.GetAuiManager().Update();
    }
  }
  auto* dialog = new Dialog(&frame);
  if (!dialog->CreateInPane()) {
    dialog->Destroy();
    return;
  }
  shown = dialog;
  frame.Dialogs().Add(dialog, [dialog] { dialog->OnCancel(); });
}

}  // namespace

void OpenViewSettings(CMainFrame& frame, wxWeakRef<wxWindow>& shown) { OpenSettings<ViewSettingsDlg>(frame, shown); }

void OpenAnalysisSettings(CMainFrame& frame, wxWeakRef<wxWindow>& shown) {
  OpenSettings<AnalysisSettingsDlg>(frame, shown);
}

void OpenFileSettings(CMainFrame& frame, wxWeakRef<wxWindow>& shown) { OpenSettings<FileSettingsDlg>(frame, shown); }
