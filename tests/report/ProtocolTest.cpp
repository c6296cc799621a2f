#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/MONTAK.h"
#include "base/TextFile.h"
#include "report/Protocol.h"

namespace {

class ProtocolTest : public ::testing::Test {
protected:
  void SetUp() override { ResetApp(); }
  void TearDown() override { ResetApp(); }

  static std::string Written(const Protocol& p) {
    TextWriter out;
    p.WriteSettings(out);
    return out.Text();
  }
  static bool Read(Protocol& p, const std::string& text, double version) {
    TextStream in;
    in.OpenText(text);
    return p.ReadSettings(in, version);
  }
};

// Every stored setting away from its default, within the page's ranges. Browser and the
// form are those every loaded document has.
Protocol NonDefault() {
  Protocol p;
  p.InputData = false;
  p.MaterialData = false;
  p.MONTAKElements = false;
  p.BillOfMaterials = false;
  p.Precision = 9;
  p.H4 = 36;
  p.H5 = 6;
  p.Text = 7;
  p.Caption = 8;
  p.TableHeader = 9;
  p.THPos = 0;
  p.TableData = 11;
  p.TDPos = 2;
  p.BlackBorder = true;
  p.BorderSize = 10;
  p.CellSpacing = 3;
  p.PageBreak = false;
  p.Image = false;
  p.ImgSize = 80;
  p.ImgWidth = 1;
  p.EnhQual = true;
  return p;
}

}  // namespace

// The default record, assembled from the file format: the section line, three key lines,
// then line 1 (four switches, Browser, no blank before CR LF) and line 2 (Precision, H4,
// H5, Text, Caption, TableHeader, THPos, TableData, TDPos, BlackBorder, BorderSize,
// CellSpacing, two blanks, interface language, PageBreak, Image, ImgSize, ImgWidth,
// EnhQual, report language, form, each followed by a blank).
TEST_F(ProtocolTest, DefaultRecordBytes) {
  const Protocol p;
  TextWriter out;
  out << Protocol::kSectionName << "\r\n";
  for (const std::string& key : Protocol::kKeyLines) out << key << "\r\n";
  p.WriteSettings(out);
  EXPECT_EQ(out.Text(),
            "[PROTOCOL]\r\n"
            "InputData MaterialData MONTAKElements BillOfMaterials Browser\r\n"
            "Precision H4 H5 Text Caption TableHeader THPos TableData TDPos\r\n"
            "BorderSize BlackBorder CellSpacing PageBreak Image ImgSize EnhQual OutputLanguage ProtocolType\r\n"
            "1 1 1 1 0\r\n"
            "2 12 11 10 10 10 3 10 3 0 0 0  1 1 1 100 600 0 1 2 \r\n");
}

TEST_F(ProtocolTest, WriteReadWriteIsIdentical) {
  theApp().GuiLanguage = 0;
  Protocol original = NonDefault();
  original.Language = 2;
  const std::string first = Written(original);
  EXPECT_EQ(first, "0 0 0 0 0\r\n9 36 6 7 8 9 0 11 2 1 10 3  0 0 0 80 1 1 2 2 \r\n");

  Protocol read;
  read.Language = 0;
  ASSERT_TRUE(Read(read, first, theApp().Settings.GetVersion()));
  EXPECT_EQ(read.Language, 2);  // the file's report language
  EXPECT_EQ(Written(read), first);
}

// Old and damaged records, read into settings away from every value the records hold, so
// that a kept value is told from a read one.
TEST_F(ProtocolTest, OldAndDamagedRecords) {
  const auto start = [] {
    Protocol p;
    p.Browser = 3;
    p.ProtocolType = 0;
    p.Precision = 4;
    p.H4 = 20;
    p.H5 = 20;
    p.Text = 20;
    p.Caption = 20;
    p.TableHeader = 20;
    p.TableData = 20;
    p.THPos = 1;
    p.TDPos = 1;
    p.BorderSize = 5;
    p.CellSpacing = 5;
    p.ImgWidth = 500;
    p.ImgSize = 50;
    p.EnhQual = true;
    p.Language = 1;
    return p;
  };
  const std::string line2 = "2 12 11 10 10 10 3 10 3 0 0 0  1 1 1 100 600 0 2 0 \r\n";
  struct Case {
    const char* name;
    double version;
    std::string text;
    bool whole;
    std::function<void(const Protocol&)> check;
  };
  const Case cases[] = {
      {"current file", 2021.025, "1 1 1 1 3\r\n" + line2, true,
       [](const Protocol& p) {
         EXPECT_EQ(p.Precision, 2);
         EXPECT_EQ(p.TDPos, 3);
         EXPECT_EQ(p.ImgWidth, 600);
         EXPECT_FALSE(p.EnhQual);
         EXPECT_EQ(p.Language, 2);
       }},
      {"2020.0041: no Browser, the fifth number is Precision; no EnhQual", 2020.0041,
       "1 1 1 1\r\n5 12 11 10 10 10 3 10 3 0 0 0  1 1 1 100 600 2 0 \r\n", true,
       [](const Protocol& p) {
         EXPECT_EQ(p.Precision, 5);
         EXPECT_EQ(p.TDPos, 3);
         EXPECT_EQ(p.ImgWidth, 600);
         EXPECT_TRUE(p.EnhQual);  // kept
         EXPECT_EQ(p.Language, 2);
       }},
      {"2020.0101: no EnhQual", 2020.0101, "1 1 1 1 0\r\n2 12 11 10 10 10 3 10 3 0 0 0  1 1 1 100 600 2 0 \r\n", true,
       [](const Protocol& p) {
         EXPECT_EQ(p.ImgWidth, 600);
         EXPECT_TRUE(p.EnhQual);  // kept
         EXPECT_EQ(p.Language, 2);
       }},
      {"2020.0001: no ImgWidth", 2020.0001, "1 1 1 1\r\n2 12 11 10 10 10 3 10 3 0 0 0  1 1 1 100 2 0 \r\n", true,
       [](const Protocol& p) {
         EXPECT_EQ(p.ImgWidth, 500);  // kept
         EXPECT_EQ(p.ImgSize, 100);
         EXPECT_EQ(p.Language, 2);
       }},
      {"out of range keeps the previous value", 2021.025,
       "2 1 1 1 0\r\n10 5 37 5 37 0 7 100 -1 2 11 -1  1 2 1 100 0 3 3 0 \r\n", true,
       [](const Protocol& p) {
         EXPECT_TRUE(p.InputData);  // switch 2
         EXPECT_EQ(p.Precision, 4);
         EXPECT_EQ(p.H4, 20);
         EXPECT_EQ(p.H5, 20);
         EXPECT_EQ(p.Text, 20);
         EXPECT_EQ(p.Caption, 20);
         EXPECT_EQ(p.TableHeader, 20);
         EXPECT_EQ(p.THPos, 1);
         EXPECT_EQ(p.TableData, 20);
         EXPECT_EQ(p.TDPos, 1);
         EXPECT_FALSE(p.BlackBorder);
         EXPECT_EQ(p.BorderSize, 5);
         EXPECT_EQ(p.CellSpacing, 5);
         EXPECT_TRUE(p.PageBreak);
         EXPECT_EQ(p.ImgWidth, 500);
         EXPECT_TRUE(p.EnhQual);
         EXPECT_EQ(p.Language, 1);
       }},
      {"limits of the ranges are taken", 2021.025,
       "1 1 1 1 0\r\n0 6 36 6 36 36 0 6 3 1 10 0  1 1 1 -5 2147483647 0 0 0 \r\n", true,
       [](const Protocol& p) {
         EXPECT_EQ(p.Precision, 0);
         EXPECT_EQ(p.H4, 6);
         EXPECT_EQ(p.H5, 36);
         EXPECT_EQ(p.BorderSize, 10);
         EXPECT_EQ(p.CellSpacing, 0);
         EXPECT_EQ(p.ImgSize, -5);
         EXPECT_EQ(p.ImgWidth, 2147483647);
         EXPECT_EQ(p.Language, 0);
       }},
      {"bad number stops the record", 2021.025, "1 1 1 1 0\r\n2 12 x 10 10 10 3 10 3 0 0 0  1 1 1 100 600 0 2 0 \r\n",
       false,
       [](const Protocol& p) {
         EXPECT_EQ(p.Precision, 2);
         EXPECT_EQ(p.H4, 12);
         EXPECT_EQ(p.H5, 20);  // kept from here on
         EXPECT_EQ(p.ImgWidth, 500);
         EXPECT_EQ(p.Language, 1);
       }},
      {"second line missing", 2021.025, "0 1 1 1 0\r\n", false,
       [](const Protocol& p) {
         EXPECT_FALSE(p.InputData);
         EXPECT_EQ(p.Precision, 4);
       }},
      {"empty record", 2021.025, "", false, [](const Protocol& p) { EXPECT_EQ(p.Precision, 4); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Protocol p = start();
    EXPECT_EQ(Read(p, c.text, c.version), c.whole);
    // Whatever the file held: the report view, the full form.
    EXPECT_EQ(p.Browser, Protocol::kReportView);
    EXPECT_EQ(p.ProtocolType, Protocol::kFullForm);
    c.check(p);
  }
}

TEST_F(ProtocolTest, ResetSettings) {
  theApp().GuiLanguage = 2;
  Protocol p = NonDefault();
  p.Language = 0;
  p.Browser = 4;
  p.ProtocolType = 1;
  p.FramedReport = true;
  p.CssPageMargins = false;
  p.ImgHeight = 10;
  p.EndImgHeight = 10;
  p.Buffer = "<html>";
  p.Valid = false;
  p.Outdated = false;
  p.Generated = true;
  p.ResetSettings();
  EXPECT_EQ(p.Language, 2);
  // The settings are the defaults again, the report language the interface language ...
  Protocol defaults;
  defaults.FramedReport = true;
  defaults.Language = 2;
  EXPECT_EQ(Written(p), Written(defaults));
  EXPECT_EQ(p.Browser, 0);
  EXPECT_TRUE(p.CssPageMargins);
  EXPECT_EQ(p.ImgHeight, 400);
  EXPECT_EQ(p.EndImgHeight, 400);
  // ... but the framed request, the buffer and the status flags stay.
  EXPECT_TRUE(p.FramedReport);
  EXPECT_EQ(p.Buffer, "<html>");
  EXPECT_FALSE(p.Valid);
  EXPECT_FALSE(p.Outdated);
  EXPECT_TRUE(p.Generated);
}
