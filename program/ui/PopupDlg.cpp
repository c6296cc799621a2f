#include "ui/PopupDlg.h"

#include "input/BuiltInXrc.h"
#include "input/ImageHandlers.h"

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/mstream.h>
#include <wx/statbmp.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "ui/CommandIds.h"
#include "ui/MainFrmBars.h"

// popupdlg.xrc, built into the program.
extern const char kXrcPopupDlg[];

namespace {

constexpr int kCtlPicture = 1120;
constexpr int kMenuZoom = 327;
constexpr int kCmdZoomIn = 22781;
constexpr int kCmdZoomOut = 22783;
constexpr int kCmdClose = cmd::kPopupClose;

void LoadPopupResources() {
  LoadClassicBarResources();  // the XRC handlers and context menu 327
  LoadBuiltInXrc(kXrcPopupDlg, "popupdlg.xrc");
}

// Escape and the close button end it; Enter does not.
constexpr DialogDescription kPopupDialog{"dialog326", LoadPopupResources, false, DialogEscape::Cancel};

}  // namespace

PopupDlg::PopupDlg(wxWindow* parent)
    : ProgramDlg(parent, kPopupDialog, wxString::FromUTF8("MONTAK\xC2\xAE Design")) {
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { ZoomIn(); }, WxCommandId(kCmdZoomIn));
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { ZoomOut(); }, WxCommandId(kCmdZoomOut));
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { EndDialog(wxID_CANCEL); }, WxCommandId(kCmdClose));
  // The picture keeps its place and size when the window's size changes (the toolkit would
  // stretch a single child over the whole window).
  Bind(wxEVT_SIZE, [](wxSizeEvent&) {});
  Bind(wxEVT_CONTEXT_MENU, &PopupDlg::OnContextMenu, this);
  Bind(wxEVT_MOUSEWHEEL, &PopupDlg::OnMouseWheel, this);
  Bind(wxEVT_LEFT_DOWN, &PopupDlg::OnLeftDown, this);
  // The resource's sizes are where the window and its picture start, not their least
  // sizes: both fit the picture once one is shown.
  SetMinSize(wxDefaultSize);
  // The picture covers the dialog: its mouse events are the dialog's.
  if (wxWindow* picture = FindWindow(kCtlPicture)) {
    picture->SetMinSize(wxDefaultSize);
    picture->Bind(wxEVT_MOUSEWHEEL, &PopupDlg::OnMouseWheel, this);
    picture->Bind(wxEVT_LEFT_DOWN, &PopupDlg::OnLeftDown, this);
  }
  PopupContextMenu = [this](wxMenu& menu, const wxPoint& point) { PopupMenu(&menu, point); };
}

void PopupDlg::SetImagePath(const std::string& path) { imagePath_ = path; }

void PopupDlg::SetZoom(double zoom) { zoom_ = zoom; }

int PopupDlg::ShowModal() {
  if (!imagePath_.empty()) {
    openRect_ = GetRect();
    ShowImage();
  }
  wxDialog::ShowModal();
  return wxID_CANCEL;
}

void PopupDlg::ShowImage() {
  auto* picture = dynamic_cast<wxStaticBitmap*>(FindWindow(kCtlPicture));
  if (!picture) return;
  AddImageHandlers();
  wxImage image;
  {
    wxLogNull quiet;  // a file that does not load is no error to report: nothing changes
    if (imagePath_.empty() || !image.LoadFile(wxString::FromUTF8(imagePath_)) || !image.IsOk()) return;
  }
  picture->Hide();
  shown_ = ScaledPictureSize({image.GetWidth(), image.GetHeight()}, zoom_);
  // A picture scaled to nothing still needs a bitmap of one pixel.
  image.Rescale(std::max(shown_.width, 1), std::max(shown_.height, 1), wxIMAGE_QUALITY_HIGH);
  picture->SetBitmap(wxBitmap(image));
  picture->SetSize(0, 0, shown_.width, shown_.height);
  const PixelSize window = PopupWindowSize(shown_);
  SetSize(wxRect(openRect_.GetTopLeft(), wxSize(window.width, window.height)));
  // Where the window's frame takes more than the 6 and 30 pixels, the window grows to show
  // the whole picture.
  const wxSize client = GetClientSize();
  if (client.x < shown_.width || client.y < shown_.height)
    SetClientSize(std::max(client.x, shown_.width), std::max(client.y, shown_.height));
  picture->Show();
}

void PopupDlg::ZoomIn() {
  const double zoom = ZoomedIn(zoom_, shown_);
  if (zoom == zoom_) return;
  zoom_ = zoom;
  ShowImage();
}

void PopupDlg::ZoomOut() {
  const double zoom = ZoomedOut(zoom_);
  if (zoom == zoom_) return;
  zoom_ = zoom;
  ShowImage();
}

void PopupDlg::ShowContextMenu(const wxPoint& screenPoint) {
  std::unique_ptr<wxMenu> menu(LoadPopupMenu(kMenuZoom));
  if (menu) PopupContextMenu(*menu, ScreenToClient(screenPoint));
}

// The wheel turned away from the user enlarges; turned toward the user, or a step of
// nothing, shrinks. The toolkit's own wheel handling follows.
void PopupDlg::OnMouseWheel(wxMouseEvent& event) {
  if (event.GetWheelAxis() == wxMOUSE_WHEEL_VERTICAL) {
    if (event.GetWheelRotation() > 0)
      ZoomIn();
    else
      ZoomOut();
  }
  event.Skip();
}

void PopupDlg::OnLeftDown(wxMouseEvent& event) {
  auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
  ShowContextMenu(window ? window->ClientToScreen(event.GetPosition()) : wxGetMousePosition());
}

void PopupDlg::OnContextMenu(wxContextMenuEvent& event) {
  const wxPoint point = event.GetPosition();
  ShowContextMenu(point == wxDefaultPosition ? wxGetMousePosition() : point);
}
