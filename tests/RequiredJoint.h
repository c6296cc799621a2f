#pragma once
// The joint of a system that a test goes on with. A document, a fake document or a fixture
// gives a system's joint (GetJoint) or null; where it has none (a system it lacks), the test
// fails naming the system and stops, where the null joint used would end the whole test
// program with the tests after it unrun.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "model/JointSystems.h"

class CJoint;

// What stops a test that lacks a system's joint (GoogleTest reports it as the test's failure).
struct MissingJoint : std::runtime_error {
  using std::runtime_error::runtime_error;
};

template <class Holder>
CJoint& RequiredJoint(Holder& holder, JointSystemCode system) {
  if (CJoint* joint = holder.GetJoint(system)) return *joint;
  const std::string what = "no joint of the system " + ::testing::PrintToString(system);
  ADD_FAILURE() << what;
  throw MissingJoint(what);
}
