#include "document/PictureView.h"

#include <algorithm>
#include <cmath>

#include "app/MONTAK.h"
#include "document/MONTAKDoc.h"
#include "drawing/Layer.h"
#include "drawing/TextStyle.h"

PictureView::PictureView(CMONTAKDoc& document)
    : document_(document), lower_(document.GetExtentMin(this, false)), upper_(document.GetExtentMax(this, false)) {
  // Zoom All: the extent fills 90 % of the client area around its centre; each side counts
  // at least 0.5 m, so that a drawing of one point still gets a finite scale.
  const Pt& hi = upper_;
  const Pt& lo = lower_;
  const Pt c((lo.x + hi.x) / 2.0, (lo.y + hi.y) / 2.0, 0.0);  // GetExtentCentre
  double dx = std::max(0.25, hi.x) - lo.x;
  double dy = std::max(0.25, hi.y) - lo.y;
  if (!(std::fabs(dx) >= 0.5)) dx = 0.5;
  if (!(std::fabs(dy) >= 0.5)) dy = 0.5;
  scale_ = std::min(kClientWidth / dx * 0.9, kClientHeight / dy * 0.9);
  tx_ = kClientWidth * 0.5 - scale_ * c.x;
  ty_ = kClientHeight * 0.5 + scale_ * c.y;
}

DrawDoc* PictureView::GetDocument() const { return &document_; }

DevicePoint PictureView::WorldToScreen(const Pt& p, bool project) const {
  const Pt q = project ? ProjectPoint(p) : p;
  const long long x = static_cast<long long>(ToDeviceUnits(q.x * scale_)) + ToDeviceUnits(tx_) - origin_.x;
  const long long y = static_cast<long long>(ToDeviceUnits(-q.y * scale_)) + ToDeviceUnits(ty_) - origin_.y;
  return {ClampDevice(x * magnify_), ClampDevice(y * magnify_)};
}

Pt PictureView::ScreenToWorld(int x, int y) const {
  const double u = (static_cast<double>(x) / magnify_ + origin_.x - tx_) / scale_;
  const double v = (ty_ - (static_cast<double>(y) / magnify_ + origin_.y)) / scale_;
  return Pt(u, v, 0.0);
}

double PictureView::GetPaperScaleX(const DrawDevice&) const {
  const double a = WorldToScreen(Pt(1, 0, 0)).x;
  const double b = WorldToScreen(Pt(2, 0, 0)).x;
  return std::fabs(b - a) * document_.GetDrawingScale();
}

void PictureView::DrawWorldLine(DrawDevice& device, const Pt& a, const Pt& b, int width, int lineType,
                                double lineTypeScale, ColorRef colour, bool, bool) {
  // Dash patterns in millimetres of paper: dash, dot and their gaps.
  static const std::vector<std::vector<double>> kPatterns = {
      {}, {5.0, 2.5}, {0.5, 2.5}, {5.0, 2.5, 0.5, 2.5}, {5.0, 2.5, 0.5, 2.5, 0.5, 2.5}};
  Pen pen;
  pen.width = std::max(1, width);
  pen.colour = colour;
  if (lineType > 0 && lineType < static_cast<int>(kPatterns.size())) {
    const double unitsPerMm = GetPaperScaleX(device) / 1000.0 * (lineTypeScale > 0.0 ? lineTypeScale : 1.0);
    for (double mm : kPatterns[static_cast<std::size_t>(lineType)])
      pen.dashes.push_back(std::max(1, ToDeviceUnits(mm * unitsPerMm)));
  }
  const Pen old = device.GetPen();
  device.SetPen(pen);
  device.DrawLine(WorldToScreen(a), WorldToScreen(b));
  device.SetPen(old);
}

ColorRef PictureView::GetDrawColor(const DrawDevice&, const TextStyle* style, const Layer* layer, bool) const {
  ColorRef c = style ? style->Color : kByLayer;
  if (c == kByLayer && layer) c = layer->Color;
  if (c == kByLayer) c = 0;
  // White would vanish on the white picture.
  return c == Rgb(255, 255, 255) ? Rgb(0, 0, 0) : c;
}

int PictureView::GetGripSize() const { return theApp().View.GripSize; }
int PictureView::GetCircleVertices() const { return theApp().View.CircleVertices; }
