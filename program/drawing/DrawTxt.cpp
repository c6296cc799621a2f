#include "drawing/DrawTxt.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <typeinfo>

#include "base/Constants.h"
#include "base/TextFile.h"
#include "base/TextHelpers.h"
#include "drawing/DrawDoc.h"
#include "drawing/DrawView.h"
#include "drawing/DxfHelpers.h"
#include "drawing/DxfWriter.h"
#include "drawing/Layer.h"
#include "drawing/TextStyle.h"

namespace {

// A product added to a device coordinate, truncated toward zero on its own.
int Trunc(double v) { return ToDeviceUnits(v); }

// p moved by dx and dy, each truncated toward zero on its own before it is added.
DevicePoint Shifted(DevicePoint p, double dx, double dy) {
  return {ClampDevice(static_cast<long long>(p.x) + Trunc(dx)), ClampDevice(static_cast<long long>(p.y) + Trunc(dy))};
}

constexpr double kNoStyleHeight = 0.005;  // m on paper, bounding points without a style
constexpr double kNoStyleWidth = 0.004;

}  // namespace

int CharacterCount(const std::string& text) {
  int n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

bool DrawTxt::operator==(const DrawTxt& o) const {
  return IsEqual(o) && At == o.At && BaselineOffset == o.BaselineOffset && Content == o.Content &&
         Angle == o.Angle && VertAlign == o.VertAlign && HorzAlign == o.HorzAlign && Transparent == o.Transparent;
}

void DrawTxt::CopyFrom(const DrawObj& other) { CopyAs(*this, other); }

void DrawTxt::CopyAttributes(const DrawObj& other) {
  DrawObj::CopyAttributes(other);
  if (typeid(other) != typeid(DrawTxt)) return;
  const DrawTxt& t = static_cast<const DrawTxt&>(other);
  VertAlign = t.VertAlign;
  HorzAlign = t.HorzAlign;
  Transparent = t.Transparent;
}

Pt DrawTxt::MaxPointFor(const DrawView* view, double h, double w) const {
  Pt p = Project(view, At);
  if (!Doc) return p;
  const double n = Doc->GetDrawingScale();
  p.x += w * n * CharacterCount(Content);
  p.y += h * n;
  return p;
}

Pt DrawTxt::MinPointFor(const DrawView* view, double h, double alignWidth, bool uprightRule) const {
  Pt q = At;
  if (Doc && HorzAlign == 2) q.x -= (CharacterCount(Content) + 1) * alignWidth * Doc->GetAnnotationScale();
  Pt p = Project(view, q);
  if (!Doc) return p;
  const double n = Doc->GetDrawingScale();
  if (VertAlign == 2) {
    p.y -= h * n * 0.2;
    if (uprightRule && std::fabs(Angle - 90.0) < 0.1) p.x -= h * n * 1.4;
  } else if (VertAlign == 0) {
    p.y -= h * n;
  }
  return p;
}

Pt DrawTxt::GetMaxPoint(const DrawView* view) {
  const ::TextStyle* style = GetTextStyle();
  return MaxPointFor(view, style ? style->Height : kNoStyleHeight, style ? style->Width : kNoStyleWidth);
}

Pt DrawTxt::GetMinPoint(const DrawView* view) {
  const ::TextStyle* style = GetTextStyle();
  return MinPointFor(view, style ? style->Height : kNoStyleHeight, 0.14, true);
}

std::unique_ptr<DrawObj> DrawTxt::CreateMovedCopy(const Pt& offset) const {
  auto copy = std::make_unique<DrawTxt>();
  copy->DrawTxt::operator=(*this);
  copy->Move(offset);
  return copy;
}

DevicePoint DrawTxt::OffsetPoint(const DrawView& view, const DrawDevice& device, DevicePoint p) const {
  const double a = DegToRad(Angle);
  return Shifted(p, BaselineOffset * view.GetPaperScaleX(device) * std::sin(a),
                 BaselineOffset * view.GetPaperScaleY(device) * std::cos(a));
}

void DrawTxt::Draw(DrawView& view, DrawDevice& device) {
  ::TextStyle* style = GetTextStyle();
  if (!style) return;
  const double styleAngle = style->Angle;
  style->Angle = Angle;
  style->CreateFont(&view, device);
  // The text's own colour, when it has one, takes the place of the style's.
  const ColorRef styleColour = style->Color;
  if (Color != kByLayer) style->Color = Color;
  const ColorRef colour = view.GetDrawColor(device, style, GetLayer(), SelectionShown(view, device));
  style->Color = styleColour;
  DevicePoint p = view.WorldToScreen(At, true);

  const LogFont oldFont = device.GetFont();
  const ColorRef oldTextColour = device.GetTextColour();
  const ColorRef oldBackground = device.GetBackgroundColour();
  const BackgroundMode oldMode = device.GetBackgroundMode();
  const TextAlign oldAlign = device.GetTextAlign();
  if (style->CachedFont.font) device.SetFont(*style->CachedFont.font);
  device.SetTextColour(colour);

  // A value the user edits by clicking stands on a light background, one blank either side.
  const bool highlight = Highlighted && !device.IsPrinting() && !Selected && !view.IsRenderingImage();
  if (highlight) device.SetBackgroundColour(Rgb(242, 245, 252));
  else if (style->BackgroundColor != kByLayer)
    // The style's background; white on a black-and-white print, where the letters are black.
    device.SetBackgroundColour(device.IsPrinting() && Doc && Doc->IsBlackAndWhite() ? Rgb(255, 255, 255)
                                                                                   : style->BackgroundColor);
  TextAlign align;
  align.horz = HorzAlign == 1 ? TextAlign::Horz::Centre : HorzAlign == 2 ? TextAlign::Horz::Right : TextAlign::Horz::Left;
  align.vert = VertAlign == 0 ? TextAlign::Vert::Top : VertAlign == 3 ? TextAlign::Vert::Baseline : TextAlign::Vert::Bottom;
  device.SetTextAlign(align);
  const double a = DegToRad(Angle);
  if (VertAlign == 1) {
    // The middle of the bottom-aligned text on the insertion point.
    const int h = device.GetTextMetrics().height;
    p = Shifted(p, h * std::sin(a) * 0.5, h * std::cos(a) * 0.5);
  }
  p = OffsetPoint(view, device, p);
  device.SetBackgroundMode(Transparent && !highlight ? BackgroundMode::Transparent : BackgroundMode::Opaque);
  device.DrawText(p, highlight ? " " + Content + " " : Content);

  device.SetBackgroundMode(oldMode);
  device.SetTextAlign(oldAlign);
  device.SetTextColour(oldTextColour);
  device.SetBackgroundColour(oldBackground);
  device.SetFont(oldFont);
  style->Angle = styleAngle;
  style->CreateFont(&view, device);
}

std::optional<Region> DrawTxt::GetRegion(DrawView& view, bool pick, const DevicePoint* point) {
  ::TextStyle* style = GetTextStyle();
  DrawDevice* device = view.GetDevice();
  if (!style || !device) return std::nullopt;
  style->CreateFont(&view, *device);
  DevicePoint p = view.WorldToScreen(At, true);
  const LogFont oldFont = device->GetFont();
  if (style->CachedFont.font) device->SetFont(*style->CachedFont.font);
  const DeviceSize extent = device->GetTextExtent(Content);
  device->SetFont(oldFont);

  const double a = DegToRad(Angle), s = std::sin(a), c = std::cos(a);
  const double hw = extent.cx * 0.5, hh = extent.cy * 0.5;
  // The centre of the text: along the line, then across it.
  // Truncation is symmetric about zero, so a subtracted product is the added negative one.
  if (HorzAlign == 0) p = Shifted(p, hw * c, -(hw * s));
  else if (HorzAlign == 2) p = Shifted(p, -(hw * c), hw * s);
  if (VertAlign == 0) p = Shifted(p, hh * s, hh * c);
  else if (VertAlign == 2 || VertAlign == 3) p = Shifted(p, -(hh * s), -(hh * c));
  p = OffsetPoint(view, *device, p);
  // The box enlarged by 1.1 about its centre and turned by Angle (device y downwards).
  DevicePoint q[4];
  q[0] = Shifted(p, -(1.1 * hw * c - 1.1 * hh * s), -(-1.1 * hw * s - 1.1 * hh * c));
  q[1] = Shifted(q[0], 2.2 * hw * c, -(2.2 * hw * s));
  q[2] = Shifted(q[0], 2.2 * hw * c - 2.2 * hh * s, -2.2 * hw * s - 2.2 * hh * c);
  q[3] = Shifted(q[0], -(2.2 * hh * s), -(2.2 * hh * c));
  const DevicePoint scroll = view.GetScrollPosition();
  for (DevicePoint& corner : q)
    corner = {ClampDevice(static_cast<long long>(corner.x) - scroll.x), ClampDevice(static_cast<long long>(corner.y) - scroll.y)};
  return Region::FromPolygon(q);
}

DeviceRect DrawTxt::GetBoundingRect(DrawView& view) {
  return BoundingRectOf(view, GetRegion(view, false, nullptr), 2 * GripSize(view));
}

void DrawTxt::DrawGrips(DrawView& view, DrawDevice& device) {
  view.DrawGrip(device, OffsetPoint(view, device, view.WorldToScreen(At, true)), false);
}

void DrawTxt::WriteText(TextWriter& out) {
  out << "DrawTxt" << "  ";
  At.WriteText(out);
  out << Angle << "  " << Transparent << "  " << HorzAlign << "  " << VertAlign << "  ";
  DrawObj::WriteText(out);
  out << EscapeLine(Content) << "\r\n";
}

void DrawTxt::ReadRecord(TextStream& in) {
  At.ReadText(in);
  in >> Angle >> Transparent >> HorzAlign >> VertAlign;
  DrawObj::ReadText(in);
}

void DrawTxt::ReadText(TextStream& in) {
  ReadRecord(in);
  in.SkipLine();
  std::string scratch;
  Content = UnescapeLine(in.ReadLineView(scratch));
}

void DrawTxt::WriteDxf(DxfWriter& out) {
  if (const ::Layer* layer = GetDxfLayer()) WriteDxfOnLayer(out, *layer);
}

void DrawTxt::WriteDxfOnLayer(DxfWriter& out, const ::Layer& layer) {
  if (const ::TextStyle* style = GetTextStyle()) WriteDxf(out, *style, layer);
}

void DrawTxt::WriteDxf(DxfWriter& out, const ::TextStyle& style, const ::Layer& layer) {
  if (!Doc) return;
  // A reader draws blanks as wide as its own font makes them: the blanks around the letters
  // stay out of the file and the insertion point moves by the width they have on the
  // screen, so that the letters stand where the screen shows them. Nothing but blanks
  // shows nothing.
  const std::size_t first = Content.find_first_not_of(' ');
  if (first == std::string::npos) return;
  const std::size_t last = Content.find_last_not_of(' ');
  const std::string_view letters = std::string_view(Content).substr(first, last + 1 - first);
  const double n = Doc->GetDrawingScale();
  const double blank = kBlankWidth * style.Width * n;
  const double lead = static_cast<double>(first) * blank;
  const double trail = static_cast<double>(Content.size() - 1 - last) * blank;
  const double along = HorzAlign == 1 ? 0.5 * (lead - trail) : HorzAlign == 2 ? -trail : lead;
  // The screen moves the text square to its line, towards its baseline, by its baseline
  // offset (on paper): so does the file.
  const double drop = BaselineOffset * n;
  // Most texts lie flat: cos 0 is 1 and sin ±0 is ±0 itself.
  const double a = DegToRad(Angle);
  const double c = a == 0.0 ? 1.0 : std::cos(a), s = a == 0.0 ? a : std::sin(a);
  const Pt at = At + Pt(along * c + drop * s, along * s - drop * c, 0.0);
  std::string escaped;
  if (style.Underline) escaped = "%%u" + EscapeDxfText(letters, true) + "%%u";
  else if (std::memchr(letters.data(), '^', letters.size()) || std::memchr(letters.data(), '%', letters.size()))
    escaped = EscapeDxfText(letters);
  // Every field given: the entity is not first cleared.
  const DxfText text{
      .layer = DxfLayerName(layer),
      // The colour the screen draws it with: its own, else the style's, else the layer's.
      .colour = RgbToAci(Color != kByLayer ? Color : style.Color),
      .x = at.x * 1000.0,  // m to mm
      .y = at.y * 1000.0,
      .z = at.z * 1000.0,
      .height = style.Height * 1000.0 * n,  // paper height times N, in mm
      .widthFactor = style.Height != 0.0 ? style.Width / style.Height : 1.0,
      .angle = Angle,
      .style = style.Name,
      .horizontal = HorzAlign == 1 ? 1 : HorzAlign == 2 ? 2 : 0,
      .content = escaped.empty() ? letters : std::string_view(escaped),  // letters: nothing to escape
      .vertical = VertAlign == 0 ? 3 : VertAlign == 1 ? 2 : VertAlign == 2 ? 1 : 0,
  };
  out.Text(text);
}
