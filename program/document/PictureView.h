#pragma once
// The plan view through which the document draws a report picture without any window: the
// drawing fitted (Zoom All) into a client area of 1000 × 750 pixels as the drawing view
// fits it, then magnified k times and shifted by the picture's origin, onto the device of
// the picture. It changes nothing program-wide.
#include "drawing/DrawView.h"

class CMONTAKDoc;

class PictureView : public DrawView {
public:
  static constexpr int kClientWidth = 1000;
  static constexpr int kClientHeight = 750;

  // Fits the document's drawing extent (objects on active layers) into the client area.
  explicit PictureView(CMONTAKDoc& document);

  // The corners of the extent fitted (GetExtentMin and GetExtentMax of the document).
  const Pt& ExtentLower() const { return lower_; }
  const Pt& ExtentUpper() const { return upper_; }

  // The magnification k and the device point that becomes the picture's (0, 0), in client
  // pixels before magnification.
  void SetMagnification(int k) { magnify_ = k < 1 ? 1 : k; }
  void SetOrigin(DevicePoint origin) { origin_ = origin; }
  void SetDevice(DrawDevice* device) { device_ = device; }

  int GetViewType() const override { return kViewPlan; }
  Pt GetViewDirection() const override { return Pt(0, 0, 1); }
  bool IsRenderingImage() const override { return true; }
  DrawDoc* GetDocument() const override;
  DrawDevice* GetDevice() override { return device_; }
  DevicePoint GetScrollPosition() const override { return {}; }
  Pt ProjectPoint(const Pt& p) const override { return Pt(p.x, p.y, 0.0); }
  // X = trunc(x s) + trunc(tx), Y = trunc(−y s) + trunc(ty), less the origin, times k.
  DevicePoint WorldToScreen(const Pt& p, bool project = true) const override;
  Pt ScreenToWorld(int x, int y) const override;
  // Device units per model metre times the drawing scale N.
  double GetPaperScaleX(const DrawDevice& device) const override;
  double GetPaperScaleY(const DrawDevice& device) const override { return GetPaperScaleX(device); }
  void DrawWorldLine(DrawDevice& device, const Pt& a, const Pt& b, int width, int lineType, double lineTypeScale,
                     ColorRef colour, bool selected, bool highlight) override;
  void DrawGrip(DrawDevice&, DevicePoint, bool) override {}
  ColorRef GetDrawColor(const DrawDevice& device, const TextStyle* style, const Layer* layer,
                        bool selected) const override;
  ColorRef AdjustColor(const DrawDevice&, ColorRef colour) const override { return colour; }
  int GetGripSize() const override;
  int GetCircleVertices() const override;
  bool IsDirectInput() const override { return false; }

private:
  CMONTAKDoc& document_;
  Pt lower_;
  Pt upper_;
  DrawDevice* device_ = nullptr;
  double scale_ = 1.0;  // pixels per model metre
  double tx_ = 0.0;
  double ty_ = 0.0;
  int magnify_ = 1;
  DevicePoint origin_;
};
