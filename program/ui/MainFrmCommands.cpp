// The main frame's commands (bound by the command table, CommandTable.cpp): DirectInput, the user texts, the
// input and settings commands, and the application's commands (language, restart,
// administrator mode, default language, company header).
#include <wx/display.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>

#include <algorithm>
#include <filesystem>

#include "app/AppCommands.h"
#include "app/InterfaceLanguage.h"
#include "app/LanguageChoice.h"
#include "app/MONTAK.h"
#include "base/Messages.h"
#include "inputrules/DrawnValueEdit.h"
#include "document/MONTAKDoc.h"
#include "document/UserTexts.h"
#include "view/MONTAKView.h"
#include "input/EditOneDlg.h"
#include "input/MontakDlg.h"
#include "ui/ChildFrm.h"
#include "ui/CommandIds.h"
#include "ui/DrawingWindow.h"
#include "ui/LanguageDlg.h"
#include "ui/MainFrm.h"

namespace {

// An editor opened at the cursor lies wholly on the cursor's screen: moved the least from
// the point so that none of it is cut off.
void MoveOntoScreen(wxWindow& editor, const wxPoint& point) {
  const int display = wxDisplay::GetFromPoint(point);
  const wxRect area = wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
  const wxSize size = editor.GetSize();
  const int x = std::max(area.GetLeft(), std::min(point.x, area.GetRight() + 1 - size.x));
  const int y = std::max(area.GetTop(), std::min(point.y, area.GetBottom() + 1 - size.y));
  editor.Move(x, y);
}

}  // namespace

// --- DirectInput ---

void CMainFrame::OnDirectInput() {
  theApp().View.DirectInput = !theApp().View.DirectInput;
  if (CMONTAKDoc* doc = GetActiveDoc()) doc->UpdateViews();
}

// --- User texts ---

void CMainFrame::ShowUserTextMenu() {
  CChildFrame* child = GetActiveChildFrame();
  CMONTAKView* view = GetActiveDrawingView();
  if (!child || !view) return;
  const DevicePoint point = view->GetDoubleClickPoint();
  ContextMenuObject = view->UserTextAt(point);
  bars_.ShowContextMenu(414, child->GetDrawingWindow()->ClientToScreen(wxPoint(point.x, point.y)));
}

bool CMainFrame::EditDrawnValue(const DrawnValue& value, double& accepted) {
  EditOneDlg dialog(this);
  dialog.Value = value.shown;
  dialog.Min = value.lower;
  dialog.Max = value.upper;
  dialog.TakesAnyNumber = !value.refuses;
  dialog.Name = value.name;
  dialog.Unit = value.unit;
  dialog.TransferDataToWindow();
  MoveOntoScreen(dialog, ValueEditPoint);
  if (EditOneDlg::RunModal(dialog) != wxID_OK) return false;
  accepted = dialog.Value;
  return true;
}

void CMainFrame::TellEditedValue(const std::string& message) { ShowInfo(message); }

bool CMainFrame::ChooseElement(int& diameterIndex, int& spacingIndex) {
  MontakDlg dialog(this);
  dialog.DiameterIndex = diameterIndex;
  dialog.SpacingIndex = spacingIndex;
  dialog.TransferDataToWindow();
  MoveOntoScreen(dialog, ValueEditPoint);
  if (EditOneDlg::RunModal(dialog) != wxID_OK) return false;
  diameterIndex = dialog.DiameterIndex;
  spacingIndex = dialog.SpacingIndex;
  return true;
}

void CMainFrame::OnTextNew() { ShowTextPage(nullptr); }

void CMainFrame::OnTextEdit() {
  CMONTAKDoc* doc = GetActiveDoc();
  if (DrawObj* text = doc ? TextCommandTarget(*doc, ContextMenuObject) : nullptr) ShowTextPage(text);
}

void CMainFrame::OnTextDelete() {
  CMONTAKDoc* doc = GetActiveDoc();
  DrawObj* text = doc ? TextCommandTarget(*doc, ContextMenuObject) : nullptr;
  if (!text) return;
  if (ContextMenuObject == text) ContextMenuObject = nullptr;
  if (DragObject.get() == text) DragObject.release();
  DeleteUserText(*doc, text);
}

// --- Input ---

void CMainFrame::OnInput() {
  if (!GetActiveDoc()) return;
  if (theApp().Settings.RibbonMode) {
    bars_.ShowRibbonCategory(2);
    return;
  }
  HidePropertySheets();
  // The report windows close, then the input sheet shows.
  reports_.CloseReportWindows();
  ShowInputSheet();
}

// --- Application commands ---

bool CMainFrame::SwitchGuiLanguage(const std::string& languageSwitch) {
  // Asked first: No leaves the document and its file as they are. The restart then offers
  // a modified document for saving (Yes, No, Cancel) as every restart does. The run keeps
  // its language while anything of it is shown: the save question, the drawing behind it and
  // the file saved are in the running language, the new one is the switch of the next run.
  if (!Messages().Question(theApp().GetText(192))) return false;
  const int language = GuiLanguageOfSwitch(languageSwitch, theApp().GuiLanguage);
  if (!RestartProgram(LanguageCodeOf(language))) return false;
  // This run has closed its window.
  theApp().GuiLanguage = language;
  return true;
}

bool CMainFrame::RestartProgram(const std::string& languageCode) {
  // A typed value counts; a changed document is offered for saving as closing offers it
  // (Yes, No, Cancel). Cancel, a failed save or a refused value keep this run.
  if (!TakeTypedValue() || !OfferToSave()) return false;
  // The document on disk opens again in the new run.
  const std::string reopen = document_ ? document_->GetPathName() : std::string();
  SaveSettingsWithPlace();
  std::error_code ec;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  const std::string code = languageCode.empty() ? GetLanguageCode() : languageCode;
  if (ec || !StartProcess(RestartArguments(program.string(), code, reopen))) return false;
  // This instance ends; the document is saved, so nothing is asked.
  Close(true);
  return true;
}

void CMainFrame::OnAdminMode() {
  std::string password;
  if (!AskPassword(password)) return;
  theApp().AdminMode = theApp().Settings.IsAdminPassword(password);
  // These two texts are German in every interface language.
  Messages().Info(theApp().AdminMode ? "Kennwort ist richtig. Administratormodus ist eingeschaltet."
                                     : "Kennwort ist falsch. Administratormodus ist ausgeschaltet.");
}

void CMainFrame::OnDefaultLanguage() {
  int choice = PreselectedLanguage(UserLocaleName());
  if (!AskDefaultLanguage(choice)) return;
  theApp().Settings.SetStart(StartSwitchForChoice(choice));
}

void CMainFrame::OnCompanyHeader() {
  std::string text = theApp().Settings.GetCompanyHeader();
  if (!EditText(theApp().GetText(190), theApp().GetText(191) + ":", text)) return;
  theApp().Settings.CompanyHeader = LimitCompanyHeader(text);
}
