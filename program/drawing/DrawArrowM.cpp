#include "drawing/DrawArrowM.h"

#include <cmath>

#include "drawing/DrawDoc.h"

void DrawArrowM::Build() {
  if (!Doc) return;
  const double s = DrawArrow::BaseSize(*Doc, Scale);
  const double w = DegToRad(Angle);
  const double r = 0.5 * 10.0 * s * Scale;
  const Pt c = Position - Pt(0.5 * r * std::cos(w), 0.5 * r * std::sin(w), 0.0);

  Arc.CopyAttributes(*this);
  Arc.Set(c, r, Angle - 40.0, Angle + 40.0);

  // The head at the end 40° round, its short shaft along the arc.
  const double w2 = Clockwise ? w - 0.698131700797711 : w + 0.698131700797711;
  Arrow.CopyAttributes(*this);
  Arrow.Angle = Clockwise ? Angle - 30.0 : Angle - 150.0;
  Arrow.Position = Pt(c.x + r * std::cos(w2), c.y + r * std::sin(w2), 0.0);
  Arrow.ShowLabel = false;
  Arrow.Scale = 0.1;

  if (ShowLabel) {
    // The label stands at the moment it names: just beyond the arc's bulge, turned away from
    // it (left-aligned for an arc bulging to the right, below one bulging down), so that it
    // neither covers the arc nor stands back on the member.
    const double cw = std::cos(w), sw = std::sin(w);
    Label.CopyAttributes(*this);
    Label.SetTextStyle("SectionSmall");
    Label.At = c + Pt(1.2 * r * cw, 1.2 * r * sw, 0.0) + LabelOffset;
    Label.Content = Text;
    Label.HorzAlign = cw > 0.3 ? 0 : cw < -0.3 ? 2 : 1;
    Label.VertAlign = sw > 0.3 ? 2 : sw < -0.3 ? 0 : 1;
  }
}

void DrawArrowM::Draw(DrawView& view, DrawDevice& device) {
  Build();
  Arc.Draw(view, device);
  Arrow.Draw(view, device);
  if (LabelShown()) DrawArrow::DrawLabel(Label, Color, view, device);
}

std::optional<Region> DrawArrowM::GetRegion(DrawView& view, bool pick, const DevicePoint* point) {
  std::optional<Region> result;
  if (ShowLabel) JoinRegion(result, Label.GetRegion(view, pick, nullptr));
  JoinRegion(result, Arrow.GetRegion(view, pick, nullptr));
  JoinRegion(result, Arc.GetRegion(view, pick, nullptr));
  return result;
}

void DrawArrowM::WriteDxf(DxfWriter& out) {
  Build();
  Arc.WriteDxf(out);
  Arrow.WriteDxf(out);
  if (LabelShown()) Label.WriteDxf(out);
}
