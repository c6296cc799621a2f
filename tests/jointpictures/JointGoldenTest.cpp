// Golden references of the joint drawings: for each system of a new document (1:10) and for
// wall–slab c with shear bars and with QSR elements (shear preset), the list of the children
// it paints and its picture through the cairo device. A golden file is a reviewed candidate
// of montak_joint_picture; a mismatch leaves the actual list or picture (and a difference
// picture) in the build's picture folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "JointScene.h"
#include "PictureCompare.h"
#include "TestFonts.h"
#include "base/TextFile.h"

namespace {

const std::filesystem::path kGolden = MONTAK_JOINT_GOLDEN;

std::string ReadFile(const std::filesystem::path& path) {
  std::string bytes;
  EXPECT_TRUE(ReadFileBytes(path, bytes)) << path;
  return bytes;
}


class JointGoldenTest : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_EQ(PinTestFonts(), ""); }
};

TEST_F(JointGoldenTest, ChildrenListsMatchTheirGoldens) {
  for (const GoldenScene& s : kGoldenScenes) {
    SCOPED_TRACE(s.name);
    JointScene scene(s.system, s.kind);
    const std::string name = SceneName(s.system, s.kind);
    const std::string actual = scene.ChildrenList();
    const std::string golden = ReadFile(kGolden / (name + ".children.txt"));
    if (actual != golden) {
      std::ofstream(PictureFolder() / (name + ".children.actual.txt"), std::ios::binary) << actual;
      ADD_FAILURE() << name << ": the children differ from the golden list; the actual list is "
                    << (PictureFolder() / (name + ".children.actual.txt")).string();
    }
  }
}

TEST_F(JointGoldenTest, PicturesMatchTheirGoldens) {
  for (const GoldenScene& s : kGoldenScenes) {
    SCOPED_TRACE(s.name);
    JointScene scene(s.system, s.kind);
    const std::unique_ptr<CairoImage> picture = scene.Picture();
    EXPECT_TRUE(PictureMatchesGolden(picture->Surface(), kGolden / (SceneName(s.system, s.kind) + ".png")));
  }
}

TEST_F(JointGoldenTest, APictureWithoutOneDimensionFails) {
  // Wall–slab c painted part by part over a white picture of the golden's size, once with
  // every part and once without the "h=" dimension of the left member. The left section's
  // parts are painted one by one (its own Draw would paint them all).
  JointScene scene(kWSC, SceneKind::kNew);
  const std::unique_ptr<CairoImage> full = scene.Picture();
  ASSERT_TRUE(PictureMatchesGolden(full->Surface(), kGolden / "system-c.png"));
  DrawCJoint& drawing = scene.Drawing();
  DrawLinearDimension& h = drawing.LeftSection.DimH;
  ASSERT_TRUE(h.HasLength());
  auto paint = [&](const DrawObj* dropped) {
    auto picture = std::make_unique<CairoImage>(full->Width(), full->Height());
    CairoDevice& device = picture->Device();
    scene.view.device = &device;
    for (DrawObj* child : PaintedChildren(drawing.Children())) {
      if (child != &drawing.LeftSection) {
        child->Draw(scene.view, device);
        continue;
      }
      for (DrawObj* part : PaintedChildren(drawing.LeftSection.Children()))
        if (part != dropped) part->Draw(scene.view, device);
    }
    scene.view.device = &scene.recorder;
    return picture;
  };
  EXPECT_TRUE(PictureMatchesGolden(paint(nullptr)->Surface(), kGolden / "system-c.png"));
  EXPECT_FALSE(PictureMatchesGolden(paint(&h)->Surface(), kGolden / "system-c.png"));
}

}  // namespace
