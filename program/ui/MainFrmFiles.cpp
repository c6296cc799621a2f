// The main frame's recent-file menus, its place between runs and the files dropped onto it.
#include <wx/display.h>
#include <wx/dnd.h>
#include <wx/menu.h>

#include <filesystem>
#include <system_error>

#include "app/MONTAK.h"
#include "ui/CommandIds.h"
#include "ui/MainFrm.h"
#include "ui/MainFrmBars.h"

namespace {

// Opens the files dropped onto the frame once the drop has ended, since opening may ask
// whether to save the open document.
class DroppedFiles : public wxFileDropTarget {
public:
  explicit DroppedFiles(CMainFrame& frame) : frame_(frame) {}
  bool OnDropFiles(wxCoord, wxCoord, const wxArrayString& names) override {
    std::vector<std::string> paths;
    for (const wxString& name : names) paths.push_back(name.utf8_string());
    frame_.CallAfter([&frame = frame_, paths] { frame.OpenDroppedFiles(paths); });
    return true;
  }

private:
  CMainFrame& frame_;
};

bool IsFile(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

// --- Recent files ---

void CMainFrame::FillRecentFileItems(wxMenu& top, const wxString& placeholder) {
  wxMenu* menu = nullptr;
  wxMenuItem* first = top.FindItem(WxCommandId(cmd::kRecentFile1), &menu);
  if (!first || !menu) return;
  for (int i = 1; i < RecentFileList::kMaxRecentFiles; ++i)
    if (wxMenuItem* item = menu->FindChildItem(WxCommandId(cmd::kRecentFile1 + i))) menu->Destroy(item);
  size_t position = 0;
  menu->FindChildItem(WxCommandId(cmd::kRecentFile1), &position);
  const int count = theApp().GetRecentFileCount();
  if (count == 0) {
    first->SetItemLabel(placeholder);
    first->Enable(false);
    return;
  }
  first->SetItemLabel(Utf8(RecentFileMenuLabel(0, theApp().GetRecentFileName(0))));
  first->Enable(true);
  for (int i = 1; i < count; ++i)
    menu->Insert(position + static_cast<size_t>(i), WxCommandId(cmd::kRecentFile1 + i),
                 Utf8(RecentFileMenuLabel(i, theApp().GetRecentFileName(i))));
}

void CMainFrame::UpdateRecentFileMenus() {
  for (auto& [bar, placeholder] : bars_.RecentPlaceholders())
    for (size_t i = 0; i < bar->GetMenuCount(); ++i) FillRecentFileItems(*bar->GetMenu(i), placeholder);
}

void CMainFrame::OnOpenRecentFile(int i) {
  const std::string path = theApp().GetRecentFileName(i);
  if (path.empty() || OpenDocument(path)) return;
  // The open said why it failed; a file that is gone is not offered again.
  if (!IsFile(path)) {
    theApp().RecentFiles.Remove(i);
    UpdateRecentFileMenus();
    if (theApp().Settings.RibbonMode) bars_.OnButtonRecent2();
  }
}

// --- Window place ---

void CMainFrame::RememberNormalRect() {
  if (IsShown() && !IsMaximized() && !IsIconized() && !IsFullScreen()) normalRect_ = GetRect();
}

void CMainFrame::LoadWindowPlacement() {
  const WindowPlacement& stored = theApp().MainWindowPlacement;
  if (!stored.Stored) return;
  std::vector<WindowRect> displays;
  for (unsigned i = 0; i < wxDisplay::GetCount(); ++i) {
    const wxRect area = wxDisplay(i).GetClientArea();
    displays.push_back({area.GetLeft(), area.GetTop(), area.GetLeft() + area.GetWidth(), area.GetTop() + area.GetHeight()});
  }
  const WindowRect place = PlaceOnScreen(stored.Normal, displays);
  normalRect_ = wxRect(place.left, place.top, place.Width(), place.Height());
  SetSize(normalRect_);
  if (stored.Maximized) Maximize(true);
}

WindowPlacement CMainFrame::GetWindowPlacement() const {
  WindowPlacement placement;
  placement.Stored = true;
  placement.Maximized = IsMaximized();
  const bool away = IsMaximized() || IsIconized() || IsFullScreen();
  const wxRect rect = away && !normalRect_.IsEmpty() ? normalRect_ : GetRect();
  placement.Normal = {rect.GetLeft(), rect.GetTop(), rect.GetLeft() + rect.GetWidth(), rect.GetTop() + rect.GetHeight()};
  return placement;
}

// --- Dropped files ---

void CMainFrame::SetAcceptDroppedFiles(bool accept) {
  // GTK gives a drop to the nearest window under the pointer that takes drops, so the
  // frame's target serves the document windows and panes inside it as well.
  if (destroyed_ || accept == AcceptsDroppedFiles()) return;
  SetDropTarget(accept ? new DroppedFiles(*this) : nullptr);
}

bool CMainFrame::AcceptsDroppedFiles() const { return GetDropTarget() != nullptr; }

bool CMainFrame::OpenDroppedFiles(const std::vector<std::string>& paths) {
  if (destroyed_ || Printing) return false;
  Raise();
  bool opened = false;
  for (const std::string& path : paths)
    if (IsFile(path) && OpenDocument(path)) opened = true;
  return opened;
}
