#pragma once
// Drawing-view fake for tests: a plan view (the projection keeps x, y, z) whose device
// point of a model point is origin + (x, −y) × pixelsPerMetre, rounded and held to
// ±kDeviceLimit. Device points are scrolled device coordinates: the scroll position moves
// the window over them and does not change them (the objects subtract it for their regions,
// which are in client coordinates). The paper scale is a plain field; world lines and grips
// are recorded and also stroked on the device. The view settings are plain fields with the
// settings' defaults (grip size 4, 32 circle vertices, DirectInput on).
#include <cmath>
#include <vector>

#include "drawing/DrawDoc.h"
#include "drawing/DrawView.h"
#include "drawing/Layer.h"
#include "drawing/TextStyle.h"

class FakeView : public DrawView {
public:
  struct WorldLine {
    Pt a, b;
    int width;
    int lineType;
    double lineTypeScale;
    ColorRef colour;
    bool selected;
    bool highlight;
  };

  int GetViewType() const override { return viewType; }
  Pt GetViewDirection() const override { return viewDirection; }
  bool IsRenderingImage() const override { return renderingImage; }
  DrawDoc* GetDocument() const override { return document; }
  DrawDevice* GetDevice() override { return device; }
  DevicePoint GetScrollPosition() const override { return scroll; }

  Pt ProjectPoint(const Pt& p) const override { return p; }
  DevicePoint WorldToScreen(const Pt& p, bool project = true) const override {
    const Pt q = project ? ProjectPoint(p) : p;
    return {ToDeviceUnits(std::round(origin.x + q.x * pixelsPerMetre)),
            ToDeviceUnits(std::round(origin.y - q.y * pixelsPerMetre))};
  }
  Pt ScreenToWorld(int x, int y) const override {
    return Pt((x - origin.x) / pixelsPerMetre, (origin.y - y) / pixelsPerMetre, 0.0);
  }

  double GetPaperScaleX(const DrawDevice&) const override { return document ? paperScale : 0.0; }
  double GetPaperScaleY(const DrawDevice&) const override { return document ? paperScale : 0.0; }

  void DrawWorldLine(DrawDevice& dc, const Pt& a, const Pt& b, int width, int lineType,
                     double lineTypeScale, ColorRef colour, bool selected, bool highlight) override {
    lines.push_back({a, b, width, lineType, lineTypeScale, colour, selected, highlight});
    const Pen old = dc.GetPen();
    Pen pen;
    pen.width = width < 1 ? 1 : width;
    pen.colour = colour;
    dc.SetPen(pen);
    dc.DrawLine(WorldToScreen(a), WorldToScreen(b));
    dc.SetPen(old);
  }
  void DrawGrip(DrawDevice& dc, DevicePoint p, bool magnet) override {
    grips.push_back(p);
    const int h = magnet ? 4 : 2;
    dc.FillRect({p.x - h, p.y - h, p.x + h + 1, p.y + h + 1}, magnet ? Rgb(255, 0, 255) : Rgb(0, 0, 255));
  }

  // Red for a selected object on screen, else the style's colour or the layer's for −1;
  // black for every colour when printing black and white.
  ColorRef GetDrawColor(const DrawDevice& dc, const TextStyle* style, const Layer* layer,
                        bool selected) const override {
    if (!document) return 0;
    if (selected && !dc.IsPrinting()) return Rgb(255, 0, 0);
    ColorRef c = style ? style->Color : kByLayer;
    if (c == kByLayer && layer) c = layer->Color;
    return AdjustColor(dc, c);
  }
  ColorRef AdjustColor(const DrawDevice& dc, ColorRef colour) const override {
    if (dc.IsPrinting() && (!document || document->IsBlackAndWhite())) return 0;
    return colour;
  }
  int GetGripSize() const override { return gripSize; }
  int GetCircleVertices() const override { return circleVertices; }
  bool IsDirectInput() const override { return directInput; }

  int viewType = kViewPlan;
  Pt viewDirection{0, 0, 1};
  bool renderingImage = false;
  DrawDoc* document = nullptr;
  DrawDevice* device = nullptr;
  DevicePoint scroll;
  Pt origin{0, 0, 0};            // device position of the model origin (x, y used)
  double pixelsPerMetre = 100.0; // device units per model metre
  double paperScale = 4000.0;    // device units per metre of paper
  int gripSize = 4;              // pixels
  int circleVertices = 32;
  bool directInput = true;

  std::vector<WorldLine> lines;
  std::vector<DevicePoint> grips;
};
