// The shipped data files (material/material.txt, section/montak.txt, section/qsrs.txt) serve
// every joint system out of the box: each system at its default geometry chooses an element
// that passes its own limit check and designs, members over the usual thickness range find
// an element, and thick slabs find a type-3 element.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "ShippedDataFixture.h"
#include "model/JointCOR.h"
#include "model/JointSystems.h"
#include "SystemTables.h"
#include "RequiredJoint.h"

namespace {

class ShippedCatalogTest : public ShippedDataFixture {
protected:
  void SetUp() override {
    ShippedDataFixture::SetUp();
    ASSERT_TRUE(materialsLoaded);
    ASSERT_TRUE(catalogLoaded);
  }
};

TEST_F(ShippedCatalogTest, EverySystemChoosesAFittingElementAtItsDefaults) {
  struct Case {
    const char* system;
    JointSystemCode code;
    int type;  // element code the system's choice asks for at its defaults
  };
  static constexpr Case cases[] = {
      {"wall-wall a", kWWA, 26},  // Perp clear
      {"wall-wall b", kWWB, 23},
      {"wall-slab c", kWSC, 11},  // slab right, clear height 110 mm: not large
      {"slab-slab d", kSSD, 26},
      {"wall-slab e", kWSE, 11},
      {"slab-slab f", kSSF, 23},
      {"corbel", kCOR, 45},  // slab right, no 4 ds bending
  };
  static_assert(HasOneRowPerJointSystem(cases, &Case::code), "the element of every joint system");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.system);
    std::unique_ptr<CJoint> joint = MadeJoint(c.code);
    joint->SetProject(&project);
    const Montak& element = joint->Element;
    EXPECT_EQ(element.MontakType, c.type);
    // the element is the catalog's and has the joint's bar diameter and spacing
    EXPECT_EQ(joint->ElementName, element.GetName());
    const Montak* listed = theApp().FindElementByName(element.GetDesignation(), c.type);
    ASSERT_NE(listed, nullptr) << element.GetDesignation();
    EXPECT_DOUBLE_EQ(element.ds, joint->selds);
    EXPECT_DOUBLE_EQ(element.e, joint->sele);
    EXPECT_EQ(element.CheckLimits(joint->ForElement(), true), "OK");

    joint->Design();
    EXPECT_EQ(joint->Element.CheckLimits(joint->ForElement(), true), "OK");
    EXPECT_GT(joint->GetGoverningResistance(&joint->Element, 1, 0), 0.0);
    EXPECT_EQ(joint->GetUtilisation(&joint->Element, 1, 0), 0.0);  // no load by default
    joint->vz = 20.0;  // kN/m, a light line load every default joint carries
    const double utilisation = joint->GetUtilisation(&joint->Element, 1, 0);
    EXPECT_TRUE(std::isfinite(utilisation));
    EXPECT_GT(utilisation, 0.0);
    EXPECT_LE(utilisation, 1.0);
  }
}

TEST_F(ShippedCatalogTest, ElementChoiceWithShearReinforcementJudgesEachElementWithItsOwnDesign) {
  // Kinds 1 and 4 design their reinforcement against the shear-force line (constant vEd over
  // 0.5 m); the search walks the catalog from its end (the smallest box first) and takes the
  // first element that passes with the reinforcement designed for it. C20/25, B500B:
  // fcd 11.3333, fyd 434.783, v_min = 0.0525/1.5·2^1.5·√20 = 0.44272 (k = 2), covers 0.035.
  //
  // d, kind 1, B2 0.25, Ø10 at 0.15, vEd 60: box 85 fails B2.max (0.085 + 0.07 − 0.025 +
  // 2·(0.04 + 0.01) + 0.0001 = 0.2301 < 0.25). Box 110: d = B − Δ − ds/2 = 0.0925,
  // ρ = 5.23599e-4/0.0925 = 0.0056605, vRd,c = max(0.2·(11.321)^⅓ = 0.44908, 0.44272)·92.5 =
  // 41.54 < 60: bars needed; z = min(0.0925 − 0.035 − 0.03 + p3 0.07, 0.9·0.0925) = 0.08325,
  // 0.3 vRd,max = 0.75·0.3·11.3333·0.08325·0.5·1000 = 106.14 ≥ 60; Ø8 at s 0.15: sQ 0.25 gives
  // 5.02655e-5/0.15/0.25·0.08325·434.783·1000 = 48.52 < 60, sQ 0.20 gives 60.65 ≥ 60: designed.
  // vRd = min(the bars laid 60.65, vRd.ls = vRd.h = 182.12 (ls 0.39 ≥ l0 0.3747)) = 60.65: "OK", so T26 110-10-15
  // (not 160, which needs no bars, nor 110 only once a design happens to exist).
  //
  // c, kind 4, B2 0.27, Ø10 at 0.15, vEd 100: boxes 85 and 110 fail B2.max (0.2301, 0.2551 <
  // 0.27). Box 135 centred 0.0675 from the faces: d = 0.27 − 0.0675 − 0.0125 − 0.005 = 0.185,
  // vRd,c = max(0.2·(5.6605)^⅓ = 0.35644, 0.44272)·185 = 81.90 < 100; z = min(0.185 − 0.035 −
  // 0.03, 0.1665) = 0.12, 0.3 vRd,max = 153.0; clear height 0.2: QSR of h 0.205, Ø10, s 0.1,
  // cot θ = 1/tan(45·0.8925 − 1.23625 = 38.926°) = 1.23815; sQ 0.25 (sQ,max 0.27):
  // 7.85398e-4/0.1/0.25·1.23815·0.12·434.783·1000 = 202.9 ≥ 100: designed. vRd = min(the
  // elements laid 202.9, at most 0.3 vRd,max 153.0; vRd.ls 182.12, vRd.h 354.16) = 153.0: "OK",
  // so T11 135-10-15 with the chosen 10 mm bars. The verdict takes what is laid.
  struct Case {
    const char* name;
    JointSystemCode code;
    int kind;
    double B2, vEd;
    const char* element;
    double vRd;  // the resistance of what is laid, worked above
  };
  const Case cases[] = {
      {"slab-slab d, bars", kSSD, 1, 0.25, 60.0, "T26 110-10-15", 60.65},
      {"wall-slab c, QSR elements", kWSC, 4, 0.27, 100.0, "T11 135-10-15", 153.0},
  };
  for (const Case& c : cases) {
    for (bool designedBefore : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (designedBefore ? ", designed before" : ", not designed before"));
      std::unique_ptr<CJoint> joint = MadeJoint(c.code);
      joint->SetProject(&project);
      joint->ShearReinfType = c.kind;
      joint->B2 = c.B2;
      joint->SetShearForce(c.vEd);  // typed for the joint: its vz and its line's value
      if (designedBefore) joint->Design();  // with the default element of 8 mm bars
      // The input page writes the chosen bars into the joint and its element, then chooses.
      joint->selds = joint->Element.ds = 0.010;
      joint->sele = joint->Element.e = 0.15;
      joint->SelectElement(0, -1, -1);
      EXPECT_EQ(joint->ElementName, c.element);
      EXPECT_DOUBLE_EQ(joint->Element.ds, 0.010);
      EXPECT_EQ(joint->Element.CheckLimits(joint->ForElement(), true), "OK");
      EXPECT_NEAR(joint->GetGoverningResistance(&joint->Element, 1, 0), c.vRd, 0.01);
      // The design after the choice keeps the element's check.
      joint->Design();
      EXPECT_TRUE(c.kind == 1 ? joint->Shear().BarValid : joint->Shear().QsrValid);
      EXPECT_EQ(joint->Element.CheckLimits(joint->ForElement(), true), "OK");
    }
  }
}

TEST_F(ShippedCatalogTest, DefaultCorbelTakesTheElementOfItsBarsAndHeight) {
  CJointCOR corbel;
  corbel.SetProject(&project);
  // 300 mm high, covers 40 mm: the box fits between c2 + B + c3 and b + cv2 + cvu + 39 mm,
  // 27.5 + 235 + 27.5 = 290 mm <= 300 mm <= 210 + 40 + 40 + 39 = 329 mm.
  EXPECT_EQ(corbel.ElementName, "T39 235-08-25");
  EXPECT_EQ(corbel.Element.MontakType, 45);
  EXPECT_DOUBLE_EQ(corbel.Element.e, 0.25);
  EXPECT_DOUBLE_EQ(corbel.Element.ds, 0.008);
  EXPECT_EQ(corbel.CheckGeometry(&corbel.Element), "OK");
  // Every corbel element code falls back to an element of 8 mm bars at 250 mm.
  for (int code : {35, 39, 42, 44, 45, 46}) {
    const Montak* m = theApp().FindDefaultElement(code);
    ASSERT_NE(m, nullptr) << code;
    EXPECT_DOUBLE_EQ(m->e, 0.25) << code;
    EXPECT_DOUBLE_EQ(m->ds, 0.008) << code;
  }
}

TEST_F(ShippedCatalogTest, ThickSlabsFindATypeThreeElement) {
  struct Case {
    const char* system;
    JointSystemCode code;
    double B2, cv;  // m
    bool slabLeft;
    int flag;
    const char* name;  // the clear width B2 − 2 cv in mm closes the name
  };
  const Case cases[] = {
      // 500 − 2 · 45 = 410 mm, the widest clear width a slab joint takes (438.75 − 2 · 12.5)
      {"c", kWSC, 0.50, 0.045, false, 1, "T03 08-150-410"},
      {"c slab left", kWSC, 0.50, 0.045, true, 2, "T03 08-150-410"},
      {"e", kWSE, 0.50, 0.045, false, 1, "T03 08-150-410"},
      // 450 − 2 · 35 = 380 mm, 430 − 70 = 360 mm: beyond the former 300 mm widths
      {"c 450", kWSC, 0.45, 0.035, false, 1, "T03 08-150-380"},
      {"c 430", kWSC, 0.43, 0.035, false, 1, "T03 08-150-360"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.system);
    std::unique_ptr<CJoint> joint = MadeJoint(c.code);
    joint->SetProject(&project);
    joint->B2 = c.B2;
    joint->cv2 = joint->cv3 = c.cv;
    joint->SlabLeft = c.slabLeft;
    joint->SelectElement(c.flag, -1, -1);
    const Montak& element = joint->Element;
    EXPECT_EQ(element.MontakType, 3);
    EXPECT_EQ(joint->ElementName, c.name);
    EXPECT_EQ(element.CheckLimits(joint->ForElement(), true), "OK");
    joint->Design();
    EXPECT_TRUE(std::isfinite(joint->GetGoverningResistance(&joint->Element, 1, 0)));
  }
  // The element of 410 mm: h2 = 410 + 25 − 2 · 140 = 155 mm within 0.8 B = 112 and 1.25 B = 175.
  const Montak* m = theApp().FindElementByName("T03 08-150-410", 3);
  ASSERT_NE(m, nullptr);
  EXPECT_DOUBLE_EQ(m->B, 0.14);
}

TEST_F(ShippedCatalogTest, MembersOverTheUsualRangeFindAnElement) {
  // Thickness B2 from..to (mm, steps of 10 mm), covers as the defaults, bars 8 mm; below
  // the range the narrowest box and its covers do not fit, above it the joint's own limit
  // (a clear height of at most 438.75 mm in the slab joints) ends the range.
  struct Case {
    const char* system;
    JointSystemCode code;
    int from, to;
  };
  static constexpr Case cases[] = {
      {"wall-wall a", kWWA, 150, 500}, {"wall-wall b", kWWB, 200, 500},
      {"wall-slab c", kWSC, 130, 480}, {"slab-slab d", kSSD, 150, 480},
      {"wall-slab e", kWSE, 130, 480}, {"slab-slab f", kSSF, 180, 500},
      {"corbel", kCOR, 170, 360},
  };
  static_assert(HasOneRowPerJointSystem(cases, &Case::code), "the range of every joint system");
  for (const Case& c : cases) {
    for (int h = c.from; h <= c.to; h += 10) {
      SCOPED_TRACE(std::string(c.system) + " B2 " + std::to_string(h));
      std::unique_ptr<CJoint> joint = MadeJoint(c.code);
      joint->SetProject(&project);
      joint->B2 = h / 1000.0;
      joint->SelectElement(0, -1, -1);
      EXPECT_EQ(joint->Element.CheckLimits(joint->ForElement(), true), "OK") << joint->ElementName;
    }
  }
}

TEST_F(ShippedCatalogTest, ElementsArePlausibleAndNamedOnce) {
  std::set<std::pair<int, std::string>> names;
  for (const Montak* m : theApp().ElementCatalog) {
    SCOPED_TRACE(m->GetName());
    // the lookup by name finds each element and no other
    EXPECT_TRUE(names.emplace(m->MontakType, m->GetName()).second);
    if (m->MontakType == 3) {
      // two boxes with the gap h2 = b + 25 mm − 2 B between them, 0.8 B <= h2 <= 1.25 B
      // once the clear height is large (b + 25 mm > 285 mm)
      const double h2 = m->b + 0.025 - 2.0 * m->B;
      if (m->b + 0.025 > 0.285) {
        EXPECT_GE(h2, 0.8 * m->B - 1e-9);
        EXPECT_LE(h2, 1.25 * m->B + 1e-9);
      }
    } else if (!m->IsEType()) {
      EXPECT_NEAR(m->b, m->B - 0.025, 1e-9);  // inner width: 12.5 mm walls
    }
  }
}

TEST_F(ShippedCatalogTest, EverySystemDesignsWithEveryKindOfShearReinforcement) {
  for (const JointSystem& system : kJointSystems) {
    const std::unique_ptr<CJoint> joint = MadeJoint(system.code, &project);
    joint->ShearLine.SetLength(0.6);
    for (int kind = 0; kind <= 4; ++kind) {
      SCOPED_TRACE(std::string(system.key.text) + " kind " + std::to_string(kind));
      joint->ShearReinfType = kind;
      joint->B2 = 0.25;
      joint->SetShearForce(60.0);
      joint->SelectElement(0, -1, -1);
      joint->Design();
      const Montak* e = &joint->Element;
      const double resistance = joint->GetGoverningResistance(e, 1, 1);
      EXPECT_TRUE(std::isfinite(resistance));
      EXPECT_TRUE(std::isfinite(joint->GetUtilisation(e, 1, 1)));
      EXPECT_FALSE(e->CheckLimits(joint->ForElement(), true).empty());
      if (kind == 1) {
        EXPECT_FALSE(joint->Shear().GetBarResultText(joint->GetShearFacts(), theDesignContext().InterfaceForm()).empty());
      }
      if (kind == 4) {
        EXPECT_FALSE(joint->Shear().GetQSRResultText(joint->GetShearFacts(), theDesignContext().InterfaceForm()).empty());
      }
    }
  }
}

}  // namespace
