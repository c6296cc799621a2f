#include "ui/StatusPanes.h"

#include <wx/frame.h>
#include <wx/statusbr.h>

#include "app/MONTAK.h"
#include "app/InterfaceLanguage.h"
#include "document/MONTAKDoc.h"
#include "view/MONTAKView.h"

namespace {

// The display scale as the status bar shows it, with the interface's decimal separator.
std::string ScaleText(double scale) { return "1 / " + FormatNumber(scale, 1); }

}  // namespace

// Panes 1 to 6 are as wide as the longest text they show, measured in the status bar's font
// (the desktop's interface font), with the room the bar keeps around a field's text (its
// border and margins), the last one also beside the size grip; pane 0 takes the rest. A
// window too narrow for them all leaves out the panes at its right end, the timing first,
// rather than cut their numbers.
void StatusPanes::SetStatusPaneWidths(wxStatusBar& bar) {
  static const char* const kLongest[kPaneCount] = {
      "", "x = -0000.000", "y = -0000.000", "z = -0000.000m", "1 / 00000.0", "0000.000", " 00.000  00.000"};
  // A field's border (2 on each side), and the text margins (2 on each side) with a pixel
  // to spare.
  constexpr int kBorder = 4;
  constexpr int kAroundText = kBorder + 8;
  const int grip = bar.HasFlag(wxSTB_SIZEGRIP) ? bar.GetClientSize().y : 0;
  int widths[kPaneCount] = {-1};
  int total = kAroundText;  // pane 0 keeps at least its border and margins
  for (int pane = 1; pane < kPaneCount; ++pane) {
    widths[pane] = bar.GetTextExtent(kLongest[pane]).x + kAroundText;
    total += widths[pane];
  }
  // A pane left out keeps only its border (an empty field); the last one that stays takes
  // the grip's room.
  int last = kPaneCount - 1;
  while (last > kPaneZ && total + grip > bar.GetClientSize().x) {
    total -= widths[last] - kBorder;
    widths[last--] = kBorder;
  }
  widths[last] += grip;
  bar.SetStatusWidths(kPaneCount, widths);
}

void StatusPanes::CreateStatusPanes() {
  wxStatusBar* bar = frame_.Window().CreateStatusBar(kPaneCount);
  SetStatusPaneWidths(*bar);
  // The widths follow the bar's width and its font.
  bar->Bind(wxEVT_SIZE, [bar](wxSizeEvent& event) {
    SetStatusPaneWidths(*bar);
    event.Skip();
  });
  const int styles[kPaneCount] = {wxSB_NORMAL, wxSB_FLAT, wxSB_FLAT, wxSB_FLAT, wxSB_FLAT, wxSB_FLAT, wxSB_FLAT};
  bar->SetStatusStyles(kPaneCount, styles);
  for (int pane = 0; pane < kPaneCount; ++pane) bar->SetStatusText(" ", pane);
}

void StatusPanes::SetPaneText(int pane, const std::string& text) {
  if (PaintingDrawing) {
    frame_.Window().CallAfter([this, pane, text] { SetPaneText(pane, text); });
    return;
  }
  if (wxStatusBar* bar = frame_.Window().GetStatusBar()) bar->SetStatusText(wxString::FromUTF8(text), pane);
}

void StatusPanes::ShowMessage(const std::string& text) { SetPaneText(kPaneMessage, text.empty() ? " " : text); }

void StatusPanes::ShowCursorPosition(const Pt& point) {
  CMONTAKView* view = frame_.GetActiveDrawingView();
  if (!view) return;
  if (wxStatusBar* bar = frame_.Window().GetStatusBar()) SetStatusPaneWidths(*bar);
  SetPaneText(kPaneX, "x = " + FormatNumber(point.x, 3));
  SetPaneText(kPaneY, "y = " + FormatNumber(point.y, 3));
  SetPaneText(kPaneZ, "z = " + FormatNumber(point.z, 3) + "m");
  SetPaneText(kPaneScale, ScaleText(view->GetDisplayScale()));
}

void StatusPanes::ShowDisplayScale() {
  if (CMONTAKView* view = frame_.GetActiveDrawingView()) SetPaneText(kPaneScale, ScaleText(view->GetDisplayScale()));
}

void StatusPanes::ShowTimes() {
  wxStatusBar* bar = frame_.Window().GetStatusBar();
  if (!bar || !bar->IsShown()) return;
  if (!frame_.GetActiveDoc()) {
    SetPaneText(kPaneTimes, " ");
    return;
  }
  SetPaneText(kPaneTimes,
              FormatNumber(theApp().LastDesignTime, 3, true) + " " + FormatNumber(theApp().LastDrawTime, 3, true));
}

void StatusPanes::ShowDistance() {
  if (frame_.GetActiveDoc() && frame_.GetActiveDrawingView())
    SetPaneText(kPaneDistance, FormatNumber(MeasuredDistance, 3));
}

void StatusPanes::ClearDrawingPanes() {
  for (int pane = kPaneX; pane < kPaneCount; ++pane) SetPaneText(pane, " ");
}
