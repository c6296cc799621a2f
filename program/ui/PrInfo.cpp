/*
 * Builds the project-settings panel from built-in XRC resources and ties its controls to a
 * ProjectTexts record: ToControls fills the controls from Texts, and FromControls reads them back
 * but refuses any text over its limit. ProjectInfoControls works on a host window, either the
 * modal dialog RunClassic builds for one use or the pane dialog ShowInPane creates. Both load
 * Texts from the active document's layout before calling ToControls, and call ApplyProjectTexts
 * only after FromControls succeeds. The description's limit is kept by GTK signal handlers rather
 * than SetMaxLength, and the file buttons choose files through ChooseFile.
 */
#include "ui/PrInfo.h"

#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include "ui/FileDialog.h"
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "app/MONTAK.h"
#include "app/SavePath.h"
#include "base/Messages.h"
#include "base/TextFile.h"
#include "document/MONTAKDoc.h"
#include "input/ProgramDlg.h"
#include "input/InputResources.h"
#include "input/BuiltInXrc.h"
#include "ui/MainFrm.h"
#include "ui/MessageDlg.h"

extern const char kXrcPrInfo[];

namespace {

constexpr int kCompany = 1086;
constexpr int kProject = 1088;
constexpr int kElement = 1089;
constexpr int kAutomatic = 1064;
constexpr int kDescription = 1090;
constexpr int kEngineer = 1087;
constexpr int kContact = 1196;
constexpr int kFile = 1128;
constexpr int kClearFile = 1130;
constexpr int kDefaults = 1129;
constexpr int kRead = 1117;
constexpr int kSave = 1010;
constexpr int kContents = 1204;
constexpr int kNotProjectFileText = 167;

// Any GuiLanguage other than English gives the German texts.
bool English() { return theApp().GuiLanguage == kLanguageEnglish; }
wxString Utf8(const std::string& text) { return wxString::FromUTF8(text); }

// Title and LoadPanel each call this, so neither depends on the other having run first.
void LoadPrInfoResources() {
  LoadBuiltInXrc(kXrcPrInfo, "prinfo.xrc");
}

// The classic interface's modal dialog round the panel, with the toolkit's colour.
constexpr DialogDescription kClassicHost{};

wxString Title() {
  LoadPrInfoResources();
  return PanelTitle("prinfo161");
}

// The panel of the controls inside host, filling it.
void LoadPanel(wxWindow& host) {
  LoadPrInfoResources();
  LoadPanelFilling(host, "prinfo161");
}

// The id must name a wxTextCtrl in the loaded panel, because FindWindow's result is dereferenced
// as one.
wxTextCtrl& Edit(wxWindow& host, int id) { return *static_cast<wxTextCtrl*>(host.FindWindow(id)); }

// The description's limit while the user types, pastes or drops: GTK limits no text of
// several lines, and its wrapped layout of one long paragraph is made again at every key, at
// a cost that grows with the paragraph (with its square for a word longer than the line):
// 10,000 keys took minutes. What goes over the limit is cut off, as the one-line edits cut
// it. Texts the program sets are not cut (OK refuses them with the limit message).
constexpr char kUserActions[] = "montak-user-actions";

// The wx multi-line control's GTK handle is a container whose child is the GtkTextView; insertions
// are signalled on that view's buffer.
GtkTextBuffer* BufferOf(wxTextCtrl& edit) {
  GtkWidget* view = gtk_bin_get_child(GTK_BIN(edit.GetHandle()));
  return gtk_text_view_get_buffer(GTK_TEXT_VIEW(view));
}

// Keys, pastes and drops come inside the buffer's user actions; the program's texts do not.
void CountUserAction(GtkTextBuffer* buffer, gpointer step) {
  // The count is kept as object data on the buffer, and data never set reads as 0. For nested
  // actions (begin, begin, end) the count stays at 1 until the outer action ends.
  const int open = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(buffer), kUserActions)) + GPOINTER_TO_INT(step);
  g_object_set_data(G_OBJECT(buffer), kUserActions, GINT_TO_POINTER(open));
}

// Example: the limit is 100, the buffer holds 98 characters and the user pastes 5. Room is 2, the
// default insert is stopped, and only the first 2 UTF-8 characters (not bytes) are inserted. This
// handler is blocked during that insert so the nested insert-text is not cut again.
void CutAtLimit(GtkTextBuffer* buffer, GtkTextIter* where, gchar* text, gint length, gpointer limit) {
  // Outside a user action, such as ChangeValue in ToControls, nothing is cut.
  if (GPOINTER_TO_INT(g_object_get_data(G_OBJECT(buffer), kUserActions)) <= 0) return;
  const glong room = GPOINTER_TO_INT(limit) - gtk_text_buffer_get_char_count(buffer);
  if (g_utf8_strlen(text, length) <= room) return;
  g_signal_stop_emission_by_name(buffer, "insert-text");
  if (room <= 0) return;
  const gchar* end = g_utf8_offset_to_pointer(text, room);
  g_signal_handlers_block_by_func(buffer, reinterpret_cast<gpointer>(CutAtLimit), limit);
  gtk_text_buffer_insert(buffer, where, text, static_cast<gint>(end - text));
  g_signal_handlers_unblock_by_func(buffer, reinterpret_cast<gpointer>(CutAtLimit), limit);
}

// Called once for the description edit in the constructor. The three handlers stay connected for
// the life of the buffer.
void LimitTyping(wxTextCtrl& edit, int limit) {
  GtkTextBuffer* buffer = BufferOf(edit);
  g_signal_connect(buffer, "begin-user-action", G_CALLBACK(CountUserAction), GINT_TO_POINTER(1));
  g_signal_connect(buffer, "end-user-action", G_CALLBACK(CountUserAction), GINT_TO_POINTER(-1));
  g_signal_connect(buffer, "insert-text", G_CALLBACK(CutAtLimit), GINT_TO_POINTER(limit));
}

wxCheckBox& Check(wxWindow& host, int id) { return *static_cast<wxCheckBox*>(host.FindWindow(id)); }

std::string LimitMessage(int limit) {
  return English() ? "Enter no more than " + std::to_string(limit) + " characters."
                   : "Geben Sie höchstens " + std::to_string(limit) + " Zeichen ein.";
}

// Save asks before overwriting, and open accepts only an existing file. A cancel gives an empty
// string, which every caller treats as no choice. A saved path goes through WithExtensionAsked
// with ".txt".
std::string AskFile(bool save, const std::string& proposed) {
  const long style = save ? wxFD_SAVE | wxFD_OVERWRITE_PROMPT : wxFD_OPEN | wxFD_FILE_MUST_EXIST;
  CFileDialog dialog(nullptr, wxFileSelectorPromptStr, wxEmptyString, Utf8(proposed), "*.txt|*.txt", style);
  if (dialog.ShowModal() != wxID_OK) return {};
  const std::string path = dialog.GetPath().utf8_string();
  return save ? WithExtensionAsked(path, ".txt") : path;
}

}  // namespace

std::function<std::string(bool, const std::string&)> ProjectInfoControls::ChooseFile = AskFile;

// The panel must be loaded before any Edit or Check lookup. The bound lambdas capture this, so the
// controls must outlive the host's events: in RunClassic they are a local that outlives RunModal,
// and in ShowInPane the dialog owns them.
ProjectInfoControls::ProjectInfoControls(wxWindow& host, CMainFrame& frame) : host_(host), frame_(frame) {
  LoadPanel(host);
  // The edits take no more than their limits.
  const std::pair<int, int> limits[] = {{kCompany, kCompanyLimit},   {kElement, kElementLimit},
                                        {kEngineer, kEngineerLimit}, {kContact, kContactLimit},
                                        {kProject, kProjectLimit}};
  // The single-line edits are limited by the toolkit itself.
  for (const auto& [id, limit] : limits) Edit(host, id).SetMaxLength(limit);
  LimitTyping(Edit(host, kDescription), kDescriptionLimit);
  const auto on = [&host](int id, std::function<void()> action) {
    host.Bind(wxEVT_BUTTON, [action](wxCommandEvent&) { action(); }, id);
  };
  // Texts is stored first, which may show the limit warning and leave Texts unchanged.
  // EnableAutomatic runs either way.
  host.Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { FromControls(); EnableAutomatic(); }, kAutomatic);
  // Texts.ProjectFile changes only at the next successful FromControls.
  on(kClearFile, [this] { Edit(host_, kFile).ChangeValue(wxString()); });
  on(kSave, [this] { OnSave(); });
  on(kRead, [this] { OnRead(); });
  on(kDefaults, [this] { OnDefaults(); });
  on(kContents, [this] { OnContents(); });
}

// ChangeValue sends no change events. EnableAutomatic runs last so the enabled edits match the
// AutoProject just set.
void ProjectInfoControls::ToControls() {
  Edit(host_, kCompany).ChangeValue(Utf8(Texts.Company));
  Edit(host_, kElement).ChangeValue(Utf8(Texts.Element));
  Edit(host_, kEngineer).ChangeValue(Utf8(Texts.Engineer));
  Edit(host_, kContact).ChangeValue(Utf8(Texts.Contact));
  Edit(host_, kProject).ChangeValue(Utf8(Texts.Project));
  Edit(host_, kDescription).ChangeValue(Utf8(Texts.Description));
  Edit(host_, kFile).ChangeValue(Utf8(Texts.ProjectFile));
  Check(host_, kAutomatic).SetValue(Texts.AutoProject);
  EnableAutomatic();
}

// The texts are read into a local copy, so a refused read leaves Texts as it was. A limit of 0
// means no text is over its limit.
bool ProjectInfoControls::FromControls() {
  ProjectTexts t;
  t.Company = Edit(host_, kCompany).GetValue().utf8_string();
  t.Element = Edit(host_, kElement).GetValue().utf8_string();
  t.Engineer = Edit(host_, kEngineer).GetValue().utf8_string();
  t.Contact = Edit(host_, kContact).GetValue().utf8_string();
  t.Project = Edit(host_, kProject).GetValue().utf8_string();
  t.Description = Edit(host_, kDescription).GetValue().utf8_string();
  t.ProjectFile = Edit(host_, kFile).GetValue().utf8_string();
  t.AutoProject = Check(host_, kAutomatic).GetValue();
  if (const int limit = ProjectTextOverLimit(t)) {
    ShowWarning(LimitMessage(limit));
    return false;
  }
  Texts = t;
  return true;
}

// When the box is checked the project and element edits are disabled; when it is unchecked they
// are enabled.
void ProjectInfoControls::EnableAutomatic() {
  const bool automatic = Check(host_, kAutomatic).GetValue();
  Edit(host_, kProject).Enable(!automatic);
  Edit(host_, kElement).Enable(!automatic);
}

// A refused text stops the save before the file dialog opens. Nothing is written after a cancel or
// without an active document.
void ProjectInfoControls::OnSave() {
  if (!FromControls()) return;
  const std::string path =
      ChooseFile(true, ProposedProjectFileName(theApp().Settings.GetProjectFilePath(),
                                               theApp().Settings.GetCurrentFilePath()));
  CMONTAKDoc* document = frame_.GetActiveDoc();
  if (path.empty() || !document) return;
  std::string error;
  if (!SaveProjectTexts(Texts, *document, path, &error)) ShowWarning(error);
}

// Only kNotOpened stops the read, with CheckFileAccess reporting it. Any other result refreshes
// Texts from the document's layout and fills the controls.
void ProjectInfoControls::ReadInto(const std::string& path) {
  CMONTAKDoc* document = frame_.GetActiveDoc();
  if (!document) return;
  std::string error;
  if (ReadProjectSettingsFile(path, *document, &error) == ProjectFileRead::kNotOpened) {
    CheckFileAccess(path);
    return;
  }
  RefreshProjectTexts(document->Layout, Texts);
  ToControls();
}

void ProjectInfoControls::OnRead() {
  const std::string path = ChooseFile(false, theApp().Settings.GetProjectFilePath());
  if (!path.empty()) ReadInto(path);
}

// The file is checked before anything changes: a file that cannot be opened, or is not a
// project-settings file, leaves Texts and the controls as they were. On success the typed texts
// are kept, the path becomes the project file, and then it is read.
void ProjectInfoControls::OnDefaults() {
  const std::string path = ChooseFile(false, std::string());
  if (path.empty()) return;
  switch (CheckProjectSettingsFile(path, nullptr)) {
    case ProjectFileRead::kNotOpened:
      CheckFileAccess(path);
      return;
    case ProjectFileRead::kNotProjectSettings: {
      MessageDlg message(&host_);
      message.SetText(theApp().GetText(kNotProjectFileText));
      message.SetType(0);
      message.ShowModal();
      return;
    }
    case ProjectFileRead::kRead:
      break;
  }
  FromControls();
  Texts.ProjectFile = path;
  Edit(host_, kFile).ChangeValue(Utf8(path));
  ReadInto(path);
}

// Without an active document nothing is shown.
void ProjectInfoControls::OnContents() {
  CMONTAKDoc* document = frame_.GetActiveDoc();
  if (document) frame_.Reports().ShowContentsPage(*document);
}

std::function<int(wxDialog&)> PrInfo::RunModal = [](wxDialog& dialog) { return dialog.ShowModal(); };

// Title() loads the resources before the base class receives the title.
PrInfo::PrInfo(CMainFrame* owner) : CDlgEx(owner, Title()), owner_(owner) {}

// The sequence is: load Texts, fill the controls, run the dialog, and apply the texts only on
// wxID_OK.
int PrInfo::RunClassic(CMainFrame& frame) {
  CMONTAKDoc* document = frame.GetActiveDoc();
  if (!document) return wxID_CANCEL;
  ProgramDlg dialog(&frame, kClassicHost, Title());
  ProjectInfoControls controls(dialog, frame);
  controls.Texts = LoadProjectTexts(document->Layout, theApp().Settings);
  controls.ToControls();
  // A text over its limit keeps the dialog open; else the dialog's own OK ends it.
  dialog.Bind(wxEVT_BUTTON, [&](wxCommandEvent& event) {
    // Skip passes the event on to the dialog's default OK handling, which ends the modal loop.
    // Without Skip the dialog stays open.
    if (controls.FromControls()) event.Skip();
  }, wxID_OK);
  const int result = RunModal(dialog);
  if (result == wxID_OK) {
    // The document may have gone while the dialog was open.
    if (CMONTAKDoc* active = frame.GetActiveDoc()) ApplyProjectTexts(controls.Texts, *active, theApp().Settings);
  }
  return result;
}

// A pane from an earlier command, still alive through the weak reference, is detached and
// destroyed first. If Create fails, the new dialog is deleted, nullptr is returned and current is
// not set.
PrInfo* PrInfo::ShowInPane(CMainFrame& frame, wxWeakRef<PrInfo>& current) {
  if (current) {
    wxWindow* pane = current->GetHostingPane();
    if (pane) {
      frame.GetAuiManager().DetachPane(pane);
      pane->Destroy();
      frame.GetAuiManager().Update();
    }
  }
  auto* dialog = new PrInfo(&frame);
  if (!dialog->Create()) {
    delete dialog;
    return nullptr;
  }
  // The controls are made only after Create, because they load their panel into the created
  // window.
  dialog->controls_ = std::make_unique<ProjectInfoControls>(*dialog, frame);
  dialog->Bind(wxEVT_BUTTON, [dialog](wxCommandEvent&) { dialog->OnOK(); }, wxID_OK);
  dialog->Bind(wxEVT_BUTTON, [dialog](wxCommandEvent&) { dialog->OnCancel(); }, wxID_CANCEL);
  // Without an active document, Texts stays default-constructed and the controls keep what the
  // panel loaded.
  if (CMONTAKDoc* document = frame.GetActiveDoc()) {
    dialog->controls_->Texts = LoadProjectTexts(document->Layout, theApp().Settings);
    dialog->controls_->ToControls();
  }
  // Once more, now that the controls give the dialog its size: the pane takes that size.
  dialog->Create();
  dialog->SetFocus();
  current = dialog;
  return dialog;
}

// The pane stays open while a text is over its limit or when there is no active document.
// Otherwise the texts are applied and the pane closes.
void PrInfo::OnOK() {
  if (!controls_->FromControls()) return;
  CMONTAKDoc* document = owner_->GetActiveDoc();
  if (!document) return;
  ApplyProjectTexts(controls_->Texts, *document, theApp().Settings);
  ClosePane();
}

// Cancel closes the pane without storing anything.
void PrInfo::OnCancel() { ClosePane(); }
