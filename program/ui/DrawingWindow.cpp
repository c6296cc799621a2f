/*
 * Connects one drawing view to a wx window: it gives the view the client size, screen metrics and
 * scroll position, paints the view's drawing pass through a cairo device, and passes mouse, wheel,
 * scroll and size events on to the view. The nested Host carries out what the view asks of its
 * window and of the main frame. Handlers that call the view outside a paint put a MeasuringDevice
 * in place for the whole call, because hit regions need text extents. A paint installs its own
 * CairoDevice and removes it afterwards. After any change to the view, ApplyScroll copies its
 * extent onto the scroll bars and Refresh repaints. The zoom frame is drawn on an overlay, which
 * is reset after every paint.
 */
#include "ui/DrawingWindow.h"

#include <cairo-svg.h>
#include <cairo.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dcclient.h>
#include <wx/dcscreen.h>
#include <wx/graphics.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "app/MONTAK.h"
#include "base/Messages.h"
#include "cairo/CairoDevice.h"
#include "document/MONTAKDoc.h"
#include "ui/MainFrm.h"
#include "ui/ViewDialogs.h"

namespace {

// The device capabilities of the screen: its size in pixels and millimetres, the logical
// inch.
DeviceCaps ScreenCaps(int width, int height) {
  // The physical size comes from the arguments, which are the window's client size, not the
  // display size; the other values come from the screen.
  DeviceCaps caps;
  const wxSize pixels = wxGetDisplaySize();
  const wxSize mm = wxGetDisplaySizeMM();
  const wxSize ppi = wxScreenDC().GetPPI();
  caps.horzRes = pixels.x;
  caps.vertRes = pixels.y;
  caps.horzSizeMm = mm.x;
  caps.vertSizeMm = mm.y;
  // A screen that reports no resolution is taken as 96 pixels per logical inch.
  caps.logPixelsX = ppi.x > 0 ? ppi.x : 96;
  caps.logPixelsY = ppi.y > 0 ? ppi.y : 96;
  caps.physicalWidth = width;
  caps.physicalHeight = height;
  return caps;
}

// A device for measuring while the view handles the mouse or a command outside a paint
// (hit regions need the text extents): a cairo context on a one-pixel image with the
// screen's capabilities, handed to the view while it lives.
class MeasuringDevice {
public:
  // The device is installed only when the view has none, so a paint device already in place is
  // never replaced; the destructor likewise removes only what it installed.
  MeasuringDevice(CMONTAKView& view, const wxSize& client)
      : view_(view), previous_(view.GetDevice()),
        surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1)),
        cr_(cairo_create(surface_)),
        device_(cr_, ScreenCaps(client.x, client.y)) {
    if (!previous_) view_.SetDevice(&device_);
  }
  ~MeasuringDevice() {
    if (!previous_) view_.SetDevice(nullptr);
    // The context is destroyed before the surface it draws on.
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }
  MeasuringDevice(const MeasuringDevice&) = delete;
  MeasuringDevice& operator=(const MeasuringDevice&) = delete;

private:
  // Members are initialised in declaration order, and that order is needed: cr_ is made on
  // surface_, and device_ is made on cr_.
  CMONTAKView& view_;
  DrawDevice* previous_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
  CairoDevice device_;
};

// The clipboard's name of a drawing in SVG.
constexpr const char* kSvgFormat = "image/svg+xml";

// A picture of width × height from an RGB24 cairo image surface.
wxImage ImageOfSurface(cairo_surface_t* surface, int width, int height) {
  // The surface is flushed so that its pixel data is complete before it is read. Rows are stepped
  // by the stride, which can be wider than width × 4 bytes.
  cairo_surface_flush(surface);
  wxImage image(width, height, false);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  unsigned char* rgb = image.GetData();
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < width; ++x, rgb += 3) {
      // The unused top byte is dropped. For example, the word 0x00FF8000 gives red 255, green 128
      // and blue 0.
      const std::uint32_t pixel = row[x];  // 0x00RRGGBB in native order
      rgb[0] = static_cast<unsigned char>(pixel >> 16);
      rgb[1] = static_cast<unsigned char>(pixel >> 8);
      rgb[2] = static_cast<unsigned char>(pixel);
    }
  }
  return image;
}

// Cairo calls this for every chunk of SVG output; each chunk is appended to the std::string passed
// as the closure, and the call always reports success.
cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

DrawingWindow::DrawingWindow(wxWindow* parent, CMainFrame* main, CMONTAKDoc* document, const wxSize& size)
    : wxWindow(parent, wxID_ANY, wxPoint(0, 0), size,
               wxFULL_REPAINT_ON_RESIZE | wxHSCROLL | wxVSCROLL | wxWANTS_CHARS),
      main_(main),
      view_(std::make_unique<CMONTAKView>()) {
  // The paint handler covers the whole client area itself, so no background is erased first.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  view_->SetDocument(document);
  view_->SetHost(&host_);
  Bind(wxEVT_PAINT, &DrawingWindow::OnPaint, this);
  Bind(wxEVT_SIZE, &DrawingWindow::OnSize, this);
  Bind(wxEVT_MOUSEWHEEL, &DrawingWindow::OnWheel, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, &DrawingWindow::OnCaptureLost, this);
  for (auto type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP,
                    wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP, wxEVT_MOTION})
    Bind(type, &DrawingWindow::OnMouse, this);
  for (auto type : {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP, wxEVT_SCROLLWIN_LINEDOWN,
                    wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN, wxEVT_SCROLLWIN_THUMBTRACK,
                    wxEVT_SCROLLWIN_THUMBRELEASE})
    Bind(type, &DrawingWindow::OnScroll, this);
  // The client size and metrics reach the view before its initial update, so the first zoom fits
  // the real window.
  UpdateClient();
  view_->OnInitialUpdate();
}

DrawingWindow::~DrawingWindow() {
  // The dialog works on the view, which goes with this window.
  if (zoomDlg_) delete zoomDlg_.get();
  // The document is released while the host is still set, in case the view's teardown calls back
  // into it.
  ReleaseDocument();
  view_->SetHost(nullptr);
  // Each wait cursor the view began and never ended is ended here, because wx's busy cursor is a
  // nested count that would otherwise stay raised.
  while (busy_ > 0) {
    --busy_;
    wxEndBusyCursor();
  }
}

void DrawingWindow::ReleaseDocument() {
  // A second call returns here, so OnDestroy runs only once whether the window or the document
  // closes first.
  if (released_) return;
  released_ = true;
  view_->OnDestroy();
  view_->SetDocument(nullptr);
}

void DrawingWindow::UpdateClient() {
  const wxSize size = GetClientSize();
  view_->SetClientSize(size.x, size.y);
  const DeviceCaps caps = ScreenCaps(size.x, size.y);
  ScreenMetrics metrics;
  // For example, a display 1920 pixels wide and 508 mm across gives 1000 / 508 × 1920 ≈ 3779.5; a
  // width of 0 mm falls back to 3780.
  metrics.PixelsPerMetre = caps.horzSizeMm > 0 ? 1000.0 / caps.horzSizeMm * caps.horzRes : 3780.0;
  metrics.LogPixelsX = caps.logPixelsX;
  metrics.LogPixelsY = caps.logPixelsY;
  view_->SetScreenMetrics(metrics);
}

void DrawingWindow::ApplyScroll() {
  const DeviceSize extent = view_->GetScrollExtent();
  const DevicePoint position = view_->GetScrollPosition();
  const wxSize client = GetClientSize();
  // A range of 0 hides the bar while the extent fits. For example, an extent of 1500 with a client
  // width of 1000 gives range 1500 and thumb 1000, so the positions run from 0 to 500.
  SetScrollbar(wxHORIZONTAL, position.x, client.x, extent.cx > client.x ? extent.cx : 0);
  SetScrollbar(wxVERTICAL, position.y, client.y, extent.cy > client.y ? extent.cy : 0);
}

bool DrawingWindow::OnViewCommand(int id) {
  CMONTAKView& view = *view_;
  // The measuring device lives until the function returns, covering the command as well as the
  // dialog setup.
  MeasuringDevice measuring(view, GetClientSize());
  switch (id) {
    case CMONTAKView::kZoomAll: view.OnZoomAll(); break;
    case CMONTAKView::kZoomExtents: view.OnZoomExtents(); break;
    case CMONTAKView::kZoomEnlarge: view.OnZoomEnlarge(); break;
    case CMONTAKView::kZoomShrink: view.OnZoomShrink(); break;
    case CMONTAKView::kZoomWindow: view.OnZoomWindow(); break;
    case CMONTAKView::kZoomDynamic: view.OnZoomDynamic(); break;
    case CMONTAKView::kZoomPrevious: view.OnZoomPrevious(); break;
    case CMONTAKView::kZoomNext: view.OnZoomNext(); break;
    case CMONTAKView::kZoomToScale: {
      view.OnZoomToScale();
      // The dialog is kept through a weak reference, so one that was closed and destroyed reads as
      // null here and is made again.
      auto* dialog = GetZoomDialog();
      if (!dialog) {
        dialog = new ZoomDlgWindow(this, view);
        // The dialog's changes apply to the view outside this function, so they repeat the same
        // scroll, repaint and scale display.
        dialog->Applied = [this] {
          ApplyScroll();
          Refresh(false);
          if (main_) main_->Status().ShowDisplayScale();
        };
        zoomDlg_ = dialog;
      }
      dialog->PutFields();
      dialog->Show();
      dialog->Raise();
      break;
    }
    case CMONTAKView::kRedraw:
      // Every window of the document repaints, not only this one.
      if (CMONTAKDoc* doc = view.GetMONTAKDoc()) doc->UpdateViews();
      break;
    case CMONTAKView::kShowPlan: view.OnViewType(kViewPlan); break;
    case CMONTAKView::kShowXZ: view.OnViewType(kViewXZ); break;
    case CMONTAKView::kShowYZ: view.OnViewType(kViewYZ); break;
    case CMONTAKView::kShowIsometric: view.OnViewType(kViewIsometric); break;
    case CMONTAKView::kShow3D: view.OnViewType(kView3D); break;
    case CMONTAKView::kViewLeftLeft:
    case CMONTAKView::kViewRightRight:
    case CMONTAKView::kViewUpUp:
    case CMONTAKView::kViewDownDown:
    case CMONTAKView::kViewLeft:
    case CMONTAKView::kViewRight:
    case CMONTAKView::kViewUp:
    case CMONTAKView::kViewDown: view.OnViewPointStep(id); break;
    // Unknown ids return before the scroll, repaint and status steps, so they leave the window
    // untouched.
    default: return false;
  }
  ApplyScroll();
  Refresh(false);
  if (main_) main_->Status().ShowDisplayScale();
  return true;
}

ZoomDlgWindow* DrawingWindow::GetZoomDialog() const { return static_cast<ZoomDlgWindow*>(zoomDlg_.get()); }

wxStockCursor DrawingWindow::CursorOf(int cursorId) {
  switch (cursorId) {
    case kCursorIdPanAlternate: return wxCURSOR_SIZING;  // pan with the alternate button
    case kCursorIdPan: return wxCURSOR_HAND;
    case kCursorIdCross: return wxCURSOR_CROSS;
    case kCursorIdBullseye: return wxCURSOR_BULLSEYE;
    case kCursorIdOrbit: return wxCURSOR_SIZENS;
    case kCursorIdZoom: return wxCURSOR_MAGNIFIER;  // zoom window, dynamic zoom
    default: return wxCURSOR_ARROW;
  }
}

void DrawingWindow::PaintInto(void* context, int width, int height) {
  auto* cr = static_cast<cairo_t*>(context);
  // A view without a document gets no device at all.
  if (!view_->GetMONTAKDoc()) {
    // Without a document the view draws nothing: the window shows its background. With one
    // the view's pass fills it.
    const std::uint32_t colour = theApp().View.BackGroundColor;  // 0x00BBGGRR
    // The red value is taken from the low byte. For example, 0x00FF0000 paints pure blue.
    cairo_set_source_rgb(cr, (colour & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0, ((colour >> 16) & 0xFF) / 255.0);
    cairo_paint(cr);
    return;
  }
  // The view draws device points less the scroll position.
  const DevicePoint scroll = view_->GetScrollPosition();
  cairo_translate(cr, -scroll.x, -scroll.y);
  // The device is given the target's own size as its physical size.
  CairoDevice device(cr, ScreenCaps(width, height));
  view_->SetDevice(&device);
  view_->OnDraw(device);
  // The device is cleared after the pass so that a later MeasuringDevice, which installs itself
  // only when none is set, can take its place.
  view_->SetDevice(nullptr);
}

void DrawingWindow::Paint(cairo_t* target, int width, int height) {
  // A zero-sized or negative area paints nothing.
  if (width <= 0 || height <= 0) return;
  if (theApp().View.DoubleBuffer) {
    // The whole pass into an image first, then onto the target in one step.
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(image);
    PaintInto(cr, width, height);
    cairo_destroy(cr);
    // Saving and restoring keeps the image source from remaining on the target afterwards.
    cairo_save(target);
    cairo_set_source_surface(target, image, 0, 0);
    cairo_paint(target);
    cairo_restore(target);
    cairo_surface_destroy(image);
  } else {
    // PaintInto translates the context and sets sources, so the target's state is restored around
    // it.
    cairo_save(target);
    PaintInto(target, width, height);
    cairo_restore(target);
  }
}

bool DrawingWindow::CopyToClipboard() {
  const wxSize size = GetClientSize();
  if (size.x <= 0 || size.y <= 0) return false;
  // The picture as the window shows it: the background and the view's drawing pass.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.x, size.y);
  cairo_t* cr = cairo_create(surface);
  PaintInto(cr, size.x, size.y);
  cairo_destroy(cr);
  const wxImage image = ImageOfSurface(surface, size.x, size.y);
  cairo_surface_destroy(surface);
  // The same pass once more onto an SVG surface of the client size (in points: one a pixel).
  std::string svg;
  // The SVG is sized in points at one point per pixel. Cairo writes through AppendToString into
  // svg.
  cairo_surface_t* vector = cairo_svg_surface_create_for_stream(&AppendToString, &svg, size.x, size.y);
  cr = cairo_create(vector);
  PaintInto(cr, size.x, size.y);
  cairo_destroy(cr);
  // Finishing flushes all remaining SVG output into the string before the status and length are
  // checked.
  cairo_surface_finish(vector);
  const bool svgMade = cairo_surface_status(vector) == CAIRO_STATUS_SUCCESS && !svg.empty();
  cairo_surface_destroy(vector);

  auto* data = new wxDataObjectComposite;
  // The bitmap is added as the preferred format; the SVG is added only when a non-empty document
  // was made without error.
  data->Add(new wxBitmapDataObject(wxBitmap(image)), true);
  if (svgMade) {
    auto* drawing = new wxCustomDataObject(wxDataFormat(kSvgFormat));
    drawing->SetData(svg.size(), svg.data());
    data->Add(drawing);
  }
  // The warnings' texts are fixed, in every interface language.
  wxClipboardLocker clipboard;
  if (!clipboard) {
    // The clipboard never took the data here, so it is freed.
    delete data;
    ShowWarning("Fehler, kann die Zwischenablage nicht öffnen.");
    return false;
  }
  // The clipboard owns the data from here on, whether it takes it or not.
  if (!wxTheClipboard->SetData(data)) {
    ShowWarning("Unable to set Clipboard data");
    return false;
  }
  return true;
}

void DrawingWindow::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  const wxSize size = GetClientSize();
  wxGraphicsContext* graphics = dc.GetGraphicsContext();
  // The graphics context's native handle is used as the cairo target; when either is missing the
  // paint draws nothing.
  auto* target = graphics ? static_cast<cairo_t*>(graphics->GetNativeContext()) : nullptr;
  if (!target) return;
  // PaintingDrawing is true in the main window's status only for the duration of this paint.
  if (main_) main_->Status().PaintingDrawing = true;
  Paint(target, size.x, size.y);
  if (main_) main_->Status().PaintingDrawing = false;
  painted_ = true;
  // The paint covered the zoom frame: it is drawn on a fresh overlay again.
  overlay_.Reset();
  DrawZoomFrame();
}

void DrawingWindow::OnSize(wxSizeEvent& event) {
  // The order matters: the new client size and metrics first, then the transform, then the scroll
  // bars from the extent that transform gives.
  UpdateClient();
  view_->UpdateTransform(false);
  ApplyScroll();
  Refresh(false);
  event.Skip();
}

void DrawingWindow::OnScroll(wxScrollWinEvent& event) {
  const int orientation = event.GetOrientation();
  const wxSize client = GetClientSize();
  const int page = orientation == wxHORIZONTAL ? client.x : client.y;
  // A line is a tenth of a page, and at least one pixel. For example, a client height of 450 gives
  // lines of 45 pixels and pages of 450.
  const int line = page / 10 > 0 ? page / 10 : 1;
  DevicePoint position = view_->GetScrollPosition();
  int& value = orientation == wxHORIZONTAL ? position.x : position.y;
  const wxEventType type = event.GetEventType();
  if (type == wxEVT_SCROLLWIN_TOP) value = 0;
  else if (type == wxEVT_SCROLLWIN_BOTTOM) value = GetScrollRange(orientation);
  else if (type == wxEVT_SCROLLWIN_LINEUP) value -= line;
  else if (type == wxEVT_SCROLLWIN_LINEDOWN) value += line;
  else if (type == wxEVT_SCROLLWIN_PAGEUP) value -= page;
  else if (type == wxEVT_SCROLLWIN_PAGEDOWN) value += page;
  else value = event.GetPosition();
  // The view gets the position as computed; the stored position is then held at zero or above.
  view_->ScrollTo(position);
  view_->SetScrollPosition(position.x < 0 ? 0 : position.x, position.y < 0 ? 0 : position.y);
  ApplyScroll();
  Refresh(false);
}

void DrawingWindow::OnMouse(wxMouseEvent& event) {
  const DevicePoint p{event.GetX(), event.GetY()};
  MeasuringDevice measuring(*view_, GetClientSize());
  const wxEventType type = event.GetEventType();
  // A button press takes the keyboard focus so that keys reach this window.
  if (type == wxEVT_LEFT_DOWN || type == wxEVT_MIDDLE_DOWN || type == wxEVT_RIGHT_DOWN) SetFocus();
  if (type == wxEVT_LEFT_DOWN) view_->OnLButtonDown(p);
  else if (type == wxEVT_LEFT_UP) view_->OnLButtonUp(p);
  else if (type == wxEVT_LEFT_DCLICK) view_->OnLButtonDblClk(p);
  else if (type == wxEVT_MIDDLE_DOWN) view_->OnMButtonDown(p);
  else if (type == wxEVT_MIDDLE_UP) view_->OnMButtonUp(p);
  else if (type == wxEVT_RIGHT_DOWN) view_->OnRButtonDown(p);
  else if (type == wxEVT_RIGHT_UP) view_->OnRButtonUp(p);
  else if (type == wxEVT_MOTION) {
    // The button and modifier state goes to the view as kKey flags.
    int keys = 0;
    if (event.LeftIsDown()) keys |= kKeyLButton;
    if (event.RightIsDown()) keys |= kKeyRButton;
    if (event.MiddleIsDown()) keys |= kKeyMButton;
    if (event.ShiftDown()) keys |= kKeyShift;
    if (event.ControlDown()) keys |= kKeyControl;
    view_->OnMouseMove(p, keys);
  }
  // A pan or zoom by mouse can move the view, so the scroll bars follow it. Repaints come from the
  // view through Host.
  ApplyScroll();
}

// The loss is handled with nothing done; the view keeps its own state.
void DrawingWindow::OnCaptureLost(wxMouseCaptureLostEvent&) {}

void DrawingWindow::OnWheel(wxMouseEvent& event) {
  // The wheel turns the window of the main window under the mouse, whichever has the focus.
  const wxPoint screen = ClientToScreen(event.GetPosition());
  wxWindow* under = wxFindWindowAtPoint(screen);
  // Only windows under the same top-level window are given the wheel. The event is copied, and its
  // position is converted to that window's client coordinates.
  if (under && under != this && wxGetTopLevelParent(under) == wxGetTopLevelParent(this)) {
    wxMouseEvent moved(event);
    moved.SetEventObject(under);
    moved.SetPosition(under->ScreenToClient(screen));
    under->GetEventHandler()->ProcessEvent(moved);
    return;
  }
  // The wheel reaches the view only when this window is the one under the mouse.
  MeasuringDevice measuring(*view_, GetClientSize());
  view_->OnMouseWheel(event.GetWheelRotation());
  ApplyScroll();
  Refresh(false);
  if (main_) main_->Status().ShowDisplayScale();
}

void DrawingWindow::DrawZoomFrame() {
  // Without a frame there is nothing to draw.
  if (!zoomFrame_) return;
  wxClientDC dc(this);
  wxDCOverlay overlayDc(overlay_, &dc);
  // Clearing the overlay removes the previous frame before the new one is drawn.
  overlayDc.Clear();
  const DeviceRect& r = *zoomFrame_;
  // The rubber band in grey, the dynamic frame in white.
  dc.SetPen(wxPen(dynamicFrame_ ? *wxWHITE : wxColour(128, 128, 128), 1, wxPENSTYLE_DOT));
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.DrawRectangle(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

// --- What the view asks ---

void DrawingWindow::Host::Invalidate() { window_.Refresh(false); }

void DrawingWindow::Host::InvalidateRegion(const Region& area) {
  if (area.IsEmpty()) return;
  const DeviceRect box = area.BoundingBox();
  // One is added to the width and height, so the box's right and bottom edges are repainted too.
  // For example, left 10 and right 20 give a width of 11.
  window_.RefreshRect(wxRect(box.left, box.top, box.right - box.left + 1, box.bottom - box.top + 1), false);
}

void DrawingWindow::Host::CaptureMouse() {
  // wx counts captures, so a second capture would need a second release; the check keeps the count
  // at one.
  if (!window_.HasCapture()) window_.wxWindow::CaptureMouse();
}

void DrawingWindow::Host::ReleaseMouse() {
  if (window_.HasCapture()) window_.wxWindow::ReleaseMouse();
}

void DrawingWindow::Host::ShowZoomFrame(std::optional<DeviceRect> frame, bool dynamic) {
  window_.zoomFrame_ = frame;
  window_.dynamicFrame_ = dynamic;
  if (frame) {
    window_.DrawZoomFrame();
  } else {
    {
      wxClientDC dc(&window_);
      wxDCOverlay overlayDc(window_.overlay_, &dc);
      overlayDc.Clear();
    }
    window_.overlay_.Reset();
    window_.Refresh(false);
  }
}

void DrawingWindow::Host::SetCursor(int cursorId) { window_.wxWindow::SetCursor(wxCursor(CursorOf(cursorId))); }

void DrawingWindow::Host::BeginWaitCursor() {
  // busy_ counts the wx busy cursors begun, so the destructor can end any left open.
  ++window_.busy_;
  wxBeginBusyCursor();
}

void DrawingWindow::Host::EndWaitCursor() {
  // An end with no matching begin is ignored, so wx's nesting never goes below zero.
  if (window_.busy_ == 0) return;
  --window_.busy_;
  wxEndBusyCursor();
}

void DrawingWindow::Host::ShowCursorPosition(const Pt& p) {
  if (window_.main_) window_.main_->Status().ShowCursorPosition(p);
}

void DrawingWindow::Host::ShowDisplayScale() {
  if (window_.main_) window_.main_->Status().ShowDisplayScale();
}

void DrawingWindow::Host::ShowDistance(double metres) {
  if (!window_.main_) return;
  // The distance is stored in the status first, then shown from there.
  window_.main_->Status().MeasuredDistance = metres;
  window_.main_->Status().ShowDistance();
}

void DrawingWindow::Host::ShowTimes() {
  if (window_.main_) window_.main_->Status().ShowTimes();
}

void DrawingWindow::Host::SetViewTracking(bool on) {
  if (window_.main_) window_.main_->ViewTracking = on;
}

void DrawingWindow::Host::SetPrinting(bool on) {
  if (window_.main_) window_.main_->Printing = on;
}

bool DrawingWindow::Host::IsPrinting() const { return window_.main_ && window_.main_->Printing; }

void DrawingWindow::Host::ShowContextMenu(int menuId, DevicePoint clientPoint) {
  if (!window_.main_) return;
  // The user text under the point is recorded before the menu opens, so the menu's commands can
  // find it.
  window_.main_->ContextMenuObject = window_.GetView().UserTextAt(clientPoint);
  window_.main_->Bars().ShowContextMenu(menuId, window_.ClientToScreen(wxPoint(clientPoint.x, clientPoint.y)));
}

void DrawingWindow::Host::BeginDrawnValueEdit(DevicePoint clientPoint) {
  // Only the screen point is stored; nothing opens here.
  if (window_.main_) window_.main_->ValueEditPoint = window_.ClientToScreen(wxPoint(clientPoint.x, clientPoint.y));
}
