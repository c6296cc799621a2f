#pragma once
// A linear dimension between two measured points: two extension lines, a dimension line
// with an end mark at each end (tick, circle or arrowhead, by the dimension style) and the
// measured length above the line. Only the points, the text settings and the attributes
// are stored; Build regenerates the member primitives for a view from them, the dimension
// style and the drawing scale N. Coordinates in m; style sizes are paper m × N × Factor.
#include <array>

#include "drawing/DrawArc.h"
#include "drawing/DrawLine.h"
#include "drawing/DrawPoint.h"
#include "drawing/DrawTxt.h"

class DrawLinearDimension : public DrawObj {
public:
  enum Orientation { kHorizontal = 0, kVertical = 1, kAligned = 2, kRotated = 3 };
  enum Plane { kPlaneXY = 0, kPlaneXZ = 1, kPlaneYZ = 2 };

  DrawLinearDimension() = default;
  // Every field; the members wait for the next build.
  DrawLinearDimension(const DrawLinearDimension& other);
  DrawLinearDimension& operator=(const DrawLinearDimension& other);
  bool operator==(const DrawLinearDimension& other) const;

  // O0 = p, then the plane is put through it.
  void SetExtLineOrigin1(const Pt& p);
  // O1 = p, the plane through it, then the origins are ordered.
  void SetExtLineOrigin2(const Pt& p);
  // L = p, then the dimension line is placed through it.
  void SetDimLineLocation(const Pt& p);
  void SetDimTextLocation(const Pt& p) { DimTextLocation = p; }
  void SetDimText(const std::string& text) { DimText = text; }
  void SetLabel(const std::string& text) { Label = text; }
  Pt GetOrigin1() const { return ExtLineOrigins[0]; }
  Pt GetOrigin2() const { return ExtLineOrigins[1]; }
  Pt GetDimLineLocation() const { return DimLineLocation; }
  Pt GetDimLineStart() const { return DimLineEnds[0]; }
  Pt GetDimLineEnd() const { return DimLineEnds[1]; }

  // The plane's constant coordinate of p into all six stored points.
  void ProjectIntoPlane(const Pt& p);
  // Horizontal and vertical dimensions: O0 before O1 along the measured axis.
  void OrderOrigins();
  // Plane angle from O0 to O1 in [0, 2·pi) after ordering.
  double GetDirectionAngle();
  // E0 and E1 on the line through L by the orientation.
  void PlaceDimLine(const Pt& location);
  // The measured distance in m.
  double GetMeasuredLength() const;
  // The measured distance is more than a rounding error (1e-9 m): a dimension without one
  // is neither built, drawn, hit nor exported.
  bool HasLength() const;
  // DimText when set and not automatic, else the measured length × MeasurementFactor in
  // the style's decimals (or adaptive: below 1 ×100 with 0 or 1 decimal, else 2 or 3).
  std::string GetDimensionText() const;
  // With a length, with a style, and not edge-on in the view (null: a plan view).
  bool IsVisibleIn(const DrawView* view) const;
  // Regenerates the members for the view when the dimension is visible in it.
  void Build(const DrawView* view);

  Pt GetMaxPoint(const DrawView* view) override;
  Pt GetMinPoint(const DrawView* view) override;
  std::unique_ptr<DrawObj> CreateMovedCopy(const Pt& offset) const override;
  void Move(const Pt& offset) override;
  void Rotate(int axis, const Pt& centre, double angle) override;
  void Mirror(const Pt& a, const Pt& b) override;
  void Scale(const Pt& base, double fx, double fy, double fz) override;
  void HitGrip(const DrawView& view, int x, int y) override;
  Pt GetGripPoint() const override;
  DeviceRect GetBoundingRect(DrawView& view) override;
  std::optional<Region> GetRegion(DrawView& view, bool pick, const DevicePoint* point) override;
  std::string GetDescription() const override;
  void Draw(DrawView& view, DrawDevice& device) override;
  void DrawGrips(DrawView& view, DrawDevice& device) override;
  Pt SnapEndPoint(DevicePoint cursor, bool& found) override;
  Pt SnapMidPoint(DevicePoint cursor, bool& found) override { return SnapDefault(cursor, found); }
  Pt SnapNearest(DevicePoint cursor, const Pt& reference, bool& found) override { return SnapEndPoint(cursor, found); }
  // Record: "DrawLinDim", orientation, plane, O0, O1, L, RotationAngle, text location,
  // AutoText, CenteredText, the attribute part; DimText on a line of its own (escaped,
  // EscapeLine). ReadText reads the tag itself.
  void ReadText(TextStream& in) override;
  void WriteText(TextWriter& out) override;
  // Builds the members, then writes the dimension line, the extension lines, the ticks
  // and the text.
  void WriteDxf(DxfWriter& out) override;

  int DimOrientation = kHorizontal;
  int DimPlane = kPlaneXY;
  std::array<Pt, 2> ExtLineOrigins{};  // O0, O1: the measured points
  Pt DimLineLocation;                  // L: a point of the dimension line
  std::array<Pt, 2> DimLineEnds{};     // E0, E1: the feet of the extension lines
  Pt DimTextLocation;
  std::string DimText;                 // shown instead of the length when not AutoText
  std::string Label;                   // put before the text ("B1="); not stored
  double RotationAngle = 0.0;          // degrees, direction of a rotated dimension
  bool AutoText = true;
  bool CenteredText = true;
  int TextHorzAlign = 1;               // given to the text member; not stored

  // Members, rebuilt by Build.
  DrawLine DimLine;
  std::array<DrawLine, 2> ExtLines;
  std::array<DrawLine, 2> Ticks;
  std::array<DrawArc, 2> Circles;
  std::array<DrawLine, 6> ArrowLines;  // E0–W1, E0–W2, W1–W2, E1–V1, E1–V2, V1–V2
  DrawTxt Text;
  std::array<DrawPoint, 3> Points;     // O0, O1, the text location

private:
  // The members for the view (null: a plan view) in the dimension's style, whatever the
  // view shows.
  void BuildMembers(const DrawView* view, const DimensionStyle& style);
  // The text reads from the left or from below in the view.
  void SetTextAngle(const DrawView* view);
  // Plane angle from a to b.
  double PlaneAngle(const Pt& a, const Pt& b) const;
  // Horizontal and vertical dimensions: O1 lies before O0 along the measured axis.
  bool OriginsReversed() const;
  // Direction angle with the origins as OrderOrigins would put them.
  double DirectionAngle() const;
  double AxisP(const Pt& v) const;
  double AxisQ(const Pt& v) const;
  // The plane vector (dp, dq) in model coordinates.
  Pt PlaneVector(double dp, double dq) const;
  template <class F> void ForEachStoredPoint(F f);
};
