/*
 * Maps points between world coordinates and one local frame, given by an origin and three angles.
 * RebuildMatrices turns those values into two 4 × 4 matrices: toLocal holds the rotation only, and
 * toWorld holds the rotation plus the origin. It also records the values it used. The conversions
 * call UpdateMatrices first, so direct writes to the public fields are picked up. The setters,
 * copying and reading rebuild at once. The text record carries only the name, origin and angles;
 * the matrices are always derived again.
 */
#include "drawing/RCS.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/TextFile.h"

namespace {

// Multiplies a 4 × 4 matrix by the column (x, y, z, 1) and drops the fourth component; each
// row's sum is taken in Matrix::Multiply's order. A matrix not 4 columns wide gives zeros.
Pt Transform(const Matrix& m, double x, double y, double z) {
  if (m.GetCols() != 4) return Pt();
  const double column[4] = {x, y, z, 1.0};
  // A row that GetRow does not give leaves its component at 0.
  double r[3] = {0.0, 0.0, 0.0};
  for (int i = 0; i < 3; ++i)
    if (const double* row = m.GetRow(i)) {
      double sum = 0.0;
      for (int j = 0; j < 4; ++j) sum += row[j] * column[j];
      r[i] = sum;
    }
  return Pt(r[0], r[1], r[2]);
}

}  // namespace

// built_ starts false, so the first conversion builds both matrices.
RCS::RCS() : toLocal(4, 4) {}

RCS::RCS(const RCS& other)
    : doc(other.doc), Name(other.Name), Origin(other.Origin), phiXX(other.phiXX),
      phiYY(other.phiYY), phiZZ(other.phiZZ), toLocal(4, 4) {
  // The matrices are rebuilt from the copied values rather than copied. This also sets builtFrom_
  // and built_, which the initializer list leaves at their defaults.
  RebuildMatrices();
}

RCS& RCS::operator=(const RCS& other) {
  if (this == &other) return *this;
  doc = other.doc;
  Name = other.Name;
  Origin = other.Origin;
  phiXX = other.phiXX;
  phiYY = other.phiYY;
  phiZZ = other.phiZZ;
  RebuildMatrices();
  return *this;
}

void RCS::Set(const Pt& origin, double xx, double yy, double zz) {
  Origin = origin;
  phiXX = xx;
  phiYY = yy;
  phiZZ = zz;
  RebuildMatrices();
}

void RCS::SetFromAxis(const Pt& a, const Pt& b) {
  Origin = a;
  // phiZZ always ends at 0. An axis with no x or y run keeps 0 for the matching angle.
  phiXX = phiYY = phiZZ = 0.0;
  // Example: a = (0, 0, 0) and b = (1, 0, 1) give dx = 1 and dz = 1, so phiYY = atan(1) = pi/4 and
  // phiXX stays 0. b = (0, 1, 1) gives phiXX = −pi/4.
  const double dx = b.x - a.x, dy = b.y - a.y;
  double dz = b.z - a.z;
  if (dz < kZeroTolerance) dz = 0.0;  // also every downward axis
  // With dz = 0 the quotients are ±infinity and atan gives ±pi/2.
  if (std::fabs(dx) > kZeroTolerance) phiYY = std::atan(dx / dz);
  if (std::fabs(dy) > kZeroTolerance) phiXX = -std::atan(dy / dz);
  RebuildMatrices();
}

void RCS::SetFromPoints(const Pt& a, const Pt& b, const Pt& c) {
  // No turn about Y. The elevation about X is applied before the heading about Z.
  Set(a, a.Elevation(c), 0.0, a.HeadingXY(b));
}

void RCS::SetName(const std::string& name) {
  Name = name;
  // ReadText reads the name as one blank-delimited token, so a blank would split it when read
  // back.
  std::replace(Name.begin(), Name.end(), ' ', '_');
}

Pt RCS::LocalToWorld(const Pt& local) {
  // Origin and the angles are public, so each conversion must check them.
  UpdateMatrices();
  return Transform(toWorld, local.x, local.y, local.z);
}

Pt RCS::WorldToLocal(const Pt& world) {
  UpdateMatrices();
  // toLocal carries no translation, so the origin is taken off here first.
  return Transform(toLocal, world.x - Origin.x, world.y - Origin.y, world.z - Origin.z);
}

void RCS::UpdateMatrices() {
  // The same bits give the same matrices.
  const double now[6] = {Origin.x, Origin.y, Origin.z, phiXX, phiYY, phiZZ};
  // The comparison is by bits, not ==. A NaN angle still matches itself, and 0.0 against −0.0 only
  // costs a rebuild.
  if (built_ && std::memcmp(now, builtFrom_, sizeof now) == 0) return;
  RebuildMatrices();
}

void RCS::RebuildMatrices() {
  const double sX = std::sin(phiXX), cX = std::cos(phiXX);
  const double sY = std::sin(phiYY), cY = std::cos(phiYY);
  const double sZ = std::sin(phiZZ), cZ = std::cos(phiZZ);
  if (toLocal.GetRows() != 4 || toLocal.GetCols() != 4) toLocal.Allocate(4, 4);
  // Example: phiZZ = pi/2 with the other angles 0 gives the rows (0, 1, 0), (−1, 0, 0), (0, 0, 1).
  // The world x axis then becomes local −y.
  const double rows[4][4] = {
      {cZ * cY, sZ * cY, -sY, 0.0},
      {sY * sX * cZ - sZ * cX, sY * sX * sZ + cZ * cX, cY * sX, 0.0},
      {sY * cX * cZ + sZ * sX, sY * cX * sZ - cZ * sX, cY * cX, 0.0},
      {0.0, 0.0, 0.0, 1.0}};
  for (int i = 0; i < 4; ++i)
    if (double* row = toLocal.GetRow(i)) std::copy(rows[i], rows[i] + 4, row);
  toWorld = toLocal.Transpose();  // the inverse of the rotation
  const double origin[3] = {Origin.x, Origin.y, Origin.z};
  for (int i = 0; i < 3; ++i)
    if (double* row = toWorld.GetRow(i)) row[3] = origin[i];
  // Same layout as the array UpdateMatrices compares against.
  const double from[6] = {Origin.x, Origin.y, Origin.z, phiXX, phiYY, phiZZ};
  std::memcpy(builtFrom_, from, sizeof from);
  built_ = true;
}

void RCS::ReadText(TextStream& in) {
  std::string name;
  in >> name;
  // A name stored as "null" cannot be told apart from no name, so it reads back empty.
  Name = name == "null" ? std::string() : name;
  Origin.ReadText(in);
  in >> phiXX >> phiYY >> phiZZ;
  RebuildMatrices();
}

void RCS::WriteText(TextWriter& out) const {
  // An empty name is written as a token so that ReadText still finds the origin next.
  out << (Name.empty() ? std::string("null") : Name) << "  ";
  Origin.WriteText(out);
  out << phiXX << "  " << phiYY << "  " << phiZZ << "\r\n";
}
