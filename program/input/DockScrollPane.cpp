/*
 * Implements a scrolled docking pane that keeps its own total, page and line sizes in pixels and
 * does all its scrolling itself. The constructor makes scroll positions pixels and routes size,
 * wheel and scroll-bar step events to handlers. Each handler works out a pixel amount and passes
 * it to OnScrollBy, which clamps it against ScrollLimit (total minus client size).
 * PassWheelFromLists walks a content tree and redirects wheel events from choice, combo and spin
 * controls to a callback. KeepWheelFromLists points that callback back at this pane's own wheel
 * handler.
 */
#include "input/DockScrollPane.h"

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/settings.h>
#include <wx/spinbutt.h>

#include <algorithm>
#include <cmath>

CScrollDockablePane::CScrollDockablePane(wxWindow* parent, wxWindowID id)
    : wxScrolledWindow(parent, id, wxDefaultPosition, wxDefaultSize,
                       wxHSCROLL | wxVSCROLL | wxCLIP_CHILDREN | wxTAB_TRAVERSAL) {
  // With a rate of 1, GetViewStart and Scroll work in pixels, which the clamping against total and
  // client sizes relies on.
  SetScrollRate(1, 1);  // positions in pixels
  // A 1000 x 1000 total with default page and line gives a page of 100 and a line of 10 in each
  // direction.
  SetScrollSizes(wxSize(1000, 1000));
  Bind(wxEVT_SIZE, &CScrollDockablePane::OnSize, this);
  Bind(wxEVT_MOUSEWHEEL, &CScrollDockablePane::OnWheel, this);
  for (auto type : {wxEVT_SCROLLWIN_LINEUP, wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN})
    Bind(type, &CScrollDockablePane::OnScrollStep, this);
}

void CScrollDockablePane::SetScrollSizes(const wxSize& total, const wxSize& page, const wxSize& line) {
  wxASSERT(total.x >= 0 && total.y >= 0 && page.x >= 0 && page.y >= 0 && line.x >= 0 && line.y >= 0);
  total_ = total;
  // Example: total (400, 800) with zero page and line gives page (40, 80) and line (4, 8); integer
  // division truncates, so a total under 10 gives a page of 0.
  page_ = wxSize(page.x ? page.x : total.x / 10, page.y ? page.y : total.y / 10);
  line_ = wxSize(line.x ? line.x : page_.x / 10, line.y ? line.y : page_.y / 10);
  SetVirtualSize(total_);
}

wxPoint CScrollDockablePane::GetScrollPosition() const { return GetViewStart(); }

wxSize CScrollDockablePane::ScrollLimit() const {
  const wxSize client = GetClientSize();
  // A direction whose content fits in the client area has limit 0, which the wheel and step
  // handlers treat as having no bar.
  return wxSize(std::max(0, total_.x - client.x), std::max(0, total_.y - client.y));
}

void CScrollDockablePane::ScrollToPosition(const wxPoint& position) {
  const wxSize limit = ScrollLimit();
  Scroll(std::clamp(position.x, 0, limit.x), std::clamp(position.y, 0, limit.y));
}

bool CScrollDockablePane::OnScrollBy(const wxSize& amount, bool doScroll) {
  const wxSize limit = ScrollLimit();
  const wxPoint old = GetScrollPosition();
  wxPoint moved = old;
  // An axis with limit 0 keeps its position even when its amount is nonzero.
  if (limit.x > 0) moved.x = std::clamp(old.x + amount.x, 0, limit.x);
  if (limit.y > 0) moved.y = std::clamp(old.y + amount.y, 0, limit.y);
  // Nothing moved, for example an upward amount at the top, so there is nothing to scroll.
  if (moved == old) return false;
  if (doScroll) Scroll(moved.x, moved.y);
  return true;
}

void PassWheelFromLists(wxWindow& content, const std::function<void(wxMouseEvent&)>& scroll, bool focusedKeeps) {
  for (wxWindow* child : content.GetChildren()) {
    if (dynamic_cast<wxChoice*>(child) || dynamic_cast<wxComboBox*>(child) || dynamic_cast<wxSpinButton*>(child)) {
      // The callback is captured by value, so it lives as long as the binding.
      child->Bind(wxEVT_MOUSEWHEEL, [scroll, child, focusedKeeps](wxMouseEvent& event) {
        // A focused control gets the wheel through Skip and steps its value as usual.
        if (focusedKeeps && child->HasFocus()) {
          event.Skip();
          return;
        }
        scroll(event);
      });
    }
    PassWheelFromLists(*child, scroll, focusedKeeps);
  }
}

void CScrollDockablePane::KeepWheelFromLists(wxWindow& content) {
  PassWheelFromLists(
      content,
      [this](wxMouseEvent& event) {
        // A copy with this pane as its object goes to the pane's own handler chain, so OnWheel
        // scrolls as if the wheel had been over the pane.
        wxMouseEvent passed(event);
        passed.SetEventObject(this);
        GetEventHandler()->ProcessEvent(passed);
      },
      true);
}

wxSize CScrollDockablePane::GetScrollBarSizes() {
  return wxSize(wxSystemSettings::GetMetric(wxSYS_VSCROLL_X), wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y));
}

wxAuiPaneInfo CScrollDockablePane::LeftPaneInfo(const wxString& caption, int position, const wxSize& content,
                                                int minHeight) {
  // The best width leaves room for the vertical bar beside the content; the minimum width is the
  // smaller of that width and kMinPaneWidth.
  const int width = content.x + GetScrollBarSizes().x;
  return wxAuiPaneInfo()
      .Caption(caption)
      .Left()
      .Layer(1)
      .Position(position)
      .Gripper()
      .CloseButton()
      .LeftDockable()
      .RightDockable()
      .TopDockable(false)
      .BottomDockable(false)
      .Floatable()
      .MinSize(std::min(width, kMinPaneWidth), minHeight)
      .BestSize(width, content.y)
      .Show();
}

int CScrollDockablePane::WheelScrollAmount(int delta, int linesPerNotch, int lineSize, int pageSize) {
  // Page mode: a delta of 0 or less (towards the user) scrolls one page down, a positive delta one
  // page up.
  if (linesPerNotch == -1) return delta <= 0 ? pageSize : -pageSize;
  // MulDiv(-delta, lines, 120): rounded to the nearest whole line.
  const int lines = static_cast<int>(std::lround(-static_cast<double>(delta) * linesPerNotch / 120.0));
  return std::clamp(lines * lineSize, -pageSize, pageSize);
}

void CScrollDockablePane::OnSize(wxSizeEvent& event) {
  // Every resize returns the contents to the origin.
  Scroll(0, 0);
  event.Skip();
}

void CScrollDockablePane::OnWheel(wxMouseEvent& event) {
  const wxSize limit = ScrollLimit();
  // Shift and Ctrl wheels, and a pane with nothing to scroll, pass on to other handlers.
  if (event.ShiftDown() || event.ControlDown() || (limit.x == 0 && limit.y == 0)) {
    event.Skip();
    return;
  }
  // The wheel scrolls vertically whenever there is vertical room and sideways only when the
  // content is too wide but not too high.
  const bool vertical = limit.y > 0;
  const int amount = WheelScrollAmount(event.GetWheelRotation(), event.GetLinesPerAction(),
                                       vertical ? line_.y : line_.x, vertical ? page_.y : page_.x);
  // Repaints at once, only when the position moved.
  if (OnScrollBy(vertical ? wxSize(0, amount) : wxSize(amount, 0), true)) Update();
}

void CScrollDockablePane::OnScrollStep(wxScrollWinEvent& event) {
  const bool horizontal = event.GetOrientation() == wxHORIZONTAL;
  const wxEventType type = event.GetEventType();
  const int line = horizontal ? line_.x : line_.y;
  const int page = horizontal ? page_.x : page_.y;
  int step = 0;
  if (type == wxEVT_SCROLLWIN_LINEUP) step = -line;
  else if (type == wxEVT_SCROLLWIN_LINEDOWN) step = line;
  else if (type == wxEVT_SCROLLWIN_PAGEUP) step = -page;
  else step = page;
  // At an end the step is clamped away and nothing scrolls.
  OnScrollBy(horizontal ? wxSize(step, 0) : wxSize(0, step), true);
}
