#pragma once
// A child window without caption (panel 332) that hosts a property sheet: a notebook of the
// given pages, placed on the hidden frame 1136 that marks its place. Nothing in the program
// creates one yet.
#include <wx/panel.h>
#include <wx/weakref.h>

#include <vector>

class CPropPage;
class wxNotebook;

class LeftBarDlg : public wxPanel {
public:
  explicit LeftBarDlg(wxWindow* parent);

  // The pages of the sheet to embed (not owned) and the page active before; none at
  // construction.
  void SetSheet(std::vector<CPropPage*> pages, int activePage = 0);
  // Makes the sheet on this window and fits it to frame 1136: every page's window is made
  // and activated once in order, then the page active before is active again. False (traced
  // "Embedded property sheet creation failed") when there is no sheet to make.
  bool EmbedSheet();
  // The same with the parent window as host.
  bool EmbedSheetInParent();

  // The embedded sheet while it exists, else null.
  wxNotebook* GetSheetWindow() const { return sheet_; }
  // The page windows made for the sheet, in the pages' order.
  const std::vector<wxWindow*>& GetPageWindows() const { return windows_; }
  // The number of page activations while embedding (every page once, then the one before).
  int GetActivations() const { return activations_; }

private:
  bool Embed(wxWindow& host);

  std::vector<CPropPage*> pages_;
  int activePage_ = 0;
  wxWeakRef<wxNotebook> sheet_;
  std::vector<wxWindow*> windows_;
  int activations_ = 0;
};
