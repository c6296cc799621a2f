/*
 * The drawing view turns model points into device points and back, keeps the zoom list, and
 * paints, prints, colours and handles the mouse for one document. Each point is first projected
 * onto a view plane (XZ, YZ, plan, isometric or a rotated 3D view) and then passed through
 * transform_, a scale plus translation per axis. On screen, UpdateTransform builds transform_ from
 * the current zoom entry and the document's extents; when printing, SetPrintTransform builds it
 * from the page layout. ScreenToWorld uses inverse_, which only UpdateTransform sets. Printing
 * runs in a fixed order: OnBeginPrinting, then OnPrint, then OnEndPrinting. The view may have no
 * host_ or document_, so most of its methods check for them first.
 */
#include "view/MONTAKView.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <typeinfo>
#include <utility>
#include <vector>

#include "app/MONTAK.h"
#include "base/Constants.h"
#include "base/NumberFormat.h"
#include "base/StopWatch.h"
#include "base/TextFile.h"
#include "document/MONTAKDoc.h"
#include "view/ViewHost.h"
#include "drawing/DrawObj.h"
#include "drawing/Layer.h"
#include "drawing/RCS.h"
#include "drawing/TextStyle.h"
#include "drawing/DrawUserTxt.h"

namespace {

// Used in the isometric projection: the point (1, 0, 0) goes to (0.866, 0.5).
constexpr double kCos30 = 0.866025403;           // isometric axes
// Undoes the isometric projection on z = 0. Since u = cos30·(x − y) and v = (x + y)/2, it follows
// that x = v + u·tan30 and y = v − u·tan30, because 1/(2·cos30) = tan30.
constexpr double kTan30 = 0.5773502697125849;    // inverse of the isometric projection
constexpr double kBigViewStep = 0.19634954084935624;     // π / 16
constexpr double kSmallViewStep = 0.02454369260616953;   // π / 128
// At 778, an entry whose factor is at or below this value leaves the scroll position as it is,
// unless scrollAlways is set.
constexpr double kScrollAboveFactor = 1.00001;  // Enlarge and Shrink scroll above it


constexpr ColorRef kBlack = 0;
constexpr ColorRef kWhite = 0xFFFFFF;

// A dash length truncated to an unsigned device length; a negative scale or a length that
// is not a number gives 0, one beyond the range the largest length.
std::uint32_t ToPatternLength(double v) {
  // Zero also gives 0 here; MakeLinePattern then raises every length to at least 1.
  if (!(v > 0.0)) return 0;
  if (v >= 4294967295.0) return 4294967295u;
  return static_cast<std::uint32_t>(v);
}

}  // namespace

// The rotations are built from the default direction, so a 3D projection has its matrices before
// any zoom entry exists.
CMONTAKView::CMONTAKView() {
  SetViewDirection(direction_);
  // The view-point dialog works on its own view.
  vpointDlg_.View = this;
}

DrawDoc* CMONTAKView::GetDocument() const { return document_; }

// 144 logical pixels per inch give a factor of 1.5. Without metrics, the application's factors
// keep the values they had.
void CMONTAKView::SetScreenMetrics(std::optional<ScreenMetrics> metrics) {
  metrics_ = metrics;
  if (!metrics_) return;
  theApp().DpiFactorX = metrics_->LogPixelsX / 96.0;
  theApp().DpiFactorY = metrics_->LogPixelsY / 96.0;
}

void CMONTAKView::SetScrollPosition(int x, int y) {
  // When both coordinates are at or below zero, the position stays as it is. Otherwise each
  // non-negative coordinate is taken: (0, 50) sets x to 0 and y to 50, and then both are clamped.
  if (x <= 0 && y <= 0) return;
  if (x >= 0) scroll_.x = x;
  if (y >= 0) scroll_.y = y;
  ClampScroll();
}

void CMONTAKView::ClampScroll() {
  // An extent of 2000 with a client width of 800 lets x run from 0 to 1200. An extent no wider
  // than the client keeps x at 0.
  scroll_.x = std::clamp(scroll_.x, 0, std::max(0, scrollExtent_.cx - client_.cx));
  scroll_.y = std::clamp(scroll_.y, 0, std::max(0, scrollExtent_.cy - client_.cy));
}

// --- Projection ---

Pt CMONTAKView::ProjectAs(int type, const Pt& p) const {
  // Type 0 projects like XZ; an unknown type sends every point to the origin.
  switch (type) {
    case 0:
    case kViewXZ: return Pt(p.x, p.z, 0.0);
    case kViewYZ: return Pt(p.y, p.z, 0.0);
    case kViewPlan: return Pt(p.x, p.y, 0.0);
    case kViewIsometric: return Pt(kCos30 * p.x - kCos30 * p.y, 0.5 * p.x + 0.5 * p.y + p.z, 0.0);
    case kView3D: {
      // The azimuth rotation is applied first, then the elevation rotation. The rotated point's x
      // and z become the plane's coordinates, and its y, the depth, is dropped.
      const Pt r = (elevationRotation_ * azimuthRotation_).TransformPoint(p);
      return Pt(r.x, r.z, 0.0);
    }
    default: return Pt(0.0, 0.0, 0.0);
  }
}

Pt CMONTAKView::ProjectPoint(const Pt& p) const { return ProjectAs(viewType_, p); }

// Only the diagonal and the translation of transform_ are used, so the axes are never sheared. The
// steps run in order: scale and translate, then the zoom entry's pan offset, then the bitmap
// origin, then magnification.
DevicePoint CMONTAKView::ViewPlaneToDevice(const Pt& q) const {
  // Each product and each translation truncated on its own.
  long long x = static_cast<long long>(ToDeviceUnits(q.x * transform_.Get(0, 0))) + ToDeviceUnits(transform_.Get(0, 2));
  long long y = static_cast<long long>(ToDeviceUnits(q.y * transform_.Get(1, 1))) + ToDeviceUnits(transform_.Get(1, 2));
  if (const Zoom* zoom = GetCurrentZoom()) {
    x += zoom->OffsetX;
    y += zoom->OffsetY;
  }
  if (bitmapOrigin_) {
    x -= bitmapOrigin_->x;
    y -= bitmapOrigin_->y;
  }
  // The image's device is prepared with the scroll origin: k times larger about it.
  if (magnify_ > 1) {
    // Magnification keeps the scroll origin in place. With magnify_ 2 and scroll_.x 100, x = 100
    // stays 100 and x = 150 becomes 200.
    x = magnify_ * x - (magnify_ - 1) * static_cast<long long>(scroll_.x);
    y = magnify_ * y - (magnify_ - 1) * static_cast<long long>(scroll_.y);
  }
  // The sums are kept in long long, so they cannot overflow int before being clamped to the device
  // range.
  return {ClampDevice(x), ClampDevice(y)};
}

DevicePoint CMONTAKView::WorldToScreen(const Pt& p, bool project) const {
  return ViewPlaneToDevice(project ? ProjectPoint(p) : p);
}

// Reverses ViewPlaneToDevice's scroll and pan offset; the bitmap origin and magnification are not
// undone here. Without a document, the result is the origin.
Pt CMONTAKView::ScreenToWorld(int x, int y) const {
  if (!document_) return Pt(0.0, 0.0, 0.0);
  const Zoom* zoom = GetCurrentZoom();
  double X = static_cast<double>(x) + scroll_.x - (zoom ? zoom->OffsetX : 0);
  double Y = static_cast<double>(y) + scroll_.y - (zoom ? zoom->OffsetY : 0);
  // In the isometric view a click lands on the plane z = z0 of the current coordinate system.
  if (viewType_ == kViewIsometric) {
    // Screen y grows downward. Adding the screen distance between heights 0 and z0 moves the click
    // onto the plane of the current coordinate system.
    if (const RCS* rcs = document_->GetRcs(document_->CurrentRcs))
      Y += WorldToScreen(Pt(0, 0, 0)).y - WorldToScreen(Pt(0, 0, rcs->Origin.z)).y;
  }
  // inverse_ is as of the last UpdateTransform; SetPrintTransform does not change it.
  const double u = X * inverse_.Get(0, 0) + inverse_.Get(0, 2);
  const double v = Y * inverse_.Get(1, 1) + inverse_.Get(1, 2);
  switch (viewType_) {
    case 0:
    case kViewXZ: return Pt(u, 0.0, v);
    case kViewYZ: return Pt(0.0, u, v);
    case kViewPlan: return Pt(u, v, 0.0);
    // For example, u = 0.866 and v = 0.5 give back (1, 0, 0).
    case kViewIsometric: return Pt(v + kTan30 * u, v - kTan30 * u, 0.0);
    // The transpose of a rotation is its inverse. Depth y = 0 puts the point on the plane through
    // the origin.
    case kView3D:
      // On the plane through the origin that faces the viewer.
      return (azimuthRotation_.Transpose() * elevationRotation_.Transpose()).TransformPoint(Pt(u, 0.0, v));
    default: return Pt(0.0, 0.0, 0.0);
  }
}

double CMONTAKView::GetPaperScaleX(const DrawDevice& device) const {
  if (!document_) return 0.0;
  // When printing, the scale comes from the device's logical resolution; on screen it is measured
  // through the current transform.
  if (device.IsPrinting()) return DeviceUnitsPerPaperMetre(device.GetCaps().logPixelsX);
  return MeasuredPaperScaleX();
}

double CMONTAKView::MeasuredPaperScaleX() const {
  if (!document_) return 0.0;
  // Measured under type 0, whatever the current view type, along model x from 1 m to 2 m. For
  // example, 50 device units per model metre at a drawing scale of 100 give 5000. Truncation to
  // device units may put the result off by up to one unit times the scale.
  const int a = ViewPlaneToDevice(ProjectAs(0, Pt(1, 0, 0))).x;
  const int b = ViewPlaneToDevice(ProjectAs(0, Pt(2, 0, 0))).x;
  return std::abs(static_cast<double>(a) - b) * document_->GetDrawingScale();
}

double CMONTAKView::GetPaperScaleY(const DrawDevice& device) const {
  if (!document_) return 0.0;
  if (device.IsPrinting()) return DeviceUnitsPerPaperMetre(device.GetCaps().logPixelsY);
  // Type 0 maps model z to the plane's y. Screen y runs opposite to it, which is why the absolute
  // value is taken.
  const int a = ViewPlaneToDevice(ProjectAs(0, Pt(0, 0, 1))).y;
  const int b = ViewPlaneToDevice(ProjectAs(0, Pt(0, 0, 2))).y;
  return std::abs(static_cast<double>(a) - b) * document_->GetDrawingScale();
}

double CMONTAKView::GetDisplayScale() const {
  // Screen pixels per metre over device units per model metre: the N of 1 : N.
  const double s = transform_.Get(0, 0);
  // For example, 3780 pixels per metre, s = 37.8 and a calibration of 1 give 100, that is 1 : 100.
  // Without metrics, or with a zero scale, the result is 1.
  if (!metrics_ || s == 0.0) return 1.0;
  return metrics_->PixelsPerMetre / s * theApp().View.Calibrate;
}

void CMONTAKView::UpdateTransform(bool includeLimits) {
  const Zoom* zoom = GetCurrentZoom();
  if (!document_ || !zoom) return;
  // The factor magnifies the fitted scale. scrollExtent_ and viewType_ are taken from the entry,
  // and the scroll position is clamped to the new extent before the fit.
  const double t = zoom->Factor;
  scrollExtent_ = zoom->GetScaledClientSize();
  viewType_ = zoom->Type;
  ClampScroll();
  const double w = client_.cx;
  const double h = client_.cy;
  // One pass over the drawing (a paint of a drawing shown whole fits it first); the centre
  // is that of the drawing without the stored limits.
  Pt lo, hi;
  // The document measures its drawing through this view, so the direction and view type must
  // already be set.
  document_->GetExtents(this, includeLimits, lo, hi);
  // With the limits included, the document supplies the centre. Otherwise it is the middle of the
  // measured box, at z = 0.
  const Pt c = includeLimits ? document_->GetExtentCentre(this) : Pt((lo.x + hi.x) / 2.0, (lo.y + hi.y) / 2.0, 0.0);
  // Each side counts at least 0.5 m, so that a drawing of one point gets a finite scale.
  double dx = std::max(0.25, hi.x) - lo.x;
  // hi is lifted to at least 0.25. A drawing of one point at the origin gives 0.25 − 0, which is
  // raised to 0.5.
  if (std::fabs(dx) < 0.5) dx = 0.5;
  double dy = std::max(0.25, hi.y) - lo.y;
  if (std::fabs(dy) < 0.5) dy = 0.5;
  // The extent fills 90 % of the client area around its centre, magnified t times.
  const double s = std::min(w / dx * 0.9, h / dy * 0.9) * theApp().View.Calibrate * t;
  // For example, a client of 1000 × 600 with dx 10 and dy 5 gives min(90, 108), so s = 90 units
  // per metre at factor 1 and calibration 1. Above factor 1, the centre sits at w·t/2: with t = 2
  // and w = 1000 it is at 1000.
  const double t1 = std::max(1.0, t);
  transform_.Reset();
  transform_.GetRow(0)[0] = s;
  transform_.GetRow(0)[2] = w * 0.5 * t1 - s * c.x;
  // Negative, so model y upward becomes device y downward.
  transform_.GetRow(1)[1] = -s;
  transform_.GetRow(1)[2] = h * 0.5 * t1 + s * c.y;
  transform_.GetRow(2)[2] = 1.0;
  // The only place inverse_ is set, so ScreenToWorld follows the screen transform, never the print
  // transform.
  inverse_ = transform_.Invert();
}

bool CMONTAKView::SetPrintTransform(const DeviceRect& drawArea) {
  if (!document_) return false;
  const PageLayout& page = document_->Layout;
  const double n = page.Scale;
  // Device units per metre of paper. Divided by the scale n, they give units per model metre:
  // 23622 at 1 : 100 gives about 236.
  const double rx = page.PixelsPerMetreX;
  const double ry = page.PixelsPerMetreY;
  const Pt c = document_->GetExtentCentre(this);
  const DeviceRect frame = page.GetFrameRect();
  // A printed title block takes 25 mm at the bottom: the drawing rises by half of it.
  const double titleBlock = page.TitleBlockSmall || page.TitleBlockBig ? 0.0125 : 0.0;
  // Horizontally, the frame's centre, the draw area, the left margin, the layout's coordinate
  // origin x and the printer offset are combined. Vertically, the top margin, the title block and
  // the origin's z are used instead.
  transform_.Reset();
  transform_.GetRow(0)[0] = rx / n;
  transform_.GetRow(0)[2] = (frame.right - frame.left) * 0.5 + drawArea.left + rx * page.MarginLeft -
                            rx / n * c.x + page.CSOrigin.x * rx - rx * page.PrinterOffsetX;
  transform_.GetRow(1)[1] = -ry / n;
  // A 25 mm title block raises the drawing by 12.5 mm: ry · 0.0125 device units.
  transform_.GetRow(1)[2] = (frame.bottom - frame.top) * 0.5 + drawArea.top + ry * page.MarginTop +
                            ry / n * c.y - ry * titleBlock - page.CSOrigin.z * ry - ry * page.PrinterOffsetY;
  transform_.GetRow(2)[2] = 1.0;
  return true;
}

// The direction is split into an azimuth a and an elevation b. The elevation rotation turns about
// x by b, and the azimuth rotation about z by a − π. The direction is also stored in the current
// zoom entry, if there is one.
void CMONTAKView::SetViewDirection(const Pt& direction) {
  direction_ = direction;
  if (Zoom* zoom = GetCurrentZoom()) zoom->Direction = direction;
  double a = 0.0;
  double b = 0.0;
  DirectionToAngles(direction, a, b);
  elevationRotation_.Reset();
  double* e0 = elevationRotation_.GetRow(0);
  double* e1 = elevationRotation_.GetRow(1);
  double* e2 = elevationRotation_.GetRow(2);
  e0[0] = 1.0;
  e1[1] = std::cos(b);
  e1[2] = -std::sin(b);
  e2[1] = std::sin(b);
  e2[2] = std::cos(b);
  const double a1 = a - kPi;
  azimuthRotation_.Reset();
  double* z0 = azimuthRotation_.GetRow(0);
  double* z1 = azimuthRotation_.GetRow(1);
  z0[0] = std::cos(a1);
  z0[1] = -std::sin(a1);
  z1[0] = std::sin(a1);
  z1[1] = std::cos(a1);
  azimuthRotation_.GetRow(2)[2] = 1.0;
}

// --- Zoom list and commands ---

void CMONTAKView::SetClientSize(int width, int height) {
  // Only an entry shown whole takes the new size; a magnified or panned entry keeps the client
  // size it was made for.
  client_ = {width, height};
  if (Zoom* zoom = GetCurrentZoom(); zoom && ShowsWhole()) {
    zoom->ClientWidth = width;
    zoom->ClientHeight = height;
  }
}

// Copies only the client size, the view type and the direction; the caller sets the factor, scroll
// and offset.
void CMONTAKView::StoreViewIntoZoom(Zoom& entry) const {
  entry.ClientWidth = client_.cx;
  entry.ClientHeight = client_.cy;
  entry.Type = viewType_;
  entry.Direction = direction_;
}

void CMONTAKView::OnInitialUpdate() {
  if (!document_) return;
  // Counts the drawing views of the document. An empty drawing list includes the stored limits in
  // the first fit.
  ++document_->DrawingViewCount;
  ZoomAll(document_->GetDrawings().GetCount() == 0);
}

void CMONTAKView::OnDestroy() {
  if (document_ && document_->DrawingViewCount > 0) --document_->DrawingViewCount;
}

// Each Zoom All adds an entry, so Zoom Previous returns to the view before it.
void CMONTAKView::ZoomAll(bool includeLimits) {
  Zoom entry;  // window (0, 0, 1, 1), factor 1, no scroll, no offset
  StoreViewIntoZoom(entry);
  zoomList_.Add(entry);
  UpdateTransform(includeLimits);
  // The rubber band is reset to the whole client area.
  rubberBand_ = {0, 0, client_.cx, client_.cy};
}

// The current entry keeps its scroll position and the chosen window. The next entry takes the
// fitted factor, the scroll that shows the window, and the pan offset rescaled from the old factor
// to the new one. It becomes current before the transform is rebuilt.
bool CMONTAKView::ZoomIntoWindow(const DeviceRect& window, bool scrollAlways) {
  Zoom* current = GetCurrentZoom();
  // Two clicks on one point give no finite magnification: nothing happens.
  if (!current || !Zoom(window).HasWindowSize()) return false;
  const double a = current->Factor;
  current->ScrollX = scroll_.x;
  current->ScrollY = scroll_.y;
  current->SetWindowRect(window);
  Zoom next;
  StoreViewIntoZoom(next);
  next.Factor = current->FitScale();
  const DevicePoint scroll = current->ScrollForWindow();
  next.ScrollX = scroll.x;
  next.ScrollY = scroll.y;
  const DevicePoint offset = Zoom::RescaleOffset(a, next.Factor, current->OffsetX, current->OffsetY);
  next.SetOffset(offset.x, offset.y);
  zoomList_.Add(next);
  UpdateTransform(false);
  if (scrollAlways || next.Factor > kScrollAboveFactor) SetScrollPosition(next.ScrollX, next.ScrollY);
  return true;
}

void CMONTAKView::OnZoomEnlarge() {
  const double w = client_.cx;
  const double h = client_.cy;
  // A centred window of 90 % of the client: 1000 × 800 gives (50, 40, 950, 760).
  ZoomIntoWindow({ToDeviceUnits(0.05 * w), ToDeviceUnits(0.05 * h), ToDeviceUnits(w - 0.05 * w),
                  ToDeviceUnits(h - 0.05 * h)},
                 false);
}

void CMONTAKView::OnZoomShrink() {
  const double w = client_.cx;
  const double h = client_.cy;
  // A window of 105 % of the client: 1000 × 800 gives (−25, −20, 1025, 820).
  ZoomIntoWindow({ToDeviceUnits(-0.025 * w), ToDeviceUnits(-0.025 * h), ToDeviceUnits(w + 0.025 * w),
                  ToDeviceUnits(h + 0.025 * h)},
                 false);
}

void CMONTAKView::OnMouseWheel(int delta) {
  // A delta of 0 enlarges.
  if (delta < 0)
    OnZoomShrink();
  else
    OnZoomEnlarge();
}

void CMONTAKView::ApplyCurrentZoom() {
  const Zoom* zoom = GetCurrentZoom();
  if (!zoom) return;
  // Set here as well, because UpdateTransform returns early without a document.
  scrollExtent_ = zoom->GetScaledClientSize();
  viewType_ = zoom->Type;
  const Pt direction = zoom->Direction;
  const DevicePoint scroll{zoom->ScrollX, zoom->ScrollY};
  // The direction is set before UpdateTransform, which measures the drawing through the view. The
  // scroll is set after it, so it is clamped against the new scroll extent.
  SetViewDirection(direction);
  UpdateTransform(false);
  SetScrollPosition(scroll.x, scroll.y);
}

void CMONTAKView::OnZoomPrevious() {
  zoomList_.Previous();
  ApplyCurrentZoom();
}

void CMONTAKView::OnZoomNext() {
  zoomList_.Next();
  ApplyCurrentZoom();
}

// ZoomAll stores the new type in the entry it adds.
void CMONTAKView::OnViewType(int type) {
  viewType_ = type;
  ZoomAll(false);
}

bool CMONTAKView::OnViewPointStep(int command) {
  // Works only in the 3D view. A step toward a pole the view already faces returns false, so
  // callers skip the repaint. Otherwise b is clamped: b = 1.5 with a big step up gives min(π/2,
  // 1.696) = π/2.
  if (viewType_ != kView3D) return false;
  double a = 0.0;
  double b = 0.0;
  DirectionToAngles(direction_, a, b);
  switch (command) {
    case kViewLeftLeft: a += kBigViewStep; break;
    case kViewRightRight: a -= kBigViewStep; break;
    case kViewLeft: a += kSmallViewStep; break;
    case kViewRight: a -= kSmallViewStep; break;
    case kViewUpUp:
    case kViewUp:
      if (std::fabs(b - kHalfPi) < 1e-9) return false;  // looking straight down already
      b = std::min(kHalfPi, b + (command == kViewUpUp ? kBigViewStep : kSmallViewStep));
      break;
    case kViewDownDown:
    case kViewDown:
      if (std::fabs(b + kHalfPi) < 1e-9) return false;
      b = std::max(-kHalfPi, b - (command == kViewDownDown ? kBigViewStep : kSmallViewStep));
      break;
    default: return false;
  }
  SetViewDirection(AnglesToDirection(a, b));
  return true;
}

// --- [VIEWS] record ---

void CMONTAKView::WriteViewState(TextWriter& out, const ViewFrameState& frame) const {
  // Frame values first (top, bottom, left, right, maximised, minimised), then the zoom entry's own
  // text. Without an entry, only the frame values are written.
  out << frame.Restored.top << "  " << frame.Restored.bottom << "  " << frame.Restored.left << "  "
      << frame.Restored.right << "  " << frame.Maximised << "  " << frame.Minimised << "  ";
  if (const Zoom* zoom = GetCurrentZoom()) zoom->WriteText(out);
}

ImportView CMONTAKView::GetViewRecord(const ViewFrameState& frame) const {
  ImportView record;
  // Values layout: 0–5 frame, 6–9 zoom window (left, top, right, bottom), 10–11 client size, 12–13
  // scroll, 14 view type. Without an entry, slot 14 keeps the neutral type.
  record.Values = {frame.Restored.top, frame.Restored.bottom, frame.Restored.left, frame.Restored.right,
                   frame.Maximised ? 1 : 0, frame.Minimised ? 1 : 0};
  record.Values[14] = ImportView::kNeutralViewType;
  if (const Zoom* zoom = GetCurrentZoom()) {
    const int values[] = {zoom->Window.left, zoom->Window.top,   zoom->Window.right, zoom->Window.bottom,
                          zoom->ClientWidth, zoom->ClientHeight, zoom->ScrollX,      zoom->ScrollY,
                          zoom->Type};
    std::copy(std::begin(values), std::end(values), record.Values.begin() + 6);
    record.Direction = zoom->Direction;
    record.Factor = zoom->Factor;
    record.OffsetX = zoom->OffsetX;
    record.OffsetY = zoom->OffsetY;
  }
  return record;
}

void CMONTAKView::RestoreViewState(const ImportView& record) {
  Zoom* zoom = GetCurrentZoom();
  if (!zoom) return;
  const auto& v = record.Values;
  // Read back with the same indices that GetViewRecord writes.
  zoom->SetWindowRect({v[6], v[7], v[8], v[9]});
  zoom->ClientWidth = v[10];
  zoom->ClientHeight = v[11];
  zoom->ScrollX = v[12];
  zoom->ScrollY = v[13];
  // A view type or factor that no view can have (a damaged file) keeps the entry's own:
  // every point would project to one spot or the scale would vanish.
  if (v[14] >= kViewXZ && v[14] <= kView3D) zoom->Type = v[14];
  if (std::isfinite(record.Factor) && record.Factor > 0.0) zoom->Factor = record.Factor;
  zoom->Direction = record.Direction;
  // Offsets beyond the int range are clamped, not wrapped.
  zoom->SetOffset(ClampToInt(record.OffsetX), ClampToInt(record.OffsetY));
  SetViewDirection(record.Direction);
  UpdateTransform(false);
  SetScrollPosition(v[12], v[13]);
}

// --- View settings ---

CMONTAKView::UpdateArea CMONTAKView::GetUpdateArea(DrawObj* hint) {
  // A null hint repaints the whole view. Otherwise only the object's region is repainted, and
  // nothing when the region is empty.
  if (!hint) return {true, std::nullopt};
  return {false, hint->GetRegion(*this, false, nullptr)};
}

ColorRef CMONTAKView::GetDrawColor(const DrawDevice& device, const TextStyle* style, const Layer* layer,
                                   bool selected) const {
  if (!document_) return kBlack;
  // On paper, a black-and-white document is all black; a by-layer colour takes the layer's. White
  // is printed black so that it does not vanish on paper.
  if (device.IsPrinting()) {
    if (document_->IsBlackAndWhite()) return kBlack;
    ColorRef c = style ? style->Color : kByLayer;
    if (c == kByLayer && layer) c = layer->Color;
    // Without a layer there is no colour to take: black.
    if (c == kByLayer || c == kWhite) return kBlack;
    return c;
  }
  // On screen, a selected element is red. By-layer with no layer is black, and the result then
  // goes through AdjustColor.
  if (selected) return Rgb(255, 0, 0);
  ColorRef c = style ? style->Color : kByLayer;
  if (c == kByLayer && layer) c = layer->Color;
  if (c == kByLayer) c = kBlack;
  return AdjustColor(device, c);
}

ColorRef CMONTAKView::AdjustColor(const DrawDevice& device, ColorRef colour) const {
  if (!document_) return kBlack;
  if (device.IsPrinting()) return document_->IsBlackAndWhite() ? kBlack : colour;
  // Only an exact match with a white or black background is swapped; any other background leaves
  // the colour as it is.
  const auto background = static_cast<ColorRef>(theApp().View.BackGroundColor);
  // A colour equal to the background would vanish.
  if (background == kWhite && colour == kWhite) return kBlack;
  if (background == kBlack && colour == kBlack) return kWhite;
  return colour;
}

CMONTAKView::LinePattern CMONTAKView::MakeLinePattern(int lineType, double lineTypeScale) const {
  // Paper lengths in metres, dash first.
  static constexpr std::array<std::array<double, 12>, 5> kPaperLengths{{
      {},
      {0.0008, 0.0016, 0.0008, 0, 0.0008, 0.0016, 0.0008, 0, 0.0008, 0.0016, 0.0008, 0},
      {0.0005, 0.0015, 0.0005, 0.0015, 0.0005, 0.0015, 0.0005, 0.0015, 0.0005, 0.0015, 0.0005, 0.0015},
      {0.0024, 0.0024, 0.0004, 0.0024, 0.0024, 0, 0.0024, 0.0024, 0.0004, 0.0024, 0.0024, 0},
      {0.003, 0.002, 0.001, 0.002, 0.001, 0.002, 0.003, 0, 0, 0, 0, 0},
  }};
  LinePattern pattern;
  // s is device units per paper metre. Below 1300, or for a type outside the table, the pattern is
  // solid: 100-unit dashes with no gaps.
  const double s = MeasuredPaperScaleX();
  if (s < 1300.0 || lineType <= 0 || lineType >= static_cast<int>(kPaperLengths.size())) {
    for (std::size_t i = 0; i < pattern.size(); i += 2) {
      pattern[i] = 100;
      pattern[i + 1] = 0;
    }
    return pattern;
  }
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // For type 2 with s = 5000: 0.0005·5000 = 2.5 becomes 2 and 0.0015·5000 = 7.5 becomes 7. Zero
    // entries are raised to 1, so a computed pattern has no zero.
    const double base = std::trunc(kPaperLengths[static_cast<std::size_t>(lineType)][i] * s);
    pattern[i] = std::max<std::uint32_t>(1, ToPatternLength(base * lineTypeScale));
  }
  return pattern;
}

Pen CMONTAKView::MakeWorldLinePen(const DrawDevice& device, int width, int lineType, double lineTypeScale,
                                  ColorRef colour, bool selected, bool highlight) const {
  // The plain pen styles of the line types in device units: solid, dash, dot, dash-dot,
  // dash-dot-dot.
  static const std::array<std::vector<int>, 5> kPlainStyles{{
      {}, {18, 6}, {3, 3}, {9, 6, 3, 6}, {9, 3, 3, 3, 3, 3}}};
  Pen pen;
  pen.colour = AdjustColor(device, colour);
  // Widths below 1, and every highlight, are drawn 1 wide.
  pen.width = highlight || width < 1 ? 1 : width;
  const bool printing = device.IsPrinting();
  // Selection on screen, or highlighting, shows a thin dashed line whatever the line type.
  if ((selected && !printing) || highlight) {
    pen.width = 1;
    pen.dashes = kPlainStyles[1];
  } else if (lineType == 0 || (printing && document_ && document_->Layout.PSComp)) {
    // Type 0 gets no dashes, which is a solid line. When printing with PSComp, the fixed
    // device-unit styles replace the paper-scaled pattern.
    if (lineType > 0 && lineType < static_cast<int>(kPlainStyles.size()))
      pen.dashes = kPlainStyles[static_cast<std::size_t>(lineType)];
  } else {
    // Every computed entry is at least 1, so pattern[1] is 0 only for the solid fallback.
    const LinePattern pattern = MakeLinePattern(lineType, lineTypeScale);
    // The solid pattern (100, 0) needs no dashes.
    if (pattern[1] != 0) pen.dashes.assign(pattern.begin(), pattern.end());
  }
  return pen;
}

void CMONTAKView::DrawWorldLine(DrawDevice& device, const Pt& a, const Pt& b, int width, int lineType,
                                double lineTypeScale, ColorRef colour, bool selected, bool highlight) {
  if (!document_) return;
  // The device's pen and background are put back afterwards, so the caller's settings survive.
  const Pen old = device.GetPen();
  const ColorRef oldBackground = device.GetBackgroundColour();
  device.SetPen(MakeWorldLinePen(device, width, lineType, lineTypeScale, colour, selected, highlight));
  device.SetBackgroundColour(device.IsPrinting() ? kWhite : static_cast<ColorRef>(theApp().View.BackGroundColor));
  device.DrawLine(WorldToScreen(a), WorldToScreen(b));
  device.SetBackgroundColour(oldBackground);
  device.SetPen(old);
}

void CMONTAKView::DrawGrip(DrawDevice& device, DevicePoint p, bool magnet) {
  const ViewSettings& settings = theApp().View;
  const int g = magnet ? settings.MagnetSize : settings.GripSize;
  const auto colour = static_cast<ColorRef>(magnet ? settings.MagnetColor : settings.GripColor);
  // The grip is centred on the point: g = 7 at (100, 100) fills 97..104.
  const int left = p.x - g / 2;
  const int top = p.y - g / 2;
  device.FillRect({left, top, left + g, top + g}, colour);
}

void CMONTAKView::DrawCoordinateIcon(DrawDevice& device) {
  if (!document_) return;
  // Two arrows with a cross at the origin and the letters X and Y, in icon units.
  std::array<Pt, 26> p{
      Pt(-0.5, -0.5, 0), Pt(-0.5, 0.5, 0), Pt(1.1, 0.5, 0), Pt(1.1, 0.7, 0), Pt(1.8, 0, 0),
      Pt(1.1, -0.7, 0), Pt(1.1, -0.5, 0), Pt(1.0, -0.2, 0), Pt(1.4, 0.2, 0), Pt(1.0, 0.2, 0),
      Pt(1.4, -0.2, 0), Pt(-0.5, 1.1, 0), Pt(-0.7, 1.1, 0), Pt(0, 1.8, 0), Pt(0.7, 1.1, 0),
      Pt(0.5, 1.1, 0), Pt(0.5, 0.5, 0), Pt(0.5, -0.5, 0), Pt(-0.2, 1.4, 0), Pt(0, 1.2, 0),
      Pt(0.2, 1.4, 0), Pt(-0.2, 1.0, 0), Pt(0, 0.2, 0), Pt(0, -0.2, 0), Pt(-0.2, 0, 0),
      Pt(0.2, 0, 0)};
  // In the side views, the icon's second axis becomes z, and points 18 to 21 are redrawn as that
  // axis's letter.
  if (viewType_ == kViewXZ || viewType_ == 0 || viewType_ == kViewYZ) {
    for (Pt& q : p) q = Pt(q.x, 0.0, q.y);
    p[18] = Pt(0.2, 0, 1.0);
    p[19] = Pt(-0.2, 0, 1.0);
    p[20] = Pt(0.2, 0, 1.4);
    p[21] = Pt(-0.2, 0, 1.4);
  }
  if (viewType_ == kViewYZ) {
    // In YZ, the first axis is y. Points 7 to 10 are moved to draw that axis's letter, and 18 to
    // 21 the vertical one's.
    for (Pt& q : p) q = Pt(0.0, q.x, q.z);
    p[18] = Pt(0, 0.2, 1.0);
    p[19] = Pt(0, -0.2, 1.0);
    p[20] = Pt(0, 0.2, 1.4);
    p[21] = Pt(0, -0.2, 1.4);
    p[7] = Pt(0, 1.0, -0.2);
    p[8] = Pt(0, 1.4, 0.2);
    p[9] = Pt(0, 1.2, 0);
    p[10] = Pt(0, 1.0, 0.2);
  }
  double e = 0.0;
  if (device.IsPrinting()) {
    // On paper, one icon unit is 0.01 × the drawing scale in model metres, that is 10 mm of paper.
    e = document_->GetDrawingScale() * 0.01;
  } else {
    // Measured on the plan view.
    const int type = viewType_;
    // ScreenToWorld depends on viewType_, so the plan type is set just for the measurement and
    // then restored. A GCSIconSize of 46 gives u = 20 pixels per icon unit.
    viewType_ = kViewPlan;
    const int u = static_cast<int>(theApp().View.GCSIconSize / 2.3);
    e = ScreenToWorld(u, 0).x - ScreenToWorld(0, 0).x;
    viewType_ = type;
  }
  std::array<DevicePoint, 26> d;
  // The scaled points are projected through the current view type, so the icon turns with the
  // view.
  for (std::size_t i = 0; i < p.size(); ++i) d[i] = WorldToScreen(Pt(p[i].x * e, p[i].y * e, p[i].z * e), true);
  // The segments are: the two arrow outlines (0–6, and 0 with 11–17), the cross at the origin
  // (22–25), and the two letters.
  static constexpr std::array<std::pair<int, int>, 22> kLines{{
      {0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 0},
      {0, 11}, {11, 12}, {12, 13}, {13, 14}, {14, 15}, {15, 16}, {16, 17}, {17, 0},
      {22, 23}, {24, 25}, {7, 8}, {9, 10}, {18, 19}, {19, 20}, {20, 21}}};
  const Pen old = device.GetPen();
  device.SetPen(Pen{true, 1, static_cast<ColorRef>(theApp().View.GCSColor), {}});
  for (const auto& [a, b] : kLines) device.DrawLine(d[static_cast<std::size_t>(a)], d[static_cast<std::size_t>(b)]);
  device.SetPen(old);
}

int CMONTAKView::GetGripSize() const { return theApp().View.GripSize; }
int CMONTAKView::GetCircleVertices() const { return theApp().View.CircleVertices; }
bool CMONTAKView::IsDirectInput() const { return theApp().View.DirectInput; }

// --- Cursor states ---

int CursorIdOf(int state) {
  // Both zoom states share one cursor id; every state not listed gives 0.
  switch (state) {
    case kCursorZoomWindow:
    case kCursorZoomDynamic: return kCursorIdZoom;
    case kCursorOrbit: return kCursorIdOrbit;
    case kCursorPan: return kCursorIdPan;
    case kCursorPanAlternate: return kCursorIdPanAlternate;
    default: return 0;
  }
}

void CMONTAKView::SetCursorState(int state) {
  cursorState_ = state;
  UpdateCursor();
}

void CMONTAKView::UpdateCursor() {
  // Without a host, the state changes but no cursor is set.
  if (host_) host_->SetCursor(GetCursorId());
}

// --- Drawing pass ---

void CMONTAKView::OnDraw(DrawDevice& device) {
  // Order of the pass: fit when shown whole, set the background, draw the layout (printing) or
  // fill the client area (screen), rebuild the layer map, draw each element on an active layer,
  // draw the icon, restore the background.
  if (!document_) return;
  // A drawing shown whole is fitted to what it is now: its texts and element may have grown
  // since the last update (a verification that fails, a new element) without one.
  if (!device.IsPrinting() && magnify_ == 1 && ShowsWhole() && scroll_.x == 0 && scroll_.y == 0) UpdateTransform(false);
  StopWatch watch;
  // The wait cursor is shown only for more than 100 elements, and only when there is a host.
  const bool wait = document_->GetDrawings().GetCount() > 100 && host_;
  if (wait) host_->BeginWaitCursor();
  const bool printing = device.IsPrinting();
  const auto background = static_cast<ColorRef>(theApp().View.BackGroundColor);
  const ColorRef oldBackground = device.GetBackgroundColour();
  device.SetBackgroundColour(printing ? kWhite : background);
  if (printing) {
    // The layout is drawn with the local date.
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    document_->Layout.Draw(*this, device, today);
  } else {
    // The part of the drawing the window shows: its client area moved by the scroll position.
    device.FillRect({scroll_.x, scroll_.y, scroll_.x + client_.cx, scroll_.y + client_.cy}, background);
  }
  // Rebuilt before the LookupLayer calls below, so each element finds its current layer. Elements
  // on a missing or inactive layer are skipped.
  document_->RebuildLayerMap();
  for (DrawObj* obj : document_->GetDrawings()) {
    if (!obj) break;  // an empty entry ends the list
    const Layer* layer = obj->LookupLayer();
    if (layer && layer->Active) obj->Draw(*this, device);
  }
  if (theApp().View.CS) DrawCoordinateIcon(device);
  device.SetBackgroundColour(oldBackground);
  if (wait) host_->EndWaitCursor();
  // A print returns here, so it leaves LastDrawTime and the host's status displays unchanged.
  if (printing) return;
  theApp().LastDrawTime = watch.GetElapsedSeconds();
  if (host_) {
    host_->ShowDisplayScale();
    host_->ShowTimes();
  }
}

void CMONTAKView::OnUpdate(DrawObj* hint) {
  if (!host_) return;
  const UpdateArea area = GetUpdateArea(hint);
  // A changed drawing that the view shows whole (neither magnified nor moved) is fitted
  // again, so that it stays whole with every text where it now stands.
  if (area.Whole && ShowsWhole()) UpdateTransform(false);
  // Whole repaints are fitted only when the view shows the drawing whole; regions are repainted
  // without refitting.
  if (area.Whole) host_->Invalidate();
  else if (area.Area) host_->InvalidateRegion(*area.Area);
}

bool CMONTAKView::ShowsWhole() const {
  // An exact comparison with factor 1 and zero offsets; the scroll position is not part of it.
  const Zoom* zoom = GetCurrentZoom();
  return zoom && zoom->Factor == 1.0 && zoom->OffsetX == 0 && zoom->OffsetY == 0;
}

void CMONTAKView::OnRedraw() {
  if (document_) document_->UpdateViews();
}

void CMONTAKView::InvalidateIfDocument() {
  if (document_ && host_) host_->Invalidate();
}

// --- Printing ---

void CMONTAKView::OnBeginPrinting() {
  // Zoom All adds an entry, which OnEndPrinting leaves again through Zoom Previous.
  OnZoomAll();
  if (host_) host_->SetPrinting(true);
}

bool CMONTAKView::OnPrint(DrawDevice& device, const PrintPageInfo& info) {
  // False without a document, and then nothing is drawn.
  if (!SetPrintTransform(info.DrawArea)) return false;
  OnDraw(device);
  return true;
}

void CMONTAKView::OnEndPrinting() {
  if (host_) host_->SetPrinting(false);
  // Returns to the screen entry; UpdateTransform replaces the print transform and rebuilds
  // inverse_.
  OnZoomPrevious();
  UpdateTransform(false);
}

// --- Mouse ---

bool CMONTAKView::InClient(DevicePoint p) const {
  // The client area is half-open: x = client width is outside.
  return p.x >= 0 && p.y >= 0 && p.x < client_.cx && p.y < client_.cy;
}

double CMONTAKView::ClientRatio() const {
  // Height over width: 1000 × 600 gives 0.6. A zero width gives 1.
  return client_.cx > 0 ? static_cast<double>(client_.cy) / client_.cx : 1.0;
}

void CMONTAKView::OnZoomWindow() {
  // The previous state is pushed, so EndZoomFrame can pop back to it.
  PushCursorState(cursorState_);
  cursorState_ = kCursorZoomWindow;
  if (host_) host_->SetViewTracking(true);
  UpdateCursor();
}

void CMONTAKView::OnZoomDynamic() {
  const Zoom* zoom = GetCurrentZoom();
  if (!zoom) return;
  PushCursorState(cursorState_);
  cursorState_ = kCursorZoomDynamic;
  // A frame of half the client size, outside the window until the first move.
  const double cw = zoom->ClientWidth;
  const double ch = zoom->ClientHeight;
  // Stored negated and off the window: a client of 1000 × 800 with no scroll gives (−250, −200,
  // −750, −600). Only its size, 500 × 400, is used on the first move.
  rubberBand_ = {-ToDeviceUnits(0.25 * cw + zoom->ScrollX), -ToDeviceUnits(0.25 * ch + zoom->ScrollY),
                 -ToDeviceUnits(0.75 * cw + zoom->ScrollX), -ToDeviceUnits(0.75 * ch + zoom->ScrollY)};
  rubberBandActive_ = false;
  if (host_) {
    host_->CaptureMouse();
    host_->SetViewTracking(true);
  }
  UpdateCursor();
}

void CMONTAKView::EndZoomFrame() {
  // scrollAlways makes the view scroll to the window whatever the factor.
  ZoomIntoWindow(rubberBand_, true);
  SetCursorState(PopCursorState());
  if (host_) {
    host_->ShowZoomFrame(std::nullopt, false);
    host_->SetViewTracking(false);
    host_->ReleaseMouse();
  }
  InvalidateIfDocument();
}

int CMONTAKView::FrameHeightFor(int dx) const {
  // Keeps the window's proportions: dx = −300 at ratio 0.6 gives 180.
  return ToDeviceUnits(std::abs(static_cast<double>(dx)) * ClientRatio());
}

void CMONTAKView::OnLButtonDown(DevicePoint p) {
  panSteps_ = 0;
  // Only the first press sets the drag start, so a repeated press does not jump the pan.
  if (!buttonDown_) lastMouse_ = p;
  buttonDown_ = true;
  const Pt a = ScreenToWorld(p.x, p.y);
  const Pt b = ScreenToWorld(lastClick_.x, lastClick_.y);
  // The model xy distance from the previous click. It is measured, and lastClick_ updated, before
  // any of the checks below.
  clickDistance_ = std::hypot(a.x - b.x, a.y - b.y);
  lastClick_ = p;
  if (!host_ || !document_ || theApp().DocumentSwitching) return;
  host_->ShowDistance(clickDistance_);
  if (!InClient(p)) return;
  DeviceRect& band = rubberBand_;
  switch (cursorState_) {
    case kCursorZoomWindow:
      // The first click anchors a corner. The second fixes the opposite one, above or below the
      // anchor as the cursor lies, at the window's proportions, and ends the zoom.
      if (!rubberBandActive_) {
        host_->CaptureMouse();
        band.left = p.x;
        band.top = p.y;
        lastCorner_ = p;
      } else {
        band.right = p.x;
        const int o = FrameHeightFor(p.x - band.left);
        band.bottom = p.y < band.top ? band.top - o : band.top + o;
        EndZoomFrame();
      }
      rubberBandActive_ = !rubberBandActive_;
      break;
    case kCursorZoomDynamic:
      // The first click stops the frame following the cursor. The second sets its left and top
      // from the click, keeping the right-bottom corner and the proportions.
      if (!rubberBandActive_) {
        host_->CaptureMouse();
        rubberBandActive_ = true;
      } else {
        band.left = p.x;
        band.top = band.bottom - FrameHeightFor(p.x - band.right);
        rubberBandActive_ = false;
      }
      break;
    case kCursorNormal: {
      document_->UnselectAll();
      const Pt m = ScreenToWorld(p.x, p.y);
      // The insertion point is passed in float precision.
      host_->SetUserTextInsertionPoint(static_cast<float>(m.x), static_cast<float>(m.y));
      break;
    }
    default: break;
  }
}

void CMONTAKView::OnLButtonUp(DevicePoint p) {
  if (!document_ || !host_) return;
  buttonDown_ = false;
}

void CMONTAKView::OnMouseMove(DevicePoint p, int keys) {
  if (!InClient(p) || !document_ || !host_) return;
  // Branches in order: zoom window, dynamic zoom, middle-button orbit in 3D, left-button pan,
  // otherwise back to the state popped from the stack.
  const Pt m = ScreenToWorld(p.x, p.y);
  DeviceRect& band = rubberBand_;
  if (cursorState_ == kCursorZoomWindow) {
    // Before the first click there is no band to move.
    if (rubberBandActive_) {
      const int o = FrameHeightFor(p.x - band.left);
      lastCorner_ = {p.x, p.y < band.top ? band.top - o : band.top + o};
      host_->ShowZoomFrame(DeviceRect{band.left, band.top, lastCorner_.x, lastCorner_.y}.Normalized(), false);
    }
  } else if (cursorState_ == kCursorZoomDynamic) {
    // While active, the right-bottom corner stays fixed and the cursor moves the other corner at
    // the window's proportions.
    if (rubberBandActive_) {
      // The corner (x1, y1) stays; the frame keeps the window's proportions.
      lastCorner_ = {p.x, band.bottom - FrameHeightFor(p.x - band.right)};
      host_->ShowZoomFrame(DeviceRect{lastCorner_.x, lastCorner_.y, band.right, band.bottom}.Normalized(), true);
    } else {
      // Before the first click, the frame follows the cursor at its current size.
      const int dx = std::abs(band.right - band.left);
      const int dy = std::abs(band.bottom - band.top);
      band = {p.x, p.y, p.x + dx, p.y + dy};
      lastCorner_ = p;
      host_->ShowZoomFrame(band.Normalized(), true);
    }
  } else if (keys == kKeyMButton && buttonDown_ && viewType_ == kView3D) {
    SetCursorState(kCursorOrbit);
    int step = 0;
    // The larger movement decides: a move to the right steps kViewLeft, which raises the azimuth
    // a.
    if (std::abs(p.x - lastMouse_.x) > std::abs(p.y - lastMouse_.y))
      step = p.x > lastMouse_.x ? kViewLeft : kViewRight;
    else
      step = p.y > lastMouse_.y ? kViewUp : kViewDown;
    if (OnViewPointStep(step)) InvalidateIfDocument();
    lastMouse_ = p;
  } else if (buttonDown_) {
    cursorState_ = kCursorPan;
    if (Zoom* zoom = GetCurrentZoom()) {
      // ViewPlaneToDevice adds this offset, so the drawing follows the cursor by the same number
      // of device units.
      zoom->SetOffset(zoom->OffsetX + p.x - lastMouse_.x, zoom->OffsetY + p.y - lastMouse_.y);
      lastMouse_ = p;
      InvalidateIfDocument();
      // The cursor alternates every five steps: steps 0–4 show the alternate pan cursor, steps 5–9
      // the normal one.
      cursorState_ = panSteps_ % 10 < 5 ? kCursorPanAlternate : kCursorPan;
      UpdateCursor();
      ++panSteps_;
    } else {
      lastMouse_ = p;
    }
  } else {
    SetCursorState(PopCursorState());
  }
  host_->ShowCursorPosition(m);
}

void CMONTAKView::EditValueAt(DrawObj* object, DevicePoint p) {
  // Reached only with a hit from HitTest, which needs a document.
  doubleClick_ = p;
  if (host_) host_->BeginDrawnValueEdit(p);
  document_->EditDrawnValue(object);
}

void CMONTAKView::OnLButtonDblClk(DevicePoint p) {
  // Only in the normal state, and only with direct input on.
  if (cursorState_ != kCursorNormal || !theApp().View.DirectInput) return;
  if (DrawObj* hit = HitTest(p)) EditValueAt(hit, p);
}

void CMONTAKView::OnRButtonDown(DevicePoint p) {
  if (!host_ || !InClient(p)) return;
  if (cursorState_ == kCursorNormal) {
    // Applying a pending user text takes the right click; then a value under the cursor is edited;
    // otherwise the context menu opens.
    if (host_->ApplyUserText()) return;
    if (theApp().View.DirectInput) {
      if (DrawObj* hit = HitTest(p)) {
        EditValueAt(hit, p);
        return;
      }
    }
    host_->ShowContextMenu(kContextMenu, p);
  } else if (cursorState_ == kCursorZoomDynamic) {
    // An active frame takes its left-top corner from the right click before the zoom ends.
    if (rubberBandActive_) {
      rubberBand_.left = p.x;
      rubberBand_.top = p.y;
      rubberBandActive_ = false;
    }
    EndZoomFrame();
  }
}

DrawObj* CMONTAKView::UserTextAt(DevicePoint p) {
  CMONTAKDoc* doc = GetMONTAKDoc();
  if (!doc) return nullptr;
  // Searched from the last element to the first, so the one drawn on top wins. Only the exact type
  // counts, not derived types.
  for (int i = doc->GetDrawings().GetCount() - 1; i >= 0; --i) {
    DrawObj* object = doc->GetDrawings()[i];
    if (!object || typeid(*object) != typeid(DrawUserTxt)) continue;
    // Without a point the text keeps its edit code.
    const std::optional<Region> region = object->GetRegion(*this, false, nullptr);
    if (region && region->Contains(p)) return object;
  }
  return nullptr;
}

DrawObj* CMONTAKView::HitTest(DevicePoint p) {
  if (!document_ || theApp().DocumentSwitching || document_->GetDrawings().GetCount() == 0) return nullptr;
  document_->RebuildLayerMap();
  DrawObj* result = nullptr;
  // The regions are in client coordinates (device points less the scroll position), as the
  // point is: a scrolled view hits what lies under the cursor.
  for (DrawObj* obj : document_->GetDrawings()) {
    if (!obj) continue;
    const Layer* layer = obj->LookupLayer();
    if (!layer || layer->Locked || !layer->Active) continue;
    const std::optional<Region> region = obj->GetRegion(*this, true, &p);
    if (!region || !region->Contains(p)) continue;
    if (DrawObj* hit = obj->GetHitObject()) {
      hit->Selected = true;
      result = hit;
    }
  }
  if (result) document_->UpdateViews();
  return result;
}

// --- Zoom to scale ---

void CMONTAKView::OnZoomToScale() {
  const Zoom* current = GetCurrentZoom();
  if (!current) return;
  zoomDlg_.View = this;
  // The dialog opens with the current display scale, 100 for a view at 1 : 100.
  zoomDlg_.EnteredScale = zoomDlg_.RememberedScale = static_cast<float>(GetDisplayScale());
  zoomDlg_.OnShow();
  // The dialog changes a copy; the entry it was opened on keeps its factor.
  const Zoom copy = *current;
  // A copy of the current entry becomes the new current entry.
  zoomList_.Add(copy);
}
