#include "DataFileFixture.h"

using LoadQsrsCatalogTest = DataFileTest;

TEST_F(LoadQsrsCatalogTest, CatalogAndPartners) {
  CMONTAKApp& app = theApp();
  app.LoadQsrsCatalog(Fixture("qsrs.txt"));
  EXPECT_TRUE(Warnings().empty());
  ASSERT_EQ(app.QsrsCatalog.GetCount(), 4);
  QSRS* two = app.QsrsCatalog[0];    // d 10, h 0.135, 2 anchors
  QSRS* three = app.QsrsCatalog[1];  // d 10, h 0.135005, 3 anchors
  QSRS* far = app.QsrsCatalog[2];    // d 10, h 0.13502, 2 anchors
  QSRS* other = app.QsrsCatalog[3];  // d 12, 3 anchors
  EXPECT_TRUE(two->InCatalog);
  EXPECT_NEAR(three->s, 0.1, 1e-12);
  EXPECT_EQ(app.FindQsrsCount3Partner(*two), three);
  EXPECT_EQ(app.FindQsrsCount2Partner(*three), two);
  EXPECT_EQ(app.FindQsrsCount3Partner(*three), nullptr);  // has 3 anchors itself
  EXPECT_EQ(app.FindQsrsCount3Partner(*far), nullptr);    // heights 0.02 mm apart
  EXPECT_EQ(app.FindQsrsCount2Partner(*other), nullptr);
}

TEST_F(LoadQsrsCatalogTest, FilesThatAreNotReadAndBrokenRecords) {
  CMONTAKApp& app = theApp();
  app.LoadQsrsCatalog(File("smooth.txt", {"a b c QSR-S", "[QSR-S_SMOOTH]", "", "", "1", "135 10 30 5 3 300 1"}));
  EXPECT_EQ(app.QsrsCatalog.GetCount(), 0);
  app.LoadQsrsCatalog(File("broken.txt", {
      "a b c QSR-S", "[QSR-S_RIBBED]", "", "", "5",
      "135 10 30 5 0 300 1",   // no anchors: skipped
      "135 10 30 5 3 300 1",
      "145 10 30 5 3 3x0 1",   // broken number: the rest is not read
      "155 10 30 5 3 300 1",
  }));
  ASSERT_EQ(app.QsrsCatalog.GetCount(), 1);
  EXPECT_NEAR(app.QsrsCatalog[0]->h, 0.135, 1e-12);
  EXPECT_EQ(Warnings().size(), 2u);
}

// A file whose fourth word is not QSR-S is not read at all: its message says so and what the
// engineer then cannot do, never that the rest of the file is used. A record that cannot be
// read ends the reading too, and its message says that the elements after it are lost.
TEST_F(LoadQsrsCatalogTest, MessagesSayWhatIsNotUsed) {
  CMONTAKApp& app = theApp();
  app.GuiLanguage = kLanguageEnglish;
  app.LoadQsrsCatalog(File("other.txt", {"a b c QSR-X", "[QSR-S_RIBBED]", "", "", "1", "135 10 30 5 3 300 1"}));
  EXPECT_EQ(app.QsrsCatalog.GetCount(), 0);
  ASSERT_EQ(Warnings().size(), 1u);
  EXPECT_EQ(Warnings()[0], "The file " + (Folder() / "other.txt").string() +
                               " is damaged: it is not a shear-element catalog (its fourth word is not QSR-S). "
                               "The catalog is not used: designs with shear elements cannot be made.");

  app.LoadQsrsCatalog(File("broken.txt", {"a b c QSR-S", "[QSR-S_RIBBED]", "", "", "3", "135 10 30 5 3 300 1",
                                          "145 10 30 5 3 3x0 1", "155 10 30 5 3 300 1"}));
  EXPECT_EQ(app.QsrsCatalog.GetCount(), 1);
  ASSERT_EQ(Warnings().size(), 2u);
  EXPECT_NE(Warnings()[1].find("element 2 of [QSR-S_RIBBED] cannot be read. It and the elements after it are not used."),
            std::string::npos) << Warnings()[1];
  for (const std::string& warning : Warnings()) EXPECT_EQ(warning.find("rest of the file"), std::string::npos) << warning;
}

TEST_F(LoadQsrsCatalogTest, ShippedCatalogHasPartnerPairs) {
  CMONTAKApp& app = theApp();
  app.LoadQsrsCatalog(Shipped("section/qsrs.txt"));
  EXPECT_TRUE(Warnings().empty());
  ASSERT_GE(app.QsrsCatalog.GetCount(), 2);
  int pairs = 0;
  for (const QSRS* q : app.QsrsCatalog) {
    if (q->AnchorCount == 2 && app.FindQsrsCount3Partner(*q)) ++pairs;
    EXPECT_GT(q->s, 0.0);
  }
  EXPECT_EQ(pairs * 2, app.QsrsCatalog.GetCount());
}
