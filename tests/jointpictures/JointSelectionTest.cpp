// The selection is the screen's: a joint drawing with a picked value (the corbel's lc, the
// slab's ls) paints it red on the screen, but its picture (as the report draws it) and its
// print are those of the drawing without a selection.
#include <gtest/gtest.h>

#include <cstring>

#include "JointScene.h"
#include "drawing/DrawnValueCode.h"
#include "TestFonts.h"

namespace {

constexpr ColorRef kRed = Rgb(255, 0, 0);

// The picture's pixels, row by row.
std::string Pixels(const CairoImage& image) {
  cairo_surface_t* surface = image.Surface();
  cairo_surface_flush(surface);
  const auto* data = reinterpret_cast<const char*>(cairo_image_surface_get_data(surface));
  return std::string(data, static_cast<std::size_t>(cairo_image_surface_get_stride(surface)) * image.Height());
}

// Calls of the recorder in red: pens, brushes and texts.
int RedCalls(const FakeDevice& device) {
  int red = 0;
  for (const FakeDevice::Call& c : device.calls) {
    const bool text = c.op == FakeDevice::Op::Text;
    if ((text && c.textColour == kRed) || (!text && c.pen.visible && c.pen.colour == kRed) ||
        (c.brush.kind == Brush::Kind::Solid && c.brush.colour == kRed))
      ++red;
  }
  return red;
}

class JointSelectionTest : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_EQ(PinTestFonts(), ""); }
};

TEST_F(JointSelectionTest, PicturesAndPrintsShowNoSelection) {
  struct Case {
    const char* name;
    JointSystemCode system;
    int code;  // the picked value
  };
  const Case cases[] = {
      {"corbel, lc", kCOR, kEditCorbelLc},
      {"slab-slab d, ls", kSSD, kEditLapLength},
      {"wall-slab c, B1", kWSC, kEditAnchorThickness},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JointScene scene(c.system, SceneKind::kNew);
    const std::string plain = Pixels(*scene.Picture());
    scene.Drawing().EditCode = c.code;

    // On the screen the picked value is red.
    scene.view.renderingImage = false;
    scene.recorder.calls.clear();
    scene.Drawing().Draw(scene.view, scene.recorder);
    EXPECT_GT(RedCalls(scene.recorder), 0);

    // On paper: its own colours.
    scene.recorder.printing = true;
    scene.recorder.calls.clear();
    scene.Drawing().Draw(scene.view, scene.recorder);
    EXPECT_EQ(RedCalls(scene.recorder), 0);
    scene.recorder.printing = false;

    // In a picture: the picture of the drawing without a selection, pixel for pixel.
    scene.view.renderingImage = true;
    EXPECT_TRUE(Pixels(*scene.Picture()) == plain);
  }
}

}  // namespace
