// A joint designs with the concrete and steel classes of the project it is bound to; a joint
// of no project with the default classes C20/25 and B500B.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "JointFixture.h"
#include "model/Material.h"
#include "model/ProjectDesign.h"
#include "TestDesignContext.h"

namespace {

void AddMaterial(DesignContext& context, const std::string& name, bool reinforcement) {
  auto material = std::make_unique<Material>();
  material->Name = name;
  if (reinforcement) {
    material->Kind = Material::kReinforcement;
    context.SteelList.Add(std::move(material));
  } else {
    context.ConcreteList.Add(std::move(material));
  }
}

}  // namespace

TEST(MaterialNames, AJointDesignsWithItsProjectsClasses) {
  TestDesignContext context;
  for (const char* name : {"C20/25", "C30/37"}) AddMaterial(context, name, false);
  for (const char* name : {"B500A", "B500B"}) AddMaterial(context, name, true);
  ProjectDesign project;
  project.ConcreteName = "C30/37";
  project.SteelName = "B500A";

  struct Case {
    const char* name;
    const ProjectDesign* project;
    const char* concrete;
    const char* steel;
  };
  const Case cases[] = {
      {"bound to the project", &project, "C30/37", "B500A"},
      {"bound to no project", nullptr, "C20/25", "B500B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestJoint joint(JointSystemCode::kWallSlabC);
    joint.SetProject(c.project);
    ASSERT_NE(joint.GetConcrete(), nullptr);
    ASSERT_NE(joint.GetSteel(), nullptr);
    EXPECT_EQ(joint.GetConcrete()->GetName(), c.concrete);
    EXPECT_EQ(joint.GetSteel()->GetName(), c.steel);
    EXPECT_EQ(joint.GetConcrete(), context.FindConcrete(c.concrete));
    EXPECT_EQ(joint.GetSteel(), context.FindReinforcement(c.steel));
  }

  // A copy of a bound joint reads the same project; a class the lists lack is none.
  TestJoint joint(JointSystemCode::kWallSlabC);
  joint.SetProject(&project);
  const TestJoint copy = joint;
  project.ConcreteName = "C99/99";
  EXPECT_EQ(copy.GetConcrete(), nullptr);
  EXPECT_EQ(copy.GetSteel()->GetName(), "B500A");
}
