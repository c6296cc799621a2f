#pragma once
// A fresh application object with the materials C20/25 and B500B, a current document that
// tests can switch off, and a joint whose system code and governing resistance the test sets.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/MONTAK.h"
#include "model/Joint.h"
#include "model/JointDocument.h"
#include "model/Material.h"
#include "model/Montak.h"

class FakeDocument : public JointDocument {
public:
  double GetSectionScale() const override { return 0.2; }
  std::string GetReportText(int n) const override { return "text " + std::to_string(n); }
};

// The base behaviour of CJoint for any system code.
class TestJoint : public CJoint {
public:
  explicit TestJoint(int code = 0) : code_(code) {}
  int GetType() const override { return code_; }
  double GetGoverningResistance(const Montak*, int, int) const override { return resistance; }
  bool HasResistanceK(const Montak*) const override { return hasResistanceK; }
  double GetAnchorageResistance(const Montak*) const override { return anchorage; }
  double GetLapResistance(const Montak*) const override { return lap; }
  double resistance = 100.0;  // kN/m
  bool hasResistanceK = false;
  double anchorage = 0.0;  // kN/m
  double lap = 0.0;        // kN/m

private:
  int code_;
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
  Montak m = MakeElement(type, type < 10 ? "T0" + std::to_string(type) : "T" + std::to_string(type), name, ds, e);
  m.B = B;
  m.b = b;
  m.t = t;
  m.hist = hist;
  m.lueist = lueist;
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
    ResetApp();
    auto concrete = std::make_unique<Material>();  // C20/25, fck 20
    theApp().ConcreteList.Add(std::move(concrete));
    auto steel = std::make_unique<Material>();
    steel->Name = "B500B";
    steel->Kind = Material::kReinforcement;
    steel->Fyk = 500.0;
    theApp().SteelList.Add(std::move(steel));
    theApp().CurrentDocument = &document;
  }
  void TearDown() override { ResetApp(); }

  void RemoveMaterials() {
    theApp().ConcreteList.Clear(true);
    theApp().SteelList.Clear(true);
  }
  Montak* AddCatalogElement(const Montak& m) {
    auto owned = std::make_unique<Montak>(m);
    Montak* raw = owned.get();
    theApp().ElementCatalog.Add(std::move(owned));
    return raw;
  }

  FakeDocument document;
};
