#pragma once
// Values edited from the drawing: the joint drawings give each drawn value an edit code
// (drawing/DrawnValueCode.h), and a click on it (with the view setting DirectInput) edits that
// value of the selected joint. A drawn value is a value of the input pages and is edited as
// there: this says which value of the pages' catalogue a code stands for (the system page's
// values, the element's lengths, the shear page's sQ, the element's bars) and what its editor
// shows; the document (CMONTAKDoc::EditDrawnValue) stores it by the call the page makes, so
// its limits, its store, the element chosen after it and the design are the page's.
#include <string>

#include "drawing/DrawnValueCode.h"
#include "inputrules/ElementChoice.h"
#include "inputrules/SystemPageRules.h"

class CJoint;
struct ShearPageValueRow;

// What a drawn value's code edits in the selected joint.
struct DrawnTarget {
  enum class Kind {
    kNone,           // nothing: no value of the page, or one its page does not let be typed
    kPageValue,      // a value of the system page (page)
    kElementLength,  // the element's anchorage h, lap ls or hook v (length)
    kShearValue,     // a value of the shear page (shear)
    kElementChoice,  // the element's bar diameter and spacing
    kUserText,       // a text the user placed
  };
  Kind kind = Kind::kNone;
  PageValue page = kValueB2;
  ElementLength length = ElementLength::kLap;
  const ShearPageValueRow* shear = nullptr;
};
// The target of code in the joint of the document's system index system. A value of the
// system page is one only where that page shows its edit enabled for the system and the
// joint (the moment of a system without one, the normal force outside the wall–wall systems,
// the corbel's lengths and covers elsewhere are none); the anchorage's thickness and cover
// (101, 104) are those of the member the joint anchors its element in (CJoint::AnchorsInB2).
DrawnTarget DrawnTargetOf(const CJoint& joint, JointSystemCode system, int code);

// The value editor's contents for a numeric target: the value as the page shows it, its
// symbol and unit as the page names them, and the page's limits. Where the page refuses a
// value outside its limits (refuses) the editor does too; elsewhere the editor takes any
// number and the page's rules hold it as the page would (lower … upper are then what the
// editor offers its spin and names).
struct DrawnValue {
  double shown = 0.0;
  bool limited = false;
  double lower = -100000.0;
  double upper = 100000.0;
  bool refuses = false;
  std::string unit;  // "mm", "kN/m" or "kNm/m"
  std::string name;  // its symbol, as the input page names it ("B2", "vEd")
};
// False for a target that is no number.
bool GetDrawnValue(const CJoint& joint, const DrawnTarget& target, DrawnValue& value);
