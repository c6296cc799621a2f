#pragma once
// The edit codes of drawn values: which value of the selected joint a drawn part stands for.
// The joint drawings give their parts these codes, the view's hit test leaves the picked
// one in the object (DrawObj::EditCode, −1 for none) and the document's value editor edits
// the value it names (inputrules/DrawnValueEdit.h). Codes 0–199 are numbers, 200–299
// choices of the element, 300–399 user texts.
enum DrawnValueCode : int {
  kEditNone = -1,
  kEditB2 = 0,  // B2 (the corbel's h)
  kEditCorbelLc = 1,
  kEditCorbelAc = 2,
  kEditCorbelAl = 3,
  kEditLapLength = 4,  // the element's lap length ls
  kEditCv2 = 5,
  kEditCv3 = 6,
  kEditCorbelCv2 = 7,
  kEditCorbelCv3 = 8,
  kEditCorbelCvr = 9,
  kEditShearForce = 10,
  kEditNormalForce = 11,
  kEditMoment = 12,
  kEditAnchorThickness = 101,  // the thickness of the member the element is anchored in
  kEditAnchorageLength = 102,  // the element's anchorage length h
  kEditHookLength = 103,       // the element's hook v
  kEditAnchorCover = 104,      // the cover of the member the element is anchored in
  kEditShearSpacing = 150,     // the transverse spacing sQ of the shear reinforcement
  kEditElementChoice = 201,    // bar diameter and spacing of the element
  kEditUserText = 300,
};
