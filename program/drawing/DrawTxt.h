#pragma once
// One line of text at an insertion point (model m). Font, size and colour come from the
// text style it names; sizes on paper become model sizes through the drawing scale 1:N.
// Angle is in degrees, counter-clockwise.
#include "drawing/DrawObj.h"

class DrawTxt : public DrawObj {
public:
  DrawTxt() = default;
  DrawTxt(const DrawTxt& other) = default;
  DrawTxt& operator=(const DrawTxt& other) = default;
  bool operator==(const DrawTxt& other) const;

  void SetText(const std::string& text) { Content = text; }
  void SetPosition(const Pt& at) { At = at; }

  // The base attributes; the text's own fields only from a source that is exactly a DrawTxt.
  void CopyFrom(const DrawObj& other) override;
  // The base attributes; the alignments and Transparent only from exactly a DrawTxt.
  void CopyAttributes(const DrawObj& other) override;
  Pt GetMaxPoint(const DrawView* view) override;
  Pt GetMinPoint(const DrawView* view) override;
  std::unique_ptr<DrawObj> CreateMovedCopy(const Pt& offset) const override;
  void Move(const Pt& offset) override { At.Move(offset); }
  void Rotate(int axis, const Pt& centre, double angle) override { At.Rotate(axis, centre, angle); }
  void Mirror(const Pt& a, const Pt& b) override { At.Mirror(a, b); }
  void Scale(const Pt& base, double fx, double fy, double fz) override { At.Scale(base, fx, fy, fz); }
  DeviceRect GetBoundingRect(DrawView& view) override;
  // The text's box enlarged by 1.1 about its centre and turned by Angle; none without a
  // style or a device.
  std::optional<Region> GetRegion(DrawView& view, bool pick, const DevicePoint* point) override;
  std::string GetDescription() const override { return "Text"; }
  // In the style's font turned to Angle, in the text's own colour when it has one (else the
  // style's, or the layer's; red when selected). A text that is not transparent stands on
  // its style's background colour when the style has one, a highlighted one on light blue.
  void Draw(DrawView& view, DrawDevice& device) override;
  void DrawGrips(DrawView& view, DrawDevice& device) override;
  Pt SnapNode(DevicePoint cursor, bool& found) override { return At; }
  Pt SnapInsertion(DevicePoint cursor, bool& found) override { return At; }
  Pt SnapNearest(DevicePoint cursor, const Pt& reference, bool& found) override { return At; }
  // Record: "DrawTxt", At, Angle, Transparent, HorzAlign, VertAlign, the attribute part;
  // then Content on a line of its own, escaped (EscapeLine) so that it stays on it.
  void ReadText(TextStream& in) override;
  void WriteText(TextWriter& out) override;
  // TEXT entity, sizes and coordinates in mm; height, width factor and underline from the
  // style. The letters without the blanks around them, at the place they take on the screen.
  void WriteDxf(DxfWriter& out) override;
  void WriteDxfOnLayer(DxfWriter& out, const ::Layer& layer) override;

  // The width of a blank in character widths of the style (its Width, which the fonts are
  // stretched to), measured on the sans face the drawings use, rounded up.
  static constexpr double kBlankWidth = 0.65;

  Pt At;
  std::string Content;
  double Angle = 0.0;          // degrees
  int VertAlign = 2;           // 0 top, 1 middle, 2 bottom, 3 baseline
  int HorzAlign = 0;           // 0 left, 1 centre, 2 right
  bool Transparent = true;     // no background behind the letters
  double BaselineOffset = 0.0; // m on paper, square to the text towards its baseline; not stored

protected:
  // Bounding points with capital height h and character width factor (m on paper).
  Pt MaxPointFor(const DrawView* view, double h, double w) const;
  Pt MinPointFor(const DrawView* view, double h, double alignWidth, bool uprightRule) const;
  // Reads At, Angle, Transparent, the alignments and the attribute part.
  void ReadRecord(TextStream& in);
  // WriteDxf with the text's style and layer, looked up once by the caller.
  void WriteDxf(DxfWriter& out, const ::TextStyle& style, const ::Layer& layer);
  // The insertion point on the device moved by BaselineOffset.
  DevicePoint OffsetPoint(const DrawView& view, const DrawDevice& device, DevicePoint p) const;
};

// Number of characters of a UTF-8 text.
int CharacterCount(const std::string& text);
