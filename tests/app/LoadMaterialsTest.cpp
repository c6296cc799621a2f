#include "DataFileFixture.h"
#include "model/ProjectDesign.h"

using LoadMaterialsTest = DataFileTest;

TEST_F(LoadMaterialsTest, SectionsInEitherOrderSetListsAndFactors) {
  CMONTAKApp& app = theApp();
  ASSERT_TRUE(app.LoadMaterials(Fixture("material.txt")));
  EXPECT_TRUE(Warnings().empty());
  EXPECT_EQ(app.ConcreteList.GetCount(), 3);
  EXPECT_EQ(app.SteelList.GetCount(), 2);
  EXPECT_EQ(app.Factors.AlphaCC, 1.0);  // head values spread over two lines
  EXPECT_EQ(app.Factors.AlphaCT, 0.85);
  EXPECT_EQ(app.Factors.GammaC, 1.3);
  EXPECT_EQ(app.Factors.GammaS, 1.15);
  EXPECT_EQ(app.Factors.SteelReduction, 0.8);
  // the earlier of two equal names; names are exact
  ASSERT_NE(app.FindConcrete("C20/25"), nullptr);
  EXPECT_EQ(app.FindConcrete("C20/25")->Fck, 20.0);
  EXPECT_EQ(app.FindConcrete("c20/25"), nullptr);
  EXPECT_EQ(app.FindConcrete("B500B"), nullptr);
  ASSERT_NE(app.FindReinforcement("B500A"), nullptr);
  EXPECT_EQ(app.FindReinforcement("B500A")->Fyk2, 450.0);
  // fcd = 20 · 1.0 / 1.3 = 15.384615
  EXPECT_NEAR(app.FindConcrete("C20/25")->GetFcd(), 15.384615, 1e-6);
}

TEST_F(LoadMaterialsTest, FilesThatAreNotRead) {
  CMONTAKApp& app = theApp();
  EXPECT_FALSE(app.LoadMaterials(File("lower.txt", {"material", "[CONCRETE]", "", "", "1 1 1", "1", "2 C20/25 3 20"})));
  EXPECT_EQ(app.ConcreteList.GetCount(), 0);
  EXPECT_TRUE(Warnings().empty());
  EXPECT_FALSE(app.LoadMaterials(File("missing.txt", {}).parent_path() / "none.txt"));
  EXPECT_EQ(Warnings().size(), 1u);  // the system's reason for the missing file
}

TEST_F(LoadMaterialsTest, MissingSectionKeepsItsFactors) {
  CMONTAKApp& app = theApp();
  ASSERT_TRUE(app.LoadMaterials(File("steel.txt", {"Material", "[REINFORCEMENT]", "", "", "1.2 0.9", "1",
                                                    "4 B500B 200000000 500 500"})));
  EXPECT_EQ(app.ConcreteList.GetCount(), 0);
  EXPECT_EQ(app.FindConcrete("C20/25"), nullptr);
  EXPECT_EQ(app.Factors.AlphaCC, 0.85);
  EXPECT_EQ(app.Factors.AlphaCT, 0.85);
  EXPECT_EQ(app.Factors.GammaC, 1.5);
  EXPECT_EQ(app.Factors.GammaS, 1.2);
}

TEST_F(LoadMaterialsTest, BadValuesAreRefusedWithAWarning) {
  CMONTAKApp& app = theApp();
  ASSERT_TRUE(app.LoadMaterials(File("bad.txt", {
      "Material",
      "[CONCRETE]", "", "",
      "0.85 0 -1.5",              // αct and γc refused: they would divide by zero
      "4",
      "2 C20/25 30000000 20",
      "2 C0 30000000 0",          // no strength: skipped
      "2 C25/30 31000000 2x5",    // broken number: the section stops here
      "2 C30/37 33000000 30",
      "[REINFORCEMENT]", "", "",
      "1.15 0.8",
      "1000000",                  // a count far beyond the data
      "4 B500B 200000000 500 500",
  })));
  EXPECT_EQ(app.Factors.AlphaCT, 0.85);
  EXPECT_EQ(app.Factors.GammaC, 1.5);
  EXPECT_EQ(app.ConcreteList.GetCount(), 1);
  EXPECT_EQ(app.FindConcrete("C30/37"), nullptr);
  // the broken concrete section does not hide the steel section
  EXPECT_EQ(app.SteelList.GetCount(), 1);
  EXPECT_NE(app.FindReinforcement("B500B"), nullptr);
  // αct, γc, C0, the broken record, the record past the data
  EXPECT_EQ(Warnings().size(), 5u);
}

TEST_F(LoadMaterialsTest, ShippedFileHoldsTheDefaultClasses) {
  CMONTAKApp& app = theApp();
  ASSERT_TRUE(app.LoadMaterials(Shipped("material/material.txt")));
  EXPECT_TRUE(Warnings().empty());
  const ProjectDesign newProject;  // the classes a new document designs with
  ASSERT_NE(app.FindConcrete(newProject.ConcreteName), nullptr);
  ASSERT_NE(app.FindReinforcement(newProject.SteelName), nullptr);
  EXPECT_NE(app.FindConcrete("C12/15"), nullptr);
  EXPECT_NE(app.FindConcrete("C50/60"), nullptr);
  EXPECT_NE(app.FindReinforcement("B500A"), nullptr);
  EXPECT_EQ(app.FindConcrete("C20/25")->Fck, 20.0);
  EXPECT_EQ(app.Factors.GammaC, 1.5);
}
