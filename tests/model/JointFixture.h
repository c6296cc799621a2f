#pragma once
// A design context of the test's own with the materials C20/25 and B500B, a project design
// whose document tests can switch off (each joint a test designs is bound to it), and a joint
// whose system code and governing resistance the test sets.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "model/Joint.h"
#include "model/JointCOR.h"
#include "model/JointDocument.h"
#include "model/JointSystems.h"
#include "model/JointSSD.h"
#include "model/JointSSF.h"
#include "model/JointWSC.h"
#include "model/JointWSE.h"
#include "model/JointWWA.h"
#include "model/JointWWB.h"
#include "model/Material.h"
#include "model/Montak.h"
#include "model/ProjectDesign.h"
#include "model/QSRS.h"
#include "TestDesignContext.h"

class FakeDocument : public JointDocument {
public:
  double GetSectionScale() const override { return 0.2; }
  std::string GetReportText(int n) const override { return "text " + std::to_string(n); }
};

// The base behaviour of CJoint for any system code.
class TestJoint : public CJoint {
public:
  explicit TestJoint(JointSystemCode code = JointSystemCode::kNone) : code_(code) {}
  std::unique_ptr<CJoint> Clone() const override { return std::make_unique<TestJoint>(*this); }
  JointSystemCode GetType() const override { return code_; }
  double GetGoverningResistance(const Montak*, int, int) const override { return resistance; }
  bool HasResistanceK(const Montak*) const override { return hasResistanceK; }
  double GetAnchorageResistance(const Montak*) const override { return anchorage; }
  double GetLapResistance(const Montak*) const override { return lap; }
  double resistance = 100.0;  // kN/m
  bool hasResistanceK = false;
  double anchorage = 0.0;  // kN/m
  double lap = 0.0;        // kN/m

private:
  JointSystemCode code_;
};

inline Montak MakeElement(int type, const std::string& mainName, const std::string& name, double ds,
                          double e) {
  Montak m;
  m.MontakType = type;
  m.MainName = mainName;
  m.Name = name;
  m.ds = ds;
  m.e = e;
  return m;
}

// An element box of width B, inner width b and depth t (m) with bars ds at e, h and ls.
inline Montak MakeBox(int type, const std::string& name, double B, double b, double t, double ds, double e,
                      double hist, double lueist) {
  Montak m = MakeElement(type, GetTypeKey(type), name, ds, e);
  m.B = B;
  m.b = b;
  m.t = t;
  m.hist = hist;
  m.lueist = lueist;
  return m;
}

// Box B 0.115, inner width b 0.09, ds 10 mm at e 0.15: as = 0.01²·π/4/0.15 = 5.23599e-4 m²/m;
// h 0.4, ls 0.5, ls,max 0.7.
inline Montak TestBox(int type = 11, double ds = 0.010, double b = 0.09) {
  Montak m = MakeElement(type, "T11", "x", ds, 0.15);
  m.B = 0.115;
  m.b = b;
  m.t = 0.03;
  m.hist = 0.4;
  m.lueist = 0.5;
  m.luemax = 0.7;
  return m;
}

// Makes the element the joint's own, with the joint's chosen bar spacing and diameter.
inline void GiveElement(CJoint& joint, const Montak& m) {
  joint.Element = m;
  joint.ElementName = m.GetName();
  joint.sele = m.e;
  joint.selds = m.ds;
}

class JointFixture : public ::testing::Test {
protected:
  void SetUp() override {
    AddTestMaterials(context);
    project.Document = &document;
  }

  void RemoveMaterials() {
    context.ConcreteList.Clear(true);
    context.SteelList.Clear(true);
  }
  Montak* AddCatalogElement(const Montak& m) {
    auto owned = std::make_unique<Montak>(m);
    Montak* raw = owned.get();
    context.ElementCatalog.Add(std::move(owned));
    return raw;
  }
  // One catalog element "x" (Ø8 at 0.15) of each code as the default of its code, under the
  // key of the code (the variants 47 and 48 under the key of their base code 24, their
  // default named by their own key as the catalog's [DEFAULT] names it); the element of
  // code 3 with the suffix that its fallback builds from the clear height.
  void AddDefaultElements(std::initializer_list<int> codes, const std::string& code3Suffix = "") {
    for (int code : codes) {
      const std::string key = GetTypeKey(GetVariantBaseType(code));
      AddCatalogElement(MakeElement(code, key, code == 3 ? "x" + code3Suffix : "x", 0.008, 0.15));
      SetDefaultElementName(code, GetTypeKey(code) + " x");
    }
  }

  // A concrete class of the given strength in the project's list.
  void AddConcrete(const std::string& name, double fck) {
    auto concrete = std::make_unique<Material>();
    concrete->Name = name;
    concrete->Fck = fck;
    context.ConcreteList.Add(std::move(concrete));
  }
  // The same, made the concrete of the project's joints.
  void UseConcrete(const std::string& name, double fck) {
    AddConcrete(name, fck);
    project.ConcreteName = name;
  }
  // A QSR element of height 0.185 (fits the clear height 0.18) with its anchors of Ø d 0.1 apart.
  static std::unique_ptr<QSRS> ShearElement(double d, int anchors) {
    auto q = std::make_unique<QSRS>();
    q->d = d;
    q->h = 0.185;
    q->AnchorCount = anchors;
    q->l = 0.1 * anchors;
    q->s = 0.1;
    return q;
  }
  // The element with anchors Ø10 in the context's catalog.
  void AddShearElement(int anchors) { context.QsrsCatalog.Add(ShearElement(0.010, anchors)); }

  TestDesignContext context;
  FakeDocument document;
  ProjectDesign project;  // the design the joints of a test are bound to (CJoint::SetProject)
};
