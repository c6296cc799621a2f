/*
 * Rebuilds a force arrow's shaft, filled head and label from its parameters whenever it is drawn
 * or written, so the children follow the current Position, Angle, Scale and flags. Build needs the
 * document for the base size and leaves the children untouched without one. GetRegion joins the
 * children as the last build left them. DrawLabel lends the arrow's colour to the label's text
 * style for one draw.
 */
#include "drawing/DrawArrow.h"

#include <cmath>

#include "drawing/DrawDoc.h"
#include "drawing/Layer.h"
#include "drawing/TextStyle.h"

double DrawArrow::BaseSize(const DrawDoc& doc, double scale) {
  // Example: an annotation scale of 0.5 gives s = 0.05, or 0.1 when scale is below 1e-9.
  const double s = doc.GetAnnotationScale() * 0.1;
  return scale < 1e-9 ? 2.0 * s : s;
}

void DrawArrow::Build() {
  if (!Doc) return;
  const double s = BaseSize(*Doc, Scale);
  const double w = DegToRad(Angle), sw = std::sin(w), cw = std::cos(w);
  const double length = 10.0 * s * Scale;  // the shaft
  Pt tail = Position;
  // Example: s = 0.05 and Scale 1 give a shaft of 0.5. With Flip, the tail lies at (0, 0.5) from
  // the tip for Angle 0 and at (−0.5, 0) for Angle 90. Without ShowArrow, the tail stays on the
  // tip.
  if (ShowArrow) tail += Flip ? Pt(-length * sw, length * cw, 0.0) : Pt(length * sw, -length * cw, 0.0);

  Shaft.CopyAttributes(*this);
  Shaft.SetPoints(Position, tail);

  // The head: 2·s long and 1.5·s wide whatever the shaft's length.
  Head.CopyAttributes(*this);
  Head.polyline.Vertices.Clear();
  Head.polyline.Vertices.Add(Position);
  const double a = s * sw, b = s * cw, px = Position.x, py = Position.y;
  if (Flip) {
    Head.polyline.Vertices.Add(Pt(px + 0.75 * b - 2 * a, py + 2 * b + 0.75 * a, 0.0));
    Head.polyline.Vertices.Add(Pt(px - 0.75 * b - 2 * a, py + 2 * b - 0.75 * a, 0.0));
  } else {
    Head.polyline.Vertices.Add(Pt(px + 0.75 * b + 2 * a, py - 2 * b + 0.75 * a, 0.0));
    Head.polyline.Vertices.Add(Pt(px - 0.75 * b + 2 * a, py - 2 * b - 0.75 * a, 0.0));
  }
  Head.SetSolid(true);
  Head.FillColor = Color;  // by layer fills with the line colour

  if (ShowLabel) {
    Label.CopyAttributes(*this);
    Label.At = (LabelAtTip ? Position : tail) + Pt(0.0, 0.5 * s, 0.0) + LabelOffset;
    Label.Content = Text;
    Label.VertAlign = OwnLabelAlign || LabelVertAlign == 1 ? LabelVertAlign : Flip ? 2 : 0;
    Label.HorzAlign = LabelHorzAlign;
  }
}

void DrawArrow::DrawLabel(DrawTxt& label, ColorRef colour, DrawView& view, DrawDevice& device) {
  ::TextStyle* style = label.GetTextStyle();
  if (!style) return;
  const ColorRef saved = style->Color;
  // The style object is changed in place, so its colour is put back after the label is drawn.
  if (colour != kByLayer) style->Color = colour;
  label.Draw(view, device);
  style->Color = saved;
}

void DrawArrow::Draw(DrawView& view, DrawDevice& device) {
  Build();
  if (ShowArrow) {
    Shaft.Draw(view, device);
    Head.Draw(view, device);
  }
  if (ShowLabel && GetTextStyle()) {
    Label.Highlighted = Highlighted;
    DrawLabel(Label, Color, view, device);
  }
}

std::optional<Region> DrawArrow::GetRegion(DrawView& view, bool pick, const DevicePoint* point) {
  std::optional<Region> result;
  for (DrawObj* child : std::initializer_list<DrawObj*>{&Shaft, &Head, &Label})
    JoinRegion(result, child->GetRegion(view, pick, nullptr));
  return result;
}

void DrawArrow::WriteDxf(DxfWriter& out) {
  const ::Layer* layer = GetDxfLayer();
  if (!layer || !layer->Active) return;
  Build();
  if (ShowArrow) {
    Shaft.WriteDxf(out);
    Head.WriteDxf(out);
  }
  if (ShowLabel) Label.WriteDxf(out);
}
