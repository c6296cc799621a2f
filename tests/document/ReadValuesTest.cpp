// Values that the input pages would not take, read from a file, are brought within the
// pages with one warning that names the file, the joint, the value and what it became; a
// material class the material file does not know becomes the default class. A file the
// pages could have written reads without a word and writes the same bytes again.
#include <gtest/gtest.h>

#include <string>

#include "DocumentFixture.h"
#include "inputrules/SystemPageRules.h"
#include "model/Function.h"
#include "model/Joint.h"
#include "model/JointSystems.h"
#include "RequiredJoint.h"

namespace {

class ReadValues : public DocumentFixture {
protected:
  void SetUp() override {
    DocumentFixture::SetUp();
    LoadShippedData();
  }
  // A new document, changed by the test, written to name.
  template <typename Change>
  std::string Written(const std::string& name, Change change) {
    CMONTAKDoc doc(&host);
    EXPECT_TRUE(doc.OnNewDocument());
    change(doc);
    const std::string path = Path(name);
    EXPECT_TRUE(doc.WriteDocFile(path, nullptr));
    return path;
  }
  // Wall–slab c designed with bars along a line 90 → 20 kN/m over 1 m, its vEd 50 below the
  // line's start: a read raises vEd to 90.
  static void RaiseVEdByTheLine(CMONTAKDoc& d) {
    CJoint& c = *d.GetJoint(kWSC);
    c.ShearReinfType = kShearReinfBars;
    c.ShearLine.Type = Function::kLinear;
    c.ShearLine.LValue = 90.0;
    c.ShearLine.RValue = 20.0;
    c.ShearLine.Length = 1.0;
    c.vz = 50.0;
  }
};

TEST_F(ReadValues, WhatThePagesWouldNotTakeIsBroughtWithinThemWithOneWarning) {
  struct Case {
    const char* name;
    JointSystemCode system;
    void (*set)(CMONTAKDoc&, CJoint&);
    double (*read)(const CMONTAKDoc&, const CJoint&);
    double held;
    const char* line;  // the warning's line
  };
  // Wall–slab c keeps B2 within 100 … 500 mm; vEd beyond what the page holds becomes a new
  // joint's 0 kN/m; an unknown concrete class becomes C20/25.
  const Case cases[] = {
      {"B2 below", JointSystemCode::kWallSlabC, [](CMONTAKDoc&, CJoint& j) { j.B2 = -5.25; },
       [](const CMONTAKDoc&, const CJoint& j) { return j.B2; }, 0.1, ": B2 = -5250 mm became 100 mm"},
      {"B2 above", JointSystemCode::kWallSlabC, [](CMONTAKDoc&, CJoint& j) { j.B2 = 2.0; },
       [](const CMONTAKDoc&, const CJoint& j) { return j.B2; }, 0.5, ": B2 = 2000 mm became 500 mm"},
      {"vEd beyond", JointSystemCode::kCorbel, [](CMONTAKDoc&, CJoint& j) { j.vz = 1e308; },
       [](const CMONTAKDoc&, const CJoint& j) { return j.vz; }, 0.0, ": vEd = 1e+308 kN/m became 0.00 kN/m"},
      {"unknown concrete", JointSystemCode::kWallWallA, [](CMONTAKDoc& d, CJoint&) { d.Project.ConcreteName = "C99/999"; },
       [](const CMONTAKDoc& d, const CJoint&) { return d.Project.ConcreteName == "C20/25" ? 1.0 : 0.0; }, 1.0,
       "Concrete \"C99/999\" is not in the material file: C20/25"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Written("bad.mtk", [&](CMONTAKDoc& doc) { c.set(doc, RequiredJoint(doc, c.system)); });
    WarningCapture warnings;
    CMONTAKDoc back(&host);
    ASSERT_TRUE(back.OnOpenDocument(path));
    EXPECT_NEAR(c.read(back, RequiredJoint(back, c.system)), c.held, 1e-12);
    ASSERT_EQ(warnings.warnings.size(), 1u);
    const std::string& warning = warnings.warnings[0];
    EXPECT_NE(warning.find(path), std::string::npos) << warning;
    EXPECT_NE(warning.find(c.line), std::string::npos) << warning;
    const std::string jointName = theApp().GetText(FindJointSystem(c.system)->nameText);
    if (c.system != JointSystemCode::kWallWallA) {
      EXPECT_NE(warning.find(jointName + c.line), std::string::npos) << warning;
    }
  }
}

// A read that changed values marks the document so: a print run prints none of it, and its
// one message says so (the repro file names concrete C99/99, which the material file lacks).
TEST_F(ReadValues, APrintRunPrintsNothingOfAFileWhoseValuesWereChanged) {
  const std::string changed = Written("C99.mtk", [](CMONTAKDoc& doc) { doc.Project.ConcreteName = "C99/99"; });
  const std::string good = Written("C30.mtk", [](CMONTAKDoc& doc) { doc.Project.ConcreteName = "C30/37"; });
  struct Case {
    const char* name;
    std::string path;
    bool printRun;
    bool held;
    std::size_t warnings;
    bool saysNothingPrinted;
  };
  const Case cases[] = {
      {"print run, concrete missing", changed, true, true, 1, true},
      {"open, concrete missing", changed, false, true, 1, false},
      {"print run, file as it is", good, true, false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    theApp().PrintRun = c.printRun;
    WarningCapture warnings;
    CMONTAKDoc back(&host);
    ASSERT_TRUE(back.OnOpenDocument(c.path));
    theApp().PrintRun = false;
    EXPECT_EQ(back.ValuesHeldOnRead(), c.held);
    ASSERT_EQ(warnings.warnings.size(), c.warnings);
    if (c.warnings == 0) continue;
    EXPECT_NE(warnings.warnings[0].find("Concrete \"C99/99\" is not in the material file: C20/25"), std::string::npos)
        << warnings.warnings[0];
    EXPECT_EQ(warnings.warnings[0].find("Nothing was printed") != std::string::npos, c.saysNothingPrinted)
        << warnings.warnings[0];
  }
}

// A read that changed a value leaves the document not the file as saved: it is marked, so
// that closing it or opening another file asks to save it. A read that changed nothing
// leaves it unmarked. Wall–slab c with bars designs along its line: with vEd 50 kN/m and its
// line linear from 90 to 20 kN/m it takes the line's largest value, 90, as its vEd.
TEST_F(ReadValues, AReadThatChangedAValueMarksTheDocument) {
  struct Case {
    const char* name;
    void (*set)(CMONTAKDoc&);
    const char* line;  // the warning's line; null: no warning
  };
  const Case cases[] = {
      {"B2 held", [](CMONTAKDoc& d) { d.GetJoint(kWSC)->B2 = -5.25; }, ": B2 = -5250 mm became 100 mm\n"},
      {"concrete unknown", [](CMONTAKDoc& d) { d.Project.ConcreteName = "C99/99"; },
       "Concrete \"C99/99\" is not in the material file: C20/25\n"},
      {"vEd followed the line", RaiseVEdByTheLine, ": vEd = 50.00 kN/m \u2192 90.00 kN/m\n"},
      {"nothing changed", [](CMONTAKDoc& d) { d.Project.ConcreteName = "C30/37"; }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Written("read.mtk", c.set);
    WarningCapture warnings;
    CMONTAKDoc back(&host);
    ASSERT_TRUE(back.OnOpenDocument(path));
    EXPECT_EQ(back.IsModified(), c.line != nullptr);
    EXPECT_EQ(back.ValuesHeldOnRead(), c.line != nullptr);
    EXPECT_EQ(back.GetDamagedFile(), "");  // a save over the file asks nothing
    if (!c.line) {
      EXPECT_TRUE(warnings.warnings.empty()) << warnings.warnings.front();
      continue;
    }
    ASSERT_EQ(warnings.warnings.size(), 1u) << ::testing::PrintToString(warnings.warnings);
    EXPECT_NE(warnings.warnings[0].find(c.line), std::string::npos) << warnings.warnings[0];
    // Saved, the document is the file again.
    ASSERT_TRUE(back.OnSaveJointSystem(path));
    EXPECT_FALSE(back.IsModified());
  }
}

// A damaged file (its [RCSS] taken out) whose shear-force line also raises a joint's vEd is told
// in one message, the damage first, then the raised vEd, then what follows: a save asks before
// it replaces the file, or a print run printed nothing; in the run's language. Before, two
// boxes came, the second without the first's ending.
TEST_F(ReadValues, ADamagedFileWhoseLineRaisesVEdIsToldInOneMessage) {
  const std::string path = Written("damaged.mtk", RaiseVEdByTheLine);
  {
    std::string text = ReadText(path);
    const std::size_t start = text.find("[RCSS]\r\n");
    ASSERT_NE(start, std::string::npos);
    const std::size_t end = text.find("\r\n[", start);
    ASSERT_NE(end, std::string::npos);
    text.erase(start, end + 2 - start);
    ASSERT_TRUE(WriteFileAtomically(path, EncodeUtf16LE(text)));
  }
  struct Case {
    const char* name;
    int language;
    bool printRun;
    std::vector<std::string> parts;  // in this order
  };
  const std::vector<Case> cases = {
      {"opened, English", kLanguageEnglish, false,
       {"These parts of the document are damaged or missing", "[RCSS]",
        "\nThe shear force vEd of these joints became the largest value of their shear-force line:\n",
        ": vEd = 50.00 kN/m \u2192 90.00 kN/m\n",
        "The document is not the file as it was saved: saving it asks before it replaces the file."}},
      {"printed, German", kLanguageGerman, true,
       {"Diese Teile des Dokuments sind besch\xC3\xA4" "digt oder fehlen", "[RCSS]",
        "\nDie Querkraft vEd dieser Fugen wurde zum gr\xC3\xB6\xC3\x9Ften Wert ihrer Querkraftlinie:\n",
        ": vEd = 50,00 kN/m \u2192 90,00 kN/m\n",
        "Es wurde nichts gedruckt: Die Zeichnung des Gelesenen ist nicht die des Projekts."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    theApp().GuiLanguage = c.language;
    theApp().DecimalSeparator = c.language == kLanguageEnglish ? '.' : ',';
    theApp().PrintRun = c.printRun;
    WarningCapture warnings;
    CMONTAKDoc back(&host);
    const bool read = back.OnOpenDocument(path);
    theApp().PrintRun = false;
    theApp().GuiLanguage = kLanguageEnglish;
    theApp().DecimalSeparator = '.';
    ASSERT_TRUE(read);
    EXPECT_DOUBLE_EQ(back.GetJoint(kWSC)->vz, 90.0);
    ASSERT_EQ(warnings.warnings.size(), 1u) << ::testing::PrintToString(warnings.warnings);
    const std::string& warning = warnings.warnings[0];
    std::size_t at = 0;
    for (const std::string& part : c.parts) {
      const std::size_t found = warning.find(part, at);
      ASSERT_NE(found, std::string::npos) << part << "\n" << warning;
      at = found + part.size();
    }
  }
}

// A German print run says in German what its reading changed and that it printed nothing,
// on its box and its standard error alike (one message). Before, all of it was English.
TEST_F(ReadValues, AGermanRunSaysWhatItsReadingChangedInGerman) {
  const std::string path = Written("C99.mtk", [](CMONTAKDoc& doc) {
    doc.Project.ConcreteName = "C99/99";
    doc.GetJoint(JointSystemCode::kWallSlabC)->B2 = 2.0;
  });
  theApp().GuiLanguage = kLanguageGerman;
  theApp().DecimalSeparator = ',';
  theApp().PrintRun = true;
  WarningCapture warnings;
  CMONTAKDoc back(&host);
  ASSERT_TRUE(back.OnOpenDocument(path));
  theApp().PrintRun = false;
  theApp().GuiLanguage = kLanguageEnglish;
  theApp().DecimalSeparator = '.';
  ASSERT_EQ(warnings.warnings.size(), 1u);
  const std::string& warning = warnings.warnings[0];
  for (const char* part : {"\nWerte, die die Eingabeseiten nicht annehmen, wurden in ihre Grenzen gebracht:\n",
                           "Beton \"C99/99\" steht nicht in der Materialdatei: C20/25\n",
                           ": B2 = 2000 mm wurde zu 500 mm\n",
                           "Es wurde nichts gedruckt: Die Zeichnung des Gelesenen ist nicht die des Projekts."})
    EXPECT_NE(warning.find(part), std::string::npos) << part << "\n" << warning;
  // Below the file's name (whose folder is named after this test).
  const std::string told = warning.substr(warning.find('\n'));
  for (const char* english : {"Values", "Concrete", "material file", "became", "Nothing was printed"})
    EXPECT_EQ(told.find(english), std::string::npos) << english << "\n" << warning;
}

TEST_F(ReadValues, AFileThePagesCouldHaveWrittenReadsWithoutAWordAndWritesTheSame) {
  const std::string path = Written("good.mtk", [](CMONTAKDoc& doc) {
    CJoint& slab = *doc.GetJoint(kWSC);
    slab.B2 = 0.115;  // the limits themselves are taken
    doc.GetJoint(kWWA)->vz = 250.0;
  });
  WarningCapture warnings;
  CMONTAKDoc back(&host);
  ASSERT_TRUE(back.OnOpenDocument(path));
  EXPECT_TRUE(warnings.warnings.empty()) << warnings.warnings.front();
  ASSERT_TRUE(back.WriteDocFile(Path("again.mtk"), nullptr));
  EXPECT_EQ(ReadText(Path("again.mtk")), ReadText(path));
}

// Every value the system page takes, typed at either end of its range as the page shows it
// for each system, is written and read back without a word and written again the same. The
// greyed B1 and cv1 rows of the joints anchored in member 2 (wall–wall a without Perp,
// slab–slab d and f) show B2 and cv2: B2 at its ends lies outside the range of B1 (slab–slab d:
// B2 = 115 … 500 mm, B1 = 120 … 400 mm; slab–slab f: B2 = 180 … 500 mm), which holds B1 alone.
TEST_F(ReadValues, EveryValueThePageTakesAtItsLimitsReadsWithoutAWordForEverySystem) {
  for (const JointSystem& system : kJointSystems) {
    for (int v = 0; v < kPageValueCount; ++v) {
      const auto value = static_cast<PageValue>(v);
      // The corbel's lc, ac and al hold only to 1 mm … 1e9 mm; at those ends they move the
      // range of cvr and of nx, which these values do not follow yet.
      if (value == kValueLc || value == kValueAc || value == kValueAl) continue;
      for (bool upper : {false, true}) {
        SCOPED_TRACE(std::string(system.key.text) + " " + RowOf(value).name + (upper ? " upper" : " lower"));
        bool typed = false;
        const std::string path = Written("limits.mtk", [&](CMONTAKDoc& doc) {
          doc.SelectJointSystem(system.code, SystemSelection::kView);
          CJoint& joint = RequiredJoint(doc, system.code);
          const ControlState shown = layoutFor(system.code, LayoutFlagsOf(joint, system.code),
                                               [](unsigned) { return std::string(); })[EditOf(value)];
          double lower = 0.0, top = 0.0;
          if (!HasPageValue(joint, value) || !shown.shown || !shown.enabled ||
              !PageValueLimits(joint, value, lower, top))
            return;
          const double bound = upper ? top : lower;
          typed = doc.EditJointValue(value, bound, ReadPageValue(joint, value), doc.ChooserAsShown()).outcome !=
                  EditOutcome::Refused;
        });
        if (!typed) continue;
        WarningCapture warnings;
        CMONTAKDoc back(&host);
        ASSERT_TRUE(back.OnOpenDocument(path));
        EXPECT_TRUE(warnings.warnings.empty()) << warnings.warnings.front();
        ASSERT_TRUE(back.WriteDocFile(Path("again.mtk"), nullptr));
        EXPECT_EQ(ReadText(Path("again.mtk")), ReadText(path));
      }
    }
  }
}

}  // namespace
