#include "DataFileFixture.h"

using LoadCatalogTest = DataFileTest;

TEST_F(LoadCatalogTest, SectionsInReverseOrderAreReadInTheTypeOrder) {
  CMONTAKApp& app = theApp();
  int steps = 0;
  EXPECT_TRUE(app.LoadElementCatalog(Fixture("montak.txt"), [&steps] { ++steps; }));
  EXPECT_TRUE(Warnings().empty());
  EXPECT_EQ(steps, 8);  // before the groups, after each of the six, at the end

  // Groups: 6, 7 | … | 24, 47, 48 | 26 | 3; T00 is never read.
  std::vector<std::pair<int, std::string>> read;
  for (const Montak* m : app.ElementCatalog) read.emplace_back(m->MontakType, m->GetName());
  const std::vector<std::pair<int, std::string>> expected = {
      {6, "T06 085-08-15"}, {6, "T06 085-10-15"}, {7, "T06 085-08-15"}, {24, "T24 135-08-15"},
      {47, "T24 135-08-15"}, {48, "T24 135-08-15"}, {3, "T03 25-150-90"}};
  EXPECT_EQ(read, expected);

  // [DEFAULT] replaces the first element of [MK_T06]; the others keep their first element.
  EXPECT_EQ(GetDefaultElementName(6), "T06 085-10-15");
  EXPECT_EQ(GetDefaultElementName(47), "T47 135-08-15");
  // The first element of a variant section names its default by the variant's own key, as
  // [DEFAULT] does: the element itself stands under the base key T24.
  EXPECT_EQ(GetDefaultElementName(48), "T48 135-08-15");
  EXPECT_EQ(GetDefaultElementName(3), "T03 25-150-90");
  EXPECT_EQ(GetDefaultElementName(26), "");  // empty section
  EXPECT_EQ(GetDefaultElementName(0), "");

  EXPECT_EQ(app.Info.GetFirm(), "Test firm");
  EXPECT_EQ(app.Info.GetHotline(1), "hotline 2");
  EXPECT_TRUE(app.Info.GetSecondFlag());
  EXPECT_EQ(app.Settings.UpdateBase[1], "https://updates.example/montak");
}

TEST_F(LoadCatalogTest, SectionNameIsTheFirstWordOfItsLine) {
  CMONTAKApp& app = theApp();
  ASSERT_TRUE(app.LoadElementCatalog(File("words.txt", {
      "a b c d e MONTAK",
      "[MK_T06] T06 elements", "", "", "1",
      "T06 085-08-15 85 30 150 8 60 100 500 140 700 120 400",
      "  [MK_T26]\tT26 elements, EOF of the list comes later", "", "", "1",
      "T26 110-10-15 110 30 150 10 60 100 500 140 700",
      "EOF",
      "[MK_T03] stands after the end", "", "", "1",
      "T03 25-150 100 30 150 8 90 100 500 140 700"})));
  EXPECT_TRUE(Warnings().empty());
  std::vector<std::string> names;
  for (const Montak* m : app.ElementCatalog) names.push_back(m->GetName());
  EXPECT_EQ(names, (std::vector<std::string>{"T06 085-08-15", "T26 110-10-15"}));
  EXPECT_EQ(GetDefaultElementName(6), "T06 085-08-15");
}

TEST_F(LoadCatalogTest, LookupByDesignationKeepsVariantsApart) {
  CMONTAKApp& app = theApp();
  app.LoadElementCatalog(Fixture("montak.txt"));
  struct Case { const char* name; const char* designation; int type; int found; };
  const Case cases[] = {
      {"variant key: base key T06, variant element", "T07 085-08-15", -1, 7},
      {"base key: only the element that is not a variant", "T06 085-08-15", -1, 6},
      {"T47 and T48 share T24: the key's own type decides", "T47 135-08-15", -1, 47},
      {"designation T48 135-08-15, type -1", "T48 135-08-15", -1, 48},
      {"designation T24 135-08-15, type -1", "T24 135-08-15", -1, 24},
      {"designation T24 135-08-15, type 24", "T24 135-08-15", 24, 24},
      {"the variant key and its own type", "T07 085-08-15", 7, 7},
      {"designation T47 135-08-15, type 47", "T47 135-08-15", 47, 47},
      // With a variant type given, the base key finds nothing: the variant is designated by
      // its own key, and a variant key finds only its own type.
      {"designation T06 085-08-15, type 7", "T06 085-08-15", 7, -1},
      {"designation T24 135-08-15, type 47", "T24 135-08-15", 47, -1},
      {"designation T24 135-08-15, type 48", "T24 135-08-15", 48, -1},
      {"designation T47 135-08-15, type 48", "T47 135-08-15", 48, -1},
      {"designation T48 135-08-15, type 47", "T48 135-08-15", 47, -1},
      {"designation T07 085-08-15, type 6", "T07 085-08-15", 6, -1},
      {"designation T06 999-08-15, type -1", "T06 999-08-15", -1, -1},
      {"designation T06, type -1", "T06", -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Montak* m = app.FindElementByName(c.designation, c.type);
    EXPECT_EQ(m ? m->MontakType : -1, c.found) << c.designation << " " << c.type;
    if (m) {
      EXPECT_EQ(m->GetDesignation(), c.designation);
    }
  }
  ASSERT_NE(app.FindDefaultElement(47), nullptr);
  EXPECT_EQ(app.FindDefaultElement(47)->MontakType, 47);
  ASSERT_NE(app.FindDefaultElement(48), nullptr);  // first element of [MK_T48], "T48 135-08-15"
  EXPECT_EQ(app.FindDefaultElement(48)->MontakType, 48);
  EXPECT_EQ(app.FindDefaultElement(26), nullptr);
  ResetApp();
  EXPECT_EQ(theApp().FindElementByName("T06 085-08-15"), nullptr);
}

TEST_F(LoadCatalogTest, HeaderMissingFileAndBrokenRecords) {
  CMONTAKApp& app = theApp();
  app.GuiLanguage = kLanguageEnglish;
  EXPECT_FALSE(app.LoadElementCatalog(""));
  EXPECT_TRUE(app.LoadElementCatalog(File("none.txt", {}).parent_path() / "missing.txt"));
  EXPECT_TRUE(Warnings().empty());  // a missing catalog says nothing
  EXPECT_TRUE(app.LoadElementCatalog(File("other.txt", {"a b c d e QSR-S", "[MK_T06]", "", "", "1",
                                                        "T06 x 85 30 150 8 60 100 500 140 700 120 400"})));
  EXPECT_EQ(app.ElementCatalog.GetCount(), 0);
  ASSERT_EQ(Warnings().size(), 1u);
  // Nothing of it is read, and the message says so.
  EXPECT_NE(Warnings()[0].find("it is not an element catalog (its sixth word is not MONTAK). The catalog is not used"),
            std::string::npos) << Warnings()[0];

  EXPECT_TRUE(app.LoadElementCatalog(File("broken.txt", {
      "a b c d e MONTAK",
      "[MK_T06]", "", "", "3",
      "T06 a 85 30 150 8 60 100 500 140 700 120 400",
      "T06 b 85 30 15O 8 60 100 500 140 700 120 400",  // broken number
      "T06 c 85 30 150 8 60 100 500 140 700 120 400",
      "[MK_T26]", "", "", "2000000000",                  // count far beyond the data
      "T26 d 85 30 150 8 60 100 500 140 700",
      "[DEFAULT]", "", "", "2", "T99 x", "T26 d"})));
  std::vector<std::string> names;
  for (const Montak* m : app.ElementCatalog) names.push_back(m->GetName());
  EXPECT_EQ(names, (std::vector<std::string>{"T06 a", "T26 d"}));
  EXPECT_EQ(GetDefaultElementName(26), "T26 d");
  EXPECT_EQ(GetDefaultElementName(0), "");  // the unknown key T99 sets nothing
  ASSERT_EQ(Warnings().size(), 4u);  // T06 b, T26 past the data, T99
  // T06 c after the broken record is lost with it; the next section is read.
  EXPECT_NE(Warnings()[1].find("element 2 of [MK_T06] cannot be read. It and the elements after it in [MK_T06] are not "
                               "used; the rest of the file is."),
            std::string::npos) << Warnings()[1];
}

TEST_F(LoadCatalogTest, RecordsWithImplausibleLengthsAreSkipped) {
  CMONTAKApp& app = theApp();
  app.GuiLanguage = kLanguageEnglish;
  // A record of [MK_T03] with b = 1e300 mm (found by fuzzing: its name would round b to int).
  EXPECT_TRUE(app.LoadElementCatalog(Fixture("catalog-t03-huge-b")));
  EXPECT_EQ(app.ElementCatalog.GetCount(), 0);
  ASSERT_EQ(Warnings().size(), 1u);
  EXPECT_NE(Warnings()[0].find("element 1 of [MK_T03]"), std::string::npos);

  // The broken record is skipped and the records after it are read.
  EXPECT_TRUE(app.LoadElementCatalog(File("lengths.txt", {
      "a b c d e MONTAK",
      "[MK_T26]", "", "", "5",
      "T26 a 85 30 150 -8 60 100 500 140 700",   // negative bar diameter
      "T26 b 85 30 150 8 60 100 500 140 700",
      "T26 c 85 30 0 8 60 100 500 140 700",      // spacing 0
      "T26 d 85 30 150 8 60 100 500 140 1e300",  // luemax beyond 10 m
      "T26 e 85 30 150 8 60 100 500 140 700"})));
  std::vector<std::string> names;
  for (const Montak* m : app.ElementCatalog) names.push_back(m->GetName());
  EXPECT_EQ(names, (std::vector<std::string>{"T26 b", "T26 e"}));
  EXPECT_EQ(GetDefaultElementName(26), "T26 b");  // the first element read
  EXPECT_EQ(Warnings().size(), 4u);
}

TEST_F(LoadCatalogTest, ShippedCatalogHasEveryTypeTheJointsChoose) {
  CMONTAKApp& app = theApp();
  ASSERT_TRUE(app.LoadElementCatalog(Shipped("section/montak.txt")));
  EXPECT_TRUE(Warnings().empty());
  // every type code the element choice of the seven joint systems asks for
  for (int code : {3, 6, 7, 11, 19, 23, 24, 26, 32, 35, 39, 42, 44, 45, 46, 47, 48}) {
    int count = 0;
    for (const Montak* m : app.ElementCatalog) count += m->MontakType == code;
    EXPECT_GT(count, 0) << code;
    EXPECT_NE(GetDefaultElementName(code), "") << code;
    if (code != 3) {
      EXPECT_NE(app.FindDefaultElement(code), nullptr) << code;
    }
  }
  // A bar bent round the 4 ds mandrel is 4 ds + 2 ds high: no box is lower than that
  // (14 mm bars need 84 mm, so the 60 mm box holds 8 and 10 mm bars only).
  for (const Montak* e : app.ElementCatalog) EXPECT_GE(e->B, 6.0 * e->ds - 1e-9) << e->GetName();
  // a new joint finds its default element of type 26 by name
  const Montak* m = app.FindElementByName(GetDefaultElementName(26));
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->MontakType, 26);
  // the joints of case c append the clear width to the default name of type 3
  EXPECT_NE(app.FindElementByName(GetDefaultElementName(3) + "-230"), nullptr);
}
