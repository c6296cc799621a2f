#pragma once
#include <wx/panel.h>

class CMainFrame;
class CScrollDockablePane;

// The base of the program's modeless dialogs: painted in the background colour of the
// application look (asked anew at every paint) and, once created, docked in a scrolling
// pane at the left of the main frame that may dock on the left or the right only, with the
// dialog's title as caption, a gripper and a close button.
class CDlgEx : public wxPanel {
public:
  // The object only; the window comes with Create. owner: the main frame (null: none).
  CDlgEx(CMainFrame* owner, const wxString& title);
  ~CDlgEx() override;

  // Creates the dialog in a new docking pane, shown (an earlier pane of the dialog goes).
  // False without an owner frame or when the pane cannot be made.
  bool Create();
  // The pane's close button: the pane hides.
  void ClosePane();
  CScrollDockablePane* GetHostingPane() const { return pane_; }
  const wxString& GetTitle() const { return title_; }
  // The dialog background of the current look (as the modal dialogs' ProgramDlg), asked at
  // every paint.
  static wxColour LookBackground();

  // The size the dialog wants; its pane scrolls when it is smaller.
  virtual wxSize GetDialogSize() const { return GetBestSize(); }

private:
  void OnPaint(wxPaintEvent& event);

  CMainFrame* owner_;
  wxString title_;
  CScrollDockablePane* pane_ = nullptr;
  wxColour painted_;
};
