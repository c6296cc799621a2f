#include "ui/GripperDockArt.h"

#include <wx/dc.h>
#include <wx/graphics.h>

void GripperDockArt::DrawGripper(wxDC& dc, wxWindow* window, const wxRect& rect, wxAuiPaneInfo& pane) {
  wxGraphicsContext* gc = dc.GetGraphicsContext();
  if (pane.HasGripperTop() || !gc || !window) return wxAuiDefaultDockArt::DrawGripper(dc, window, rect, pane);
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(m_gripperBrush);
  dc.DrawRectangle(rect.x, rect.y, rect.width, rect.height);
  // wx's pattern: every 4 pixels down, one dot of the first colour, two of the second and
  // three of the third.
  auto dip = [window](int n) { return window->FromDIP(n); };
  wxGraphicsPath dots[3] = {gc->CreatePath(), gc->CreatePath(), gc->CreatePath()};
  for (int y = dip(5);; y += dip(4)) {
    auto dot = [&](int colour, int dx, int dy) {
      dots[colour].AddRectangle(rect.x + dip(dx), rect.y + y + dip(dy), 1, 1);
    };
    dot(0, 3, 0);
    dot(1, 3, 1);
    dot(1, 4, 0);
    dot(2, 5, 1);
    dot(2, 5, 2);
    dot(2, 4, 2);
    if (y + dip(4) > rect.GetHeight() - dip(5)) break;
  }
  // A dot of wx's is a pixel filled with its pen's colour and no outline.
  const wxPen* pens[3] = {&m_gripperPen1, &m_gripperPen2, &m_gripperPen3};
  for (int colour = 0; colour < 3; ++colour) {
    dc.SetBrush(wxBrush(pens[colour]->GetColour()));
    gc->FillPath(dots[colour]);
  }
}
