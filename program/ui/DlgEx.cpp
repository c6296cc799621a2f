#include "ui/DlgEx.h"

#include <gtk/gtk.h>
#include <wx/aui/framemanager.h>
// after the manager, whose pane class it uses
#include <wx/aui/dockart.h>
#include <wx/dcclient.h>

#include <algorithm>
#include <vector>

#include "input/ProgramDlg.h"
#include "input/DockScrollPane.h"
#include "ui/MainFrm.h"

CDlgEx::CDlgEx(CMainFrame* owner, const wxString& title) : owner_(owner), title_(title) {}

CDlgEx::~CDlgEx() = default;

bool CDlgEx::Create() {
  if (!owner_) return false;
  owner_->EnableRedraw(false, false);
  wxAuiManager& panes = owner_->GetAuiManager();
  CScrollDockablePane* old = pane_;
  pane_ = new CScrollDockablePane(owner_);
  // The pane below a dialog shorter than it shows the dialog's colour, not the toolkit's white.
  pane_->SetBackgroundColour(LookBackground());
  // GTK's overlay scroll bars show only while the mouse moves over them: a dialog taller than
  // its pane (its OK at the bottom) looked whole, and its lower part could be reached only by
  // the wheel. The pane shows its bars whenever it scrolls.
  if (GTK_IS_SCROLLED_WINDOW(pane_->GetHandle()))
    gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(pane_->GetHandle()), FALSE);
  if (GetHandle()) {
    Reparent(pane_);
  } else {
    wxPanel::Create(pane_, wxID_ANY);
    Bind(wxEVT_PAINT, &CDlgEx::OnPaint, this);
  }
  if (old) {
    panes.DetachPane(old);
    old->Destroy();
  }
  const wxSize size = GetDialogSize();
  SetSize(size);
  pane_->SetScrollSizes(size);
  // The dock gives the pane window its best width less the gripper: the dialog keeps its
  // whole width beside the gripper and borders (the page setup lost its right edge).
  wxAuiDockArt* art = panes.GetArtProvider();
  const wxSize wide(size.x + art->GetMetric(wxAUI_DOCKART_GRIPPER_SIZE) + 2 * art->GetMetric(wxAUI_DOCKART_PANE_BORDER_SIZE),
                      size.y);
  // At least as high as a few rows, not the whole dialog: the panes of the left dock share
  // its height and each scrolls. A pane that had to be whole found no room below a tall one
  // (the page setup) and the manager left it out: its command did nothing to be seen.
  const wxAuiPaneInfo info = CScrollDockablePane::LeftPaneInfo(
      title_, 100, wide, std::min(size.y, CScrollDockablePane::kMinPaneHeight));
  panes.AddPane(pane_, info);
  // The pane manager keeps a dock's width while it holds a pane: the dock of an earlier
  // pane of this dialog (made before the dialog had its controls) or of another dialog would
  // squeeze this one. The dock takes the width its panes want: for one layout they are fixed
  // at their best sizes, then the engineer may move the sash again.
  std::vector<wxAuiPaneInfo*> docked;
  wxAuiPaneInfoArray& all = panes.GetAllPanes();
  for (size_t i = 0; i < all.GetCount(); ++i)
    if (all[i].IsShown() && all[i].IsDocked() && all[i].dock_direction == info.dock_direction &&
        all[i].dock_layer == info.dock_layer && all[i].IsResizable())
      docked.push_back(&all[i]);
  for (wxAuiPaneInfo* pane : docked) pane->Fixed();
  panes.Update();
  for (wxAuiPaneInfo* pane : docked) pane->Resizable();
  panes.Update();
  owner_->EnableRedraw(true, true);
  return true;
}

void CDlgEx::ClosePane() {
  if (!owner_ || !pane_) return;
  wxAuiPaneInfo& info = owner_->GetAuiManager().GetPane(pane_);
  if (!info.IsOk()) return;
  info.Hide();
  owner_->GetAuiManager().Update();
}

wxColour CDlgEx::LookBackground() { return ProgramDlg::LookBackground(); }

void CDlgEx::OnPaint(wxPaintEvent&) {
  // The look's colour at every paint, so that a new look shows at once.
  painted_ = LookBackground();
  if (GetBackgroundColour() != painted_) SetBackgroundColour(painted_);
  wxPaintDC dc(this);
  dc.SetBackground(wxBrush(painted_));
  dc.Clear();
}
