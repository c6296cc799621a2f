// The report view's print page setup: its defaults, the font-size rule and the font line,
// and the save and restore that keep everything inside the program.
#include <gtest/gtest.h>

#include "app/BrowserPageSetup.h"
#include "app/OfficeWriter.h"

// size = h × 1.25 / 0.9 × 2834.65, held to 6..24, truncated when written:
//   0.0025 m: 0.003125 / 0.9 = 0.00347222 × 2834.65 = 9.8425 → 9
//   0.003 m:  0.00375 / 0.9 = 0.00416667 × 2834.65 = 11.811 → 11
//   0.0018 m: 0.00225 / 0.9 = 0.0025 × 2834.65 = 7.0866 → 7
//   0.001 m:  3.937 → the lower limit 6;  0.02 m: 78.74 → the upper limit 24
//   0.0061 m: 0.007625 / 0.9 × 2834.65 = 24.016 → 24
TEST(BrowserPageSetup, FontSizeRule) {
  struct Case {
    const char* name;
    float height;
    float size;
    int points;
  };
  const Case cases[] = {
      {"default", 0.0025f, 9.8425f, 9},  {"3 mm", 0.003f, 11.811f, 11}, {"1.8 mm", 0.0018f, 7.0866f, 7},
      {"below 6", 0.001f, 6.0f, 6},      {"above 24", 0.02f, 24.0f, 24}, {"just above 24", 0.0061f, 24.0f, 24},
      {"zero", 0.0f, 6.0f, 6},           {"writer default 10 m", 10.0f, 24.0f, 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(PageSetupFontSize(c.height), c.size, 1e-3);
    EXPECT_EQ(PageSetupFontPoints(c.height), c.points);
    BrowserPageSetup setup;
    setup.TextHeight = c.height;
    EXPECT_NEAR(setup.GetFontSize(), c.size, 1e-3);
    CWriter writer;
    writer.TextHeight = c.height;
    EXPECT_NEAR(writer.GetFontSize(), c.size, 1e-3);
  }
}

// The program's font line is rebuilt from the font name and the whole points.
TEST(BrowserPageSetup, WriteBuildsTheFontLine) {
  BrowserPageSetup setup;
  EXPECT_EQ(setup.Font, "font-family: Microsoft Sans Serif; font-size: 10pt; color: rgb(0,0,0);");
  setup.FontName = "Arial Narrow";
  setup.TextHeight = 0.003f;
  EXPECT_TRUE(setup.WriteToRegistry());
  EXPECT_EQ(setup.Font, "font-family: Arial Narrow; font-size: 11pt; color: rgb(0,0,0);");
}

// Save and restore touch nothing: the saved set keeps the user's default lines, and the
// program's values stay what the last print set.
TEST(BrowserPageSetup, SaveAndRestoreKeepEverything) {
  BrowserPageSetup setup;
  setup.Header = "Firm&b&p";
  setup.MarginTop = " 0.590551";
  EXPECT_TRUE(setup.SaveRegistry());
  EXPECT_TRUE(setup.RestoreRegistry());
  EXPECT_EQ(setup.Header, "Firm&b&p");
  EXPECT_EQ(setup.MarginTop, " 0.590551");
  EXPECT_EQ(setup.SavedHeader, "&w&b&p/&P");
  EXPECT_EQ(setup.SavedFooter, "&d&b&u");
  EXPECT_EQ(setup.SavedMarginTop, "0.750000");
  EXPECT_EQ(setup.SavedShrinkToFit, "yes");
}

// Reset puts back every default, whatever the last export filled in.
TEST(OfficeWriter, ResetDefaults) {
  CWriter writer;
  writer.HeaderText = "Wall A";
  writer.Footer = true;
  writer.FirstPage = 7;
  writer.DateFormat = 2;
  writer.MarginLeft = 0.03f;
  writer.ResetDefaults();
  EXPECT_TRUE(writer.HeaderText.empty());
  EXPECT_FALSE(writer.Footer);
  EXPECT_EQ(writer.FirstPage, 1);
  EXPECT_EQ(writer.DateFormat, 0);
  EXPECT_FLOAT_EQ(writer.TextHeight, 10.0f);
  EXPECT_FLOAT_EQ(writer.MarginLeft, 0.015f);
  EXPECT_FLOAT_EQ(writer.FooterDistance, 0.010f);
}
