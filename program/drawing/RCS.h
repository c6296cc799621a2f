#pragma once
// Reference (user) coordinate system: an origin and three rotation angles in radians that
// place a local frame in the world. A local point is turned about X by phiXX, then about Y
// by phiYY, then about Z by phiZZ (R = Rz·Ry·Rx), then shifted by the origin. The two
// matrices are derived from these five values: a use rebuilds them when a value has changed
// since they were built.
#include <string>

#include "base/Matrix.h"
#include "base/Pt.h"

class DrawDoc;

class RCS {
public:
  RCS();
  RCS(const RCS& other);
  RCS& operator=(const RCS& other);
  virtual ~RCS() = default;

  void Set(const Pt& origin, double phiXX, double phiYY, double phiZZ);
  // Origin a and angles that tilt the local z axis towards b.
  void SetFromAxis(const Pt& a, const Pt& b);
  // Origin a; phiXX the elevation of a→c, phiZZ the heading of a→b.
  void SetFromPoints(const Pt& a, const Pt& b, const Pt& c);
  // Stores the name with every blank replaced by "_".
  void SetName(const std::string& name);
  // The name the document's list finds a system by (no generated names for these).
  const std::string& GetName() const { return Name; }

  Pt LocalToWorld(const Pt& local);
  Pt WorldToLocal(const Pt& world);
  void RebuildMatrices();

  // [RCSS] record: name ("null" for none), two blanks, the origin's point record,
  // phiXX, phiYY, phiZZ in radians separated by two blanks, CR LF.
  virtual void ReadText(TextStream& in);
  virtual void WriteText(TextWriter& out) const;

  DrawDoc* doc = nullptr;  // the owning document; not owned, not used by the record
  std::string Name;
  Pt Origin;
  double phiXX = 0.0;
  double phiYY = 0.0;
  double phiZZ = 0.0;
  Matrix toLocal;  // 4 × 4, upper 3 × 3 = Rᵀ
  Matrix toWorld;  // 4 × 4, upper 3 × 3 = R, last column the origin

private:
  // Rebuilds the matrices unless they were built from the present origin and angles: a
  // drawing turns thousands of points through one system.
  void UpdateMatrices();
  // The origin's x, y, z and the three angles the matrices were last built from.
  double builtFrom_[6] = {};
  bool built_ = false;
};
