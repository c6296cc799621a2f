#pragma once
// The joint systems: one row per system, read by every layer that offers, makes, draws or
// reports a system. A system has two numbers: its code (1 …, GetType, stored in the document
// file) and its index (0 …, the document's SelJoint, the input page's and the ribbon's
// order); both follow the rows.
#include <cstddef>
#include <iterator>
#include <memory>

#include "model/ElementJoint.h"

class CJoint;
class CJointWWA;
class CJointWWB;
class CJointWSC;
class CJointSSD;
class CJointWSE;
class CJointSSF;
class CJointCOR;

struct ProjectDesign;

// System indices (SelJoint).
enum SystemIndex { kWWA = 0, kWWB = 1, kWSC = 2, kSSD = 3, kWSE = 4, kSSF = 5, kCOR = 6 };

// The members a joint connects.
enum class JointFamily { kWallWall, kWallSlab, kSlabSlab, kCorbel };

// The shear-reinforcement kinds a system allows, as bits 1 << kind (kShearReinf…).
inline constexpr unsigned kOnlyWithoutShearReinf = 1u << 0;
inline constexpr unsigned kAllShearReinfKinds = (1u << 5) - 1;  // none, bars, given asw, vRd,max, QSR

// Makes the joint class J in the project given (null: none); defined for the seven classes.
template <class J>
std::unique_ptr<CJoint> MakeJointOf(const ProjectDesign* project);

struct JointSystem {
  int code;                // GetType, the document file's number
  int index;               // SelJoint
  const char* key;         // short name
  unsigned nameText;       // language text of the system's name (dialog bar, ribbon, drawing header)
  unsigned reportNameText; // language text of its name in the report
  JointFamily family;
  bool takesMoment;        // a moment my fixes the joint (IsFixed)
  bool lapsBars;           // the bars lap (l0) rather than anchor (lb) across the joint
  bool stacksElements;     // a large clear height takes two element boxes, one above the other
  unsigned shearKinds;     // the shear-reinforcement kinds it allows
  bool shearPage;          // the input sheet has the shear-reinforcement page
  const char* pictureFolder;  // folder of its element pictures below bmp/
  const char* helpTopic;      // page of the help that describes it
  std::unique_ptr<CJoint> (*make)(const ProjectDesign*);

  constexpr bool IsCorbel() const { return family == JointFamily::kCorbel; }
  constexpr bool IsWallWall() const { return family == JointFamily::kWallWall; }
  constexpr bool IsSlabSlab() const { return family == JointFamily::kSlabSlab; }
  // A slab on at least one side: the wall–slab and slab–slab systems.
  constexpr bool HasSlab() const { return family == JointFamily::kWallSlab || family == JointFamily::kSlabSlab; }
  // A wall on at least one side: every system but the slab–slab ones.
  constexpr bool HasWall() const { return family != JointFamily::kSlabSlab; }
  constexpr bool AllowsShearKind(int kind) const { return kind >= 0 && kind < 32 && (shearKinds >> kind) & 1u; }
  // The input sheet shows the corbel page in place of the system page.
  constexpr bool CorbelPage() const { return IsCorbel(); }
};

// clang-format off
inline constexpr JointSystem kJointSystems[] = {
  // code             index key    name report family                  moment laps   stacks shear kinds              shear  pictures   help
  {kSystemWallWallA, kWWA, "WWA", 42, 152, JointFamily::kWallWall, false, false, false, kOnlyWithoutShearReinf, false, "A/",      "intro.htm",          &MakeJointOf<CJointWWA>},
  {kSystemWallWallB, kWWB, "WWB", 43, 153, JointFamily::kWallWall, false, false, false, kOnlyWithoutShearReinf, false, "B/",      "intro.htm",          &MakeJointOf<CJointWWB>},
  {kSystemWallSlabC, kWSC, "WSC", 44, 154, JointFamily::kWallSlab, true,  false, true,  kAllShearReinfKinds,    true,  "C/",      "intro.htm",          &MakeJointOf<CJointWSC>},
  {kSystemSlabSlabD, kSSD, "SSD", 45, 155, JointFamily::kSlabSlab, true,  true,  true,  kAllShearReinfKinds,    true,  "D/",      "intro.htm",          &MakeJointOf<CJointSSD>},
  {kSystemWallSlabE, kWSE, "WSE", 46, 156, JointFamily::kWallSlab, true,  true,  true,  kAllShearReinfKinds,    true,  "E/",      "intro.htm",          &MakeJointOf<CJointWSE>},
  {kSystemSlabSlabF, kSSF, "SSF", 47, 157, JointFamily::kSlabSlab, true,  true,  false, kAllShearReinfKinds,    true,  "F/",      "intro.htm",          &MakeJointOf<CJointSSF>},
  {kSystemCorbel,    kCOR, "COR", 48,  48, JointFamily::kCorbel,   false, false, false, kOnlyWithoutShearReinf, false, "Corbel/", "systems.htm#corbel", &MakeJointOf<CJointCOR>},
};
// clang-format on

inline constexpr int kSystemCount = static_cast<int>(std::size(kJointSystems));

// The rows are in code order, without gaps: code = index + 1.
constexpr bool JointSystemsInOrder() {
  for (int i = 0; i < kSystemCount; ++i)
    if (kJointSystems[i].index != i || kJointSystems[i].code != i + 1) return false;
  return true;
}
static_assert(JointSystemsInOrder(), "the joint systems are numbered 1 … N and 0 … N − 1 in row order");

// Whether a layer's table keyed by system code (each row names its code in `system`) has
// one row per joint system, in code order: the layers above assert it of their tables.
template <class Row, std::size_t N>
constexpr bool FollowsJointSystems(const Row (&rows)[N]) {
  if (N != static_cast<std::size_t>(kSystemCount)) return false;
  for (int i = 0; i < kSystemCount; ++i)
    if (rows[i].system != kJointSystems[i].code) return false;
  return true;
}

// The system of a code or an index; null for any other number.
constexpr const JointSystem* FindJointSystem(int code) {
  return code >= 1 && code <= kSystemCount ? &kJointSystems[code - 1] : nullptr;
}
constexpr const JointSystem* JointSystemAt(int index) {
  return index >= 0 && index < kSystemCount ? &kJointSystems[index] : nullptr;
}
// Whether the bars of the system of a code lap across the joint; false for any other code.
constexpr bool LapsBars(int code) {
  const JointSystem* system = FindJointSystem(code);
  return system && system->lapsBars;
}
// Whether the code names a system beside the wall–wall ones (a slab or the corbel in member 2).
constexpr bool IsBesideWallWall(int code) {
  const JointSystem* system = FindJointSystem(code);
  return system && !system->IsWallWall();
}
constexpr int SystemIndexOfCode(int code) { return code - 1; }
constexpr int SystemCodeOfIndex(int index) { return index + 1; }

// The joint of a system code in the project given (null: none); null for any other code.
std::unique_ptr<CJoint> MakeJointOfSystem(int systemCode, const ProjectDesign* project = nullptr);
