// The verdict on an element: which checks it holds, in which order, and which fail. Worked
// by hand with the slab of the bending tests (C20/25, B500B, type 26 Ø10/150 in a slab of
// 0.2 m, h 0.4: my.Rd = −24.0137 kNm/m for the systems d and e, see JointBendingTest.cpp).
#include <gtest/gtest.h>

#include <cmath>

#include "JointFixture.h"
#include "model/ElementVerdict.h"
#include "model/JointSystems.h"

namespace {

// The utilisation vEd / vRd of the resistance given.
class LoadedJoint : public TestJoint {
public:
  using TestJoint::TestJoint;
  std::unique_ptr<CJoint> Clone() const override { return std::make_unique<LoadedJoint>(*this); }
  double GetUtilisation(const Montak*, int, int) const override { return vz / resistance; }
};

class ElementVerdictTest : public JointFixture {
protected:
  Montak element = TestBox(26);
  LoadedJoint Slab(JointSystemCode code, double vz, double my) {
    LoadedJoint joint(code);
    joint.B2 = 0.2;
    joint.vz = vz;
    joint.my = my;
    element.hist = 0.4;
    return joint;
  }
};

TEST_F(ElementVerdictTest, ChecksInTheirOrderAndWhichFail) {
  struct Case {
    const char* name;
    JointSystemCode code;
    double vz, my, resistance;
    std::vector<ElementCheckKind> kinds;  // after the fit, which always comes first
    double shear, moment;                 // the quotients (−1: no such check)
    bool shearPasses, momentPasses;
  };
  using K = ElementCheckKind;
  const Case cases[] = {
      {"no load, no moment: the fit alone", kSSD, 0.0, 0.0, 100.0, {}, -1, -1, true, true},
      {"vEd 20 / vRd 100", kWSC, 20.0, 0.0, 100.0, {K::kShear}, 0.2, -1, true, true},
      {"vEd 100.01 / vRd 100 = 1.0001 fails", kWSC, 100.01, 0.0, 100.0, {K::kShear}, 1.0001, -1, false, true},
      // a load above the resistance fails however little; one at the resistance passes
      {"vEd 100.001 / vRd 100 = 1.00001 fails", kWSC, 100.001, 0.0, 100.0, {K::kShear}, 1.00001, -1, false, true},
      {"vEd 100 / vRd 100 = 1 passes", kWSC, 100.0, 0.0, 100.0, {K::kShear}, 1.0, -1, true, true},
      {"a resistance that carries nothing: infinity", kWSC, 20.0, 0.0, 0.0004, {K::kShear}, HUGE_VAL, -1, false, true},
      {"d: my −12 / −24.0137 = 0.4997", kSSD, 20.0, -12.0, 100.0, {K::kShear, K::kMoment}, 0.2, 0.499715, true, true},
      {"d: my −30 / −24.0137 = 1.2493 fails", kSSD, 20.0, -30.0, 100.0, {K::kShear, K::kMoment}, 0.2, 1.249287, true,
       false},
      {"d: a moment against the element's direction fails", kSSD, 0.0, 12.0, 100.0, {K::kMoment}, -1, kFailedUtilisation,
       true, false},
      {"c carries no moment: no bending check", kWSC, 0.0, -12.0, 100.0, {}, -1, -1, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadedJoint joint = Slab(c.code, c.vz, c.my);
    joint.resistance = c.resistance;
    const ElementVerdict verdict = JudgeElement(joint, element);
    ASSERT_EQ(verdict.checks.size(), 1 + c.kinds.size());
    EXPECT_EQ(verdict.checks[0].kind, K::kFit);
    for (std::size_t i = 0; i < c.kinds.size(); ++i) EXPECT_EQ(verdict.checks[i + 1].kind, c.kinds[i]);
    if (const ElementCheck* shear = verdict.Find(K::kShear)) {
      EXPECT_EQ(shear->name, "vEd");
      if (std::isinf(c.shear)) EXPECT_TRUE(std::isinf(shear->ratio));
      else EXPECT_NEAR(shear->ratio, c.shear, 1e-6);
      EXPECT_EQ(shear->passed, c.shearPasses);
    }
    if (const ElementCheck* moment = verdict.Find(K::kMoment)) {
      EXPECT_EQ(moment->name, "my.Ed");
      EXPECT_NEAR(moment->ratio, c.moment, 1e-5);
      EXPECT_EQ(moment->passed, c.momentPasses);
    }
    // The element passes only when every check passes, and the failures keep the order.
    bool all = true;
    std::vector<const ElementCheck*> failed;
    for (const ElementCheck& check : verdict.checks)
      if (!check.passed) {
        all = false;
        failed.push_back(&check);
      }
    EXPECT_EQ(verdict.Passes(), all);
    EXPECT_EQ(verdict.Failures(), failed);
    EXPECT_EQ(verdict.Fits(), verdict.checks[0].passed);
  }
}

// The failed checks a reader is told of: in their order, a name once. The limits name "vEd"
// where the resistance carries nothing, and the quotient vEd / vRd fails with it: one check.
TEST(ElementVerdictNames, EachFailedCheckNamedOnceInItsOrder) {
  using K = ElementCheckKind;
  ElementVerdict verdict;
  verdict.checks = {{K::kFit, "vEd", 0.0, false},
                    {K::kShear, "vEd", HUGE_VAL, false},
                    {K::kMoment, "my.Ed", 0.5, true},
                    {K::kTension, "Ft.Ed", 1.2, false}};
  const std::vector<const ElementCheck*> named = verdict.NamedFailures();
  ASSERT_EQ(named.size(), 2u);
  EXPECT_EQ(named[0], &verdict.checks[0]);
  EXPECT_EQ(named[1], &verdict.checks[3]);
  verdict.checks[0] = {K::kFit, "B2.min = 235", 0.0, false};
  const std::vector<const ElementCheck*> all = verdict.NamedFailures();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[1], &verdict.checks[1]);
}

}  // namespace
