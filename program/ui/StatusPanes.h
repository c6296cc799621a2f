#pragma once
#include <string>

#include "base/Pt.h"

class CMONTAKDoc;
class CMONTAKView;
class wxFrame;
class wxStatusBar;

// What the status panes ask of the main frame: the frame window that carries the status bar,
// and the active document and drawing view whose values they show. The main frame answers;
// a test gives its own.
class StatusFrame {
public:
  virtual ~StatusFrame() = default;
  virtual wxFrame& Window() = 0;
  virtual CMONTAKDoc* GetActiveDoc() const = 0;
  virtual CMONTAKView* GetActiveDrawingView() const = 0;
};

// The status bar of the main frame: its seven panes, their widths, and what the drawing
// view shows in them (cursor position, display scale, measured distance, design and drawing
// times). The frame owns it for the whole run.
class StatusPanes {
public:
  // The panes, addressed by index.
  enum StatusPane {
    kPaneMessage = 0,
    kPaneX = 1,
    kPaneY = 2,
    kPaneZ = 3,
    kPaneScale = 4,
    kPaneDistance = 5,
    kPaneTimes = 6,
    kPaneCount = 7,
  };

  explicit StatusPanes(StatusFrame& frame) : frame_(frame) {}
  StatusPanes(const StatusPanes&) = delete;
  StatusPanes& operator=(const StatusPanes&) = delete;

  // Makes the frame's status bar with its panes (once, as the frame is made).
  void CreateStatusPanes();
  // Called by the drawing view.
  void ShowCursorPosition(const Pt& point);
  void ShowDisplayScale();
  void ShowTimes();
  void ShowDistance();
  // A message in the first pane (empty: none).
  void ShowMessage(const std::string& text);
  // The closed drawing's position, scale, distance and times go with it.
  void ClearDrawingPanes();
  // The measured distance of the active view, shown by ShowDistance.
  double MeasuredDistance = 0.0;
  // Set while a drawing window paints: a status-bar text then follows once the paint is over
  // (the status bar repaints itself at once, and a paint inside a paint crashes GTK).
  bool PaintingDrawing = false;

private:
  static void SetStatusPaneWidths(wxStatusBar& bar);
  void SetPaneText(int pane, const std::string& text);

  StatusFrame& frame_;
};
