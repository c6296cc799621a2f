#pragma once
// Recording drawing device for tests: every drawing call is kept with the pen, brush,
// font, colours and alignment in force at the time. Metrics and capabilities are plain
// fields a test sets.
#include <string>
#include <vector>

#include "drawing/DrawDevice.h"

class FakeDevice : public DrawDevice {
public:
  enum class Op { Line, Polygon, Arc, FillRect, Text };

  struct Call {
    Op op = Op::Line;
    std::vector<DevicePoint> points;  // line: from, to; polygon: corners; arc: centre; text: at
    Pen pen;
    Brush brush;
    LogFont font;
    ColorRef textColour = 0;
    ColorRef backgroundColour = 0;
    BackgroundMode backgroundMode = BackgroundMode::Opaque;
    TextAlign align;
    std::string text;
    DeviceRect rect;          // FillRect
    ColorRef fillColour = 0;  // FillRect
    int radius = 0;           // Arc
    double startDegrees = 0;  // Arc
    double sweepDegrees = 0;  // Arc
  };

  bool IsPrinting() const override { return printing; }
  DeviceCaps GetCaps() const override { return caps; }

  void DrawLine(DevicePoint from, DevicePoint to) override {
    Call c = Record(Op::Line);
    c.points = {from, to};
    calls.push_back(c);
  }
  void DrawPolygon(std::span<const DevicePoint> pts) override {
    Call c = Record(Op::Polygon);
    c.points.assign(pts.begin(), pts.end());
    calls.push_back(c);
  }
  void DrawArc(DevicePoint centre, int radius, double startDegrees, double sweepDegrees) override {
    Call c = Record(Op::Arc);
    c.points = {centre};
    c.radius = radius;
    c.startDegrees = startDegrees;
    c.sweepDegrees = sweepDegrees;
    calls.push_back(c);
  }
  void FillRect(const DeviceRect& rect, ColorRef colour) override {
    Call c = Record(Op::FillRect);
    c.rect = rect;
    c.fillColour = colour;
    calls.push_back(c);
  }
  void DrawText(DevicePoint at, std::string_view text) override {
    Call c = Record(Op::Text);
    c.points = {at};
    c.text = std::string(text);
    calls.push_back(c);
  }
  TextMetrics GetTextMetrics() const override { return metrics; }
  // Every character is charWidth wide; the extent's height is the metrics' height.
  DeviceSize GetTextExtent(std::string_view text) const override {
    return {static_cast<int>(text.size()) * charWidth, metrics.height};
  }

  // What the test sets.
  bool printing = false;
  DeviceCaps caps;
  TextMetrics metrics{20, 16, 4, 2, 0, 8};
  int charWidth = 8;

  std::vector<Call> calls;

private:
  Call Record(Op op) const {
    Call c;
    c.op = op;
    c.pen = GetPen();
    c.brush = GetBrush();
    c.font = GetFont();
    c.textColour = GetTextColour();
    c.backgroundColour = GetBackgroundColour();
    c.backgroundMode = GetBackgroundMode();
    c.align = GetTextAlign();
    return c;
  }
};
