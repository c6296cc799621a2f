#pragma once
// The input pages' rules without a document: a fresh application object (English) and the
// joints of every system in a project, made from the registry as a new document makes them.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "app/MONTAK.h"
#include "model/Joint.h"
#include "model/JointSystems.h"
#include "model/ProjectDesign.h"

class PageRulesFixture : public ::testing::Test {
protected:
  void SetUp() override {
    ResetApp();
    theApp().GuiLanguage = kLanguageEnglish;
    theApp().DecimalSeparator = '.';
  }
  void TearDown() override { ResetApp(); }
};

struct NewJoints {
  NewJoints() {
    // As a new document: a system whose factory makes no joint has none.
    for (const JointSystem& system : kJointSystems)
      if (std::unique_ptr<CJoint> joint = system.make(&Project)) joints.push_back(std::move(joint));
  }
  CJoint* GetJoint(JointSystemCode system) {
    for (const std::unique_ptr<CJoint>& joint : joints)
      if (joint->GetType() == system) return joint.get();
    return nullptr;
  }
  ProjectDesign Project;
  std::vector<std::unique_ptr<CJoint>> joints;
};
