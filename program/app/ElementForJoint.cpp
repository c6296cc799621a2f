// The catalog element that corresponds to an element in a joint's case.
#include "app/MONTAK.h"
#include "model/Joint.h"

Montak* CMONTAKApp::FindElementForJoint(const Montak& element, const CJoint& joint) const {
  const std::string key = GetTypeShortName(element.MontakType, IsWallWallJoint(joint.GetType()));
  // A variant key (T47, T48) already names the type to match in the name lookup.
  return FindElementByName(key + " " + element.Name);
}
