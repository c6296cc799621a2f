// The texts of the joint drawings stand apart: over every system and a small grid of inputs
// (B2 at both limits, a short and a long shear-force line, each kind of shear reinforcement
// the system offers, English and German numbers, the scene's text styles and the sizes of the
// program's own), the drawing is painted and each painted text's box (its
// style's height and character width, its angle and alignment: TextBox) is checked against
// every other text, the bars (of the members, the product element in section and plan, the
// shear elements), the lines of the other dimensions and the lines of the shear-force
// diagram; a member's texts also against its straight load arrows (but an arrow's own label),
// and its own labels against its concrete's edges.
#include <gtest/gtest.h>

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "JointScene.h"
#include "base/NumberFormat.h"
#include "base/TextFile.h"
#include "drawing/DrawArc.h"
#include "drawing/DrawArrow.h"
#include "drawing/DrawArrowM.h"
#include "drawing/DrawBar.h"
#include "drawing/DrawLinearDimension.h"
#include "drawing/DxfWriter.h"
#include "drawing/TextStyle.h"
#include "jointdrawing/DrawQSRS.h"
#include "jointdrawing/DrawQSRSPlan.h"
#include "jointdrawing/DrawReinf.h"
#include "jointdrawing/TextPlacement.h"
#include "model/Function.h"
#include "model/Joint.h"
#include "model/JointCOR.h"
#include "model/JointSystems.h"
#include "model/Language.h"

namespace {

std::string Mm(double m) { return FormatRounded(m * 1000.0, 1, '.'); }

struct Segment {
  Pt a, b;
  int owner;  // the dimension or arrow it belongs to, 0 for none
  const char* what = "a diagram line";
  int section = 0;          // a load arrow: the section whose texts keep clear of it
  bool labelsOnly = false;  // a member's edge: only the members' own labels keep clear of it
};

// The children a drawing paints, or those it writes to the DXF file.
using ChildrenOf = std::vector<DrawObj*> (*)(std::span<const ChildOutput>);

// What the drawing paints (or writes), sorted for the checks.
struct Painted {
  ChildrenOf shown = &PaintedChildren;
  struct Text {
    std::string content;
    PlaneBox box;
    int owner;
    int section;  // the member section it belongs to, 0 for none
    bool label;   // one of its member's own texts (not a number or an arrow's label)
  };
  std::vector<Text> texts;
  int sections = 0, section = 0;  // the sections met, the one being added
  std::vector<PlaneBox> bars;         // bars as boxes
  std::vector<Segment> barLines;      // the element's and the shear elements' strokes
  std::vector<Segment> lines;         // dimension lines, diagram lines, edges, load arrows
  int dimensions = 0;                 // and arrows: each its own owner

  void AddText(const DrawTxt& text, int owner = 0) {
    if (std::optional<PlaneBox> box = TextBox(text)) texts.push_back({text.Content, *box, owner, section, false});
  }
  void AddStrokes(DrawObj& obj, std::vector<Segment>& into, int owner = 0, const char* what = "a diagram line") {
    if (auto* line = dynamic_cast<DrawLine*>(&obj)) {
      into.push_back({line->GetFrom(), line->GetTo(), owner, what});
    } else if (auto* poly = dynamic_cast<DrawPolyLine*>(&obj)) {
      const int n = poly->polyline.GetCount();
      for (int i = 0; i + 1 < n; ++i)
        into.push_back({poly->polyline.GetPoint(i), poly->polyline.GetPoint(i + 1), owner, what});
      if (n > 2 && poly->polyline.Closed)
        into.push_back({poly->polyline.GetPoint(n - 1), poly->polyline.GetPoint(0), owner, what});
    } else if (auto* arc = dynamic_cast<DrawArc*>(&obj)) {
      const Pt& c = arc->Center;
      bars.push_back({c.x - arc->Radius, c.y - arc->Radius, c.x + arc->Radius, c.y + arc->Radius});
    }
  }
  void AddDimension(DrawLinearDimension& dim) {
    const int owner = ++dimensions;
    AddStrokes(dim.DimLine, lines, owner, "another dimension's line");
    for (DrawLine& l : dim.ExtLines) AddStrokes(l, lines, owner, "another dimension's line");
    AddText(dim.Text, owner);
  }
  void AddBar(const DrawBar& bar) {
    const bool upright = std::abs(std::abs(bar.Angle) - 90.0) < 1.0;
    const double hx = 0.5 * (upright ? bar.Diameter : bar.Length), hy = 0.5 * (upright ? bar.Length : bar.Diameter);
    bars.push_back({bar.Position.x - hx, bar.Position.y - hy, bar.Position.x + hx, bar.Position.y + hy});
  }

  // A part of the element or of a shear element: all its strokes are bars, its dimensions
  // are dimensions.
  void AddBarPart(DrawObj& obj) {
    if (auto* dim = dynamic_cast<DrawLinearDimension*>(&obj)) return AddDimension(*dim);
    if (auto* text = dynamic_cast<DrawTxt*>(&obj)) return AddText(*text);
    if (auto* reinf = dynamic_cast<DrawReinf*>(&obj))
      for (DrawObj* child : shown(reinf->Children())) AddBarPart(*child);
    if (auto* q = dynamic_cast<DrawQSRS*>(&obj))
      for (DrawObj* child : shown(q->Children())) AddBarPart(*child);
    if (auto* q = dynamic_cast<DrawQSRSPlan*>(&obj))
      for (DrawObj* child : shown(q->Children())) AddBarPart(*child);
    AddStrokes(obj, barLines);
  }

  // A member section: texts, dimensions, arrow labels, bars and shear elements, the
  // concrete's edges and the straight load arrows' strokes (an arrow's own label may touch
  // them); its concrete fill, plate and the other load symbols are not looked at.
  void AddSection(DrawMemberSection& member) {
    section = ++sections;
    for (DrawObj* child : shown(member.Children())) {
      if (auto* text = dynamic_cast<DrawTxt*>(child)) {
        const std::size_t before = texts.size();
        AddText(*text);
        if (texts.size() > before) texts.back().label = true;
      } else if (auto* dim = dynamic_cast<DrawLinearDimension*>(child)) AddDimension(*dim);
      else if (auto* arrow = dynamic_cast<DrawArrow*>(child)) {
        const int owner = ++dimensions;
        if (arrow->ShowArrow) {
          const std::size_t first = lines.size();
          AddStrokes(arrow->Shaft, lines, owner, "a load arrow");
          AddStrokes(arrow->Head, lines, owner, "a load arrow");
          for (std::size_t i = first; i < lines.size(); ++i) lines[i].section = section;
        }
        if (arrow->ShowLabel && !arrow->Text.empty()) AddText(arrow->Label, owner);
      }
      else if (auto* edge = dynamic_cast<DrawLine*>(child)) {
        AddStrokes(*edge, lines, 0, "a member's edge");
        lines.back().labelsOnly = true;
      } else if (auto* moment = dynamic_cast<DrawArrowM*>(child)) {
        if (moment->ShowLabel && !moment->Text.empty()) AddText(moment->Label);
      } else if (auto* bar = dynamic_cast<DrawBar*>(child)) AddBar(*bar);
      else if (dynamic_cast<DrawQSRS*>(child) || dynamic_cast<DrawQSRSPlan*>(child)) AddBarPart(*child);
      else if (auto* arc = dynamic_cast<DrawArc*>(child); arc && arc->GetLayerName() == "ShearQSRSPlan") AddStrokes(*arc, barLines);
    }
    section = 0;
  }

  Painted(DrawCJoint& drawing, ChildrenOf children) : shown(children) {
    for (DrawObj* child : shown(drawing.Children())) {
      if (auto* section = dynamic_cast<DrawMemberSection*>(child)) AddSection(*section);
      else if (auto* element = dynamic_cast<DrawMontakSection*>(child))
        for (DrawObj* part : shown(element->Children())) AddBarPart(*part);
      else if (auto* plan = dynamic_cast<DrawMontakPlan*>(child))
        for (DrawObj* part : shown(plan->Children())) AddBarPart(*part);
      else if (auto* text = dynamic_cast<DrawTxt*>(child)) AddText(*text);
      else AddStrokes(*child, lines);  // the diagram's line and levels
    }
  }

  // One line per finding.
  std::string Findings() const {
    std::string out;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const Text& t = texts[i];
      for (std::size_t j = i + 1; j < texts.size(); ++j)
        if (t.box.Overlaps(texts[j].box)) out += "\"" + t.content + "\" overlaps \"" + texts[j].content + "\"\n";
      for (const PlaneBox& bar : bars)
        if (t.box.Overlaps(bar)) out += "\"" + t.content + "\" lies on a bar at " + Mm(bar.x0) + ", " + Mm(bar.y0) + "\n";
      for (const Segment& s : barLines)
        if (t.box.IsCrossedBy(s.a, s.b)) {
          out += "\"" + t.content + "\" lies on the element's or a shear element's bars at " + Mm(s.a.x) + ", " +
                 Mm(s.a.y) + " to " + Mm(s.b.x) + ", " + Mm(s.b.y) + "\n";
          break;
        }
      for (const Segment& s : lines)
        if ((s.owner == 0 || s.owner != t.owner) && (s.section == 0 || s.section == t.section) &&
            (!s.labelsOnly || t.label) && t.box.IsCrossedBy(s.a, s.b)) {
          out += "\"" + t.content + "\" lies on " + s.what + "\n";
          break;
        }
    }
    return out;
  }
};

// The sizes of the program's own text styles (height and character width on paper, m), as a
// new document has them; the scene's styles are all of the size of "CJoints".
struct StyleSize {
  const char* name;
  double height, width;
};
constexpr StyleSize kProgramStyles[] = {{"DimSectionSmall", 0.0025, 0.001}, {"SectionSmall", 0.0025, 0.001},
                                        {"Section", 0.005, 0.002},           {"Header", 0.005, 0.002}};

void UseProgramStyles(FakeDoc& doc) {
  for (TextStyle& style : doc.textStyles)
    for (const StyleSize& size : kProgramStyles)
      if (style.Name == size.name) {
        style.Height = size.height;
        style.Width = size.width;
      }
}

// The texts of the drawings by number from the program's language file ("en" or "de"): the
// headers, the plan title, the result note and footnotes, the check message. Text n is on
// line n + 1 (the first line names the file).
void UseLanguageTexts(FakeDoc& doc, const char* language) {
  const std::filesystem::path file =
      std::filesystem::path(MONTAK_JOINT_GOLDEN) / ".." / ".." / ".." / "language" / (std::string("language.") + language + ".txt");
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(file, bytes)) << file;
  const std::string text = DecodeUtf16LE(bytes);
  std::vector<std::string> lines;
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  for (unsigned n : {42u, 43u, 44u, 45u, 46u, 47u, 48u, 49u, 112u, 135u, 137u, 138u, 148u, 149u, 150u, 151u, 249u, 262u, 263u})
    if (n + 1 < lines.size()) doc.texts[n] = lines[n + 1];
}

enum ShearKind { kNone = 0, kBars = 1, kGivenAsw = 2, kForMaxResistance = 3, kQsr = 4 };

std::string CaseName(int system, int shear, bool lowB2, double length, bool german, bool programStyles) {
  return SceneName(system, SceneKind::kNew) + " shear " + std::to_string(shear) + (lowB2 ? " B2 min" : " B2 max") +
         " L " + FormatRounded(length, 1, '.') + (german ? " de" : " en") +
         (programStyles ? " program styles" : " scene styles");
}

TEST(JointTextsTest, NoTextOverlapsATextABarOrAnotherLine) {
  int cases = 0, withFindings = 0;
  for (int system = 0; system < 7; ++system)
    for (int shear : {kNone, kBars, kGivenAsw, kForMaxResistance, kQsr})
      for (bool lowB2 : {true, false})
        for (double length : {0.5, 12.0})
          for (bool german : {false, true})
            for (bool programStyles : {false, true}) {
            // The kinds of shear reinforcement the system offers.
            if (!kJointSystems[system].AllowsShearKind(shear)) continue;
            const std::string name = CaseName(system, shear, lowB2, length, german, programStyles);
            SCOPED_TRACE(name);
            const SceneKind kind = shear == kBars ? SceneKind::kShearBars
                                   : shear == kQsr ? SceneKind::kShearQsr
                                                   : SceneKind::kNew;
            JointScene scene(system, kind);
            if (shear == kGivenAsw || shear == kForMaxResistance) {
              scene.doc.displayFlags = DisplayFlags::ShearPreset();
              scene.Joint().ShearReinfType = shear;
            }
            scene.doc.displayFlags.Set(DisplayFlags::kShearDiagram, true);
            if (german) {
              scene.doc.interfaceLanguage = kLanguageGerman;
              scene.doc.decimalSeparator = ',';
              scene.context.GuiLanguage = kLanguageGerman;
              scene.context.DecimalSeparator = ',';
            }
            if (programStyles) UseProgramStyles(scene.doc);
            UseLanguageTexts(scene.doc, german ? "de" : "en");
            CJoint& joint = scene.Joint();
            joint.B2 = lowB2 ? joint.GetMinB2() : joint.GetMaxB2();
            Function& line = scene.Project().ShearFunction;
            line.Type = Function::kLinear;
            line.LValue = 60.0;
            line.RValue = 20.0;
            line.Length = length;
            scene.Drawing().Draw(scene.view, scene.recorder);
            std::string findings = Painted(scene.Drawing(), &PaintedChildren).Findings();
            // The DXF file: the drawing built for it, what it writes.
            DxfWriter dxf;
            scene.Drawing().WriteDxf(dxf);
            const std::string written = Painted(scene.Drawing(), &DxfChildren).Findings();
            if (!written.empty()) findings += "in the DXF file:\n" + written;
            ++cases;
            if (!findings.empty()) {
              ++withFindings;
              ADD_FAILURE() << name << ":\n" << findings;
            }
            }
  EXPECT_EQ(withFindings, 0) << "of " << cases << " drawings";
}

// The corbel's load line ("vEd = 40.00 kN/m, hEd = 8.00 kN/m") stands over the corbel, where
// its arrow is, and never over the wall, short or long (no load, a load), in both languages.
TEST(JointTextsTest, TheCorbelsLoadLineStandsOverTheCorbel) {
  for (double vEd : {0.0, 40.0, 120.0})
    for (bool german : {false, true}) {
      SCOPED_TRACE(FormatRounded(vEd, 0, '.') + (german ? " de" : " en"));
      JointScene scene(6, SceneKind::kNew);
      if (german) {
        scene.doc.decimalSeparator = ',';
        scene.context.DecimalSeparator = ',';
      }
      auto& corbel = dynamic_cast<CJointCOR&>(scene.Joint());
      corbel.vz = vEd;
      corbel.Design();
      scene.Drawing().Draw(scene.view, scene.recorder);
      const DrawArrow& arrow = scene.Drawing().RightSection.VedArrow;
      ASSERT_NE(arrow.Label.Content.find("vEd"), std::string::npos) << arrow.Label.Content;
      const std::optional<PlaneBox> box = TextBox(arrow.Label);
      ASSERT_TRUE(box);
      const double wallFace = arrow.Position.x - corbel.ac;
      EXPECT_GE(box->x0, wallFace) << arrow.Label.Content << " begins " << Mm(wallFace - box->x0)
                                   << " mm over the wall";
    }
}

}  // namespace
