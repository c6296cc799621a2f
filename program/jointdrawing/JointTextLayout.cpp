#include "jointdrawing/JointTextLayout.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "drawing/DimensionStyle.h"
#include "drawing/DrawArc.h"
#include "drawing/DrawArrow.h"
#include "drawing/DrawArrowM.h"
#include "drawing/DrawBar.h"
#include "drawing/DrawDoc.h"
#include "drawing/DrawLinearDimension.h"
#include "drawing/TextStyle.h"
#include "jointdrawing/DrawCJoint.h"
#include "jointdrawing/DrawQSRS.h"
#include "jointdrawing/DrawQSRSPlan.h"
#include "jointdrawing/DrawReinf.h"

namespace {

// How far the drawing's title stands above what it heads, in the document's annotation scale s.
constexpr double kTitleAboveDrawing = 1.5;

// One thing that moves as a whole: a text or a block of lines, a dimension's number, or an
// arrow's label.
struct Item {
  std::vector<DrawTxt*> texts;
  DrawLinearDimension* dim = nullptr;
  DrawArrow* arrow = nullptr;
  DrawArrowM* moment = nullptr;
  TextOwner who;       // the lines it may touch, its member
  Pt* kept = nullptr;  // where a shear element keeps the move of its number over its rebuilds
  bool stays = false;  // shown on the screen and placed there: it stands where it is

  const DrawTxt* Lead() const {
    return dim ? &dim->Text : arrow ? &arrow->Label : moment ? &moment->Label : texts.front();
  }
  std::optional<PlaneBox> Box() const {
    if (dim) return TextBox(dim->Text);
    if (arrow) return arrow->ShowLabel ? TextBox(arrow->Label) : std::nullopt;
    if (moment) return moment->ShowLabel ? TextBox(moment->Label) : std::nullopt;
    std::optional<PlaneBox> box;
    for (const DrawTxt* text : texts)
      if (std::optional<PlaneBox> b = TextBox(*text)) box = box ? box->United(*b) : *b;
    return box;
  }
  void Move(const Pt& by) {
    if (dim) {
      // The number stands at a place of its own from now on; the line stays.
      dim->CenteredText = false;
      dim->SetDimTextLocation(dim->DimTextLocation + by);
      dim->Build(nullptr);
      if (kept) *kept += by;
    } else if (arrow) {
      arrow->LabelOffset += by;
      arrow->Build();
    } else if (moment) {
      moment->LabelOffset += by;
      moment->Build();
    } else {
      for (DrawTxt* text : texts) text->At += by;
    }
  }
};

// The children a composite paints, or those it writes to the DXF file.
using ChildrenOf = std::vector<DrawObj*> (*)(std::span<const ChildOutput>);

class Layout {
public:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  // shown: the children of this output. afterScreen: the file's layout after the screen's,
  // in which what the screen shows stays where the screen's layout put it and only what
  // the file alone holds is placed, around it.
  Layout(ChildrenOf shown, bool afterScreen) : shown_(shown), afterScreen_(afterScreen) {}

  // The children of a composite that stay where they stand: those the screen shows, in the
  // file's layout of a composite the screen shows; none otherwise.
  std::vector<DrawObj*> Staying(std::span<const ChildOutput> children, bool onScreen) const {
    return afterScreen_ && onScreen ? PaintedChildren(children) : std::vector<DrawObj*>{};
  }

  // --- What the texts keep clear of ---

  void Obstacle(DrawObj& obj) {
    if (auto* line = dynamic_cast<DrawLine*>(&obj)) {
      placement_.AddLine(line->GetFrom(), line->GetTo());
    } else if (auto* poly = dynamic_cast<DrawPolyLine*>(&obj)) {
      const int n = poly->polyline.GetCount();
      for (int i = 0; i + 1 < n; ++i) placement_.AddLine(poly->polyline.GetPoint(i), poly->polyline.GetPoint(i + 1));
      if (n > 2 && poly->polyline.Closed) placement_.AddLine(poly->polyline.GetPoint(n - 1), poly->polyline.GetPoint(0));
    } else if (auto* bar = dynamic_cast<DrawBar*>(&obj)) {
      placement_.AddBox(BarBox(*bar));
    } else if (auto* arc = dynamic_cast<DrawArc*>(&obj)) {
      const Pt& c = arc->Center;
      placement_.AddBox({c.x - arc->Radius, c.y - arc->Radius, c.x + arc->Radius, c.y + arc->Radius});
    } else if (auto* dim = dynamic_cast<DrawLinearDimension*>(&obj)) {
      // A dimension of a drawing that regenerates it when painted keeps its number where it is.
      dim->Build(nullptr);
      DimensionLines(*dim);
      Fixed(dim->Text);
    } else if (auto* text = dynamic_cast<DrawTxt*>(&obj)) {
      Fixed(*text);
    } else if (auto* plan = dynamic_cast<DrawQSRSPlan*>(&obj)) {
      plan->Build();
      for (DrawObj* child : shown_(plan->Children())) Obstacle(*child);
    } else if (auto* reinf = dynamic_cast<DrawReinf*>(&obj)) {
      reinf->Build();
      for (DrawObj* child : shown_(reinf->Children())) Obstacle(*child);
    } else if (auto* montakPlan = dynamic_cast<DrawMontakPlan*>(&obj)) {
      for (DrawObj* child : shown_(montakPlan->Children())) Obstacle(*child);
    }
  }

  // Its dimension and extension lines and the end marks its style draws.
  void DimensionLines(DrawLinearDimension& dim) {
    Obstacle(dim.DimLine);
    for (DrawLine& line : dim.ExtLines) Obstacle(line);
    const ::DimensionStyle* style = dim.GetDimStyle();
    const int marks = style ? style->ArrowKind : 0;
    if (marks == 1)
      for (DrawLine& tick : dim.Ticks) Obstacle(tick);
    if (marks == 2)
      for (DrawArc& circle : dim.Circles) ArcChords(circle, 0, 0);
    if (marks == 3)
      for (DrawLine& line : dim.ArrowLines) Obstacle(line);
  }

  void Fixed(const DrawTxt& text) {
    if (std::optional<PlaneBox> box = TextBox(text)) {
      placement_.Take(*box);
      Extend(*box);
    }
  }

  // --- What moves ---

  // A member section: its texts, dimension numbers and arrow labels move; its bars, shear
  // elements, plan circles and dimension lines are obstacles; the strokes of its straight
  // arrows keep its texts off but their own labels; its concrete's edges keep its own labels
  // off (not the numbers or arrow labels), and the box of its concrete (from) the labels it
  // is painted over; the other load symbols are no obstacle. The lines of a block (from) are one item.
  void Section(DrawMemberSection& section, std::vector<std::vector<DrawTxt*>> blocks, std::vector<DrawObj*> symbols,
               std::vector<const DrawPolyLine*> concrete, bool onScreen, std::vector<Item>& items) {
    const int member = ++members_;
    const std::vector<DrawObj*> shown = shown_(section.Children());
    const std::vector<DrawObj*> staying = Staying(section.Children(), onScreen);
    auto stays = [&staying](const DrawObj* child) {
      return std::find(staying.begin(), staying.end(), child) != staying.end();
    };
    int order = 0;
    // The item of each block, once its first painted line is met (it stands for the block).
    std::vector<std::size_t> blockItem(blocks.size(), kNone);
    for (DrawObj* child : shown) {
      ++order;
      if (const auto* area = dynamic_cast<const DrawPolyLine*>(child);
          area && std::find(concrete.begin(), concrete.end(), area) != concrete.end()) {
        // Its concrete is painted over the labels painted before it.
        PlaneBox box{1e300, 1e300, -1e300, -1e300};
        for (int i = 0; i < area->polyline.GetCount(); ++i) {
          const Pt p = area->polyline.GetPoint(i);
          box = box.United({p.x, p.y, p.x, p.y});
        }
        if (area->polyline.GetCount() >= 3) placement_.AddBox(box, member, order);
      }
      if (auto* text = dynamic_cast<DrawTxt*>(child)) {
        const auto block = std::find_if(blocks.begin(), blocks.end(), [&](const std::vector<DrawTxt*>& b) {
          return std::find(b.begin(), b.end(), text) != b.end();
        });
        const TextOwner label{0, member, true, order};
        if (block == blocks.end()) {
          items.push_back({{text}, nullptr, nullptr, nullptr, label, nullptr, stays(text)});
          continue;
        }
        if (!TextBox(*text)) continue;  // an empty line of a block shows nothing and stays
        std::size_t& index = blockItem[static_cast<std::size_t>(block - blocks.begin())];
        if (index == kNone) {
          index = items.size();
          items.push_back({});
          items.back().who = label;
          items.back().stays = stays(text);
        }
        items[index].texts.push_back(text);
      } else if (auto* dim = dynamic_cast<DrawLinearDimension*>(child)) {
        dim->Build(nullptr);
        DimensionLines(*dim);
        Item item;
        item.dim = dim;
        item.who.member = member;
        item.who.order = order;
        item.stays = stays(dim);
        items.push_back(item);
      } else if (auto* arrow = dynamic_cast<DrawArrow*>(child)) {
        if (!stays(arrow)) arrow->LabelOffset = Pt();
        arrow->Build();
        const int owner = ++arrows_;
        if (arrow->ShowArrow) {
          Strokes(arrow->Shaft, owner, member, false);
          Strokes(arrow->Head, owner, member, false);
        }
        if (arrow->ShowLabel && !arrow->Text.empty()) {
          Item item;
          item.arrow = arrow;
          item.who = {owner, member, false};
          item.stays = stays(arrow);
          items.push_back(item);
        }
      } else if (auto* moment = dynamic_cast<DrawArrowM*>(child)) {
        // Its arc and head keep the member's texts off but its label, which names the
        // member's end and so keeps off its edges as the member's own labels do.
        if (!stays(moment)) moment->LabelOffset = Pt();
        moment->Build();
        moment->Arrow.Build();
        const int owner = ++arrows_;
        ArcChords(moment->Arc, owner, member);
        Strokes(moment->Arrow.Shaft, owner, member, false);
        Strokes(moment->Arrow.Head, owner, member, false);
        if (moment->ShowLabel && !moment->Text.empty()) {
          Item item;
          item.moment = moment;
          item.who = {owner, member, true, order};
          item.stays = stays(moment);
          items.push_back(item);
        }
      } else if (auto* element = dynamic_cast<DrawQSRS*>(child)) {
        ShearElement(*element, member, stays(element), items);
      } else if (std::find(symbols.begin(), symbols.end(), child) != symbols.end()) {
        continue;  // a load symbol
      } else if (auto* edge = dynamic_cast<DrawLine*>(child)) {
        Strokes(*edge, 0, member, true);
      } else if (dynamic_cast<DrawBar*>(child) || dynamic_cast<DrawArc*>(child) || dynamic_cast<DrawQSRSPlan*>(child)) {
        Obstacle(*child);
      }
    }
  }

  // A shear element in section: its anchors and rail are obstacles, the numbers of its
  // dimensions move like the member's; the element keeps their moves, since it rebuilds
  // itself whenever it is painted or written.
  void ShearElement(DrawQSRS& element, int member, bool onScreen, std::vector<Item>& items) {
    if (!afterScreen_ || !onScreen) element.NumberOffsets.fill(Pt());
    element.Build();
    const std::vector<DrawObj*> staying = Staying(element.Children(), onScreen);
    for (DrawObj* child : shown_(element.Children())) {
      auto* dim = dynamic_cast<DrawLinearDimension*>(child);
      if (!dim) {
        Obstacle(*child);
        continue;
      }
      dim->Build(nullptr);
      DimensionLines(*dim);
      Item item;
      item.dim = dim;
      item.kept = &element.NumberOffsets[element.NumberIndex(*dim)];
      item.who.member = member;
      item.stays = std::find(staying.begin(), staying.end(), dim) != staying.end();
      items.push_back(item);
    }
  }

  // Places the items in order; each takes its place for the ones after it. What stays takes
  // its place first, so that nothing placed now moves it.
  void Place(std::vector<Item>& items) {
    for (const Item& item : items)
      if (item.stays)
        if (const std::optional<PlaneBox> box = item.Box()) {
          placement_.Take(*box);
          Extend(*box);
        }
    for (Item& item : items) {
      const std::optional<PlaneBox> box = item.Box();
      if (!box || item.stays) continue;
      const DrawTxt* lead = item.Lead();
      const ::TextStyle* style = lead->GetTextStyle();
      const double step = style ? style->Height * lead->Doc->GetDrawingScale() : 0.0;
      const TextAxes axes = AxesOf(*lead);
      // A dimension's number slides along its line first; one that fits over its line no
      // farther than just past its ends, so that it still reads as the line's, and once moved
      // it keeps off its member's outline. A number of a shear element's chain, with its
      // neighbours beside it, tries above and below before along.
      double reach = 1e300;
      if (item.dim) {
        const double line = item.dim->DimLine.GetFrom().Distance(item.dim->DimLine.GetTo());
        const double length = std::fabs((box->x1 - box->x0) * axes.along.x) + std::fabs((box->y1 - box->y0) * axes.along.y);
        if (length <= line) {
          reach = 0.5 * line + 0.5 * length + step;
          item.who.likeLabelWhenMoved = true;
        }
      }
      const double clearance = item.dim ? 0.0 : TextPlacement::kClearance * step;
      const Pt offset =
          placement_.Place(*box, axes, step, item.dim != nullptr && !item.kept, item.who, reach, clearance);
      if (offset.x != 0.0 || offset.y != 0.0) item.Move(offset);
      Extend(box->Moved(offset));
    }
  }

  std::optional<PlaneBox> Extent() const { return extent_; }

private:
  static PlaneBox BarBox(const DrawBar& bar) {
    const double a = DegToRad(bar.Angle);
    const double hx = 0.5 * bar.Length * std::fabs(std::cos(a)) + 0.5 * bar.Diameter * std::fabs(std::sin(a));
    const double hy = 0.5 * bar.Length * std::fabs(std::sin(a)) + 0.5 * bar.Diameter * std::fabs(std::cos(a));
    return {bar.Position.x - hx, bar.Position.y - hy, bar.Position.x + hx, bar.Position.y + hy};
  }

  void Extend(const PlaneBox& box) { extent_ = extent_ ? extent_->United(box) : box; }

  // The chords (at most 15° each) of an arc drawn in the drawing plane, as strokes that keep
  // only some texts off.
  void ArcChords(const DrawArc& arc, int owner, int member) {
    double to = arc.EndAngle;
    while (to <= arc.StartAngle) to += 360.0;
    const int n = std::max(1, static_cast<int>(std::ceil((to - arc.StartAngle) / 15.0)));
    auto at = [&](int i) {
      const double a = DegToRad(arc.StartAngle + (to - arc.StartAngle) * i / n);
      return Pt(arc.Center.x + arc.Radius * std::cos(a), arc.Center.y + arc.Radius * std::sin(a), arc.Center.z);
    };
    for (int i = 0; i < n; ++i) placement_.AddLine(at(i), at(i + 1), owner, member, false);
  }

  // The strokes of a line or polyline that keep only some texts off (TextPlacement::AddLine).
  void Strokes(const DrawObj& obj, int owner, int member, bool labelsOnly) {
    if (auto* line = dynamic_cast<const DrawLine*>(&obj)) {
      placement_.AddLine(line->GetFrom(), line->GetTo(), owner, member, labelsOnly);
    } else if (auto* poly = dynamic_cast<const DrawPolyLine*>(&obj)) {
      const int n = poly->polyline.GetCount();
      for (int i = 0; i + 1 < n; ++i)
        placement_.AddLine(poly->polyline.GetPoint(i), poly->polyline.GetPoint(i + 1), owner, member, labelsOnly);
      if (n > 2 && poly->polyline.Closed)
        placement_.AddLine(poly->polyline.GetPoint(n - 1), poly->polyline.GetPoint(0), owner, member, labelsOnly);
    }
  }

  ChildrenOf shown_;
  bool afterScreen_;
  int members_ = 0, arrows_ = 0;
  TextPlacement placement_;
  std::optional<PlaneBox> extent_;
};

// The height the shear-force diagram reaches among the children shown: its line, levels and
// labels (where they stand), the drawing's own children besides its sections; none without.
std::optional<double> DiagramTop(const std::vector<DrawObj*>& shown) {
  std::optional<double> top;
  auto reach = [&top](double y) { top = top ? std::max(*top, y) : y; };
  for (const DrawObj* child : shown)
    if (const auto* line = dynamic_cast<const DrawLine*>(child)) {
      reach(std::max(line->GetFrom().y, line->GetTo().y));
    } else if (const auto* poly = dynamic_cast<const DrawPolyLine*>(child)) {
      for (int i = 0; i < poly->polyline.GetCount(); ++i) reach(poly->polyline.GetPoint(i).y);
    } else if (const auto* text = dynamic_cast<const DrawTxt*>(child)) {
      if (const std::optional<PlaneBox> box = TextBox(*text)) reach(box->y1);
    }
  return top;
}

// While the diagram shows, the drawing's title heads it: the title stands above the diagram
// as far as it stands above its member, so that no level or label of the diagram reaches it.
void TitleAboveDiagram(DrawTxt& title, const std::vector<DrawObj*>& shown) {
  const std::optional<PlaneBox> box = TextBox(title);
  const std::optional<double> top = DiagramTop(shown);
  if (!box || !top || !title.Doc) return;
  const double clear = *top + kTitleAboveDrawing * title.Doc->GetAnnotationScale();
  if (box->y0 < clear) title.At.y += clear - box->y0;
}

template <std::size_t N>
std::vector<DrawTxt*> Lines(std::array<DrawTxt, N>& texts) {
  std::vector<DrawTxt*> lines;
  for (DrawTxt& text : texts) lines.push_back(&text);
  return lines;
}

// The texts placed among the children of one output: those the screen paints, or after the
// screen's layout those the file writes.
std::optional<PlaneBox> LayOut(DrawCJoint& drawing, bool afterScreen) {
  const ChildrenOf shownOf = afterScreen ? &DxfChildren : &PaintedChildren;
  Layout layout(shownOf, afterScreen);
  const ChildOutputs children = drawing.Children();
  const std::vector<DrawObj*> shown = shownOf(children);
  const std::vector<DrawObj*> painted = PaintedChildren(children);
  auto isShown = [&](const DrawObj& child) { return std::find(shown.begin(), shown.end(), &child) != shown.end(); };
  auto isPainted = [&](const DrawObj& child) {
    return std::find(painted.begin(), painted.end(), &child) != painted.end();
  };
  auto staysIn = [&layout](std::span<const ChildOutput> parts, bool onScreen, const DrawObj& part) {
    const std::vector<DrawObj*> staying = layout.Staying(parts, onScreen);
    return std::find(staying.begin(), staying.end(), &part) != staying.end();
  };

  // The diagram's line and levels, the element in section and plan.
  for (DrawObj* child : shown)
    if (dynamic_cast<DrawLine*>(child) || dynamic_cast<DrawPolyLine*>(child)) layout.Obstacle(*child);
  DrawMontakSection& element = drawing.ElementSection;
  if (isShown(element)) {
    for (DrawObj* child : shownOf(element.Children()))
      if (child != &element.CheckText) layout.Obstacle(*child);
  }
  if (isShown(drawing.ElementPlan)) layout.Obstacle(drawing.ElementPlan);

  std::vector<Item> items;
  DrawLeftSection& left = drawing.LeftSection;
  DrawRightSection& right = drawing.RightSection;
  // The title moves where it is first placed: on the screen, or in a file that alone holds it.
  if (isShown(left) && !staysIn(left.Children(), isPainted(left), left.HeaderText)) TitleAboveDiagram(left.HeaderText, shown);
  if (isShown(left)) layout.Section(left, {}, {}, {&left.Outline, &left.SlabOutline}, isPainted(left), items);
  if (isShown(right))
    layout.Section(right, {Lines(right.ResultTexts), Lines(right.ShearTexts)}, {&right.LoadCircle}, {&right.Outline},
                   isPainted(right), items);
  if (isShown(element)) {
    const ChildOutputs parts = element.Children();
    const std::vector<DrawObj*> written = shownOf(parts);
    // The check message keeps off the edges and load arrows of both members.
    const TextOwner overBoth{.label = true, .everyMember = true};
    if (std::find(written.begin(), written.end(), &element.CheckText) != written.end())
      items.push_back({{&element.CheckText}, nullptr, nullptr, nullptr, overBoth, nullptr,
                       staysIn(parts, isPainted(element), element.CheckText)});
  }
  for (DrawTxt* text : {&drawing.VEdMaxText, &drawing.VRdcText, &drawing.VRdmaxText, &drawing.VRdaswText})
    if (isShown(*text)) items.push_back({{text}, nullptr, nullptr, nullptr, {}, nullptr, staysIn(children, true, *text)});
  layout.Place(items);
  return layout.Extent();
}

}  // namespace

std::optional<PlaneBox> KeepTextsApart(DrawCJoint& drawing, bool forDxf) {
  if (!drawing.Doc) return std::nullopt;
  // The file shows what the screen shows where the screen shows it: the screen's layout
  // first; what the file alone holds (the loads and axis arrows the screen hides) is placed
  // around it and moves nothing shown.
  const std::optional<PlaneBox> screen = LayOut(drawing, false);
  return forDxf ? LayOut(drawing, true) : screen;
}
