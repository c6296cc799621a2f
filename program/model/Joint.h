#pragma once
// One concrete-joint system: the geometry of the two members that meet at a construction
// joint, the loads on it, its surface and option flags and the chosen product element. Its
// parts: what the engineer gives it (JointInputs.h), the pieces of the element laid along the
// joint (JointElementLayout, JointLayout.h), the bond lengths of the element's bars
// (JointBondLengths.h) and the design of its shear reinforcement (JointShearDesign.h); its
// line in the document file is JointRecord.h's. What a system fixes as a number or a choice
// (the limits of its members and covers, the member its element is anchored in, α5, its
// traits) is its row (JointSystems.h).
// CJoint is the polymorphic base of the joint systems; every operation has the base answer
// here and the systems replace what differs through the virtuals.
//
// Units: lengths in m, line forces in kN/m, moments in kNm/m, strengths in N/mm²,
// shear reinforcement asw in m²/m. A resistance in kN/m is a stress in N/mm² times a
// length in m times 1000.
//
// The joint reads the design of its project (material classes, shear-element options,
// shear-force line, its document) from the ProjectDesign its document binds it to, and
// what is program-wide (materials, catalogs, design code, partial factors) from the design
// context (DesignContext.h). A joint bound to no project designs with the defaults and lays
// no elements.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "model/ElementJoint.h"
#include "model/ElementVerdict.h"
#include "model/Function.h"
#include "model/JointBondLengths.h"
#include "model/JointForElement.h"
#include "model/JointFormulas.h"
#include "model/JointInputs.h"
#include "model/JointLayout.h"
#include "model/JointShearDesign.h"
#include "model/Language.h"
#include "model/Montak.h"
#include "model/ProjectDesign.h"
#include "model/QSRS.h"

class CJointCOR;
class Material;
class Pt;
struct PartialFactors;

// GetRequiredAsw: vEd exceeds the maximum shear resistance, so no reinforcement carries it.
inline constexpr double kAswAboveMaxResistance = -1.0;
// DesignBending, in as1 and as2: the section cannot be designed (no section, a compression
// zone or a reinforcement area too large); never read as "no reinforcement needed".
inline constexpr double kSectionNotDesignable = -100.0;

// The resistances of GetResistance by index (kN/m), the table the report prints. The first
// three are each system's own:
//   wall–wall a, b: vRdi.max, vRdi, 0;
//   slab systems c to f: without shear reinforcement vRd,c, vRd,c,min, vRd.c.K, with it
//     vRd,asw, vRd,max, 0;
//   corbel: the bar force, 0.3 vRd,max, 0.
enum ResistanceIndex {
  kResistanceFirst = 0,
  kResistanceSecond = 1,
  kResistanceThird = 2,
  kResistanceAnchorage = 3,       // vRd.h
  kResistanceLap = 4,             // vRd.ls
  kResistanceGoverning = 5,       // vRd
  kResistanceCorbelConcrete = 6,  // corbel only: min(max(vRd,c, vRd,c,min), vRd)
};

// The laps of the slab systems' element bars: the lap in member 1 over the available
// anchorage h (of the slab–slab joints d and f, which vRd.h takes) and the lap over ls with
// the bars of the member the element joins (vRd.ls, the only lap of c and e).
enum class LapMember { kFirst, kSecond };

// The tension of a slab connection's bars at the joint, one force of all the actions on them:
// the shear's share shifted by a_l and the tension across the joint, F_E = |vEd|·a_l/z + N_Ed
// (EN 1992-1-1, 9.2.1.4 (2), Eq. (9.3), with 9.2.1.3 (2)), and where the joint carries a
// moment the bar force the moment asks of the bending block; against the force the bars
// develop over the shortest of the bond lengths that carry it (the anchorage or the lap in
// member 1, and the lap over ls). Forces in kN/m.
struct BarTensionTerms {
  bool withMoment = false;  // the joint carries a moment: F_M counts
  double omega = 0.0;       // ω of the bending block, μEds = my / (d² fcd'), ω = 1 − √(1 − 2 μEds)
  double moment = 0.0;      // F_M = ω · fcd' · d (0 without a moment)
  double shiftRatio = 1.0;  // z / a_l
  double shear = 0.0;       // vEd · a_l / z = vEd / (z / a_l)
  double normal = 0.0;      // N_Ed = −nx under tension across the joint; compression is not counted
  double ratio = 0.0;       // r, the least of the anchorage's and the laps'
  double barForce = 0.0;    // fyd.red · as
  bool designable = true;   // the block carries my (μEds ≤ 0.5)
  double Total() const { return moment + shear + normal; }
  double Resistance() const { return ratio * barForce; }
};

// The shift a_l of the bars' tension by the shear (EN 1992-1-1, 9.2.1.3 (2) with 6.2.2 (5) and
// 9.2.1.4; 9.3.1.1 (4) in slabs): a_l = d where no shear reinforcement is laid, a_l =
// z·cot θ/2 where it is, cot θ of the truss laid (bars 1, QSR elements their strut factor).
// The bars carry vEd·a_l/z of the shear, so a resistance of the bar force F takes z/a_l·F.
// Where the reinforcement covers the start of the line only, the rest of the line keeps
// a_l = d with the largest vEd it has there.
struct ShearShift {
  enum class Laid { kNone, kWhole, kPart };
  bool applies = false;     // the system counts the shift; else z/a_l = 1
  Laid laid = Laid::kNone;  // where shear reinforcement is laid along the line
  double z = 0.0;           // lever arm, m
  double d = 0.0;           // effective depth, m
  double cotTheta = 1.0;    // cot θ of the reinforcement laid
  double load = 0.0;        // the line's largest |vEd|, kN/m
  double plainLoad = 0.0;   // the largest |vEd| where none is laid (kPart), kN/m
  // z/a_l with a_l = d, and with a_l = z·cot θ/2.
  double PlainRatio() const { return d > 0.0 && z > 0.0 ? z / d : 0.0; }
  double LaidRatio() const { return cotTheta > 0.0 ? 2.0 / cotTheta : 0.0; }
  // z/a_l that the resistances take: that of the state laid; over a line laid in part the
  // part that asks most of the bars, vEd / max(vEd / (z/a_l)_laid, vEd,plain / (z/d)).
  double Ratio() const;
};

// The interface of a joint whose elements lie in two rows side by side: the rough interface
// of the two rows (vRdi.1, width w2 − a2) and the smooth interface over the whole width
// (vRdi.2, width w2 plus the outer distances), with what the report prints beside them.
struct TwoRowInterface {
  double rowRatio = 0.0;    // ρ of the two rows = 2 as / (w2 − a2)
  double outerWidth = 0.0;  // the distances of the rows from the faces beyond 0.0499 m, summed (m)
  double vRdi1 = 0.0;       // kN/m
  double vRdi2 = 0.0;       // kN/m
  double rowSigma = 0.0;    // σn of the rows' interface: tension over w2 − a2 (N/mm²)
};

// What the input pages allow for a joint's members and covers and what its checks name (m).
struct JointLimits {
  double minB1 = 0.0;
  double maxB1 = 0.0;
  double minB2 = 0.0;
  double maxB2 = 0.0;
  double minCover = 0.0;  // cv1, cv2, cv3 and the corbel's cvr
  double maxCover = 0.0;  // cv1, cv2 and cv3
};

class CJoint : public JointInputs {
public:
  // A joint of the project (null: none), its element chosen with the project's design.
  explicit CJoint(const ProjectDesign* project = nullptr);
  virtual ~CJoint();
  CJoint(const CJoint&) = default;
  CJoint& operator=(const CJoint&) = default;
  // A copy of the joint of its own class (the element search designs on it).
  virtual std::unique_ptr<CJoint> Clone() const { return std::make_unique<CJoint>(*this); }
  // Compares the inputs (JointInputs), the element's name, the standard lengths and the bar
  // results (sele, selds, bCDev and the shear-force line take no part).
  bool operator==(const CJoint& other) const;
  bool operator!=(const CJoint& other) const { return !(*this == other); }
  // The joint's corbel, for what only a corbel has (its lengths lc, ac, al, at, cvr and cvu,
  // their limits and the corbel's own checks); null for a joint without one. The pages, the
  // drawing and the report ask this, never the joint's class.
  virtual const CJointCOR* GetCorbel() const { return nullptr; }
  virtual CJointCOR* GetCorbel() { return nullptr; }

  // --- The project the joint belongs to ---
  // The document's design the joint is designed with; it must outlive the joint (the
  // document holds both). Null: the defaults, no document. Copies share it.
  void SetProject(const ProjectDesign* project) { project_ = project; }
  const ProjectDesign& GetProject() const { return project_ ? *project_ : DefaultProjectDesign(); }

  // --- Setters and plain queries ---
  void SetLength(double value) { Length = value; }
  // Lays standard pieces of 0.8 m; switching it on switches the 1.2 m pieces off.
  void SetSL800(bool value);
  // Lays standard pieces of 1.2 m; switching it on switches the 0.8 m pieces off.
  void SetStandardLength1200(bool value);
  void SetElement(const Montak& element) { Element = element; }
  void SetElementName(const std::string& name) { ElementName = name; }
  // δ = 0.01 m with the cover-deviation option, else 0.005 m
  double GetCoverAllowance() const { return bCDev ? 0.01 : 0.005; }
  // Cover that the lever arm subtracts: cv2 for the systems measured from the cv2 face
  // (kDepthFromCv2Face), else cv3.
  double GetLeverArmCover() const;
  // Whether the element carries a moment, by the system's traits: always (kMomentAlways),
  // for elements of the moment types or without an element (kMomentByElement), that only
  // while fixed (kMomentWhenFixed); otherwise not.
  bool IsMomentJoint(const Montak* element) const;

  // --- Element choice and layout ---
  // Chooses the joint's element. The base takes an element of type code 26 and ignores
  // its arguments; each system chooses its own type code.
  virtual void SelectElement(int flag, int dsIndex, int eIndex);
  // The catalog element of the type with the bar diameter and spacing that fits the joint,
  // the last one of the catalog winning; the joint's own element in place of the catalog
  // element of its name while it still fits. None when no element passes. Where the
  // resistance rests on shear reinforcement designed against the shear-force line (kinds 1
  // and 4 of the slab systems), each candidate is checked with the reinforcement designed
  // for it, on a copy of the joint: the answer never depends on an earlier design.
  const Montak* FindElement(int type, double ds, double e, double lapLength) const;
  // Lays Length into element pieces (Layout). False, and nothing laid, while no document is
  // current.
  bool LayoutElements();
  // The pieces of the element laid along the joint, and the standard piece it prefers; read
  // only: the setters of the standard piece and LayoutElements change it.
  const JointElementLayout& Layout() const { return layout_; }
  // Both standard-piece flags as a stored record holds them, the element's length untouched
  // (SetSL800 and SetStandardLength1200 are the page's).
  void SetStandardPieces(bool standardLength1200, bool sl800) {
    layout_.StandardLength1200 = standardLength1200;
    layout_.SL800 = sl800;
  }
  // Layout and shear-reinforcement design; runs after every change.
  virtual void Design();
  // The design of the shear reinforcement of member 2 (kinds 1 and 4), with what it reads of
  // the joint: its own values and, for an element, the load and resistances it is designed
  // against. Read only: what the engineer gives it goes through the setters below, and it
  // keeps what DesignShearReinforcement designs.
  const JointShearDesign& Shear() const { return shear_; }
  // The shear element of place 0 to 9 (a place outside is ignored), the given transverse
  // spacing sQ (m; up to 0.049 free), the anchor diameter chosen for the QSR design SeldA and
  // the bar diameter given for the bar design BarDsGiven (m; 0 free).
  void SetQSRS(int place, const QSRS& element) { shear_.SetQSRS(place, element); }
  void SetSQ(double value) { shear_.SetSQ(value); }
  void SetSeldA(double value) { shear_.SetSeldA(value); }
  void SetBarDsGiven(double value) { shear_.SetBarDsGiven(value); }
  // Keeps a shear design's result as DesignShearReinforcement keeps it: a design made
  // elsewhere (a drawing's test draws the design it gives).
  void SetShearResult(const ShearResult& result) { shear_.Keep(result); }
  ShearFacts GetShearFacts() const;
  ShearLoads GetShearLoads(const Montak* element) const;
  // The shear-reinforcement step of Design: QSR elements for kind 4, bars for kind 1, for
  // the joint's element.
  void DesignShearReinforcement();
  // Transverse spacing and asw laid of the joint's shear kind (JointShearDesign).
  double GetShearSpacing() const { return shear_.GetShearSpacing(ShearReinfType); }
  double GetLaidAsw() const { return shear_.GetLaidAsw(ShearReinfType); }
  // The shear reinforcement is designed against the shear-force line (kinds 1 and 4) and
  // no reinforcement is needed: the line's largest value stays at vRd,c (EN 1992-1-1,
  // 6.2.1 (3), also above 0.3 vRd,max, which bounds the truss only) and at what the bars carry
  // with a_l = d (GetBarLimitWithoutTruss), so that vRd,c is the resistance.
  bool ConcreteCarriesShearLine(const Montak* element) const;
  // The load above which the design lays reinforcement: the least of vRd,c and the bars' limit
  // with a_l = d (kN/m).
  double GetShearLayThreshold(const Montak* element) const;
  // The largest vEd the element's bars carry with a_l = d (no truss shifting their tension):
  // z/d · r · F with r the least of the anchorage's and the laps'; none (infinity) in a system
  // that does not count the shift (kN/m).
  virtual double GetBarLimitWithoutTruss(const Montak* element) const;
  // Length from the start of the joint over which vEd exceeds the load above which
  // reinforcement is laid (GetShearLayThreshold), for the systems that design against the
  // shear-force line; else 0.
  double GetShearReinfLength() const;
  // ρw,min of the member's shear reinforcement as asw (m²/m): DIN EN 1992-1-1/NA, 9.2.2 (5)
  // with 60 % in slabs (9.3.2 (2)); 0 without the materials.
  double GetMinShearReinforcement() const;
  // A given asw (kind 2) below ρw,min: it counts as no shear reinforcement, neither for the
  // truss (vRd,asw = 0) nor for the shift a_l (DIN EN 1992-1-1/NA, 9.3.2 (2) with EN
  // 1992-1-1, 9.2.2 (5); 9.2.1.3 (2)).
  bool GivenAswBelowMinimum() const;
  // Where the drawings put the shear-force diagram below the section.
  Pt GetShearDiagramOrigin() const;
  // text + "-" + the clear height B2 − cv2 − cv3 in whole mm, cut to whole cm ("-110").
  std::string GetNameWithHeight(const std::string& text) const;

  // --- Surface class and coefficients ---
  // Roughness class for the bar diameter: rough in the wall–wall systems above 0.0139 m,
  // else indented; stored in SFType.
  int UpdateSurfaceType(double ds) const;
  // c: that of the surface class, weighted over the depth where the depth beside the box
  // counts as smooth (kSmoothBesideBox).
  double GetAdhesion(const Montak* element) const;
  double GetSurfaceAdhesion(const Montak* element) const;  // c of the surface class
  // c of a smooth surface (the depth beside the box, wall–wall b's interface over the whole
  // width): 0.2, lost under tension across the joint as every surface's c (IsTensionAcrossJoint
  // of nx) and under dynamic loading.
  double GetSmoothAdhesion() const;
  double GetFriction(const Montak* element) const;          // μ
  double GetStrengthReduction(const Montak* element) const; // ν of the surface

  // --- Geometry ---
  double GetLength() const { return Length; }
  double GetB2() const { return B2; }
  double GetCv2() const { return cv2; }
  double GetCv3() const { return cv3; }
  void SetCv2(double value) { cv2 = value; }
  void SetCv3(double value) { cv3 = value; }
  // The size the joint asks of its window: the same in every system.
  int GetSizeHint() const { return 650; }
  // The member the element is anchored in (its row's AnchorMember): member 2 where true, else
  // member 1. Its thickness and cover are the anchorage's (GetAnchorThickness, GetAnchorCover).
  bool AnchorsInB2() const;
  double GetAnchorThickness() const { return AnchorsInB2() ? B2 : B1; }
  double GetAnchorCover() const { return AnchorsInB2() ? cv2 : cv1; }
  double GetClearHeight(const Montak* element) const;
  // The allowance each side of the clear height and of two stacked boxes: Δ, or δ
  // (kClearHeightByDelta).
  double GetClearHeightAllowance() const;
  virtual bool IsClearHeightLarge(const Montak* element) const;
  // Whether the element is laid twice, side by side.
  bool IsElementTypeAllowed(const Montak* element) const;
  // Distance p1 of the element box from the first face of member 2; second: from the
  // second face. 0 without element.
  virtual double GetElementPosition(const Montak* element, double& second) const;
  double GetElementEccentricity(const Montak* element) const;
  double GetElementLevelPlusHA(const Montak* element) const;
  virtual double GetMinElementCover2(const Montak* element) const;
  virtual double GetMinElementCover3(const Montak* element) const;
  virtual double GetElementWidth(const Montak* element) const;
  virtual double GetElementWidth2(const Montak* element) const;
  virtual double GetA2(const Montak* element) const { return 0.0; }
  // d to the element's bars, or with toCoverLayer to the reinforcement layer at the cover.
  virtual double GetEffectiveDepth(const Montak* element, bool toCoverLayer) const;
  // z = min(d − cv − 30 mm + a1, 0.9 d), cv the cover of the lever arm.
  virtual double GetLeverArm(const Montak* element) const;
  // a1 of the lever arm: the element's distance p3 from the cv3 face in a system whose lever
  // arm counts it (kLeverArmPlusA1), else 0 (m).
  double GetLeverArmA1(const Montak* element) const;
  // The limits of B1, B2 and the covers: its system's row (JointSystem::limits), B1's least
  // by Perp.
  JointLimits GetLimits() const;
  virtual double GetMaxB2ForElement(const Montak* element) const { return GetLimits().maxB2; }
  virtual double GetHMax(const Montak* element) const;
  virtual double GetAvailableAnchorage(const Montak* element) const;
  virtual double GetAvailableLapLength(const Montak* element) const;

  // --- Material-dependent values ---
  double GetSizeFactor(const Montak* element) const;      // k
  double GetKappa1(const Montak* element) const;          // κ1
  double GetVMin(const Montak* element) const;            // v_min, N/mm²
  virtual double GetReinforcementRatio(const Montak* element) const;  // ρ
  virtual double GetNormalStress(const Montak* element) const;    // σcp, N/mm²
  double GetRequiredSteelStress(const Montak* element, double force) const;
  virtual double GetAlpha1(bool flag, const Montak* element) const;
  double GetAlpha5() const;  // α5 of the row in the supporting wall, 1.0 beyond it or for no system
  // The shift a_l of the bars' tension by the shear that the resistances carrying the bar
  // force take (vRd.h, vRd.ls, Ft.Ed), from what is laid where along the joint's line: in the
  // systems that count it (kAnchorageShift), else none (z/a_l = 1).
  ShearShift GetShearShift(const Montak* element) const;

  // --- Resistances (kN/m) and limits ---
  // vRd.c.K applies, in a system that has it (kResistanceK), to a smooth joint without shear
  // reinforcement whose box leaves room for the load to spread. (Virtual for the tests, which
  // make a joint that has it: the surface class taken from the bars is never smooth.)
  virtual bool HasResistanceK(const Montak* element) const;
  bool UsesResistanceK(const Montak* element) const;
  virtual double GetConcreteShearResistance(const Montak* element) const;     // vRd,c
  virtual double GetMinConcreteShearResistance(const Montak* element) const;  // vRd,c,min
  virtual double GetVRdc(const Montak* element) const;          // vRd,c of the shear design
  double GetResistanceK(const Montak* element) const;   // vRd.c.K
  virtual double GetMaxShearResistance(const Montak* element) const;  // 0.3 vRd,max
  // vRd,asw of the shear reinforcement; provided: take the designed bars or shear elements.
  virtual double GetShearReinfResistance(const Montak* element, const QSRS* shearElement,
                                         bool provided) const;
  double GetBarForceResistance(const Montak* element) const;  // fyd.red · as
  // Largest spacing of the shear reinforcement along the joint: min(0.7 B2, 0.3 m) (DIN EN
  // 1992-1-1/NA, Table NA.9.1, vEd up to 0.3 vRd,max)
  double GetMaxShearSpacing() const;
  // Largest transverse spacing of the shear reinforcement: min(B2, 0.8 m) (DIN EN
  // 1992-1-1/NA, Table NA.9.2, vEd up to 0.3 vRd,max)
  double GetMaxTransverseSpacing() const;
  double GetMaxNormalForce() const;                                     // nx.Ed.max
  double GetMinNormalForce(const Montak* element) const;                // nx.Ed.min
  // The lowest normal force the element holds at that force: nx.Ed.min rests on vRd.h and
  // vRd.ls, which tension lowers, so this is the nx with nx = nx.Ed.min(nx) (kN/m), found by
  // taking nx.Ed.min at the last value until it settles. Every nx from it up passes.
  double GetLowestNormalForce(const Montak* element) const;
  // vEd / vRd and vRd with the flags kFlag (kWithResistanceK or not) and barFlag
  // (kRequiredReinforcement or kProvidedReinforcement), ElementJoint.h.
  virtual double GetUtilisation(const Montak* element, int kFlag, int barFlag) const;
  virtual double GetGoverningResistance(const Montak* element, int kFlag, int barFlag) const;
  virtual double GetPartnerResistance(const Montak* element) const { return 0.0; }
  // The resistance of the index (ResistanceIndex); barFlag as for GetGoverningResistance.
  virtual double GetResistance(int index, const Montak* element, bool barFlag) const;
  virtual double GetInterfaceResistance(const Montak* element, double factor) const;
  virtual double GetMaxInterfaceResistance(const Montak* element, double factor) const;
  // The interface of the two element rows (factor 1); none for a joint of one row.
  virtual std::optional<TwoRowInterface> GetTwoRowInterface(const Montak* element) const { return std::nullopt; }
  virtual double GetRequiredRatioFactor(const Montak* element, bool flag) const { return 1.0; }
  // The anchorage of wall–slab and wall–wall that vRd.h takes; none for the other systems.
  virtual BondLengthTerms GetAnchorageTerms(const Montak* element) const { return {}; }
  virtual double GetAnchorageResistance(const Montak* element) const { return 0.0; }
  virtual double GetLapResistance(const Montak* element) const { return 0.0; }
  // The lap that the resistances take (slab systems: in the member given; wall–wall: over
  // ls); none for the other systems.
  virtual BondLengthTerms GetLapTerms(const Montak* element, LapMember member) const { return {}; }
  virtual double GetMomentFromShear(const Montak* element) const { return 0.0; }
  virtual bool UsesShearFunction() const { return false; }
  // The line the joint is checked and designed along: its own line (ShearLine), a single
  // value or a constant line carrying vz. A line of length 0 (a single value, one point, points
  // only at the start) is designed over the joint's length: a constant line of its largest
  // value (ShearLineOverJoint).
  Function GetShearLine() const;
  // The joint's own line has length 0 and is designed over the joint's length.
  bool ShearLineOverJoint() const;
  // The load the joint is checked and designed for, vEd in kN/m: the largest magnitude of
  // its line where the joint designs along one, else vz.
  double GetDesignShearForce() const;
  // vEd typed (kN/m, stored as |v|): a single value or a constant line carries it, a linear
  // line or one through points is scaled to it as its largest magnitude, keeping its shape.
  // A vEd of 0 leaves a line with a shape as it is (Function::ScaleTo), for the next vEd to
  // scale; the pages refuse 0 for a joint designed along such a line.
  void SetShearForce(double v);
  // The own line was edited: vz becomes the largest magnitude of a linear line or one
  // through points, the value the pages show as vEd.
  void FollowShearLine();
  virtual std::string CheckGeometry(const Montak* element) const { return "OK"; }

  // --- Bending of the slab connections (slab–slab d and f, wall–slab e) ---
  // Length factor max(1, required / available length) of the element's bars.
  double GetBendingFactor(const Montak* element, double& available, double& required,
                          double& extra) const;
  double GetMomentResistance(const Montak* element) const;   // my.Rd, signed
  double GetMomentUtilisation(const Montak* element) const;  // my / my.Rd
  // The tension of the bars where they carry more than the shear, whose share alone the shear
  // check takes (vRd.h, vRd.ls): where the joint carries a moment (|my| above 0.00001 kNm/m)
  // or a tension across it (IsTensionAcrossJoint); none for the other systems and joints.
  virtual std::optional<BarTensionTerms> GetBarTension(const Montak* element) const { return std::nullopt; }
  // as1 in cm²/m (kSectionNotDesignable: the section cannot be designed); as2 in cm²/m, the
  // relative moment μEds and normal force νEd, the depth x of the compression zone in m and
  // the mechanical reinforcement ratio ω out.
  double DesignBending(const Montak* element, double& as2Cm2PerM, double& muEds, double& nuEd,
                       double& x, double& omega) const;

  // --- Shear reinforcement the joint requires ---
  // cot θ of the QSR design (1.0 outside the B2 range 0.2 to 0.4 m).
  double GetQsrStrutFactor(const Montak* element) const;
  // Required asw in m²/m: 0 when none is needed, kAswAboveMaxResistance when vEd exceeds the
  // maximum resistance.
  double GetRequiredAsw(const Montak* element, const QSRS* shearElement,
                        bool provided) const;
  // --- System ---
  virtual JointSystemCode GetType() const { return JointSystemCode::kNone; }
  // The bond of the element's bars while their member is concreted (EN 1992-1-1, 8.4.2 (2),
  // Figure 8.2), by the member each bond length lies in. In a slab (the laps of c to f, the
  // anchorage of d and f, and of c and e with the slab on both sides) the bars lie horizontal
  // in a member of depth B2 concreted from its cv2 face up, the bars that carry the bar force
  // at GetTensionBarDepth below the top: good bond where B2 ≤ 250 mm, the bars lie at most
  // 250 mm above the bottom, or, in a member deeper than 600 mm, at least 300 mm below the top;
  // else poor. Bond lengths in a wall (wall–wall a and b, the anchorage of c and e in the wall,
  // the corbel) keep good bond.
  bool LapInGoodBond(const Montak* element, LapMember member) const;
  bool AnchorageInGoodBond(const Montak* element) const;
  // Some bond length of the joint lies in poor bond (the report prints 0.7 fbd).
  bool HasPoorBond(const Montak* element) const;
  // The distance of the element's bars that carry the bar force from the slab's top (the cv2
  // face), m: the lower leg of the lower box where the tension is at the bottom (c and f,
  // whose d is measured from the cv2 face), else the upper leg of the upper box.
  double GetTensionBarDepth(const Montak* element) const;
  virtual bool IsAnchoredInB1() const;  // by the row's AnchorMember
  bool IsFixed() const;  // a system that takes a moment (its row) with |my| > 0.00001

  // --- What the product element asks of its joint ---
  // The joint as the element's check reads it (ElementJoint, Montak::CheckLimits); it refers
  // to this joint, which must outlive it.
  JointForElement ForElement() const { return JointForElement(*this); }

  // --- The document ---
  // Whether a current document exists, and text n of its report language ("" without one).
  bool HasCurrentDocument() const;
  std::string GetReportText(int n) const;

  // The joint's concrete and steel (the project's ConcreteName, SteelName), or none.
  const Material* GetConcrete() const;
  const Material* GetSteel() const;
  // The bond lengths of bars in the joint's concrete and steel in its system.
  JointBondLengths Bonds() const { return {GetConcrete(), GetSteel(), GetType()}; }

  // --- Fields beside the inputs (JointInputs) ---
  // The joint's own shear-force line, as its shear-reinforcement page shows and edits it
  // (the document file carries the selected joint's). Not compared.
  Function ShearLine;
  double selds = 0.008;  // bar diameter chosen for the element; not compared
  double sele = 0.15;    // bar spacing chosen for the element; not compared
  bool bCDev = false;      // cover deviation: δ = 0.01 m instead of 0.005 m; not compared
  std::string ElementName; // full catalog name of the element
  Montak Element;          // the chosen product element

protected:
  // The common end of every element choice: the catalog search for the type with the
  // current element's ds, e and lap length, else the catalog element named fallbackName;
  // the element found is copied with its full name, and the shear reinforcement that its
  // resistance rests on is designed for it. False (joint unchanged) when neither exists.
  bool TakeElement(int type, const std::string& fallbackName);
  bool TakeElement(int type);  // with the default element name of the type
  // The same search for the bar diameter ds and spacing e given.
  bool TakeElement(int type, double ds, double e, const std::string& fallbackName);
  // The check that decides whether a catalog element fits the joint in the element search:
  // Montak::CheckLimits with the full check.
  virtual std::string CheckCandidate(const Montak& element) const;
  friend ElementVerdict JudgeElement(const CJoint& joint, const Montak& element);
  // The check of a candidate: on the joint itself, or with trial (a copy of the joint) given,
  // on the copy after its shear reinforcement has been designed for the candidate.
  std::string JudgeCandidate(const Montak& candidate, CJoint* trial) const;
  // FindElement's walk through the catalog, judging the candidates with trial.
  const Montak* FindCandidate(int type, double ds, double e, double lapLength, CJoint* trial) const;

  // The element box centred in member 2, kept off the faces by the smallest covers.
  double GetCentredElementPosition(const Montak* element, double& second) const;
  // The strength values the checks read.
  const PartialFactors& Factors() const;
  int DesignCode() const;
  // vEd / vRd with the governing resistance of the flags; 0 below vEd = 0.00001 kN/m.
  double GetSectionUtilisation(const Montak* element, int kFlag, int barFlag) const;
  // vRd / vRd.ls (flag set) or vRd / vRd.h, 0 to 1; 0 without element or materials.
  double GetBarLimitRatio(const Montak* element, bool flag) const;
  // Smallest distance of the element box from a face with cover cv: max(cv − δ, 15 mm).
  double GetReducedCover(double cv) const;
  // Bar diameter of the element, 0.008 m without one.
  static double ElementDs(const Montak* element) { return element ? element->ds : 0.008; }

private:
  const ProjectDesign* project_ = nullptr;
  JointElementLayout layout_;
  JointShearDesign shear_;
};

// Whether the system of a code has a wall on at least one side, and whether it is a wall–wall
// one (by its family); false for kNone.
bool IsWallJoint(JointSystemCode code);
bool IsWallWallJoint(JointSystemCode code);

