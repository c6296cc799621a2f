// The joint drawings in a DXF file: the verification marks of a passing and of a failing
// joint as the code page holds them, and numbers with "." whatever the interface language.
// (The seven systems' files are audited by ezdxf in the CTest step JointDxf.*.)
#include <gtest/gtest.h>

#include "JointScene.h"
#include "model/Joint.h"

namespace {

bool Holds(const std::string& bytes, const std::string& part) { return bytes.find(part) != std::string::npos; }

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

}  // namespace
