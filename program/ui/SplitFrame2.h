#pragma once
// A document window split in two: the input sheet in the left half, the drawing view in the
// right half. The program opens ordinary document windows; this one is made where a window
// should show both, and the main frame finds its drawing view in the right pane.
#include "ui/ChildFrm.h"

class CPSheetFormView;
class wxSplitterWindow;

class CSplitFrame2 : public CChildFrame {
public:
  CSplitFrame2(CMainFrame* parent, CMONTAKDoc* document, const wxString& title);

  wxSplitterWindow* GetSplitter() const { return splitter_; }
  CPSheetFormView* GetSheetView() const { return sheetView_; }

  // The width of the left pane for a client width: the integer half.
  static int LeftPaneWidth(int clientWidth) { return clientWidth / 2; }

  // The drawing repaints and the sheet in the left half shows the joint again.
  void OnDocumentUpdate() override;
  // The input sheet moves into the left half.
  void TakeInputSheet(PropSheet& sheet) override;

private:
  wxSplitterWindow* splitter_ = nullptr;
  CPSheetFormView* sheetView_ = nullptr;
};
