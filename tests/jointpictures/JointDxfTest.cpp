// The joint drawings in a DXF file: the verification marks of a passing and of a failing
// joint as the code page holds them, numbers with "." whatever the interface language, the
// element's bars as closed outlines in every system, and, read back by ezdxf, the element in
// its colour and the shear elements of the section as the screen shows them.
// (The seven systems' files are audited by ezdxf in the CTest step JointDxf.*.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <numbers>
#include <sstream>
#include <utility>
#include <vector>

#include "CommandOutput.h"
#include "JointScene.h"
#include "drawing/DisplayFlags.h"
#include "drawing/DrawArc.h"
#include "drawing/DrawArrow.h"
#include "drawing/DrawArrowM.h"
#include "drawing/DrawLine.h"
#include "drawing/DrawLinearDimension.h"
#include "drawing/DxfWriter.h"
#include "jointdrawing/JointDrawingColours.h"
#include "jointdrawing/TextPlacement.h"
#include "model/Joint.h"

namespace {

// The end points of the LINE and ARC entities of DXF text, in 0.001 mm, each as often as an
// edge ends there.
using EndPoints = std::map<std::pair<long long, long long>, int>;

EndPoints EdgeEnds(const std::string& text) {
  std::vector<std::pair<int, std::string>> pairs;
  std::istringstream in(text);
  std::string code, value;
  while (std::getline(in, code) && std::getline(in, value)) {
    if (!value.empty() && value.back() == '\r') value.pop_back();
    pairs.emplace_back(std::stoi(code), value);
  }
  EndPoints ends;
  auto add = [&ends](double x, double y) { ++ends[{std::llround(x * 1000), std::llround(y * 1000)}]; };
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    if (pairs[i].first != 0 || (pairs[i].second != "LINE" && pairs[i].second != "ARC")) continue;
    std::map<int, double> g;
    for (std::size_t j = i + 1; j < pairs.size() && pairs[j].first != 0; ++j)
      if (pairs[j].first >= 10 && pairs[j].first <= 51) g[pairs[j].first] = std::stod(pairs[j].second);
    if (pairs[i].second == "LINE") {
      add(g[10], g[20]);
      add(g[11], g[21]);
    } else {
      for (int angle : {50, 51}) {
        const double a = g[angle] * std::numbers::pi / 180.0;
        add(g[10] + g[40] * std::cos(a), g[20] + g[40] * std::sin(a));
      }
    }
  }
  return ends;
}

// Where an edge ends that no other edge goes on from ("x y" in mm), empty for closed outlines.
std::string OpenEnds(const EndPoints& ends) {
  std::string open;
  for (const auto& [point, count] : ends)
    if (count % 2 != 0) open += std::to_string(point.first / 1000.0) + " " + std::to_string(point.second / 1000.0) + "; ";
  return open;
}

bool Holds(const std::string& bytes, const std::string& part) { return bytes.find(part) != std::string::npos; }

// The colour numbers a CAD program shows the element and the shear elements in: the
// element's green 00975F is nearest to 112 (00A552: 14² + 13² = 365 away), the shear
// elements' blue 004689 to 154 (003F7F: 7² + 10² = 149 away).
constexpr int kElementGreenNumber = 112;
constexpr int kShearElementBlueNumber = 154;

// An entity of the file as ezdxf reads it back: type, layer, its own colour number, and its
// place in mm (a line's ends, an arc's centre and radius, a polyline's closed flag and box).
struct ReadEntity {
  std::string type, layer;
  int colour = 0;
  std::vector<double> place;
};

// A text of the file and the box ezdxf measures for its letters (mm).
struct ReadText {
  std::string text;
  double x0, y0, x1, y1;
  bool Overlaps(const ReadText& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// What ezdxf reads back from a file.
struct ReadFile {
  std::vector<ReadEntity> entities;
  std::vector<ReadText> texts;
};

// The scenes' DXF files, written into a folder and read back by ezdxf (dxf_audit.py: strict,
// with the entities), which must find no error: the entities of each file by its name.
std::map<std::string, ReadFile> ReadBack(const std::vector<std::pair<std::string, JointScene*>>& scenes) {
  // A folder of the test's own: ctest runs the tests side by side.
  const std::string folder =
      ::testing::TempDir() + "joint-dxf-" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  for (const auto& [name, scene] : scenes) std::ofstream(folder + name + ".dxf", std::ios::binary) << scene->DxfFile();
  const std::string output = RunCommand(std::string(MONTAK_PYTHON) + " " + MONTAK_SOURCE_DIR +
                                        "/tests/jointpictures/dxf_audit.py --strict --entities --text-boxes \"" + folder +
                                        "\" 2>&1");
  // Each file's entities come before its summary line "NAME.dxf: AC1009, … 0 errors, 0 fixes".
  std::map<std::string, ReadFile> files;
  ReadFile file;
  std::istringstream lines(output);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string head;
    words >> head;
    if (head == "entity:") {
      ReadEntity e;
      words >> e.type >> e.layer >> e.colour;
      for (double v; words >> v;) e.place.push_back(v);
      file.entities.push_back(e);
    } else if (head == "textbox:") {
      ReadText t;
      words >> t.x0 >> t.y0 >> t.x1 >> t.y1;
      std::getline(words >> std::ws, t.text);
      file.texts.push_back(t);
    } else if (const std::size_t end = line.find(".dxf: "); end != std::string::npos) {
      EXPECT_TRUE(Holds(line, " 0 errors, 0 fixes")) << line;
      files[line.substr(0, end)] = std::move(file);
      file = {};
    }
  }
  EXPECT_EQ(files.size(), scenes.size()) << output;
  return files;
}

// Near within the one decimal the reader prints.
bool Near(double mm, double m) { return std::fabs(mm - m * 1000.0) < 0.06; }

// The entities of a type at a place: a line's ends either way round, an arc's centre and
// radius, a polyline's box (x and y in m).
std::vector<const ReadEntity*> LinesAt(const std::vector<ReadEntity>& file, const Pt& a, const Pt& b) {
  std::vector<const ReadEntity*> found;
  for (const ReadEntity& e : file) {
    if (e.type != "LINE" || e.place.size() != 4) continue;
    const auto& p = e.place;
    if ((Near(p[0], a.x) && Near(p[1], a.y) && Near(p[2], b.x) && Near(p[3], b.y)) ||
        (Near(p[0], b.x) && Near(p[1], b.y) && Near(p[2], a.x) && Near(p[3], a.y)))
      found.push_back(&e);
  }
  return found;
}

std::vector<const ReadEntity*> ArcsAt(const std::vector<ReadEntity>& file, const DrawArc& arc) {
  std::vector<const ReadEntity*> found;
  for (const ReadEntity& e : file)
    if (e.type == "ARC" && e.place.size() == 3 && Near(e.place[0], arc.Center.x) && Near(e.place[1], arc.Center.y) &&
        Near(e.place[2], arc.Radius))
      found.push_back(&e);
  return found;
}

// A polyline's box in m: lowest x, y, highest x, y.
std::array<double, 4> BoxOf(const DrawPolyLine& p) {
  std::array<double, 4> box{1e300, 1e300, -1e300, -1e300};
  for (const Pt& v : p.polyline.Vertices) box = {std::min(box[0], v.x), std::min(box[1], v.y), std::max(box[2], v.x), std::max(box[3], v.y)};
  return box;
}

std::vector<const ReadEntity*> PolylinesAt(const std::vector<ReadEntity>& file, const DrawPolyLine& p) {
  const std::array<double, 4> box = BoxOf(p);
  std::vector<const ReadEntity*> found;
  for (const ReadEntity& e : file)
    if (e.type == "POLYLINE" && e.place.size() == 5 && Near(e.place[1], box[0]) && Near(e.place[2], box[1]) &&
        Near(e.place[3], box[2]) && Near(e.place[4], box[3]))
      found.push_back(&e);
  return found;
}

// The colour numbers of the entities found, one each.
std::vector<int> Colours(const std::vector<const ReadEntity*>& entities) {
  std::vector<int> colours;
  for (const ReadEntity* e : entities) colours.push_back(e->colour);
  return colours;
}

// DXF text without the colour (group 62) of its entities of a type, or of all with none.
std::string WithoutColours(const std::string& text, const std::string& ofType = "") {
  std::string kept, type;
  std::istringstream in(text);
  std::string code, value;
  while (std::getline(in, code) && std::getline(in, value)) {
    const std::string bare = code.substr(0, code.find_first_of("\r"));
    if (bare == "0") type = value.substr(0, value.find_first_of("\r"));
    if (bare == "62" && (ofType.empty() || type == ofType)) continue;
    kept += code + "\n" + value + "\n";
  }
  return kept;
}

// A text of the drawing takes the colour the drawing's text style has at its turn of the
// output, which a text written alone does not see.
std::string WithoutTextColours(const std::string& text) { return WithoutColours(text, "TEXT"); }

TEST(JointDxf, VerificationMarksBecomeTextsTheCodePageHolds) {
  struct Case {
    const char* name;
    double load;  // share of the resistance vRd
    const char* line;
  };
  const Case cases[] = {
      {"passing", 0.5, "vEd / vRd = 0.50 <= 1.0 OK"},
      {"failing", 2.0, "vEd / vRd = 2.00 > 1.0 X"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JointScene scene(kWSC, SceneKind::kNew);
    CJoint& joint = scene.Joint();
    joint.vz = c.load * joint.GetGoverningResistance(&joint.Element, 1, 0);
    const std::string bytes = scene.DxfFile();
    EXPECT_TRUE(Holds(bytes, c.line)) << c.line;
    // No mark is left as "?" or as UTF-8.
    EXPECT_FALSE(Holds(bytes, "1.0 ?"));
    EXPECT_FALSE(Holds(bytes, "\xE2"));
  }
}

TEST(JointDxf, NumbersTakeAPointInAGermanRun) {
  // The verification line of a new document, and the diagram of the shear preset with QSR
  // elements: the screen shows ",", the DXF file ".".
  struct Case {
    const char* name;
    SceneKind kind;
    const char* onScreen;
    const char* inDxf;
  };
  const Case cases[] = {
      {"verification", SceneKind::kNew, "vEd / vRd = 0,50", "vEd / vRd = 0.50"},
      {"diagram", SceneKind::kShearQsr, "vRd.c = 58,00 kN/m", "vRd.c = 58.00 kN/m"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JointScene scene(kWSC, c.kind);
    scene.doc.decimalSeparator = ',';
    scene.doc.interfaceLanguage = 1;
    CJoint& joint = scene.Joint();
    joint.vz = 0.5 * joint.GetGoverningResistance(&joint.Element, 1, 0);
    scene.Drawing().Draw(scene.view, scene.recorder);
    bool onScreen = false;
    for (const auto& call : scene.recorder.calls)
      if (call.text.find(c.onScreen) != std::string::npos) onScreen = true;
    EXPECT_TRUE(onScreen) << c.onScreen;
    const std::string bytes = scene.DxfFile();
    EXPECT_TRUE(Holds(bytes, c.inDxf)) << c.inDxf;
    EXPECT_FALSE(Holds(bytes, c.onScreen)) << c.onScreen;
  }
}

TEST(JointDxf, TheElementsBarsAreClosedOutlinesInEverySystem) {
  // Every edge of the shown bars, on screen and in the file, goes on from both its ends into
  // another edge: the loops close through their bends, the hooked and straight bars round
  // their ends. Wall–wall b's loop is wider than its d5; slab–slab f shows one half. (The
  // file writes the edges in the colour of the bars: JointDxfColours.*)
  for (const JointSystemCode system : JointSystemCodes()) {
    SCOPED_TRACE(SceneName(system, SceneKind::kNew));
    JointScene scene(system, SceneKind::kNew);
    scene.ChildrenList();  // paints: builds the drawing for the view
    DrawReinf& reinf = scene.Drawing().ElementSection.Reinf;
    DxfWriter painted;
    int edges = 0;
    for (const ChildOutput& c : reinf.Children()) {
      if (!c.paint || !(dynamic_cast<DrawLine*>(c.child) || dynamic_cast<DrawArc*>(c.child))) continue;
      c.child->WriteDxf(painted);
      ++edges;
    }
    EXPECT_GE(edges, 4);
    EXPECT_EQ(OpenEnds(EdgeEnds(painted.Text())), "");
    DxfWriter written;
    reinf.WriteDxf(written);
    EXPECT_EQ(OpenEnds(EdgeEnds(written.Text())), "");
    EXPECT_EQ(WithoutColours(written.Text()), WithoutColours(painted.Text()));
  }
}

TEST(JointDxf, TheFileHoldsEveryPartTheScreenShows) {
  // Each primitive the drawing paints writes its entities into the file as they stand there:
  // the wall's edges in plan beside the right member's strip among them.
  struct Scene {
    JointSystemCode system;
    SceneKind kind;
  };
  std::vector<Scene> scenes;
  for (const JointSystemCode system : JointSystemCodes()) scenes.push_back({system, SceneKind::kNew});
  scenes.push_back({kWSC, SceneKind::kShearBars});
  scenes.push_back({kWSC, SceneKind::kShearQsr});
  scenes.push_back({kWSE, SceneKind::kShearBars});
  for (const Scene& c : scenes) {
    SCOPED_TRACE(SceneName(c.system, c.kind));
    JointScene scene(c.system, c.kind);
    DxfWriter file;
    scene.Drawing().WriteDxf(file);  // builds for the file
    const std::string entities = WithoutTextColours(file.Text());
    int parts = 0;
    for (DrawObj* part : scene.PaintedParts()) {
      DxfWriter one;
      part->WriteDxf(one);
      if (one.Text().empty()) continue;  // a fill without outline has no entity
      ++parts;
      EXPECT_TRUE(Holds(entities, WithoutTextColours(one.Text()))) << part->GetDescription() << "\n" << one.Text();
    }
    EXPECT_GT(parts, 20);
  }
}

TEST(JointDxf, TheWallsEdgesInPlanAreInTheFile) {
  // Wall–slab c with shear bars shows the wall in plan beside the member: its top and bottom
  // edges (dashed) and its two ends are lines of the file.
  JointScene scene(kWSC, SceneKind::kShearBars);
  const EndPoints ends = EdgeEnds(scene.DxfFile());
  DrawLeftSection& left = scene.Drawing().LeftSection;
  ASSERT_TRUE(left.ShearReinfShown);
  auto at = [](const Pt& p) { return std::pair{std::llround(p.x * 1e6), std::llround(p.y * 1e6)}; };
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(ends.contains(at(left.PlanEdges[i].GetFrom())));
    EXPECT_TRUE(ends.contains(at(left.PlanEdges[i].GetTo())));
  }
}

TEST(JointDxf, TheAxisArrowsStayInTheFileThatTheScreenHides) {
  // The arrows " x " and " vEd(x) " of the shear-force line go to the file whenever the
  // shear reinforcement is drawn, also while switch 1 hides them (and the diagram) on the
  // screen: the file keeps what the drawing sends to it alone.
  JointScene scene(kWSC, SceneKind::kShearQsr);
  scene.doc.displayFlags.Set(DisplayFlags::kShearDiagram, false);
  const std::string bytes = scene.DxfFile();
  DrawRightSection& right = scene.Drawing().RightSection;
  const std::vector<DrawObj*> painted = scene.PaintedParts();
  for (DrawArrow& arrow : right.AxisArrows) EXPECT_EQ(std::find(painted.begin(), painted.end(), &arrow), painted.end());
  EXPECT_TRUE(Holds(bytes, "1\r\nvEd(x)\r\n"));
  EXPECT_TRUE(Holds(bytes, "1\r\nx\r\n"));
}

TEST(JointDxf, TheElementsLoopAndBarsCarryItsGreen) {
  // The screen shows the element's loop or bars as green bands, its box's fold and, in plan
  // (the shear preset), its bars and its box strip in green: a CAD program reading the file
  // shows each of them in the element's green, not in the layer's black.
  struct Scene {
    JointSystemCode system;
    SceneKind kind;
  };
  std::vector<Scene> cases;
  for (const JointSystemCode system : JointSystemCodes()) cases.push_back({system, SceneKind::kNew});
  cases.push_back({kWSC, SceneKind::kShearQsr});
  std::vector<std::unique_ptr<JointScene>> scenes;
  std::vector<std::pair<std::string, JointScene*>> named;
  for (const Scene& c : cases) {
    scenes.push_back(std::make_unique<JointScene>(c.system, c.kind));
    named.emplace_back(SceneName(c.system, c.kind), scenes.back().get());
  }
  std::map<std::string, ReadFile> files = ReadBack(named);
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const Scene& c = cases[k];
    const std::string& name = named[k].first;
    SCOPED_TRACE(name);
    JointScene& scene = *scenes[k];
    const std::vector<ReadEntity>& file = files[name].entities;
    // The drawing holds the build it wrote.
    DrawMontakSection& element = scene.Drawing().ElementSection;
    const std::vector<int> green{kElementGreenNumber};
    int edges = 0;
    for (const ChildOutput& child : element.Reinf.Children()) {
      if (!child.paint) continue;
      if (auto* line = dynamic_cast<DrawLine*>(child.child); line && !(line->GetFrom() == line->GetTo())) {
        EXPECT_EQ(Colours(LinesAt(file, line->GetFrom(), line->GetTo())), green) << line->GetDescription();
        ++edges;
      } else if (auto* arc = dynamic_cast<DrawArc*>(child.child)) {
        EXPECT_EQ(Colours(ArcsAt(file, *arc)), green) << arc->GetDescription();
        ++edges;
      }
    }
    EXPECT_GE(edges, 4);
    EXPECT_EQ(Colours(PolylinesAt(file, element.Bars[0])), green) << "the box's fold";
    if (c.kind != SceneKind::kShearQsr) continue;
    DrawMontakPlan& plan = scene.Drawing().ElementPlan;
    ASSERT_GT(plan.BuiltBarCount, 0);
    for (int i = 0; i < plan.BuiltBarCount; ++i)
      EXPECT_EQ(Colours(PolylinesAt(file, plan.Bars[i])), green) << "bar " << i << " in plan";
    EXPECT_EQ(Colours(PolylinesAt(file, plan.Strip)), green) << "the box strip in plan";
  }
}

TEST(JointDxf, TheSectionHoldsTheShearElementsTheScreenShows) {
  // Wall–slab c with QSR elements: the design lays one QSR-2 and one QSR-3 element along the
  // section, and the screen fills 2 · 3 + 3 · 3 = 15 anchor parts (a shank and two heads
  // each) and 2 rails in blue. The file holds each of them as a closed outline in blue, in
  // the section as on the screen, besides the plan's circles and rails.
  JointScene scene(kWSC, SceneKind::kShearQsr);
  scene.Drawing().Draw(scene.view, scene.recorder);
  int onScreen = 0;
  for (const FakeDevice::Call& call : scene.recorder.calls)
    if (call.op == FakeDevice::Op::Polygon && call.brush.kind == Brush::Kind::Solid &&
        call.brush.colour == kShearElementBlue)
      ++onScreen;
  EXPECT_EQ(onScreen, 17);
  std::vector<std::array<double, 4>> painted;
  DrawRightSection& right = scene.Drawing().RightSection;
  for (int i = 0; i < right.ShearElementCount; ++i)
    for (const ChildOutput& child : right.ShearElements[i].Children())
      if (auto* part = dynamic_cast<DrawPolyLine*>(child.child); part && child.paint && part->Solid)
        painted.push_back(BoxOf(*part));
  EXPECT_EQ(painted.size(), 17u);

  const std::vector<ReadEntity> file = ReadBack({{"system-c-qsr", &scene}})["system-c-qsr"].entities;
  std::vector<std::array<double, 4>> written;
  for (const ReadEntity& e : file)
    if (e.type == "POLYLINE" && e.layer == "JointsSection" && e.colour == kShearElementBlueNumber) {
      EXPECT_EQ(e.place[0], 1.0) << "closed";
      written.push_back({e.place[1] / 1000.0, e.place[2] / 1000.0, e.place[3] / 1000.0, e.place[4] / 1000.0});
    }
  EXPECT_EQ(written.size(), 17u);
  // Each outline in the file stands where the screen fills its part.
  for (const auto& box : painted) {
    const auto same = [&box](const std::array<double, 4>& w) {
      for (int k = 0; k < 4; ++k)
        if (std::fabs(w[k] - box[k]) > 0.00006) return false;
      return true;
    };
    EXPECT_EQ(std::count_if(written.begin(), written.end(), same), 1)
        << box[0] * 1000 << " " << box[1] * 1000 << " " << box[2] * 1000 << " " << box[3] * 1000;
  }
}

TEST(JointDxf, TheCorbelsTextsStandApartInTheFile) {
  // The corbel as new (h = 300 mm) and at its smallest thickness (h = 90 mm, where the
  // element sticks out of the corbel): a CAD program shows no text of the file over another
  // (the boxes ezdxf measures for their letters), and no dimension with a negative length.
  struct Case {
    const char* name;
    bool smallest;
  };
  const Case cases[] = {{"system-corbel", false}, {"system-corbel-h-min", true}};
  std::vector<std::unique_ptr<JointScene>> scenes;
  std::vector<std::pair<std::string, JointScene*>> named;
  for (const Case& c : cases) {
    scenes.push_back(std::make_unique<JointScene>(kCOR, SceneKind::kNew));
    CJoint& joint = scenes.back()->Joint();
    if (c.smallest) joint.B2 = joint.GetLimits().minB2;
    named.emplace_back(c.name, scenes.back().get());
  }
  std::map<std::string, ReadFile> files = ReadBack(named);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<ReadText>& texts = files[c.name].texts;
    EXPECT_GT(texts.size(), 20u);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      for (std::size_t j = i + 1; j < texts.size(); ++j)
        EXPECT_FALSE(texts[i].Overlaps(texts[j])) << "\"" << texts[i].text << "\" lies over \"" << texts[j].text << "\"";
      EXPECT_FALSE(Holds(texts[i].text, "=-")) << texts[i].text;
    }
  }
}

// A label the screen shows: its letters (without the blanks around them) and its box (mm).
struct ShownLabel {
  std::string text;
  PlaneBox box;
};

// A label's letters as a reader shows them from the file: the marks Windows-1252 lacks
// become the letters the file writes instead.
std::string AsTheFileReads(std::string text) {
  const std::pair<const char*, const char*> marks[] = {
      {"\xE2\x89\xA4", "<="}, {"\xE2\x89\xA5", ">="}, {"\xE2\x9C\x94", "OK"}, {"\xE2\x9C\x98", "X"}};
  for (const auto& [mark, letters] : marks)
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
      text.replace(at, std::strlen(mark), letters);
  return text;
}

// The labels of the parts painted: the texts, the dimensions' numbers and the arrows' labels.
std::vector<ShownLabel> ShownLabels(JointScene& scene) {
  std::vector<ShownLabel> labels;
  auto add = [&labels](const DrawTxt& text) {
    const std::optional<PlaneBox> box = TextBox(text);
    const std::size_t first = text.Content.find_first_not_of(' ');
    if (!box || first == std::string::npos) return;
    const std::size_t last = text.Content.find_last_not_of(' ');
    labels.push_back({AsTheFileReads(text.Content.substr(first, last + 1 - first)),
                      {box->x0 * 1000.0, box->y0 * 1000.0, box->x1 * 1000.0, box->y1 * 1000.0}});
  };
  for (DrawObj* part : scene.PaintedParts()) {
    if (auto* text = dynamic_cast<DrawTxt*>(part)) add(*text);
    if (auto* dim = dynamic_cast<DrawLinearDimension*>(part); dim && dim->HasLength()) add(dim->Text);
    if (auto* arrow = dynamic_cast<DrawArrow*>(part); arrow && arrow->ShowLabel) add(arrow->Label);
    if (auto* moment = dynamic_cast<DrawArrowM*>(part); moment && moment->ShowLabel) add(moment->Label);
  }
  return labels;
}

TEST(JointDxf, TheFilePlacesEveryLabelWhereTheScreenShowsIt) {
  // The file holds parts the screen hides (the load arrows under switch 8, the axis arrows
  // of the shear-force line, the moment arrow): they never move a label the screen shows.
  // Each label painted has a text of the same letters in the file whose box, as ezdxf
  // measures its letters, is centred inside the box the screen gives the label. Wall–slab c
  // with QSR elements at B2 = 250 mm and vEd = 90 kN/m has "as.QSR" inside the shear
  // diagram on the screen; the file's own load arrow pushed it past the diagram's right edge.
  struct Case {
    std::string name;
    JointSystemCode system;
    SceneKind kind;
    double b2 = 0.0;  // m; 0 keeps the new joint's
    double vEd = 0.0;  // kN/m; 0 keeps it
    double my = 0.0;   // kNm/m
  };
  std::vector<Case> cases;
  for (const JointSystemCode system : JointSystemCodes()) cases.push_back({SceneName(system, SceneKind::kNew), system, SceneKind::kNew});
  for (const JointSystemCode system : {kWSC, kSSD, kWSE, kSSF})
    for (SceneKind kind : {SceneKind::kShearBars, SceneKind::kShearQsr})
      cases.push_back({SceneName(system, kind), system, kind});
  cases.push_back({"system-c-qsr-b2-250-ved-90", kWSC, SceneKind::kShearQsr, 0.25, 90.0});
  cases.push_back({"system-c-bars-b2-250-ved-90", kWSC, SceneKind::kShearBars, 0.25, 90.0});
  cases.push_back({"system-d-qsr-my-20", kSSD, SceneKind::kShearQsr, 0.0, 60.0, -20.0});
  cases.push_back({"system-e-new-my-15", kWSE, SceneKind::kNew, 0.0, 40.0, -15.0});
  cases.push_back({"system-f-qsr-my-20", kSSF, SceneKind::kShearQsr, 0.0, 60.0, 20.0});
  cases.push_back({"system-corbel-ved-120", kCOR, SceneKind::kNew, 0.0, 120.0});

  std::vector<std::unique_ptr<JointScene>> scenes;
  std::vector<std::pair<std::string, JointScene*>> named;
  std::vector<std::vector<ShownLabel>> shown;
  for (const Case& c : cases) {
    scenes.push_back(std::make_unique<JointScene>(c.system, c.kind));
    JointScene& scene = *scenes.back();
    CJoint& joint = scene.Joint();
    if (c.b2 > 0.0) joint.B2 = c.b2;
    if (c.vEd > 0.0) {
      joint.vz = c.vEd;
      joint.ShearLine.SetLValue(c.vEd);
    }
    joint.my = c.my;
    scene.Drawing().Draw(scene.view, scene.recorder);  // the screen's build
    shown.push_back(ShownLabels(scene));
    named.emplace_back(c.name, &scene);
  }
  std::map<std::string, ReadFile> files = ReadBack(named);  // the files' builds
  for (std::size_t k = 0; k < cases.size(); ++k) {
    SCOPED_TRACE(cases[k].name);
    const std::vector<ReadText>& written = files[cases[k].name].texts;
    EXPECT_GT(shown[k].size(), 10u);
    for (const ShownLabel& label : shown[k]) {
      std::string places;
      bool inPlace = false;
      for (const ReadText& t : written) {
        if (t.text != label.text) continue;
        const double x = 0.5 * (t.x0 + t.x1), y = 0.5 * (t.y0 + t.y1);
        inPlace = inPlace || (x >= label.box.x0 - 0.1 && x <= label.box.x1 + 0.1 && y >= label.box.y0 - 0.1 &&
                              y <= label.box.y1 + 0.1);
        places += " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
      }
      EXPECT_TRUE(inPlace) << "\"" << label.text << "\" shown in x " << label.box.x0 << " .. " << label.box.x1
                           << ", y " << label.box.y0 << " .. " << label.box.y1 << "; in the file at" << places;
    }
  }
}

TEST(JointDxf, TheTitleHeadsTheShearDiagramInTheFile) {
  // While the shear-force diagram shows, the drawing's title stands above it in the file as
  // on the screen: no label of the diagram (its letters as ezdxf measures them) lies on the
  // title or stands higher than its foot. Every system with shear bars and with QSR elements
  // that draws the diagram, under a low and a high shear force (the resistances, or the vEd
  // line the highest), at both limits of B2.
  const char* const title = "Section and shear reinforcement";
  const char* const labels[] = {"vEd.max =", "vRd.c =", "0.3\u2022vRd.max =", "vRd.asw ="};
  std::vector<std::unique_ptr<JointScene>> scenes;
  std::vector<std::pair<std::string, JointScene*>> named;
  for (const JointSystemCode system : JointSystemCodes())
    for (SceneKind kind : {SceneKind::kShearBars, SceneKind::kShearQsr})
      for (double vEd : {10.0, 400.0})
        for (bool lowB2 : {true, false}) {
          auto scene = std::make_unique<JointScene>(system, kind);
          scene->doc.texts[49] = title;  // the header of the shear preset
          CJoint& joint = scene->Joint();
          joint.B2 = lowB2 ? joint.GetLimits().minB2 : joint.GetLimits().maxB2;
          joint.ShearLine.SetLValue(vEd);
          scene->Drawing().Draw(scene->view, scene->recorder);
          if (!scene->Drawing().IsDiagramShown()) continue;
          named.emplace_back(SceneName(system, kind) + "-ved-" + std::to_string(static_cast<int>(vEd)) +
                                 (lowB2 ? "-b2-min" : "-b2-max"),
                             scene.get());
          scenes.push_back(std::move(scene));
        }
  ASSERT_GE(named.size(), 8u);  // wall–slab c at least
  std::map<std::string, ReadFile> files = ReadBack(named);
  for (const auto& [name, scene] : named) {
    SCOPED_TRACE(name);
    const std::vector<ReadText>& texts = files[name].texts;
    const auto head = std::find_if(texts.begin(), texts.end(), [&](const ReadText& t) { return t.text == title; });
    ASSERT_NE(head, texts.end());
    int found = 0;
    for (const ReadText& t : texts)
      for (const char* label : labels)
        if (t.text.rfind(label, 0) == 0) {
          ++found;
          EXPECT_FALSE(t.Overlaps(*head)) << "\"" << t.text << "\" lies on the title";
          EXPECT_LE(t.y1, head->y0) << "\"" << t.text << "\" stands above the title's foot";
        }
    EXPECT_GE(found, 3);
  }
}

}  // namespace
