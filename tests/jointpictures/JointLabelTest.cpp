// The labels of the joint drawings in the seven systems of a new document (1:10) and in
// wall–slab c with shear bars and with QSR elements: each painted label stands by what it
// names, the cover labels name their values, the chain of the element's dimensions closes on
// B2 as it reads, and the element's millimetre dimensions are alike in their decimals and
// show their lengths unrounded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "JointScene.h"
#include "TestFonts.h"
#include "model/Joint.h"
#include "model/JointCOR.h"

namespace {


bool Painted(const ChildOutputs& children, const DrawObj& child) {
  return std::any_of(children.begin(), children.end(), [&](const ChildOutput& c) { return c.child == &child && c.paint; });
}

// The device box of a child (its hit region's box), in the scene's view on real fonts.
std::optional<DeviceRect> Box(JointScene& scene, DrawObj& child) {
  const std::optional<Region> region = child.GetRegion(scene.view, false, nullptr);
  if (!region || region->IsEmpty()) return std::nullopt;
  return region->BoundingBox().Normalized();
}

// The device box of a model segment or rectangle between two corners.
DeviceRect Box(JointScene& scene, const Pt& a, const Pt& b) {
  const DevicePoint p = scene.view.WorldToScreen(a), q = scene.view.WorldToScreen(b);
  return DeviceRect{p.x, p.y, q.x, q.y}.Normalized();
}

// Pixels between two boxes (0 where they touch or overlap).
double Gap(const DeviceRect& a, const DeviceRect& b) {
  const double dx = std::max({0, a.left - b.right, b.left - a.right});
  const double dy = std::max({0, a.top - b.bottom, b.top - a.bottom});
  return std::hypot(dx, dy);
}

bool Overlap(const DeviceRect& a, const DeviceRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::string Text(const DrawLinearDimension& dim) { return dim.Label + dim.GetDimensionText(); }

// The number a dimension reads (after its "=" when it has one) and its decimals.
double Number(const std::string& text) {
  const std::size_t eq = text.rfind('=');
  return std::strtod(text.c_str() + (eq == std::string::npos ? 0 : eq + 1), nullptr);
}
int Decimals(const std::string& text) {
  const std::size_t point = text.find('.', text.rfind('=') == std::string::npos ? 0 : text.rfind('='));
  return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

double MeasuredMm(const DrawLinearDimension& dim) {
  const Pt d = dim.ExtLineOrigins[1] - dim.ExtLineOrigins[0];
  return 1000.0 * (dim.DimOrientation == DrawLinearDimension::kVertical ? std::fabs(d.y) : std::fabs(d.x));
}

class JointLabelTest : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_EQ(PinTestFonts(), ""); }
};

TEST_F(JointLabelTest, EachLabelStandsByWhatItNames) {
  // Within one annotation unit s (10 mm on paper, 0.1 m of the drawing at 1:10: 50 pixels at
  // 500 pixels per metre) of the member, face, end or moment it names.
  CairoImage fonts(8, 8);  // the texts measured in the pinned fonts
  for (const GoldenScene& s : kGoldenScenes) {
    SCOPED_TRACE(s.name);
    JointScene scene(s.system, s.kind);
    scene.ChildrenList();  // paints: builds for the view
    scene.view.device = &fonts.Device();
    const double limit = scene.doc.GetAnnotationScale() * scene.view.pixelsPerMetre;
    DrawLeftSection& left = scene.Drawing().LeftSection;
    DrawRightSection& right = scene.Drawing().RightSection;
    const ChildOutputs leftChildren = left.Children(), rightChildren = right.Children();
    auto v = [](const DrawPolyLine& outline, int i) { return outline.polyline.GetPoint(i); };
    const Pt L0 = v(left.Outline, 0), L1 = v(left.Outline, 1), L2 = v(left.Outline, 2), L3 = v(left.Outline, 3);
    const Pt R0 = v(right.Outline, 0), R1 = v(right.Outline, 1), R2 = v(right.Outline, 2), R3 = v(right.Outline, 3);
    struct Named {
      const char* what;
      DrawObj& label;
      bool painted;
      DeviceRect thing;
    };
    std::vector<Named> labels{
        {"B1", left.B1Text, Painted(leftChildren, left.B1Text), Box(scene, L0, L2)},
        {"cv1 beside the wall", left.Cv1Text, Painted(leftChildren, left.Cv1Text), Box(scene, L0, L3)},
        {"cv1 below", left.FaceTexts[0], Painted(leftChildren, left.FaceTexts[0]), Box(scene, L0, L1)},
        {"cv1 above", left.FaceTexts[1], Painted(leftChildren, left.FaceTexts[1]), Box(scene, L3, L2)},
        {"B2", right.B2Text, Painted(rightChildren, right.B2Text), Box(scene, R0, R2)},
        {"lower cover", right.FaceTexts[0], Painted(rightChildren, right.FaceTexts[0]), Box(scene, R0, R1)},
        {"upper cover", right.FaceTexts[1], Painted(rightChildren, right.FaceTexts[1]), Box(scene, R3, R2)},
        {"cvr", right.FaceTexts[2], Painted(rightChildren, right.FaceTexts[2]), Box(scene, R1, R2)},
    };
    for (const Named& n : labels) {
      SCOPED_TRACE(n.what);
      if (!n.painted) continue;
      const std::optional<DeviceRect> box = Box(scene, n.label);
      ASSERT_TRUE(box);
      EXPECT_LE(Gap(*box, n.thing), limit);
    }
    // "B2" names the right member in every system but the corbel, whose thickness is "h=";
    // the shear preset shows no labels.
    EXPECT_EQ(Painted(rightChildren, right.B2Text), s.system != kCOR && s.kind == SceneKind::kNew);
    // The moment's label at its arc, off the member.
    if (Painted(rightChildren, right.MomentArrow) && right.MomentArrow.ShowLabel) {
      SCOPED_TRACE("my.Rd");
      right.MomentArrow.Build();
      const std::optional<DeviceRect> label = Box(scene, right.MomentArrow.Label);
      const std::optional<DeviceRect> arc = Box(scene, right.MomentArrow.Arc);
      ASSERT_TRUE(label && arc);
      EXPECT_LE(Gap(*label, *arc), limit);
      EXPECT_FALSE(Overlap(*label, Box(scene, R0, R2)));
    }
  }
}

TEST_F(JointLabelTest, CoverLabelsNameTheirValues) {
  // The covers of a new joint in millimetres: cv1 the member's anchor cover, cv2 and cv3 the
  // faces of the right member, the corbel's cvo (cv2), cvu and cvr.
  for (const GoldenScene& s : kGoldenScenes) {
    SCOPED_TRACE(s.name);
    JointScene scene(s.system, s.kind);
    const std::string list = scene.ChildrenList();
    CJoint& joint = scene.Joint();
    auto mm = [](double m) { return std::to_string(static_cast<int>(std::lround(m * 1000.0))); };
    DrawLeftSection& left = scene.Drawing().LeftSection;
    DrawRightSection& right = scene.Drawing().RightSection;
    for (DrawTxt* text : {&left.Cv1Text, &left.FaceTexts[0], &left.FaceTexts[1]})
      EXPECT_EQ(text->Content, "cv1=" + mm(joint.GetAnchorCover()));
    if (s.system == kCOR) {
      const CJointCOR& corbel = *joint.GetCorbel();
      EXPECT_EQ(right.FaceTexts[0].Content, "cvu=" + mm(corbel.cvu));
      EXPECT_EQ(right.FaceTexts[1].Content, "cvo=" + mm(joint.cv2));
      EXPECT_EQ(right.FaceTexts[2].Content, "cvr=" + mm(corbel.cvr));
    } else {
      EXPECT_EQ(right.FaceTexts[0].Content, "cv3=" + mm(joint.cv3));
      EXPECT_EQ(right.FaceTexts[1].Content, "cv2=" + mm(joint.cv2));
    }
    // No painted label names a cover without its value.
    for (const char* bare : {"\"cv1\"", "\"cv2\"", "\"cv3\"", "\"cvo\"", "\"cvu\"", "\"cvr\""})
      EXPECT_EQ(list.find(bare), std::string::npos) << bare;
  }
}

TEST_F(JointLabelTest, TheChainOfTheWallsAddsUpToB2) {
  // Wall–wall a (a centred element) and b (two boxes with the gap a2 between them): the
  // pieces a1, bi (b: bi' and *a2) and a1 of the chain beside the member read B2 together, and
  // the chain is drawn whole from the lower to the upper face.
  for (JointSystemCode system : {kWWA, kWWB}) {
    SCOPED_TRACE(FindJointSystem(system)->key.text);
    JointScene scene(system, SceneKind::kNew);
    scene.ChildrenList();
    DrawRightSection& right = scene.Drawing().RightSection;
    const ChildOutputs children = right.Children();
    std::vector<DrawLinearDimension*> chain{&right.DimA1[0], &right.DimBi, &right.DimA1[1]};
    if (system == kWWB) chain.push_back(&right.DimA2);
    double sum = 0.0;
    for (DrawLinearDimension* dim : chain) {
      EXPECT_TRUE(Painted(children, *dim)) << Text(*dim);
      sum += Number(Text(*dim));
    }
    EXPECT_NEAR(sum, scene.Joint().B2 * 1000.0, 0.05);
    // Drawn: a1 from the lower face, bi on it, the upper a1 on to the upper face.
    const double lower = right.Outline.polyline.GetPoint(1).y, upper = right.Outline.polyline.GetPoint(2).y;
    EXPECT_NEAR(right.DimA1[0].ExtLineOrigins[0].y, lower, 1e-9);
    EXPECT_NEAR(right.DimA1[0].ExtLineOrigins[1].y, right.DimBi.ExtLineOrigins[0].y, 1e-9);
    EXPECT_NEAR(right.DimBi.ExtLineOrigins[1].y, right.DimA1[1].ExtLineOrigins[0].y, 1e-9);
    EXPECT_NEAR(right.DimA1[1].ExtLineOrigins[1].y, upper, 1e-9);
  }
}

TEST_F(JointLabelTest, TheElementsDimensionsAreAlikeInTheirDecimals) {
  // Covers, element position, widths and depth of one drawing: one number of decimals, and
  // each reads its length (no half millimetre rounded away); wall–wall b's bi' reads the
  // reduced width, not its length.
  for (const GoldenScene& s : kGoldenScenes) {
    SCOPED_TRACE(s.name);
    JointScene scene(s.system, s.kind);
    scene.ChildrenList();
    DrawRightSection& right = scene.Drawing().RightSection;
    const ChildOutputs children = right.Children();
    std::vector<DrawLinearDimension*> kind{&right.DimCv,     &right.DimCv2,    &right.DimCv3,      &right.DimBi,
                                           &right.DimA1[0],  &right.DimA1[1],  &right.DimD[0],     &right.DimD[1],
                                           &right.DimLayers[0], &right.DimLayers[1], &right.DimLayers[2], &right.DimA2};
    std::vector<std::string> texts;
    for (DrawLinearDimension* dim : kind) {
      if (!Painted(children, *dim) || !dim->HasLength()) continue;
      const std::string text = Text(*dim);
      texts.push_back(text);
      if (dim != &right.DimBi) {
        EXPECT_NEAR(Number(text), MeasuredMm(*dim), 0.05) << text;
      }
    }
    ASSERT_FALSE(texts.empty());
    for (const std::string& text : texts) EXPECT_EQ(Decimals(text), Decimals(texts.front())) << text << " beside " << texts.front();
  }
}

TEST_F(JointLabelTest, NoDimensionShowsANegativeLength) {
  // A member too thin for its element puts the element's edge beyond the member's face: the
  // cover and edge distance measured there are negative lengths, which no dimension shows,
  // on the screen or in the file. The corbel at its smallest thickness (h = 90 mm) has its
  // element reach above the upper face: "cv=" and "a1'=" go, the lower "a1=" stays; as new
  // (h = 300 mm) it shows both. Every system at its smallest and largest B2 shows no
  // dimension with a negative number.
  auto dimensions = [](JointScene& scene, bool dxf) {
    std::vector<const DrawLinearDimension*> shown;
    for (DrawMemberSection* section : {static_cast<DrawMemberSection*>(&scene.Drawing().LeftSection),
                                       static_cast<DrawMemberSection*>(&scene.Drawing().RightSection)})
      for (const ChildOutput& c : section->Children())
        if (auto* dim = dynamic_cast<const DrawLinearDimension*>(c.child); dim && (dxf ? c.dxf || c.paint : c.paint))
          shown.push_back(dim);
    return shown;
  };
  for (const JointSystemCode system : JointSystemCodes())
    for (bool smallest : {true, false}) {
      JointScene scene(system, SceneKind::kNew);
      CJoint& joint = scene.Joint();
      joint.B2 = smallest ? joint.GetLimits().minB2 : joint.GetLimits().maxB2;
      for (bool dxf : {false, true}) {
        SCOPED_TRACE(SceneName(system, SceneKind::kNew) + (smallest ? " B2 min" : " B2 max") + (dxf ? " file" : " screen"));
        if (dxf) scene.DxfFile();  // builds for the file
        else scene.ChildrenList();  // paints: builds for the view
        for (const DrawLinearDimension* dim : dimensions(scene, dxf))
          EXPECT_GE(Number(Text(*dim)), 0.0) << Text(*dim);
      }
    }
  for (bool smallest : {false, true}) {
    JointScene scene(kCOR, SceneKind::kNew);
    CJoint& joint = scene.Joint();
    if (smallest) joint.B2 = joint.GetLimits().minB2;
    scene.ChildrenList();
    DrawRightSection& right = scene.Drawing().RightSection;
    const ChildOutputs children = right.Children();
    SCOPED_TRACE(smallest ? "h = 90" : "h = 300");
    EXPECT_EQ(Painted(children, right.DimCv), !smallest) << Text(right.DimCv);
    EXPECT_EQ(Painted(children, right.DimA1[1]), !smallest) << Text(right.DimA1[1]);
    EXPECT_TRUE(Painted(children, right.DimA1[0])) << Text(right.DimA1[0]);
    EXPECT_EQ(Number(Text(right.DimCv)) < 0.0, smallest) << Text(right.DimCv);
  }
}

}  // namespace
