// The report writer's settings beside the record, the page's bytes on disk, the style
// sheet in its three modes, the cell helpers, the table start, the image sizes and the
// centimetres of the @page rule.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "ReportFixture.h"
#include "report/ReportStream.h"

namespace {

// Checks the report writer's pieces one by one, without designing a joint: flags, copies, texts,
// file bytes, style sheet, cell tags, table start, image sizes and escapes.
class ReportFrameTest : public ::testing::Test {
protected:
  // ResetApp runs on both sides of each test because some tests here change the application's
  // Texts and GuiLanguage.
  void SetUp() override {
    ResetApp();
    // With the fake document attached, SetModified reaches doc's counters and MakeContext reads
    // doc.page, whose margins the style sheet prints.
    report.Document = &doc;
  }
  void TearDown() override { ResetApp(); }

  // A new context is made from the report's current settings on each call, so a setting changed
  // after one call shows in the next, as with CssPageMargins.
  std::string StyleSheet() {
    const ReportContext c = report.MakeContext();
    ReportStream s(c);
    report.WriteStyleSheet(s);
    return s.Text();
  }
  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

  FakeReportDocument doc;
  Protocol report;
};

// SetModified(true) sets Outdated, clears Generated and passes the flag on to the document;
// SetModified(false) clears Outdated. SetGenerated(true) clears Outdated.
TEST_F(ReportFrameTest, SetModifiedAndSetGenerated) {
  Protocol alone;  // no document: nothing changes, not even the flags
  alone.Outdated = false;
  alone.Generated = true;
  alone.SetModified(true);
  EXPECT_FALSE(alone.Outdated);
  EXPECT_TRUE(alone.Generated);

  report.Outdated = false;
  report.Generated = true;
  report.SetModified(true);
  // One call so far, so the fake counted exactly one.
  EXPECT_EQ(doc.modifiedCalls, 1);
  EXPECT_TRUE(doc.lastModified);
  EXPECT_TRUE(report.Outdated);
  EXPECT_FALSE(report.Generated);
  report.SetModified(false);
  EXPECT_FALSE(doc.lastModified);
  EXPECT_FALSE(report.Outdated);

  report.Outdated = true;
  report.SetGenerated(true);
  EXPECT_TRUE(report.Generated);
  EXPECT_FALSE(report.Outdated);
  report.SetGenerated(false);
  EXPECT_FALSE(report.Generated);
  EXPECT_FALSE(report.Outdated);  // clearing it leaves Outdated
}

// A copy, whether made by construction or by assignment, takes the settings, the flags and the
// document pointer, but its Buffer is left empty. An assigned target loses the text it had before.
TEST_F(ReportFrameTest, CopyTakesTheSettingsAndFlagsButNoText) {
  report.Precision = 5;
  report.BorderSize = 3;
  report.ImgHeight = 123;
  report.FramedReport = true;
  report.Generated = true;
  report.Buffer = "<html>";
  const Protocol copy(report);
  EXPECT_EQ(copy.Precision, 5);
  EXPECT_EQ(copy.BorderSize, 3);
  EXPECT_EQ(copy.ImgHeight, 123);
  EXPECT_TRUE(copy.FramedReport);
  EXPECT_TRUE(copy.Generated);
  EXPECT_EQ(copy.Document, &doc);
  EXPECT_TRUE(copy.Buffer.empty());
  Protocol assigned;
  assigned.Buffer = "old";
  assigned = report;
  EXPECT_EQ(assigned.Precision, 5);
  EXPECT_TRUE(assigned.Buffer.empty());
}

// GetText returns the entry for GuiLanguage from the text at that index, so with GuiLanguage 1 it
// returns the string set under language 1.
TEST_F(ReportFrameTest, GetTextIsTheInterfaceLanguagesText) {
  theApp().Texts.resize(3);
  theApp().Texts[2].SetText("two", 0);
  theApp().Texts[2].SetText("zwei", 1);
  theApp().GuiLanguage = 1;
  EXPECT_EQ(Protocol::GetText(2), "zwei");
  // Index 3 lies beyond the three entries and index -1 lies before them; both give an empty
  // string, not an error.
  EXPECT_EQ(Protocol::GetText(3), "");
  EXPECT_EQ(Protocol::GetText(-1), "");
}

// The length is given explicitly because the expected bytes contain NULs, and a plain literal
// would end at the first one.
TEST_F(ReportFrameTest, FileBytesAreTheMarkAndUtf16LittleEndian) {
  // "a€\r\n": a, the euro sign U+20AC and CR LF as written, each one code unit, low byte first
  EXPECT_EQ(ReportFileBytes("a\xE2\x82\xAC\r\n"), std::string("\xFF\xFE" "a\0\xAC\x20\r\0\n\0", 10));
  // The byte order mark is written even for empty text, so an empty page is exactly two bytes.
  EXPECT_EQ(ReportFileBytes(""), "\xFF\xFE");
  // a character beyond the BMP is a surrogate pair: U+1D70E (mathematical sigma) D835 DF0E
  EXPECT_EQ(ReportFileBytes("\xF0\x9D\x9C\x8E"), std::string("\xFF\xFE\x35\xD8\x0E\xDF", 6));
}

// Each case checks substrings, some of them only the start of a rule, so a case pins only the part
// of the rule it lists.
TEST_F(ReportFrameTest, StyleSheetModes) {
  struct Case {
    const char* name;
    int browser;  // Browser setting: 0 browser mode, 2 Word, 3 office suite
    int border;
    bool black;
    const char* table;
    const char* tableFramed;
    const char* th;
    const char* td;
  };
  const Case cases[] = {
      {"browser, no border", 0, 0, false,
       "table { width:100%; border-style:solid; border-collapse:collapse; empty-cells:show; border-width:0px; padding:1px 1px 1px 1px; border-color:#646464; }",
       "table.frm { width:100%; border-style:solid; border-collapse:collapse; empty-cells:show; border-width:1px; padding:1px 1px 1px 1px; border-color:#646464; }",
       "th { border-style:solid; border-width:0px; padding:1px 1px 1px 1px; margin-bottom:0px; border-color:#646464; }",
       "td { border-style:solid; border-width:0px; padding:1px 1px 1px 1px; margin-bottom:0px; border-color:#646464; }"},
      {"browser, border 5, black", 0, 5, true,
       "border-width:5px; padding:1px 1px 1px 1px; border-color:#000000; }",
       "table.frm { width:100%; border-style:solid; border-collapse:collapse; empty-cells:show; border-width:5px; padding:1px 1px 1px 1px; border-color:#000000; }",
       "th { border-style:solid; border-width:0px; padding:1px 1px 1px 1px; margin-bottom:0px; border-color:#000000; }",
       "td { border-style:solid; border-width:0px; padding:1px 1px 1px 1px; margin-bottom:0px; border-color:#000000; }"},
      {"Word, no border: plain rules white and 0, frm keeps 1 and grey", 2, 0, false,
       "table { width:100%; border-style:solid; border-collapse:collapse; empty-cells:show; border-width:0px; padding:1px 1px 1px 1px; border-color:#FFFFFF; }",
       "table.frm { width:100%; border-style:solid; border-collapse:collapse; empty-cells:show; border-width:1px; padding:1px 1px 1px 1px; border-color:#646464; }",
       "th { border-style:solid; border-width:0px; padding:1px 1px 1px 1px; margin-bottom:0px; border-color:#FFFFFF; }",
       "td { border-style:solid; border-width:0px; padding:1px 1px 1px 1px; margin-bottom:0px; border-color:#FFFFFF; }"},
      {"Word, border 5: width 0, colour kept", 2, 5, false,
       "table { width:100%; border-style:solid; border-collapse:collapse; empty-cells:show; border-width:0px; padding:1px 1px 1px 1px; border-color:#646464; }",
       "table.frm { width:100%; border-style:solid; border-collapse:collapse; empty-cells:show; border-width:1px; padding:1px 1px 1px 1px; border-color:#646464; }",
       "th { border-style:solid; border-width:0px;", "td.frm { border-style:solid; border-width:1px;"},
      {"office suite as the browser", 3, 2, false,
       "table { width:100%; border-style:solid; border-collapse:collapse; empty-cells:show; border-width:2px; padding:1px 1px 1px 1px; border-color:#646464; }",
       "table.frm { width:100%; border-style:solid; border-collapse:collapse; empty-cells:show; border-width:2px;",
       "th.frm { border-style:solid; border-width:1px;", "td.frm { border-style:solid; border-width:1px;"},
  };
  // One report is reused across the cases, and each case sets all three settings, so no earlier
  // case carries over into a later one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    report.Browser = c.browser;
    report.BorderSize = c.border;
    report.BlackBorder = c.black;
    const std::string css = StyleSheet();
    EXPECT_TRUE(Has(css, c.table)) << css;
    EXPECT_TRUE(Has(css, c.tableFramed)) << css;
    EXPECT_TRUE(Has(css, c.th)) << css;
    EXPECT_TRUE(Has(css, c.td)) << css;
    // The rule that repeats the header group on printed pages appears only when the border width
    // is positive; Browser and BlackBorder do not affect it.
    EXPECT_EQ(Has(css, "thead { display:table-header-group; }"), c.border > 0);
  }
}

// Margins are given in metres and printed in centimetres, so a left margin of 1.0 m gives 100cm.
TEST_F(ReportFrameTest, StyleSheetAlignmentsFontsAndMargins) {
  report.THPos = Protocol::kAlignNone;
  report.TDPos = Protocol::kAlignRight;
  report.PageBreak = false;
  report.H4 = 14;
  report.TableHeader = 9;
  doc.page.MarginLeft = 1.0;
  doc.page.MarginRight = 0.105;
  doc.page.MarginTop = 0.015;
  doc.page.MarginBottom = 0.0125;
  report.Language = 1;  // German: the numbers of the sections take commas, CSS never
  const std::string css = StyleSheet();
  EXPECT_TRUE(Has(css, "@page { margin-left: 100cm; margin-right: 10.5cm; margin-top: 1.5cm; margin-bottom: 1.25cm; }\r\n"));
  // THPos 3: the th rules end with the colour; TDPos right: "; text-align:right" in both td rules
  EXPECT_TRUE(Has(css, "th { border-style:solid; border-width:0px; padding:1px 1px 1px 1px; margin-bottom:0px; border-color:#646464; }"));
  EXPECT_TRUE(Has(css, "th.frm { border-style:solid; border-width:1px; padding:1px 1px 1px 1px; margin-bottom:0px; border-color:#646464; }"));
  EXPECT_TRUE(Has(css, "td { border-style:solid; border-width:0px; padding:1px 1px 1px 1px; margin-bottom:0px; border-color:#646464; text-align:right; }"));
  EXPECT_TRUE(Has(css, "td.frm { border-style:solid; border-width:1px; padding:1px 1px 1px 1px; margin-bottom:0px; border-color:#646464; text-align:right; }"));
  EXPECT_TRUE(Has(css, "h4 {font-size:14pt; font-weight: bold; font-family: 'Arial',sans-serif; }"));
  // The th font rule is matched exactly, including the two spaces before its closing brace.
  EXPECT_TRUE(Has(css, "th { font-size:9pt; font-family:'Arial',sans-serif;  }"));
  // Turning off CssPageMargins removes the @page rule entirely rather than leaving it with zero
  // margins.
  report.CssPageMargins = false;
  EXPECT_FALSE(Has(StyleSheet(), "@page"));
}

// The value in metres is printed as centimetres with no trailing zeros: 0.0125 m gives 1.25 cm,
// which prints as "1.25".
TEST_F(ReportFrameTest, CssCentimetres) {
  struct Case {
    double metres;
    const char* text;
  };
  // 0.00001 m is 0.001 cm and prints as "0"; 1e-12 also gives "0", not an exponent form.
  const Case cases[] = {{1.0, "100"}, {0.105, "10.5"}, {0.015, "1.5"}, {0.0125, "1.25"}, {0.0, "0"},
                        {0.00001, "0"}, {1e-12, "0"}, {123.456, "12345.6"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CssCentimetres(c.metres), c.text);
  }
}

// The two pairs of helpers number alignments differently. For example, align 2 makes "center" from
// MakeThTag and MakeTdTag, but "right" from WriteTdTag and WriteThTag.
TEST_F(ReportFrameTest, CellHelpers) {
  struct Case {
    int align;
    const char* make;   // MakeThTag (1 left, 2 center, 3 right, else none)
    const char* write;  // WriteTdTag (0 left, 1 center, 2 right, else left)
  };
  const Case cases[] = {
      {0, "<th colspan=\"2\">", "<td align=\"left\" colspan=\"2\">"},
      {1, "<th align=\"left\" colspan=\"2\">", "<td align=\"center\" colspan=\"2\">"},
      {2, "<th align=\"center\" colspan=\"2\">", "<td align=\"right\" colspan=\"2\">"},
      {3, "<th align=\"right\" colspan=\"2\">", "<td align=\"left\" colspan=\"2\">"},
      {-7, "<th colspan=\"2\">", "<td align=\"left\" colspan=\"2\">"},
  };
  // The context is shared by all the cases, but each case gets a new stream, so its text holds
  // only that case's tag.
  const ReportContext c = report.MakeContext();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.align);
    EXPECT_EQ(MakeThTag(k.align, 2), k.make);
    // replace swaps the "th" after the "<" for "td", so MakeTdTag must use the same alignment
    // mapping as MakeThTag.
    EXPECT_EQ(MakeTdTag(k.align, 2), std::string(k.make).replace(1, 2, "td"));
    ReportStream s(c);
    WriteTdTag(s, k.align, 2);
    EXPECT_EQ(s.Text(), k.write);
    ReportStream t(c);
    WriteThTag(t, k.align, 2);
    EXPECT_EQ(t.Text(), std::string(k.write).replace(1, 2, "th"));
  }
}

// In the default browser mode, only the frm class tells framed tables from unframed ones, and no
// border attributes are written.
TEST_F(ReportFrameTest, TableStart) {
  ReportContext c = report.MakeContext();
  EXPECT_EQ(report.TableStart(c, false), "\r\n<table cellspacing=\"0\">\r\n");
  EXPECT_EQ(report.TableStart(c, true), "\r\n<table class=\"frm\" cellspacing=\"0\">\r\n");
  report.BorderSize = 5;
  report.Browser = Protocol::kOfficeWriter;
  c = report.MakeContext();
  // unframed: border 0 and white, whatever BorderSize; the cellspacing quoted, no comma
  EXPECT_EQ(report.TableStart(c, false),
            "\r\n<table width=\"100%\" border=\"0\" bordercolor=\"#FFFFFF\" cellspacing=\"0\">\r\n");
  // A framed table takes BorderSize as its border, and the colour is grey unless BlackBorder is
  // set.
  EXPECT_EQ(report.TableStart(c, true),
            "\r\n<table width=\"100%\" border=\"5\" bordercolor=\"#646464\" cellspacing=\"0\">\r\n");
  // The context is not remade after these changes, yet the result follows them, so TableStart
  // reads BorderSize and BlackBorder from the report itself.
  report.BorderSize = 0;
  report.BlackBorder = true;
  // A BorderSize of 0 still gives a framed table a border of 1.
  EXPECT_EQ(report.TableStart(c, true),
            "\r\n<table width=\"100%\" border=\"1\" bordercolor=\"#000000\" cellspacing=\"0\">\r\n");
}

// Both size functions overwrite w and h, so the pair is not reset between the two calls.
TEST_F(ReportFrameTest, ImageSizes) {
  struct Case {
    const char* name;
    int W, H;
    int firstW, firstH;  // first drawing: W < H scales by H/W
    int endW, endH;      // drawing at the end: H above 1.15 W scales by H/(1.15 W)
  };
  // 600 x 400 is wider than it is tall and so is kept. In the square, H does not exceed 1.15 W, so
  // the end drawing also keeps it.
  const Case cases[] = {
      // 310/300 = 1.0333: 300/1.0333 = 290.3, 310/1.0333 = 300.0 → 299 by the rounding of the quotient
      {"300 x 310", 300, 310, 290, 299, 300, 310},
      {"600 x 400", 600, 400, 600, 400, 600, 400},
      // end: L = 690 < 800, x = 800/690 = 1.15942: 800/x = 690, 600/x = 517.5 → 517
      {"600 x 800", 600, 800, 450, 600, 517, 690},
      {"square", 500, 500, 500, 500, 500, 500},
      {"largest ints", INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
      {"1 x largest", 1, INT_MAX, 0, 1, 0, 1},
  };
  // At INT_MAX, equal sides give a ratio of 1, so both sizes come back unchanged without
  // overflowing.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int w = 0, h = 0;
    FirstDrawingSize(c.W, c.H, w, h);
    EXPECT_EQ(w, c.firstW);
    EXPECT_EQ(h, c.firstH);
    // For 1 x INT_MAX at the end, x is INT_MAX/1.15, so h becomes 1.15, truncated to 1, and w
    // becomes 1.15/INT_MAX, truncated to 0.
    EndDrawingSize(c.W, c.H, w, h);
    EXPECT_EQ(w, c.endW);
    EXPECT_EQ(h, c.endH);
  }
}

// All five HTML-special characters are escaped, with the single quote as the numeric &#39;.
TEST_F(ReportFrameTest, EscapesAndPaths) {
  EXPECT_EQ(HtmlEscape("a<&\"'>b"), "a&lt;&amp;&quot;&#39;&gt;b");
  // "./", letters, digits and dots are kept. Spaces and parentheses are percent-encoded, and ü is
  // encoded as its two UTF-8 bytes.
  EXPECT_EQ(PercentEncodePath("./Wall 1 (ü).1.jpg"), "./Wall%201%20%28%C3%BC%29.1.jpg");
  EXPECT_EQ(FileUri("/opt/montak/bmp/logo 128.bmp"), "file:///opt/montak/bmp/logo%20128.bmp");
  EXPECT_EQ(FileUri("C:/Programs/logo.bmp"), "file:///C%3A/Programs/logo.bmp");
}

}  // namespace
