#pragma once
// Values edited from the drawing: the joint drawings give each drawn value an edit code,
// and a click on it (with the view setting DirectInput) edits that value of the selected
// joint. This says, for a code, what is edited and stores an accepted value; the document
// (CMONTAKDoc::EditDrawnValue) asks its host for the editor and designs afterwards.
//
// Codes 0–199 are numbers (lengths shown in whole millimetres, forces in kN/m, moments in
// kNm/m), 201 the bar diameter and spacing of the joint's element, 300–399 user texts.
#include <array>
#include <string>

class CJoint;

// Edit codes of the drawings.
enum DrawnValueCode {
  kEditB2 = 0,
  kEditCorbelLc = 1,
  kEditCorbelAc = 2,
  kEditCorbelAl = 3,
  kEditLapLength = 4,
  kEditCv2 = 5,
  kEditCv3 = 6,
  kEditCorbelCv2 = 7,
  kEditCorbelCv3 = 8,
  kEditCorbelCvr = 9,
  kEditShearForce = 10,
  kEditNormalForce = 11,
  kEditMoment = 12,
  kEditAnchorThickness = 101,
  kEditAnchorageLength = 102,
  kEditHookLength = 103,
  kEditAnchorCover = 104,
  kEditShearSpacing = 150,
  kEditElementChoice = 201,
  kEditUserText = 300,
};

// The value editor's contents for a numeric code: the value as shown, its limits and unit.
struct DrawnValue {
  double shown = 0.0;
  double lower = -100000.0;
  double upper = 100000.0;
  std::string unit;  // "mm", "kN/m" or "kNm/m"
  std::string name;  // its symbol, as the input page names it ("B2", "vEd")
};

// The element editor's tables: bar diameters and spacings (m) by index.
inline constexpr std::array<double, 4> kElementDiameters = {0.008, 0.010, 0.012, 0.014};
inline constexpr std::array<double, 4> kElementSpacings = {0.10, 0.15, 0.20, 0.25};

// What a numeric code (0–199) edits in the joint, the selected system index selJoint
// (0 wall–wall a … 6 corbel); false when the code edits nothing there (an unknown code, or
// a corbel code with another system). Lengths are shown in whole millimetres, their limits
// rounded inward to whole millimetres, so that every value the editor allows lies within
// the joint's limits.
bool GetDrawnValue(const CJoint& joint, int selJoint, int code, DrawnValue& value);
// Stores the accepted value v (in the unit shown) by the code; false when the code stores
// nothing in this joint.
bool ApplyDrawnValue(CJoint& joint, int code, double v);

// The indices of the element editor that match the joint's element (within 1e-4 m), 0
// where none does.
int DiameterIndexOf(double ds);
int SpacingIndexOf(double e);
// Stores the chosen diameter and spacing into the joint (selds, sele) and its element, and
// lets the joint choose its element anew with them. False for an index outside the tables.
bool ApplyElementChoice(CJoint& joint, int diameterIndex, int spacingIndex);
