#include <gtest/gtest.h>

#include "DocumentFixture.h"
#include "document/PageLayout.h"
#include "view/PageSetupValues.h"

namespace {

class PageSetupValuesTest : public DocumentFixture {};

TEST_F(PageSetupValuesTest, SpinSnapsToStandardScales) {
  struct Case {
    const char* name;
    int scale;
    bool up;
    int expected;
  };
  const Case cases[] = {
      {"3 down", 3, false, 5},    {"30 up", 30, true, 25},     {"25 up", 25, true, 25},
      {"10 down", 10, false, 5},  {"11 down", 11, false, 10},  {"4 up", 4, true, 5},
      {"5 up", 5, true, 10},      {"9 up", 9, true, 10},       {"10 up", 10, true, 20},
      {"19 up", 19, true, 20},    {"20 up", 20, true, 25},     {"30 down", 30, false, 25},
      {"25 down", 25, false, 20}, {"21 down", 21, false, 20},  {"20 down", 20, false, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SnapScale(c.scale, c.up), c.expected);
  }
  // The spin's own step of +1 or −1 then lands on the snapped value.
  EXPECT_EQ(ScaleSpinPosition(20, true), 19);
  EXPECT_EQ(ScaleSpinPosition(5, false), 6);
}

// Load truncates metres × 1000 to whole millimetres; apply divides by 1000; both title
// blocks set load as small.
TEST_F(PageSetupValuesTest, LoadAndApplyRoundTrip) {
  PageLayout layout;
  layout.MarginLeft = 0.0209;  // 20.9 mm → 20
  layout.MarginTop = 0.012;
  layout.MarginRight = 0.013;
  layout.MarginBottom = 0.014;
  layout.HeaderDistance = 0.006;
  layout.FooterDistance = 0.008;
  layout.Scale = 12.7;  // → 12
  layout.CSOrigin = Pt(0.1234, 5.0, -0.05);
  layout.TitleBlockBig = true;
  layout.TitleBlockSmall = true;
  layout.Header = true;
  layout.FooterFile = true;
  layout.HeaderText = "Kopf";
  layout.FooterText = "Fuß";
  layout.Page = 4;
  layout.HeaderHeight = 0.003;
  PageSetupValues v = LoadPageSetup(layout);
  EXPECT_EQ(v.MarginLeft, 20);
  EXPECT_EQ(v.MarginTop, 12);
  EXPECT_EQ(v.MarginRight, 13);
  EXPECT_EQ(v.MarginBottom, 14);
  EXPECT_EQ(v.HeaderDistance, 6);
  EXPECT_EQ(v.FooterDistance, 8);
  EXPECT_EQ(v.Scale, 12);
  EXPECT_EQ(v.OriginX, 123);
  EXPECT_EQ(v.OriginZ, -50);
  EXPECT_EQ(v.TitleBlock, TitleBlockChoice::kSmall);
  EXPECT_TRUE(v.Header);
  EXPECT_TRUE(v.FooterFile);
  EXPECT_TRUE(v.ZoomAll);
  EXPECT_EQ(v.HeaderText, "Kopf");
  EXPECT_EQ(v.FooterText, "Fuß");
  EXPECT_EQ(v.FirstPage, 4);
  EXPECT_FLOAT_EQ(v.HeaderHeight, 3.0f);

  PageLayout applied;
  applied.Landscape = true;
  applied.PaperWidth = 0.42;
  ApplyPageSetup(v, applied);
  EXPECT_DOUBLE_EQ(applied.MarginLeft, 0.020);
  EXPECT_DOUBLE_EQ(applied.FooterDistance, 0.008);
  EXPECT_EQ(applied.Scale, 12.0);
  EXPECT_DOUBLE_EQ(applied.CSOrigin.x, 0.123);
  EXPECT_EQ(applied.CSOrigin.y, 0.0);  // the origin's y is not shown and goes to 0
  EXPECT_DOUBLE_EQ(applied.CSOrigin.z, -0.05);
  EXPECT_FALSE(applied.TitleBlockBig);
  EXPECT_TRUE(applied.TitleBlockSmall);
  EXPECT_NEAR(applied.HeaderHeight, 0.003, 1e-9);
  EXPECT_TRUE(applied.Landscape);  // paper and orientation are not the dialog's
  EXPECT_EQ(applied.PaperWidth, 0.42);
  EXPECT_EQ(applied.HeaderText, "Kopf");
  EXPECT_EQ(applied.Page, 4);

  for (TitleBlockChoice choice : {TitleBlockChoice::kBig, TitleBlockChoice::kNone}) {
    v.TitleBlock = choice;
    ApplyPageSetup(v, applied);
    EXPECT_EQ(applied.TitleBlockBig, choice == TitleBlockChoice::kBig);
    EXPECT_FALSE(applied.TitleBlockSmall);
    EXPECT_EQ(LoadPageSetup(applied).TitleBlock, choice);
  }
}

TEST_F(PageSetupValuesTest, ValidationRefusesOutOfRangeAndWritesNothing) {
  struct Case {
    const char* name;
    int scale;
    float height;
    PageSetupFault fault;
  };
  const Case cases[] = {
      {"lowest", 2, 1.8f, PageSetupFault::kNone},       {"highest", 25, 5.0f, PageSetupFault::kNone},
      {"scale 1", 1, 2.5f, PageSetupFault::kScale},     {"scale 40 after Fit", 40, 2.5f, PageSetupFault::kScale},
      {"height 1.7", 10, 1.7f, PageSetupFault::kHeaderHeight},
      {"height 5.1", 10, 5.1f, PageSetupFault::kHeaderHeight},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PageSetupValues v;
    v.Scale = c.scale;
    v.HeaderHeight = c.height;
    EXPECT_EQ(ValidatePageSetup(v), c.fault);
    CMONTAKDoc doc(&host);
    doc.Layout.Scale = 7.0;
    doc.SetModifiedFlag(false);
    EXPECT_EQ(ApplyPageSetup(v, doc), c.fault == PageSetupFault::kNone);
    EXPECT_EQ(doc.Layout.Scale, c.fault == PageSetupFault::kNone ? c.scale : 7.0);
    EXPECT_EQ(doc.IsModified(), c.fault == PageSetupFault::kNone);  // even when nothing changed
  }
}

TEST_F(PageSetupValuesTest, DefaultKeepsTextsOriginAndHeight) {
  PageSetupValues v;
  EXPECT_EQ(v.HeaderDistance, 7);  // a fresh dialog before loading
  EXPECT_EQ(v.FooterDistance, 10);
  v.HeaderText = "H";
  v.FooterText = "F";
  v.OriginX = 12;
  v.OriginZ = -3;
  v.HeaderHeight = 4.0f;
  v.Header = v.FooterFile = v.HeaderPage = v.HeaderDate = v.BlackAndWhite = v.Narrow = v.PSComp = true;
  v.Border = v.Footer = v.CompanyHeader = v.Perp = v.FooterPage = v.FooterDate = v.DotPage = false;
  v.MarginLeft = v.MarginTop = v.MarginRight = v.MarginBottom = 30;
  v.FirstPage = 9;
  v.Scale = 20;
  v.TitleBlock = TitleBlockChoice::kNone;
  DefaultPageSetup(v);
  EXPECT_EQ(v.TitleBlock, TitleBlockChoice::kSmall);
  EXPECT_TRUE(v.Border && v.Footer && v.CompanyHeader && v.Perp && v.FooterPage && v.FooterDate && v.DotPage);
  EXPECT_FALSE(v.Header || v.FooterFile || v.HeaderPage || v.HeaderDate || v.BlackAndWhite || v.Narrow || v.PSComp);
  EXPECT_EQ(v.MarginLeft, 15);
  EXPECT_EQ(v.MarginTop, 15);
  EXPECT_EQ(v.MarginRight, 15);
  EXPECT_EQ(v.MarginBottom, 15);
  EXPECT_EQ(v.HeaderDistance, 5);
  EXPECT_EQ(v.FooterDistance, 5);
  EXPECT_EQ(v.FirstPage, 1);
  EXPECT_EQ(v.Scale, 10);
  EXPECT_EQ(v.HeaderText, "H");
  EXPECT_EQ(v.FooterText, "F");
  EXPECT_EQ(v.OriginX, 12);
  EXPECT_EQ(v.OriginZ, -3);
  EXPECT_FLOAT_EQ(v.HeaderHeight, 4.0f);
}

// A4 landscape, 15 mm margins, small title block: usable width 0.297 − 0.030 = 0.267 m,
// height 0.210 − 0.030 − 0.025 = 0.155 m. Extent 2 × 1 m: max(2 / 0.267, 1 / 0.155)
// = max(7.491, 6.452) = 7.491; × 1.2 = 8.989, truncated 8.
TEST_F(PageSetupValuesTest, FitTruncatesAndDoesNotClamp) {
  PageSetupValues v;
  v.TitleBlock = TitleBlockChoice::kSmall;
  EXPECT_EQ(FitScaleOfExtent(v, 0.297, 0.21, 2.0, 1.0), 8);
  // Without a title block the height is 0.180 m: 1 / 0.180 = 5.556 is still the smaller.
  v.TitleBlock = TitleBlockChoice::kNone;
  EXPECT_EQ(FitScaleOfExtent(v, 0.297, 0.21, 2.0, 1.0), 8);
  // 10 × 1 m: 10 / 0.267 × 1.2 = 44.94 → 44, not clamped to 25.
  EXPECT_EQ(FitScaleOfExtent(v, 0.297, 0.21, 10.0, 1.0), 44);
  // Paper of no size keeps the scratch layout's A4 upright: width 0.21 − 0.03 = 0.18 m;
  // 2 / 0.18 × 1.2 = 13.33 → 13.
  EXPECT_EQ(FitScaleOfExtent(v, 0.0, 0.0, 2.0, 1.0), 13);
  // Margins that leave no paper: the scratch layout's 10.
  v.MarginLeft = v.MarginRight = 200;
  EXPECT_EQ(FitScaleOfExtent(v, 0.297, 0.21, 2.0, 1.0), 10);

  // On a document without a drawing view the scale is the scratch layout's 10; the origin
  // goes to 0, 0.
  CMONTAKDoc doc(&host);
  PageSetupValues w;
  w.Scale = 20;
  w.OriginX = 5;
  w.OriginZ = 6;
  FitPageSetup(w, doc);
  EXPECT_EQ(w.Scale, 10);
  EXPECT_EQ(w.OriginX, 0);
  EXPECT_EQ(w.OriginZ, 0);
}

// A4 (0.21 × 0.297) in a 200 × 150 client area; r = 0.21 / 0.297 = 0.70707.
TEST_F(PageSetupValuesTest, PreviewRectangles) {
  PageSetupValues v;  // margins 15, header 7, footer 10 mm, big title block, frame on
  // Landscape drawing: W = 0.297, H = 0.21, w = 200, h = trunc(200 × 0.70707) = 141,
  // page at ((200 − 200) / 2, (150 − 141) / 2) = (0, 4). x: mm / 297 × 200, y: mm / 210 × 141.
  // 15 mm → x 10 (10.1), y 10 (10.07); 7 mm → x 4 (4.71); 10 mm → x 6 (6.73);
  // 25 mm → y 16 (16.79).
  {
    SCOPED_TRACE("landscape perpendicular");
    const PagePreview p = ComputePagePreview(v, PageSetupMode::kDrawing, true, 0.297, 0.21, 200, 150);
    ASSERT_TRUE(p.Drawn);
    EXPECT_EQ(p.Page, (DeviceRect{0, 4, 200, 145}));
    EXPECT_EQ(p.Margins, (DeviceRect{10, 14, 190, 135}));
    EXPECT_EQ(p.HeaderLine, (DeviceRect{194, 14, 196, 135}));  // right edge 200 − 4
    EXPECT_EQ(p.FooterLine, (DeviceRect{6, 14, 8, 135}));      // left edge 0 + 6
    EXPECT_EQ(p.TitleBlock, (DeviceRect{10, 119, 190, 135}));  // big: margin to margin
    EXPECT_TRUE(p.ShowTitleBlock && p.ShowHeader && p.ShowFooter && p.SolidMargins);
  }
  v.Perp = false;
  v.TitleBlock = TitleBlockChoice::kSmall;
  v.CompanyHeader = false;
  v.Border = false;
  {
    // Header top at 4 + trunc(7 / 210 × 141 = 4.7) = 8; footer bottom at 145 − trunc(6.71) = 139.
    // Small block: 90 mm → x trunc(60.6) = 60, against the right margin.
    SCOPED_TRACE("landscape horizontal");
    const PagePreview p = ComputePagePreview(v, PageSetupMode::kDrawing, true, 0.297, 0.21, 200, 150);
    EXPECT_EQ(p.HeaderLine, (DeviceRect{10, 8, 190, 10}));
    EXPECT_EQ(p.FooterLine, (DeviceRect{10, 137, 190, 139}));
    EXPECT_EQ(p.TitleBlock, (DeviceRect{130, 119, 190, 135}));
    EXPECT_FALSE(p.ShowHeader);  // neither header nor company header
    EXPECT_FALSE(p.SolidMargins);
  }
  {
    // Report mode: upright even on landscape paper. h = 150, w = trunc(150 × 0.70707) = 106,
    // page at ((200 − 106) / 2, 0) = (47, 0). x: mm / 297 × 106 (15 → 5), y: mm / 210 × 150
    // (15 → 10, 8 → 5, 10 → 7).
    SCOPED_TRACE("report");
    v.Perp = true;
    v.HeaderDistance = 8;
    const PagePreview p = ComputePagePreview(v, PageSetupMode::kReport, true, 0.297, 0.21, 200, 150);
    EXPECT_EQ(p.Page, (DeviceRect{47, 0, 153, 150}));
    EXPECT_EQ(p.Margins, (DeviceRect{52, 10, 148, 140}));
    EXPECT_EQ(p.HeaderLine, (DeviceRect{52, 5, 148, 7}));
    EXPECT_EQ(p.FooterLine, (DeviceRect{52, 141, 148, 143}));
  }
  {
    SCOPED_TRACE("no paper, no client area");
    EXPECT_FALSE(ComputePagePreview(v, PageSetupMode::kDrawing, false, 0.0, 0.297, 200, 150).Drawn);
    EXPECT_FALSE(ComputePagePreview(v, PageSetupMode::kDrawing, false, 0.21, 0.297, 200, 0).Drawn);
  }
}

}  // namespace
