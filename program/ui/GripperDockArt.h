#pragma once
// The art of the main window's panes: wx's own, with the dots of a gripper at a pane's side
// (the input pane has one) drawn as wx draws them, each dot a pixel of one of the gripper's
// three colours, but all dots of a colour filled at once. wx draws each dot on its own, a
// thousand small drawings for a pane of the screen's height (some nine million instructions
// each time the pane is painted).
#include <wx/aui/framemanager.h>  // before the art: it declares the panes
#include <wx/aui/dockart.h>

class GripperDockArt : public wxAuiDefaultDockArt {
public:
  // A copy of an art made already (making one anew costs as much as the gripper saves).
  explicit GripperDockArt(const wxAuiDefaultDockArt& art) : wxAuiDefaultDockArt(art) {}
  wxAuiDockArt* Clone() override { return new GripperDockArt(*this); }
  void DrawGripper(wxDC& dc, wxWindow* window, const wxRect& rect, wxAuiPaneInfo& pane) override;
};
