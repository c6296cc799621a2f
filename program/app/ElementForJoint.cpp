// The catalog element that corresponds to an element in a joint's case.
#include "app/MONTAK.h"
#include "model/Joint.h"

Montak* CMONTAKApp::FindElementForJoint(const Montak& element, const CJoint& joint) const {
  const std::string key = GetTypeShortName(element.MontakType, IsWallWallJoint(joint.GetType()));
  // The two variant types filed under one base key (T47 and T48 under T24) are told
  // apart by their own code; every other key names its type alone.
  Montak probe;
  probe.MontakType = ParseTypeKey(key);
  const int type = probe.Is10dsType() ? probe.MontakType : -1;
  return FindElementByName(key + " " + element.Name, type);
}
