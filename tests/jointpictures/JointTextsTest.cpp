// The texts of the joint drawings stand apart: over every system and a small grid of inputs
// (B2 at both limits, a short and a long shear-force line, each kind of shear reinforcement
// the system offers, English and German numbers, the scene's text styles and the sizes of the
// program's own), the drawing is painted and each painted text's box (its
// style's height and character width, its angle and alignment: TextBox) is checked against
// every other text, the bars (of the members, the product element in section and plan, the
// shear elements), the lines and end marks of the other dimensions and the lines of the
// shear-force diagram; a member's texts also against its straight load arrows and its moment
// arrow (but an arrow's own label), and its own labels and its moment's label against its
// concrete's edges. A dimension's number that fits over its line stands by it. The same
// checks run over scenes designed as the engineer makes them (a high shear force with each
// kind of shear reinforcement, in every system).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "JointScene.h"
#include "base/DataFileWarning.h"
#include "base/NumberFormat.h"
#include "base/TextFile.h"
#include "drawing/DrawArc.h"
#include "drawing/DrawArrow.h"
#include "drawing/DrawArrowM.h"
#include "drawing/DrawBar.h"
#include "drawing/DimensionStyle.h"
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
#include "model/QSRS.h"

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
  // A dimension's number and its line: a number that fits over its line stands over it or
  // near one of its ends, no more than three of its heights beyond it.
  struct Number {
    std::string content;
    PlaneBox box;
    Pt from, to;
    double height;
  };
  std::vector<Number> numbers;
  std::vector<Text> texts;
  int sections = 0, section = 0;  // the sections met, the one being added
  std::vector<PlaneBox> bars;         // bars as boxes
  std::vector<Segment> barLines;      // the element's and the shear elements' strokes
  std::vector<Segment> lines;         // dimension lines, diagram lines, edges, load arrows
  int dimensions = 0;                 // and arrows: each its own owner

  void AddText(const DrawTxt& text, int owner = 0) {
    if (std::optional<PlaneBox> box = TextBox(text)) texts.push_back({text.Content, *box, owner, section, false});
  }
  // A text the member writes itself, or the label of its moment (which names the member's
  // end): it keeps off the member's edges.
  void AddLabel(const DrawTxt& text, int owner = 0) {
    const std::size_t before = texts.size();
    AddText(text, owner);
    if (texts.size() > before) texts.back().label = true;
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
  // An arc of a plan-parallel circle as its chords of at most 15°.
  void AddArc(const DrawArc& arc, std::vector<Segment>& into, int owner, const char* what) {
    double to = arc.EndAngle;
    while (to <= arc.StartAngle) to += 360.0;
    const int n = std::max(1, static_cast<int>(std::ceil((to - arc.StartAngle) / 15.0)));
    auto at = [&](int i) {
      const double a = DegToRad(arc.StartAngle + (to - arc.StartAngle) * i / n);
      return Pt(arc.Center.x + arc.Radius * std::cos(a), arc.Center.y + arc.Radius * std::sin(a), 0.0);
    };
    for (int i = 0; i < n; ++i) into.push_back({at(i), at(i + 1), owner, what});
  }
  // A dimension's lines: its dimension and extension lines and the end marks its style draws.
  void AddDimension(DrawLinearDimension& dim) {
    const int owner = ++dimensions;
    const char* what = "another dimension's line";
    AddStrokes(dim.DimLine, lines, owner, what);
    for (DrawLine& l : dim.ExtLines) AddStrokes(l, lines, owner, what);
    const DimensionStyle* style = dim.GetDimStyle();
    const int marks = style ? style->ArrowKind : 0;
    if (marks == 1)
      for (DrawLine& l : dim.Ticks) AddStrokes(l, lines, owner, what);
    if (marks == 2)
      for (DrawArc& c : dim.Circles) AddArc(c, lines, owner, what);
    if (marks == 3)
      for (DrawLine& l : dim.ArrowLines) AddStrokes(l, lines, owner, what);
    AddText(dim.Text, owner);
    const ::TextStyle* textStyle = dim.Text.GetTextStyle();
    if (std::optional<PlaneBox> box = TextBox(dim.Text); box && textStyle)
      numbers.push_back({dim.Text.Content, *box, dim.DimLine.GetFrom(), dim.DimLine.GetTo(),
                         textStyle->Height * dim.Doc->GetDrawingScale()});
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
        AddLabel(*text);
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
        const int owner = ++dimensions;
        const std::size_t first = lines.size();
        AddArc(moment->Arc, lines, owner, "a moment arrow");
        AddStrokes(moment->Arrow.Shaft, lines, owner, "a moment arrow");
        AddStrokes(moment->Arrow.Head, lines, owner, "a moment arrow");
        for (std::size_t i = first; i < lines.size(); ++i) lines[i].section = section;
        if (moment->ShowLabel && !moment->Text.empty()) AddLabel(moment->Label, owner);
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
        for (DrawObj* part : shown(element->Children())) {
          // The check message keeps off the members' edges as their own labels do.
          if (part == &element->CheckText) AddLabel(element->CheckText);
          else AddBarPart(*part);
        }
      else if (auto* plan = dynamic_cast<DrawMontakPlan*>(child))
        for (DrawObj* part : shown(plan->Children())) AddBarPart(*part);
      else if (auto* text = dynamic_cast<DrawTxt*>(child)) AddText(*text);
      else AddStrokes(*child, lines);  // the diagram's line and levels
    }
  }

  // One line per finding. With the screen's texts (the file's findings): a text the screen
  // shows stands in the file where the screen shows it, whatever the file alone holds there;
  // its findings are the screen's. A text the file alone holds keeps clear of everything.
  std::string Findings(const std::vector<Text>* screen = nullptr) const {
    auto onScreen = [screen](const std::string& content, const PlaneBox& box) {
      return screen && std::any_of(screen->begin(), screen->end(), [&](const Text& s) {
               return s.content == content && s.box.x0 == box.x0 && s.box.y0 == box.y0 && s.box.x1 == box.x1 &&
                      s.box.y1 == box.y1;
             });
    };
    std::string out;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const Text& t = texts[i];
      const bool shown = onScreen(t.content, t.box);
      for (std::size_t j = i + 1; j < texts.size(); ++j)
        if (t.box.Overlaps(texts[j].box) && !(shown && onScreen(texts[j].content, texts[j].box)))
          out += "\"" + t.content + "\" overlaps \"" + texts[j].content + "\"\n";
      if (shown) continue;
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
    for (const Number& n : numbers) {
      if (onScreen(n.content, n.box)) continue;
      const double length = n.from.Distance(n.to);
      if (!(length > 0.0)) continue;
      const Pt u((n.to.x - n.from.x) / length, (n.to.y - n.from.y) / length, 0.0);
      double lo = 1e300, hi = -1e300;
      for (double x : {n.box.x0, n.box.x1})
        for (double y : {n.box.y0, n.box.y1}) {
          const double along = (x - n.from.x) * u.x + (y - n.from.y) * u.y;
          lo = std::min(lo, along);
          hi = std::max(hi, along);
        }
      // A number longer than its line is written beside it by the drawing.
      if (hi - lo > length) continue;
      const double beyond = std::max({0.0, -hi, lo - length});
      if (beyond > 3.0 * n.height)
        out += "\"" + n.content + "\" stands " + Mm(beyond) + " mm beyond the end of its dimension line\n";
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

// The scene in the interface language (German or English, its numbers with their separator),
// in the program's styles or the scene's own, with the language's texts.
void UseLanguageAndStyles(JointScene& scene, bool german, bool programStyles) {
  if (german) {
    scene.doc.interfaceLanguage = kLanguageGerman;
    scene.doc.decimalSeparator = ',';
    scene.context.GuiLanguage = kLanguageGerman;
    scene.context.DecimalSeparator = ',';
  }
  if (programStyles) UseProgramStyles(scene.doc);
  UseLanguageTexts(scene.doc, german ? "de" : "en");
}

// The drawings checked and those with findings, each of which fails the test with its name.
struct Tally {
  void Add(const std::string& name, const std::string& findings) {
    ++cases;
    if (findings.empty()) return;
    ++withFindings;
    ADD_FAILURE() << name << ":\n" << findings;
  }
  int cases = 0, withFindings = 0;
};

// The findings of the scene's drawing as painted, then of the drawing built for the DXF file
// and what it writes.
std::string DrawingFindings(JointScene& scene) {
  scene.Drawing().Draw(scene.view, scene.recorder);
  const Painted screen(scene.Drawing(), &PaintedChildren);
  std::string findings = screen.Findings();
  DxfWriter dxf;
  scene.Drawing().WriteDxf(dxf);
  const std::string written = Painted(scene.Drawing(), &DxfChildren).Findings(&screen.texts);
  if (!written.empty()) findings += "in the DXF file:\n" + written;
  return findings;
}

enum ShearKind { kNone = 0, kBars = 1, kGivenAsw = 2, kForMaxResistance = 3, kQsr = 4 };

std::string CaseName(JointSystemCode system, int shear, bool lowB2, double length, bool german, bool programStyles) {
  return SceneName(system, SceneKind::kNew) + " shear " + std::to_string(shear) + (lowB2 ? " B2 min" : " B2 max") +
         " L " + FormatRounded(length, 1, '.') + (german ? " de" : " en") +
         (programStyles ? " program styles" : " scene styles");
}

TEST(JointTextsTest, NoTextOverlapsATextABarOrAnotherLine) {
  Tally tally;
  for (const JointSystemCode system : JointSystemCodes())
    for (int shear : {kNone, kBars, kGivenAsw, kForMaxResistance, kQsr})
      for (bool lowB2 : {true, false})
        for (double length : {0.5, 12.0})
          for (bool german : {false, true})
            for (bool programStyles : {false, true}) {
            // The kinds of shear reinforcement the system offers.
            if (!FindJointSystem(system)->AllowsShearKind(shear)) continue;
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
            UseLanguageAndStyles(scene, german, programStyles);
            CJoint& joint = scene.Joint();
            joint.B2 = lowB2 ? joint.GetLimits().minB2 : joint.GetLimits().maxB2;
            Function& line = joint.ShearLine;
            line.Type = Function::kLinear;
            line.LValue = 60.0;
            line.RValue = 20.0;
            line.Length = length;
            tally.Add(name, DrawingFindings(scene));
            }
  EXPECT_EQ(tally.withFindings, 0) << "of " << tally.cases << " drawings";
}

// The corbel's load line ("vEd = 40.00 kN/m, hEd = 8.00 kN/m") stands over the corbel, where
// its arrow is, and never over the wall, short or long (no load, a load), in both languages.
TEST(JointTextsTest, TheCorbelsLoadLineStandsOverTheCorbel) {
  for (double vEd : {0.0, 40.0, 120.0})
    for (bool german : {false, true}) {
      SCOPED_TRACE(FormatRounded(vEd, 0, '.') + (german ? " de" : " en"));
      JointScene scene(kCOR, SceneKind::kNew);
      if (german) {
        scene.doc.decimalSeparator = ',';
        scene.context.DecimalSeparator = ',';
      }
      CJointCOR& corbel = *scene.Joint().GetCorbel();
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

// The corbel's end cover "cvr=35" stands clear of its lower cover "cvu=40", which ends at the
// same corner: the two stood 0.05 s apart (0.5 mm on paper at 1:10) and read as one word. On
// one line, a small text's height (0.25 s, 2.5 mm on paper) keeps them two, at any scale and in
// both languages.
TEST(JointTextsTest, TheCorbelsCoverLabelsStandApart) {
  for (double scale : {10.0, 20.0, 50.0})
    for (bool german : {false, true}) {
      SCOPED_TRACE(FormatRounded(scale, 0, '.') + (german ? " de" : " en"));
      JointScene scene(kCOR, SceneKind::kNew);
      scene.doc.drawingScale = scale;
      if (german) {
        scene.doc.decimalSeparator = ',';
        scene.context.DecimalSeparator = ',';
      }
      scene.Drawing().Draw(scene.view, scene.recorder);
      const DrawTxt& cvu = scene.Drawing().RightSection.FaceTexts[0];
      const DrawTxt& cvr = scene.Drawing().RightSection.FaceTexts[2];
      ASSERT_EQ(cvu.Content.rfind("cvu=", 0), 0u) << cvu.Content;
      ASSERT_EQ(cvr.Content.rfind("cvr=", 0), 0u) << cvr.Content;
      const std::optional<PlaneBox> left = TextBox(cvu);
      const std::optional<PlaneBox> right = TextBox(cvr);
      ASSERT_TRUE(left && right);
      // Side by side on one line (the text layout may put one of them on a line of its own).
      const double s = scale / 100.0;
      if (std::min(left->y1, right->y1) > std::max(left->y0, right->y0)) {
        EXPECT_GE(std::max(right->x0 - left->x1, left->x0 - right->x1), 0.25 * s - 1e-9)
            << Mm(right->x0 - left->x1) << " mm apart";
      }
    }
}

// The shipped catalog of shear elements, read as the program reads it.
void LoadShearElementCatalog(DesignContext& context) {
  const std::filesystem::path file = std::filesystem::path(MONTAK_JOINT_GOLDEN) / ".." / ".." / ".." / "section" / "qsrs.txt";
  TextStream in;
  ASSERT_TRUE(in.Open(file)) << file;
  const std::string section = "[QSR-S_RIBBED]";
  ASSERT_TRUE(FindSection(in, section, 2)) << file;
  const int count = ReadSectionCount(in, section, 0);  // English
  for (int i = 0; i < count; ++i) {
    auto element = std::make_unique<QSRS>();
    if (element->ReadCatalog(in)) context.QsrsCatalog.Add(std::move(element));
  }
  ASSERT_GT(context.QsrsCatalog.GetCount(), 0);
}

// The member thickness of a designed scene: as new, the system's limits, or given (m).
struct B2Choice {
  const char* name;
  double given;  // 0: as new; −1: the smallest, −2: the largest the system allows
};
constexpr B2Choice kB2Choices[] = {{"new", 0.0}, {"min", -1.0}, {"max", -2.0}, {"250", 0.25}, {"300", 0.3}};

// Scenes as the engineer makes them, each designed by the program after its input changed:
// vEd = 120 kN/m (the shear-force line and the load of the systems without one) with no
// shear reinforcement, shear bars or shear elements (in section, in plan and with their
// dimension chains), in every system (a project may give any joint a kind of shear
// reinforcement; the wall–wall and corbel joints then show it too), B2 as new, at the
// system's limits and at two thicknesses that take shear elements.
TEST(JointTextsTest, DesignedScenesKeepTheirTextsClear) {
  Tally tally;
  for (const JointSystemCode system : JointSystemCodes())
    for (int shear : {kNone, kBars, kQsr})
      for (const B2Choice& b2 : kB2Choices)
        for (bool programStyles : {false, true}) {
          const std::string name = SceneName(system, SceneKind::kNew) + " shear " + std::to_string(shear) + " B2 " +
                                   b2.name + (programStyles ? " program styles" : " scene styles");
          SCOPED_TRACE(name);
          JointScene scene(system, SceneKind::kNew);
          LoadShearElementCatalog(scene.context);
          if (programStyles) UseProgramStyles(scene.doc);
          UseLanguageTexts(scene.doc, "en");
          CJoint& joint = scene.Joint();
          if (shear != kNone) {
            scene.doc.displayFlags = DisplayFlags::ShearPreset();
            joint.ShearReinfType = shear;
          }
          if (b2.given > 0.0) joint.B2 = b2.given;
          if (b2.given == -1.0) joint.B2 = joint.GetLimits().minB2;
          if (b2.given == -2.0) joint.B2 = joint.GetLimits().maxB2;
          joint.vz = 120.0;
          Function& line = joint.ShearLine;
          line.Type = Function::kConstant;
          line.LValue = 120.0;
          line.Length = 1.0;
          joint.Design();
          tally.Add(name, DrawingFindings(scene));
        }
  EXPECT_EQ(tally.withFindings, 0) << "of " << tally.cases << " drawings";
}

// The shear-force diagram stands over the left member, where the drawing's title stands:
// while it shows, the title heads the drawing, as far above the diagram's highest line as
// it stands above its member (1.5 s), no label of the diagram lies on it or stands higher
// than its foot, and no line of it comes nearer. Where the diagram ends lower, the title
// keeps its own place. The findings of the title among the diagram's children shown.
std::string TitleFindings(DrawCJoint& drawing, ChildrenOf shownOf) {
  DrawLeftSection& left = drawing.LeftSection;
  const std::optional<PlaneBox> title = TextBox(left.HeaderText);
  if (!title) return "no title\n";
  const double s = drawing.Doc->GetAnnotationScale();
  std::string out;
  double top = -1e300;  // of every line and label
  auto reach = [&](const std::string& what, double y, double foot) {
    top = std::max(top, y);
    if (y > foot + 1e-9) out += what + " reaches " + Mm(y - foot) + " mm too high, to " + Mm(y) + " mm\n";
  };
  for (DrawObj* child : shownOf(drawing.Children()))
    if (auto* text = dynamic_cast<DrawTxt*>(child)) {
      const std::optional<PlaneBox> box = TextBox(*text);
      if (!box) continue;
      if (box->Overlaps(*title)) out += "\"" + text->Content + "\" lies on the title\n";
      reach("\"" + text->Content + "\"", box->y1, title->y0);
    } else if (auto* line = dynamic_cast<DrawLine*>(child)) {
      reach("a level", std::max(line->GetFrom().y, line->GetTo().y), title->y0 - 1.5 * s);
    } else if (auto* poly = dynamic_cast<DrawPolyLine*>(child)) {
      for (int i = 0; i < poly->polyline.GetCount(); ++i)
        reach("the vEd line", poly->polyline.GetPoint(i).y, title->y0 - 1.5 * s);
    }
  // Over the upright member the title stands no higher than its own place (L/2 + 1.5 s above
  // the member's middle) or 1.5 s above the diagram's highest line or label.
  const double own = left.Origin.y + 0.5 * left.MemberLength + 1.5 * s;
  const double highest = std::max(own, top + 1.5 * s);
  if (left.Upright && (title->y0 < own - 1e-9 || title->y0 > highest + 1e-9))
    out += "the title's foot at " + Mm(title->y0) + " mm, not between " + Mm(own) + " and " + Mm(highest) + " mm\n";
  return out;
}

TEST(JointTextsTest, TheTitleHeadsTheShearDiagram) {
  Tally tally;
  int diagrams = 0;
  for (const JointSystemCode system : JointSystemCodes())
    for (SceneKind kind : {SceneKind::kShearBars, SceneKind::kShearQsr})
      for (double vEd : {5.0, 60.0, 400.0, -150.0})
        for (double length : {0.3, 12.0})
          for (bool lowB2 : {true, false})
            for (bool german : {false, true})
              for (bool programStyles : {false, true}) {
                const std::string name = SceneName(system, kind) + " vEd " + FormatRounded(vEd, 0, '.') + " L " +
                                         FormatRounded(length, 1, '.') + (lowB2 ? " B2 min" : " B2 max") +
                                         (german ? " de" : " en") + (programStyles ? " program styles" : " scene styles");
                SCOPED_TRACE(name);
                JointScene scene(system, kind);
                UseLanguageAndStyles(scene, german, programStyles);
                CJoint& joint = scene.Joint();
                joint.B2 = lowB2 ? joint.GetLimits().minB2 : joint.GetLimits().maxB2;
                Function& line = joint.ShearLine;
                line.Type = Function::kLinear;
                line.LValue = vEd;
                line.RValue = vEd / 3.0;
                line.Length = length;
                DrawCJoint& drawing = scene.Drawing();
                drawing.Draw(scene.view, scene.recorder);
                if (!drawing.IsDiagramShown()) continue;
                ++diagrams;
                std::string findings = TitleFindings(drawing, &PaintedChildren);
                const Pt onScreen = drawing.LeftSection.HeaderText.At;
                DxfWriter dxf;
                drawing.WriteDxf(dxf);
                const std::string written = TitleFindings(drawing, &DxfChildren);
                if (!written.empty()) findings += "in the DXF file:\n" + written;
                if (!(drawing.LeftSection.HeaderText.At == onScreen)) findings += "the file's title stands elsewhere\n";
                tally.Add(name, findings);
              }
  // Wall–slab c at least, with shear bars and with QSR elements.
  EXPECT_GE(diagrams, 2 * 4 * 2 * 2 * 2 * 2);
  EXPECT_EQ(tally.withFindings, 0) << "of " << tally.cases << " drawings";
}

TEST(JointTextsTest, TheTitleStandsAboveTheDiagramByHand) {
  // Wall–slab c with QSR elements, B2 = 500 mm, vEd = 400 kN/m falling to 133 kN/m over 1 m,
  // 1:10 (s = 0.1 m). The diagram's largest value stands 0.4 m over its base line B2/2 =
  // 0.25 m: 0.3 vRd,max = 504.90 kN/m at 0.65 m. Its label, bottom-aligned 0.002 · 10 = 0.02 m
  // below its baseline, reaches 1.35 capital heights (0.0035 · 10 = 0.035 m) above that:
  // 0.65 + 0.02 + 1.35 · 0.035 = 0.71725 m. The title's foot stands 1.5 s = 0.15 m higher,
  // at 0.86725 m, above its own place L/2 + 1.5 s = 0.9 / 2 + 0.15 = 0.6 m (L = 1.8 B2 =
  // 0.9 m). Without the diagram it stands at 0.6 m.
  JointScene scene(kWSC, SceneKind::kShearQsr);
  UseLanguageTexts(scene.doc, "en");
  CJoint& joint = scene.Joint();
  joint.B2 = 0.5;
  joint.ShearLine.Type = Function::kLinear;
  joint.ShearLine.LValue = 400.0;
  joint.ShearLine.RValue = 400.0 / 3.0;
  joint.ShearLine.Length = 1.0;
  DrawCJoint& drawing = scene.Drawing();
  drawing.Draw(scene.view, scene.recorder);
  ASSERT_EQ(drawing.VRdmaxText.Content, "  0.3\u2022vRd.max = 504.90 kN/m");
  EXPECT_NEAR(drawing.LeftSection.MemberLength, 0.9, 1e-12);
  EXPECT_NEAR(TextBox(drawing.VRdmaxText)->y1, 0.71725, 1e-9);
  EXPECT_NEAR(TextBox(drawing.LeftSection.HeaderText)->y0, 0.86725, 1e-9);
  scene.doc.displayFlags.Set(DisplayFlags::kShearDiagram, false);
  drawing.Draw(scene.view, scene.recorder);
  EXPECT_NEAR(TextBox(drawing.LeftSection.HeaderText)->y0, 0.6, 1e-9);
}

}  // namespace
