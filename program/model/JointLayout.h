#pragma once
// How the length of a joint is divided into element pieces (lengths in m).
#include <vector>

#include "base/ObjectVector.h"

// The pieces of a joint of length L in laying order: standard pieces of 0.8 m (sl800) or
// 1.2 m (standard1200) that cover at least L − 0.0499 m, else fitting pieces: 1.2 m pieces
// down to a rest between 2.4001 and 3.6001 m, then one, two or three equal fitting pieces
// from the tables. At most kMaxElementPieces pieces are laid.
std::vector<double> LayoutElementLengths(double L, bool sl800, bool standard1200);

// A joint longer than 12 km is not a joint: its layout stops here.
inline constexpr int kMaxElementPieces = 10000;

// The one fitting piece for a rest b below 1.2499 m: b cut down to the 0.05 m grid, at least 0.6 m.
double SingleFittingPiece(double b);
// Each of the two fitting pieces for a rest b from 1.2499 up to 2.4999 m.
double DoubleFittingPiece(double b);
// Each of the three fitting pieces for a rest b from 2.4999 up to 3.7499 m.
double TripleFittingPiece(double b);

// The pieces of the element laid along a joint, in laying order, and the standard piece the
// layout prefers. The joint holds one (CJoint::Layout) and lays its length into it.
class JointElementLayout {
public:
  // Divides a joint of length L (m) into element pieces (ElementLengths).
  void LayoutElements(double L);
  int CountStandardElements() const;
  int CountFittingElements() const;
  double GetLastElementLength() const;

  bool SL800 = false;      // standard pieces of 0.8 m
  bool StandardLength1200 = true;  // standard pieces of 1.2 m
  ObjectVector<double> ElementLengths;  // m, in laying order
};
