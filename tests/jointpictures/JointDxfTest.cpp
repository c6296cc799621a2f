// The joint drawings in a DXF file: the verification marks of a passing and of a failing
// joint as the code page holds them, numbers with "." whatever the interface language, and
// the element's bars as closed outlines in every system.
// (The seven systems' files are audited by ezdxf in the CTest step JointDxf.*.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <sstream>
#include <utility>
#include <vector>

#include "JointScene.h"
#include "drawing/DisplayFlags.h"
#include "drawing/DrawArc.h"
#include "drawing/DrawArrow.h"
#include "drawing/DrawLine.h"
#include "drawing/DxfWriter.h"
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

// DXF text without the colour (group 62) of its TEXT entities: a text of the drawing takes
// the colour the drawing's text style has at its turn of the output, which a text written
// alone does not see.
std::string WithoutTextColours(const std::string& text) {
  std::string kept, type;
  std::istringstream in(text);
  std::string code, value;
  while (std::getline(in, code) && std::getline(in, value)) {
    const std::string bare = code.substr(0, code.find_first_of("\r"));
    if (bare == "0") type = value.substr(0, value.find_first_of("\r"));
    if (bare == "62" && type == "TEXT") continue;
    kept += code + "\n" + value + "\n";
  }
  return kept;
}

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
    JointScene scene(2, SceneKind::kNew);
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
    JointScene scene(2, c.kind);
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
  // their ends. Wall–wall b's loop is wider than its d5; slab–slab f shows one half.
  for (int system = 0; system < kSystemCount; ++system) {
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
    EXPECT_EQ(written.Text(), painted.Text());
  }
}

TEST(JointDxf, TheFileHoldsEveryPartTheScreenShows) {
  // Each primitive the drawing paints writes its entities into the file as they stand there:
  // the wall's edges in plan beside the right member's strip among them.
  struct Scene {
    int system;
    SceneKind kind;
  };
  std::vector<Scene> scenes;
  for (int system = 0; system < kSystemCount; ++system) scenes.push_back({system, SceneKind::kNew});
  scenes.push_back({2, SceneKind::kShearBars});
  scenes.push_back({2, SceneKind::kShearQsr});
  scenes.push_back({4, SceneKind::kShearBars});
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
  JointScene scene(2, SceneKind::kShearBars);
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
  JointScene scene(2, SceneKind::kShearQsr);
  scene.doc.displayFlags.Set(DisplayFlags::kShearDiagram, false);
  const std::string bytes = scene.DxfFile();
  DrawRightSection& right = scene.Drawing().RightSection;
  const std::vector<DrawObj*> painted = scene.PaintedParts();
  for (DrawArrow& arrow : right.AxisArrows) EXPECT_EQ(std::find(painted.begin(), painted.end(), &arrow), painted.end());
  EXPECT_TRUE(Holds(bytes, "1\r\n vEd(x) \r\n"));
  EXPECT_TRUE(Holds(bytes, "1\r\n x \r\n"));
}

}  // namespace
