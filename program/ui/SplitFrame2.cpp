/*
 * Builds the split document window: a vertical splitter holds a sheet form view on the left and a
 * drawing window on the right, and each document update reaches both.
 */
#include "ui/SplitFrame2.h"

#include <wx/splitter.h>

#include "input/PSheetFormView.h"
#include "ui/DrawingWindow.h"

CSplitFrame2::CSplitFrame2(CMainFrame* parent, CMONTAKDoc* document, const wxString& title)
    : CChildFrame(parent, document, title, OwnClient{}) {
  const wxSize size = GetClientSize();
  // A client width of 801 pixels gives a left pane of 400, and the drawing window is sized to the
  // remaining 401.
  const int left = LeftPaneWidth(size.x);
  splitter_ = new wxSplitterWindow(this, wxID_ANY, wxPoint(0, 0), size, wxSP_3D | wxSP_LIVE_UPDATE);
  splitter_->SetName("SplitFrame2");
  sheetView_ = new CPSheetFormView(splitter_, document);
  auto* drawing = new DrawingWindow(splitter_, parent, document, wxSize(size.x - left, size.y));
  splitter_->SplitVertically(sheetView_, drawing, left);
  // The halves stay equal as the window is resized.
  splitter_->SetSashGravity(0.5);
  SetClient(splitter_, drawing);
}

void CSplitFrame2::OnDocumentUpdate() {
  CChildFrame::OnDocumentUpdate();
  sheetView_->OnUpdate();
}

void CSplitFrame2::TakeInputSheet(PropSheet& sheet) { sheetView_->OnInitialUpdate(&sheet); }
