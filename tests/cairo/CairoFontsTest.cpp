// The lines the fonts keep laid out between paints, with small limits: every paint asks for
// the lines of its texts in the same order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestFonts.h"
#include "cairo/CairoFonts.h"

namespace {

class CairoFontsTest : public testing::Test {
protected:
  void SetUp() override { ASSERT_EQ(PinTestFonts(), ""); }

  // The layouts a paint of the texts gets, each held (so that no later layout takes the
  // address of one that went).
  std::vector<PangoLayout*> Paint(CairoFonts& fonts, const std::string& stem, int texts) {
    LogFont request;
    request.faceName = "DejaVu Sans";
    request.height = 12;
    const CairoFonts::Font font = fonts.Resolve(request);
    std::vector<PangoLayout*> layouts;
    for (int i = 0; i < texts; ++i) {
      PangoLayout* layout = fonts.Layout(font, stem + " " + std::to_string(i)).layout.get();
      held_.emplace_back(static_cast<PangoLayout*>(g_object_ref(layout)));
      layouts.push_back(layout);
    }
    return layouts;
  }

  // How many texts got the same layout in both paints.
  static int Same(const std::vector<PangoLayout*>& a, const std::vector<PangoLayout*>& b) {
    int same = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) same += a[i] == b[i] ? 1 : 0;
    return same;
  }

  std::vector<CairoFonts::LayoutPtr> held_;
};

// A drawing of more texts than the fonts keep lines for: the lines kept at the first paint
// serve every later one, and only the texts beyond them are laid out again (a least recently
// used line would go just before the next paint asks for it: no line served twice).
TEST_F(CairoFontsTest, MoreTextsThanKeptLinesKeepTheKeptOnes) {
  struct Case {
    const char* name;
    int texts;
    int same;  // texts whose line the later paints get as the first did
  };
  const Case cases[] = {{"as many texts as lines", 8, 8}, {"a few more", 10, 8}, {"twice as many", 16, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CairoFonts fonts({.min = 4, .max = 8});
    const std::string stem = c.name;
    const std::vector<PangoLayout*> first = Paint(fonts, stem, c.texts);
    for (int round = 1; round <= 3; ++round) {
      SCOPED_TRACE(round);
      const std::vector<PangoLayout*> later = Paint(fonts, stem, c.texts);
      EXPECT_EQ(Same(first, later), c.same);
      // The kept lines are the first texts'.
      for (int i = 0; i < c.same; ++i) EXPECT_EQ(later[i], first[i]) << i;
    }
  }
}

// Once the drawing's texts change, the lines of the old ones go when they have not been
// asked for during many paints, and the new texts' lines are kept in their place.
TEST_F(CairoFontsTest, TheLinesOfANewDrawingAreKeptOnceTheOldOnesAreOld) {
  CairoFonts fonts({.min = 4, .max = 8});
  Paint(fonts, "old", 8);
  std::vector<PangoLayout*> last = Paint(fonts, "new", 8);
  int rounds = 1;
  for (; rounds < 100; ++rounds) {
    const std::vector<PangoLayout*> next = Paint(fonts, "new", 8);
    const bool settled = Same(last, next) == 8;
    last = next;
    if (settled) break;
  }
  EXPECT_LT(rounds, 100);
  // And they stay.
  EXPECT_EQ(Same(last, Paint(fonts, "new", 8)), 8);
}

}  // namespace
