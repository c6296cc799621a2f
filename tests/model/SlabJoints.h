#pragma once
// The boxes and joints the tests of the slab systems (wall–slab c and e, slab–slab d and f)
// are worked with.
#include "JointFixture.h"

// A box of the type with width B, inner width B − 0.025, depth 0.03 and bars ds at 0.15,
// h and ls given.
inline Montak Box(int type, double B, double ds, double hist, double lueist) {
  return MakeBox(type, "box", B, B - 0.025, 0.03, ds, 0.15, hist, lueist);
}

// A joint of the slab system J: B1 0.3, B2 given, covers 0.035, with the box as its element.
template <class J>
J SlabJoint(const Montak& box, double B2) {
  J joint;
  joint.B1 = 0.3;
  joint.B2 = B2;
  joint.cv1 = joint.cv2 = joint.cv3 = 0.035;
  GiveElement(joint, box);
  return joint;
}
