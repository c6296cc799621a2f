#pragma once
// The joint of a system that a test goes on with. A document, a fake document or a fixture
// gives a system's joint (GetJoint) or null, and a system's factory may make none; where a
// test has no joint for a system, it fails naming the system and stops, where the null joint
// used would end the whole test program with the tests after it unrun.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "model/JointSystems.h"

class CJoint;
struct ProjectDesign;

// What stops a test that lacks a system's joint (GoogleTest reports it as the test's failure).
struct MissingJoint : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] inline void FailMissingJoint(const std::string& systems) {
  const std::string what = "no joint of the system " + systems;
  ADD_FAILURE() << what;
  throw MissingJoint(what);
}

template <class Holder>
auto& RequiredJoint(Holder& holder, JointSystemCode system) {
  if (auto* joint = holder.GetJoint(system)) return *joint;
  FailMissingJoint(::testing::PrintToString(system));
}

// The joint of the system a document has selected.
template <class Document>
auto& SelectedJoint(Document& doc) {
  return RequiredJoint(doc, doc.GetSelSystem());
}

// A fresh joint of a system from its factory.
inline std::unique_ptr<CJoint> MadeJoint(JointSystemCode system, const ProjectDesign* project = nullptr) {
  std::unique_ptr<CJoint> joint = MakeJointOfSystem(system, project);
  if (!joint) FailMissingJoint(::testing::PrintToString(system));
  return joint;
}

// Where a test counts the joints, drawings or designs of a whole document: each system has its
// joint, or the test fails naming the systems that have none.
template <class Holder>
void RequireJointOfEverySystem(Holder& holder) {
  std::string missing;
  for (const JointSystem& system : kJointSystems)
    if (!holder.GetJoint(system.code)) missing += (missing.empty() ? "" : ", ") + ::testing::PrintToString(system);
  if (!missing.empty()) FailMissingJoint(missing);
}
