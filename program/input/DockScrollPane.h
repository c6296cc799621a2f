#pragma once
#include <wx/aui/framemanager.h>
#include <wx/scrolwin.h>

#include <functional>

// A docking pane of the main frame that scrolls what it holds like a scroll view: a total,
// page and line size in pixels, its own scroll bars, the mouse wheel. The input sheets and
// the program's modeless dialogs dock beside the drawing in one.
class CScrollDockablePane : public wxScrolledWindow {
public:
  static constexpr int kPaneId = 1497;

  explicit CScrollDockablePane(wxWindow* parent, wxWindowID id = kPaneId);

  // Sizes must not be negative; a page component of 0 becomes total / 10, a line component
  // of 0 becomes page / 10 (whole pixels).
  void SetScrollSizes(const wxSize& total, const wxSize& page = wxSize(0, 0), const wxSize& line = wxSize(0, 0));
  wxSize GetTotalSize() const { return total_; }
  wxSize GetPageSize() const { return page_; }
  wxSize GetLineSize() const { return line_; }

  wxPoint GetScrollPosition() const;
  // Each coordinate held within 0 … its bar's limit.
  void ScrollToPosition(const wxPoint& position);
  // Scrolls by an amount, held within the bars' limits; a direction without a bar does not
  // move. False when nothing changed; with doScroll false true without moving.
  bool OnScrollBy(const wxSize& amount, bool doScroll);
  // The wheel over a list box or a spin button of the content that does not have the focus
  // scrolls this pane instead of stepping the list's choice or the spin's value (the toolkit
  // would change a value the user only passed over while scrolling).
  void KeepWheelFromLists(wxWindow& content);
  // Width of the vertical and height of the horizontal scroll bar.
  static wxSize GetScrollBarSizes();
  // How such a pane docks: at the left (place position in the left layer), on the left or
  // the right only, floatable, with caption, gripper and close button; as wide as content
  // and the vertical bar, as high as content, at least minHeight high. The user may narrow
  // it down to kMinPaneWidth; what is wider then scrolls sideways.
  static wxAuiPaneInfo LeftPaneInfo(const wxString& caption, int position, const wxSize& content, int minHeight);
  static constexpr int kMinPaneWidth = 120;
  // The least height of a dialog's pane: the panes docked one above the other share the
  // dock's height, each scrolling what it cannot show, and a pane asked for later still shows.
  static constexpr int kMinPaneHeight = 100;

  // Pixels one wheel movement scrolls (negative: up or left): delta in wheel units (120 a
  // notch, negative towards the user), lines per notch (−1: a page), the line and page
  // size. A notch scrolls as far up as down, at most one page.
  static int WheelScrollAmount(int delta, int linesPerNotch, int lineSize, int pageSize);

private:
  void OnSize(wxSizeEvent& event);
  void OnWheel(wxMouseEvent& event);
  void OnScrollStep(wxScrollWinEvent& event);
  // The largest scroll position in each direction.
  wxSize ScrollLimit() const;

  wxSize total_{1000, 1000};
  wxSize page_{100, 100};
  wxSize line_{10, 10};
};

// The wheel over a list box or a spin button of content (at any depth) goes to scroll
// instead of stepping the list's choice or the spin's value: the toolkit would change a value
// the user only passed over while scrolling. With focusedKeeps a box that has the keyboard
// focus keeps the wheel (the user is in it).
void PassWheelFromLists(wxWindow& content, const std::function<void(wxMouseEvent&)>& scroll, bool focusedKeeps);
