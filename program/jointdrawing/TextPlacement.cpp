#include "jointdrawing/TextPlacement.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "drawing/DrawDoc.h"
#include "drawing/DrawTxt.h"
#include "drawing/TextStyle.h"

namespace {

// Across the line, in capital heights from the insertion point: the letters' band for each
// vertical alignment (0 top, 1 middle, 2 bottom, 3 baseline). The font's cell is about 1.6
// capital heights, its descent about 0.35: a bottom-aligned text has its baseline that far
// above the point, a top-aligned one its capitals 0.25 below it; the middle is the
// bottom-aligned text lowered by half its cell. The baseline band leaves the descenders out,
// so a dimension's number may stand its gap above its own line.
struct Band {
  double from, to;
};
constexpr Band kBands[] = {{-1.6, -0.25}, {-0.8, 0.55}, {0.0, 1.35}, {0.0, 1.0}};

// Boxes closer than this only touch (m).
constexpr double kTouch = 1e-6;

// Width of a character in average character widths of its style (the style's Width, which
// the fonts are stretched to): the labels are mostly capitals, digits and signs, wider than
// the lower-case letters an average stands for; blanks and stops are narrower. Measured on
// the sans face the drawings use, rounded up.
double CharacterWidth(char32_t c) {
  if (c == ' ') return DrawTxt::kBlankWidth;
  if (c == '.' || c == ',' || c == ':' || c == ';' || c == '\'') return 0.65;
  if (c == 'i' || c == 'l' || c == 'j' || c == 'I' || c == '|' || c == 'f' || c == 't' || c == 'r') return 0.8;
  if (c == '(' || c == ')' || c == '-' || c == '/') return 0.8;
  if (c == 'm' || c == 'w' || c == 'M' || c == 'W') return 2.0;
  if (c >= 'a' && c <= 'z') return 1.2;
  if (c >= '0' && c <= '9') return 1.3;
  if (c >= 'A' && c <= 'Z') return 1.5;
  return 1.7;  // signs (=, ≤, ≥, ®, ², Ø, ✔, ✘, •, …)
}

// The characters of a UTF-8 text.
std::u32string Characters(const std::string& text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t code = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < n && i + k < text.size(); ++k) code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out.push_back(code);
    i += n;
  }
  return out;
}

}  // namespace

bool PlaneBox::Overlaps(const PlaneBox& o) const {
  return x0 < o.x1 - kTouch && o.x0 < x1 - kTouch && y0 < o.y1 - kTouch && o.y0 < y1 - kTouch;
}

PlaneBox PlaneBox::United(const PlaneBox& o) const {
  return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

bool PlaneBox::IsCrossedBy(const Pt& a, const Pt& b) const {
  // Clip the segment to the box shrunk by the touching distance (Liang–Barsky).
  const double lx = x0 + kTouch, hx = x1 - kTouch, ly = y0 + kTouch, hy = y1 - kTouch;
  if (lx >= hx || ly >= hy) return false;
  double t0 = 0.0, t1 = 1.0;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x - lx, hx - a.x, a.y - ly, hy - a.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;  // parallel and outside
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0.0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}

TextAxes AxesOf(const DrawTxt& text) {
  const double a = DegToRad(text.Angle);
  TextAxes axes;
  axes.along = Pt(std::cos(a), std::sin(a), 0.0);
  axes.across = Pt(-std::sin(a), std::cos(a), 0.0);
  return axes;
}

std::optional<PlaneBox> TextBox(const DrawTxt& text) {
  if (!text.Doc) return std::nullopt;
  const ::TextStyle* style = text.GetTextStyle();
  if (!style) return std::nullopt;
  const std::u32string chars = Characters(text.Content);
  const double n = text.Doc->GetDrawingScale();
  const double w = style->Width * n, h = style->Height * n;
  // Along the line from the insertion point: the letters without the blanks around them.
  std::size_t first = 0, last = chars.size();
  while (first < last && chars[first] == U' ') ++first;
  while (last > first && chars[last - 1] == U' ') --last;
  if (first == last) return std::nullopt;  // nothing but blanks shows nothing
  double lead = 0.0, letters = 0.0, trail = 0.0;
  for (std::size_t i = 0; i < chars.size(); ++i) (i < first ? lead : i < last ? letters : trail) += CharacterWidth(chars[i]) * w;
  const double total = lead + letters + trail;
  double start = 0.0;
  if (text.HorzAlign == 1) start = -0.5 * total;
  else if (text.HorzAlign == 2) start = -total;
  const double a0 = start + lead, a1 = a0 + letters;
  const Band band = kBands[text.VertAlign >= 0 && text.VertAlign <= 3 ? text.VertAlign : 2];
  const double shift = -text.BaselineOffset * n;  // towards the baseline side
  const double c0 = band.from * h + shift, c1 = band.to * h + shift;

  const TextAxes axes = AxesOf(text);
  PlaneBox box{1e300, 1e300, -1e300, -1e300};
  for (double along : {a0, a1})
    for (double across : {c0, c1}) {
      const double x = text.At.x + along * axes.along.x + across * axes.across.x;
      const double y = text.At.y + along * axes.along.y + across * axes.across.y;
      box = box.United({x, y, x, y});
    }
  return box;
}

void TextPlacement::AddLine(const Pt& a, const Pt& b, int owner, int member, bool labelsOnly) {
  lines_.push_back(
      {a, b, {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}, owner, member, labelsOnly});
}

void TextPlacement::AddBox(const PlaneBox& box, int member, int order) {
  boxes_.push_back({box, member, order});
}

bool TextPlacement::IsFree(const PlaneBox& box, const TextOwner& who, double clearance) const {
  const PlaneBox around{box.x0 - clearance, box.y0 - clearance, box.x1 + clearance, box.y1 + clearance};
  for (const PlaneBox& t : taken_)
    if (t.Overlaps(around)) return false;
  for (const Box& b : boxes_)
    if (b.KeepsOff(who) && b.box.Overlaps(box)) return false;
  for (const Line& l : lines_) {
    if (!l.KeepsOff(who)) continue;
    // A line whose bounds lie wholly beside the box cannot cross it.
    if (l.bounds.x1 < box.x0 || box.x1 < l.bounds.x0 || l.bounds.y1 < box.y0 || box.y1 < l.bounds.y0) continue;
    if (box.IsCrossedBy(l.a, l.b)) return false;
  }
  return true;
}

Pt TextPlacement::Place(const PlaneBox& box, const TextAxes& axes, double step, bool alongFirst,
                        const TextOwner& who, double alongReach, double clearance) {
  Pt offset;
  if (!IsFree(box, who, clearance)) {
    // The candidates in order: by distance, across before along; a dimension's number
    // tries every distance along its line within its reach before it leaves the line.
    const Pt across[2] = {axes.across, Pt() - axes.across}, along[2] = {axes.along, Pt() - axes.along};
    std::vector<Pt> candidates;
    auto add = [&](const Pt (&dirs)[2], int k) {
      for (const Pt& dir : dirs) candidates.push_back(Pt(dir.x * 0.5 * step * k, dir.y * 0.5 * step * k, 0.0));
    };
    auto withinReach = [&](int k) { return alongFirst && 0.5 * step * k <= alongReach; };
    for (int k = 1; k <= kSteps; ++k)
      if (withinReach(k)) add(along, k);
    for (int k = 1; k <= kSteps; ++k) {
      add(across, k);
      if (!withinReach(k)) add(along, k);
    }
    TextOwner moved = who;
    if (who.likeLabelWhenMoved) moved.label = true;
    for (const Pt& candidate : candidates)
      if (IsFree(box.Moved(candidate), moved, clearance)) {
        offset = candidate;
        break;
      }
  }
  Take(box.Moved(offset));
  return offset;
}
