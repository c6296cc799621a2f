#pragma once
// The print preview of the drawing: a non-modal preview frame with the preview bar (312:
// Print, Close, +, -, Page Setup..., Print Setup...) and the context menu 317 on the page.
// While it is open the main window's printing flag is set; closing clears it.
#include <wx/print.h>

#include <functional>

#include "ui/CommandIds.h"

class wxMenu;

class PreviewFrame : public wxPreviewFrame {
public:
  // Commands of the preview bar and of menu 317. wx's window ids stop below 32767: print
  // (33042), close (58112), enlarge (58117) and shrink (58118) take wx's own ids.
  enum Command {
    kPrint = wxID_PRINT,
    kClose = wxID_CLOSE,
    kZoomIn = wxID_ZOOM_IN,
    kZoomOut = wxID_ZOOM_OUT,
    kPageSetup = cmd::kPageSetupButton,
    kPrintSetup = cmd::kPreviewPrintSetup,
  };

  // What the main window does for the preview; each may be empty. The printing flag is
  // set when the preview opens and cleared when it closes (Printing); Closed runs after
  // that. PageSetup runs the drawing's page setup over the preview (the window given) and
  // PrintSetup the application's print setup; Reopen opens the preview again and Print
  // prints the drawing, each with the active drawing view (the shear preset shown again
  // after the shear-reinforcement page); the preview is closed before Print and before
  // Reopen, so that after either setup it shows the page as it will be printed.
  struct Actions {
    std::function<void(bool)> Printing;
    std::function<void()> Closed;
    std::function<void(wxWindow*)> PageSetup;
    std::function<void()> PrintSetup;
    std::function<void()> Print;
    std::function<void()> Reopen;
  };

  // preview is owned by the frame from here on.
  PreviewFrame(wxPrintPreview* preview, wxWindow* parent, const wxString& title, Actions actions);
  ~PreviewFrame() override;

  // Creates the canvas and the bar and shows the frame, without disabling other windows.
  void Open();
  // The preview bar and the context menu's commands as the buttons and items send them.
  void DoCommand(int id);
  // Menu 317 in the interface language.
  static wxMenu* CreateContextMenu(bool english);

  void CreateControlBar() override;

private:
  void OnClose(wxCloseEvent& event);
  // Closes the frame now (the main window's printing flag cleared), then runs after.
  void CloseThen(const std::function<void()>& after);
  void Zoom(bool in);

  Actions actions_;
  bool printingSet_ = false;
};
