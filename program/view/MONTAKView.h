#pragma once
// The drawing view of a document window without its window: the projection of model points
// to device points for the five view types, the scale that fits the drawing extents into
// the client area, the zoom list and its commands, the view's [VIEWS] record, the drawing
// pass, the mouse with its cursor states, the hit test, the printed page and its transform,
// the repaint after an update, and the colours, pens, dash patterns and grips the drawing
// objects draw with. The window that shows the view hands in its client size, scroll
// position and screen metrics, forwards the commands and the mouse (client pixels), paints
// through OnDraw, and afterwards applies the scroll position and scroll extent read here;
// what the view asks of the window and the main frame goes through its ViewHost.
#include <array>
#include <cstdint>
#include <optional>

#include "base/Matrix.h"
#include "view/CursorStack.h"
#include "document/ImportView.h"
#include "view/VPointDlg.h"
#include "view/ZoomDlg.h"
#include "view/ZoomList.h"
#include "drawing/DrawView.h"
#include "drawing/Region.h"

class CMONTAKDoc;
class DrawObj;
class TextWriter;
class ViewHost;

// The interaction states of the view's mouse, with the cursor each shows.
enum CursorStates {
  kCursorNormal = 0,       // system arrow
  kCursorZoomWindow = 4,   // 1496
  kCursorZoomDynamic = 5,  // 1496
  kCursorOrbit = 7,        // 1495
  kCursorPan = 8,          // 1492
  kCursorPanAlternate = 10 // 1491
};
// The view's cursor resources.
enum CursorIds {
  kCursorIdPanAlternate = 1491,
  kCursorIdPan = 1492,
  kCursorIdCross = 1493,     // not used by the view
  kCursorIdBullseye = 1494,  // not used by the view
  kCursorIdOrbit = 1495,
  kCursorIdZoom = 1496,
};
// The cursor resource of a state: 0 for the system arrow, else 1491 … 1496.
int CursorIdOf(int state);

// The buttons and keys held during a mouse message (the MK_ values).
enum MouseKeys { kKeyLButton = 0x01, kKeyRButton = 0x02, kKeyShift = 0x04, kKeyControl = 0x08, kKeyMButton = 0x10 };

// The printer page being printed: the drawing rectangle of the page in printer pixels.
struct PrintPageInfo {
  DeviceRect DrawArea;
};

// What the window measures on a screen device context.
struct ScreenMetrics {
  double PixelsPerMetre = 0.0;  // 1000 / HORZSIZE (mm) · HORZRES (pixels)
  int LogPixelsX = 96;          // pixels per logical inch
  int LogPixelsY = 96;
};

// The parent frame as the [VIEWS] record keeps it: its restored window rectangle in screen
// coordinates and whether it is maximised or minimised.
struct ViewFrameState {
  DeviceRect Restored;
  bool Maximised = false;
  bool Minimised = false;
};

class CMONTAKView : public DrawView {
public:
  // The view-type commands: plan and section, XZ, YZ, isometric, 3D.
  static constexpr int kShowPlan = 22771;
  static constexpr int kShowXZ = 22772;
  static constexpr int kShowYZ = 22773;
  static constexpr int kShowIsometric = 22774;
  static constexpr int kShow3D = 22775;
  // Zoom commands.
  static constexpr int kZoomAll = 22784;
  static constexpr int kZoomExtents = 22888;
  static constexpr int kZoomEnlarge = 22781;
  static constexpr int kZoomShrink = 22783;
  static constexpr int kZoomPrevious = 22886;
  static constexpr int kZoomNext = 22780;
  // View-point steps of the 3-D view: a sixteenth of π left, right, up, down, then a
  // hundred-twenty-eighth.
  static constexpr int kViewLeftLeft = 22776;
  static constexpr int kViewRightRight = 22777;
  static constexpr int kViewUpUp = 22778;
  static constexpr int kViewDownDown = 22779;
  static constexpr int kViewLeft = 22890;
  static constexpr int kViewRight = 22891;
  static constexpr int kViewUp = 22892;
  static constexpr int kViewDown = 22893;
  static constexpr int kZoomWindow = 22785;
  static constexpr int kZoomDynamic = 22782;
  static constexpr int kZoomToScale = 22887;
  static constexpr int kRedraw = 22889;
  // Context menu of the drawing.
  static constexpr int kContextMenu = 313;

  CMONTAKView();
  // The dialogs hold their view.
  CMONTAKView(const CMONTAKView&) = delete;
  CMONTAKView& operator=(const CMONTAKView&) = delete;

  // --- The window and frame around the view (null: none) ---
  void SetHost(ViewHost* host) { host_ = host; }
  ViewHost* GetHost() const { return host_; }

  // --- What the window hands in ---
  // The document (null: none); the initial update counts the view with the document.
  void SetDocument(CMONTAKDoc* document) { document_ = document; }
  CMONTAKDoc* GetMONTAKDoc() const { return document_; }
  void SetDevice(DrawDevice* device) { device_ = device; }
  // The client rectangle's right and bottom.
  // While the view shows the drawing whole, its zoom takes the new size too: the drawing is
  // fitted to the window as it now is, and no scroll range stays from an older size.
  void SetClientSize(int width, int height);
  DeviceSize GetClientSize() const { return client_; }
  // The screen metrics, or none when no screen device context can be had (no main frame).
  // Each measure sets the program's DPI factors (LogPixels / 96).
  void SetScreenMetrics(std::optional<ScreenMetrics> metrics);
  // The scroll position the user scrolled to.
  void ScrollTo(DevicePoint position) { scroll_ = position; }

  // --- What the window applies ---
  DevicePoint GetScrollPosition() const override { return scroll_; }
  // The total scroll size: the current entry's client size times its factor.
  DeviceSize GetScrollExtent() const { return scrollExtent_; }
  // Sets x when x ≥ 0 and y when y ≥ 0; nothing when both are 0 or less.
  void SetScrollPosition(int x, int y);

  // --- Projection ---
  int GetViewType() const override { return viewType_; }
  void SetViewType(int type) { viewType_ = type; }
  Pt GetViewDirection() const override { return direction_; }
  bool IsRenderingImage() const override { return magnify_ > 1; }
  DrawDoc* GetDocument() const override;
  DrawDevice* GetDevice() override { return device_; }
  Pt ProjectPoint(const Pt& p) const override;
  DevicePoint WorldToScreen(const Pt& p, bool project = true) const override;
  Pt ScreenToWorld(int x, int y) const override;
  // Device units per metre of paper at the drawing scale: the printer's, or on screen the
  // device units per model metre times the drawing scale N; 0 without a document.
  double GetPaperScaleX(const DrawDevice& device) const override;
  double GetPaperScaleY(const DrawDevice& device) const override;
  // The screen scale denominator N of the current transform (1 : N); 1 without metrics.
  double GetDisplayScale() const;
  // Recomputes the transform, its inverse, the scroll extent, the view type and the display
  // scale from the current zoom entry and the document's extents in this projection
  // (includeLimits: the document's stored drawing limits count too).
  void UpdateTransform(bool includeLimits);
  // Sets the direction of the 3-D view (and of the current entry) and its two rotations.
  void SetViewDirection(const Pt& direction);
  // The transform of a printed page, the drawing area of the page given in printer pixels:
  // model metres at the document's drawing scale 1 : N, the centre of the drawing extents
  // in the middle of the page layout's frame (12.5 mm higher when a title block is printed),
  // shifted right by CSOrigin's x and up by its z, less the printer's unprintable offsets.
  // The inverse stays. False without a document, which keeps the transform.
  bool SetPrintTransform(const DeviceRect& drawArea);
  const Matrix& GetTransform() const { return transform_; }

  // A report image: every device point k times (2, 4 or 8; 1 none) about the scroll
  // position, less the bitmap origin.
  void SetImageMagnify(int k) { magnify_ = k; }
  void SetBitmapOrigin(std::optional<DevicePoint> origin) { bitmapOrigin_ = origin; }

  // --- Zoom list and commands ---
  ZoomList& GetZoomList() { return zoomList_; }
  Zoom* GetCurrentZoom() { return zoomList_.GetCurrent(); }
  const Zoom* GetCurrentZoom() const { return zoomList_.GetCurrent(); }
  const Zoom* GetPreviousZoom() const { return zoomList_.GetPrevious(); }
  // The view's client size, view type and direction into an entry.
  void StoreViewIntoZoom(Zoom& entry) const;
  // The initial update: counts the view with its document and zooms (Zoom Extents for an
  // empty drawing list, else Zoom All).
  void OnInitialUpdate();
  // The view is closed: the document counts one view less (not below 0).
  void OnDestroy();
  void OnZoomAll() { ZoomAll(false); }
  void OnZoomExtents() { ZoomAll(true); }
  void OnZoomEnlarge();
  void OnZoomShrink();
  void OnZoomPrevious();
  void OnZoomNext();
  // A wheel turn towards the user (negative delta) shrinks, any other enlarges.
  void OnMouseWheel(int delta);
  // The view type (1 XZ … 5 3-D), then Zoom All.
  void OnViewType(int type);
  // One view-point step (kViewLeftLeft … kViewDown) of the 3-D view: the azimuth or the
  // elevation, held within ±π/2, changes; nothing in another view type, nor a step up (down)
  // at the top (bottom). False when nothing changed.
  bool OnViewPointStep(int command);
  // Zooms into the window (client coordinates); the scroll position follows the new entry
  // always, or else only when the new factor is above 1. A window of no
  // size and a view without a current entry change nothing. False then.
  bool ZoomIntoWindow(const DeviceRect& window, bool scrollAlways);
  // Rubber-band corners x0, y0, x1, y1 of the zoom commands.
  const DeviceRect& GetRubberBand() const { return rubberBand_; }

  void OnZoomWindow();
  void OnZoomDynamic();
  // Fills the zoom dialog (GetZoomDlg) from the view, then adds a copy of the current entry,
  // which the dialog changes; the window shows the dialog. Nothing without a current entry.
  void OnZoomToScale();
  ZoomDlg& GetZoomDlg() { return zoomDlg_; }
  VPointDlg& GetVPointDlg() { return vpointDlg_; }

  // --- Drawing pass ---
  // The whole drawing at the client size (on screen fitted again first while the view shows
  // it whole): on screen the background, on paper the page layout first; then every object on a visible layer in drawing order (the first empty
  // entry ends the list), the coordinate icon when "CS" is on; on screen the drawing time,
  // shown with the design time and the display scale. The device shows device points less
  // the scroll position: a window translates its context by −GetScrollPosition() first.
  // A view without a host draws too (pictures, files).
  void OnDraw(DrawDevice& device);
  // The Redraw command: the document repaints all its views.
  void OnRedraw();
  // The document changed: without a hint object the whole view repaints, fitted again to
  // the drawing's extent while it shows the drawing whole (zoom factor 1, not moved); with a
  // drawing object only its region (GetUpdateArea), with anything else nothing.
  void OnUpdate(DrawObj* hint);
  // The view shows the drawing whole: the current entry is neither magnified nor moved.
  bool ShowsWhole() const;
  // A repaint of the view when it has a document.
  void InvalidateIfDocument();

  // --- Printing ---
  // Before the page: Zoom All and the frame's printing flag.
  void OnBeginPrinting();
  // The page: the print transform for the page's drawing area, then the drawing pass on the
  // printer device. False without a document (nothing drawn).
  bool OnPrint(DrawDevice& device, const PrintPageInfo& info);
  // After the page: the printing flag cleared, Zoom Previous and the screen transform again.
  void OnEndPrinting();

  // --- Mouse (client pixels) ---
  int GetCursorState() const { return cursorState_; }
  // Stores the state and shows its cursor.
  void SetCursorState(int state);
  // The cursor of the current state (CursorIdOf), shown through the host.
  void UpdateCursor();
  void PushCursorState(int state) { cursorStack_.Push(state); }
  // The last pushed state, or Normal when none is left.
  int PopCursorState() { return cursorStack_.Pop(); }
  int GetCursorId() const { return CursorIdOf(cursorState_); }

  void OnLButtonDown(DevicePoint p);
  void OnLButtonUp(DevicePoint p);
  void OnMButtonDown(DevicePoint p) { OnLButtonDown(p); }
  void OnMButtonUp(DevicePoint p) { OnLButtonUp(p); }
  // keys: the MouseKeys held.
  void OnMouseMove(DevicePoint p, int keys);
  void OnLButtonDblClk(DevicePoint p);
  void OnRButtonDown(DevicePoint p);
  void OnRButtonUp(DevicePoint p) {}
  // Selects the objects whose regions hold the client point and returns the last of them
  // in drawing order; null when none was hit.
  DrawObj* HitTest(DevicePoint p);
  // The user text of the document under a client point (the one drawn last, on top), or
  // null; nothing is selected.
  DrawObj* UserTextAt(DevicePoint p);

  // The distance in the view plane between the last two left clicks (m) and the last
  // click; the double-click point where a drawn value's editor opens.
  double GetClickDistance() const { return clickDistance_; }
  DevicePoint GetDoubleClickPoint() const { return doubleClick_; }
  bool IsRubberBandActive() const { return rubberBandActive_; }

  // --- Repaint after an update of the document ---
  // Whole: the whole view; else Area, the region in client coordinates, when there is one.
  struct UpdateArea {
    bool Whole = false;
    std::optional<Region> Area;
  };
  // Without a hint object the whole view repaints; with a drawing object only its hit
  // region in this view, and nothing when it has none.
  UpdateArea GetUpdateArea(DrawObj* hint);

  // --- [VIEWS] record ---
  // The frame's rectangle (top, bottom, left, right) and state, then the current entry;
  // without a current entry the entry's fields are missing. No line end.
  void WriteViewState(TextWriter& out, const ViewFrameState& frame) const;
  // The same values as the document keeps them.
  ImportView GetViewRecord(const ViewFrameState& frame) const;
  // After opening a document: the current entry takes the record's window, client size,
  // scroll position, view type, direction, factor and offset (truncated), and the view
  // follows it; a view type outside 1 to 5 or a factor that is not above 0 keeps the
  // entry's. Nothing without a current entry. (The frame's placement is the window's.)
  void RestoreViewState(const ImportView& record);

  // --- Colours and dash patterns ---
  // Dash and gap lengths in device units, alternately, dash first.
  using LinePattern = std::array<std::uint32_t, 12>;
  // Black without a document; red for a selected object on screen; on paper the object's
  // colour (the layer's for −1) with white drawn black, or black for every object when the
  // page is printed black and white; on screen as AdjustColor.
  ColorRef GetDrawColor(const DrawDevice& device, const TextStyle* style, const Layer* layer,
                        bool selected) const override;
  // Black without a document or on a black-and-white page; on screen a white background
  // draws white black and a black background draws black white; otherwise the colour.
  ColorRef AdjustColor(const DrawDevice& device, ColorRef colour) const override;
  // The dash pattern of a line type (1 dashed, 2 dotted, 3 dash-dot, 4 dash-dot-dot) at the
  // paper scale of the view's own transform, times the line-type scale; solid (100, 0) when
  // the paper scale is below 1300 device units per metre or for any other line type.
  LinePattern MakeLinePattern(int lineType, double lineTypeScale) const;

  // The pen of a model line: a dashed one-pixel pen for a selected line on screen and for a
  // highlighted one; the plain styles of the line types for line type 0 and on paper with
  // PSComp; else the line type's dash pattern (MakeLinePattern). Width below 1 draws 1; the
  // colour as AdjustColor.
  Pen MakeWorldLinePen(const DrawDevice& device, int width, int lineType, double lineTypeScale,
                       ColorRef colour, bool selected, bool highlight) const;
  void DrawWorldLine(DrawDevice& device, const Pt& a, const Pt& b, int width, int lineType,
                     double lineTypeScale, ColorRef colour, bool selected, bool highlight) override;
  // The square of GripSize in GripColor (magnet: MagnetSize, MagnetColor) centred on p.
  void DrawGrip(DrawDevice& device, DevicePoint p, bool magnet) override;

  // The icon of the global coordinate system at the model origin in the plane of the view,
  // its letters X and Y (XZ: X and Z, YZ: Y and Z), one unit of it 10 mm of paper when
  // printing, else GCSIconSize / 2.3 pixels; a one-pixel pen in GCSColor.
  void DrawCoordinateIcon(DrawDevice& device);

  // --- View settings the drawing objects read ---
  int GetGripSize() const override;
  int GetCircleVertices() const override;
  bool IsDirectInput() const override;

private:
  void ZoomAll(bool includeLimits);
  bool InClient(DevicePoint p) const;
  // The height of a zoom frame dx wide in the window's proportions.
  int FrameHeightFor(int dx) const;
  // The second click of a zoom frame: zoom into the rubber band, the state before it back.
  void EndZoomFrame();
  // The document edits the value behind the object; its editor opens at p.
  void EditValueAt(DrawObj* object, DevicePoint p);
  // The client height over its width, which keeps a zoom frame in the window's proportions.
  double ClientRatio() const;
  void ApplyCurrentZoom();
  // Holds the scroll position within the scroll extent, as the window's scroll bars do.
  void ClampScroll();
  // The model point in the view plane of the view type (0: like XZ).
  Pt ProjectAs(int type, const Pt& p) const;
  // Device units per metre of paper measured on the current transform along x.
  double MeasuredPaperScaleX() const;
  // Steps 2 to 5 of the projection for a point of the view plane.
  DevicePoint ViewPlaneToDevice(const Pt& q) const;

  CMONTAKDoc* document_ = nullptr;
  DrawDevice* device_ = nullptr;
  DeviceSize client_;
  DevicePoint scroll_;
  DeviceSize scrollExtent_;
  std::optional<ScreenMetrics> metrics_;
  int viewType_ = kViewPlan;
  Pt direction_{-1.0, -1.0, 1.0};
  Matrix transform_{3, 3};
  Matrix inverse_{3, 3};
  Matrix elevationRotation_{3, 3};
  Matrix azimuthRotation_{3, 3};
  ZoomList zoomList_;
  DeviceRect rubberBand_;
  int magnify_ = 1;
  std::optional<DevicePoint> bitmapOrigin_;
  ViewHost* host_ = nullptr;
  int cursorState_ = kCursorNormal;
  CursorStack cursorStack_;
  bool buttonDown_ = false;
  DevicePoint lastMouse_;
  bool rubberBandActive_ = false;
  DevicePoint lastCorner_;
  DevicePoint lastClick_;
  double clickDistance_ = 0.0;
  DevicePoint doubleClick_;
  int panSteps_ = 0;
  ZoomDlg zoomDlg_;
  VPointDlg vpointDlg_;
};
