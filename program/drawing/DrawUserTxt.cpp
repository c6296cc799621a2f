#include "drawing/DrawUserTxt.h"

#include "base/TextFile.h"
#include "base/TextHelpers.h"
#include "drawing/DrawDoc.h"
#include "drawing/TextStyle.h"

namespace {

// Gives the style the user text's height, width, flags and colour for one draw or one
// region, and puts the style's own values back afterwards.
class StyleOverride {
public:
  StyleOverride(TextStyle& style, const DrawUserTxt& text)
      : style_(style),
        saved_{style.Height, style.Width, style.Italic, style.Underline, style.Strikeout, style.Color} {
    style.Height = text.Height;
    style.Width = 0.4 * text.Height;
    style.Italic = text.Italic;
    style.Underline = text.Underline;
    style.Strikeout = text.Strikeout;
    style.Color = text.Color;
  }
  ~StyleOverride() {
    style_.Height = saved_.height;
    style_.Width = saved_.width;
    style_.Italic = saved_.italic;
    style_.Underline = saved_.underline;
    style_.Strikeout = saved_.strikeout;
    style_.Color = saved_.colour;
  }
  StyleOverride(const StyleOverride&) = delete;
  StyleOverride& operator=(const StyleOverride&) = delete;

private:
  // The values the override replaces (a copy of the whole style would copy its names and
  // font for every text drawn or written).
  struct Saved {
    double height, width;
    bool italic, underline, strikeout;
    ColorRef colour;
  };
  TextStyle& style_;
  const Saved saved_;
};

}  // namespace

Pt DrawUserTxt::GetMaxPoint(const DrawView* view) { return MaxPointFor(view, Height, Height * 0.42); }

Pt DrawUserTxt::GetMinPoint(const DrawView* view) { return MinPointFor(view, Height, 0.12, false); }

std::optional<Region> DrawUserTxt::GetRegion(DrawView& view, bool pick, const DevicePoint* point) {
  if (point) EditCode = -1;
  ::TextStyle* style = GetTextStyle();
  if (!style) return std::nullopt;
  StyleOverride over(*style, *this);
  std::optional<Region> region = DrawTxt::GetRegion(view, pick, point);
  if (pick && point && region && region->Contains(*point)) EditCode = 300;  // the user-text menu
  return region;
}

void DrawUserTxt::Draw(DrawView& view, DrawDevice& device) {
  ::TextStyle* style = GetTextStyle();
  if (!style) return;
  StyleOverride over(*style, *this);
  DrawTxt::Draw(view, device);
}

void DrawUserTxt::WriteDxfOnLayer(DxfWriter& out, const ::Layer& layer) {
  ::TextStyle* style = GetTextStyle();
  if (!style) return;
  StyleOverride over(*style, *this);
  DrawTxt::WriteDxf(out, *style, layer);
}

void DrawUserTxt::WriteText(TextWriter& out) {
  out << "DrawUserTxt" << " ";
  At.WriteText(out);
  out << Angle << " " << Transparent << " " << HorzAlign << " " << VertAlign << " ";
  DrawObj::WriteText(out);
  out << " " << Height << " " << Italic << " " << Underline << " " << Strikeout << " " << "\r\n";
  if (NeedsEscaping(Content)) out << EscapeLine(Content);
  else out << Content;  // most texts: without an escaped copy
  out << "\r\n";
}

void DrawUserTxt::ReadText(TextStream& in) {
  ReadRecord(in);
  in >> Height >> Italic >> Underline >> Strikeout;
  in.SkipLine();
  std::string scratch;
  Content = UnescapeLine(in.ReadLineView(scratch));
}
