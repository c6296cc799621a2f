/*
 * Rules of the joint system page: which controls each joint system enables, shows and labels, how
 * typed and spun values are limited, and how they go into the joint. Values move in page units:
 * the length in m, vEd, nx and my as stored, every other length in whole millimetres, which Store
 * turns back into metres. ApplyPageEdit and ApplyPageSpin both check HasPageValue first. They then
 * limit the value through PageValueLimits, HoldNormalForce, SignedMoment or StepValue, and call
 * Store only when the value differs from the one before. EditOf and kSpins are indexed by the
 * PageValue number from kValueLength to kValueMy, so both tables must follow the enum's order.
 */
#include "document/SystemPageRules.h"

#include <cmath>
#include <initializer_list>

#include "base/NumberFormat.h"
#include "model/DesignContext.h"
#include "model/ElementJoint.h"
#include "model/Joint.h"
#include "model/JointCOR.h"
#include "model/JointSystems.h"

namespace {

// Language texts of the labels.
constexpr unsigned kTextCorbelB1 = 109;
constexpr unsigned kTextSlab = 110;
constexpr unsigned kTextCorbelB2 = 111;
constexpr unsigned kTextJointLength = 113;
constexpr unsigned kTextCover = 117;
constexpr unsigned kTextCorbelWidth = 120;

// Rows of label, spin, edit and unit.
using Row = std::initializer_list<int>;
constexpr Row kLengthRow = {kCtlLengthLabel, kCtlLengthSpin};  // the edit is never disabled
constexpr Row kB1Row = {kCtlB1Label, kCtlB1Spin, kCtlB1Edit, kCtlB1Unit};
constexpr Row kB2Row = {kCtlB2Label, kCtlB2Spin, kCtlB2Edit, kCtlB2Unit};
constexpr Row kCv1Row = {kCtlCv1Label, kCtlCv1Spin, kCtlCv1Edit, kCtlCv1Unit};
constexpr Row kCv2Row = {kCtlCv2Label, kCtlCv2Spin, kCtlCv2Edit, kCtlCv2Unit};
constexpr Row kCv3Row = {kCtlCv3Label, kCtlCv3Spin, kCtlCv3Edit, kCtlCv3Unit};
constexpr Row kCvrRow = {kCtlCvrLabel, kCtlCvrSpin, kCtlCvrEdit, kCtlCvrUnit};
constexpr Row kHuRow = {kCtlHuLabel, kCtlHuSpin, kCtlHuEdit, kCtlHuUnit};
// The four corbel rows lc, ac, al and at are shown or hidden together, only for the corbel.
constexpr Row kCorbelRows = {kCtlLcLabel, kCtlLcSpin, kCtlLcEdit, kCtlLcUnit, kCtlAcLabel, kCtlAcSpin,
                             kCtlAcEdit, kCtlAcUnit, kCtlAlLabel, kCtlAlSpin, kCtlAlEdit, kCtlAlUnit,
                             kCtlAtLabel, kCtlAtSpin, kCtlAtEdit, kCtlAtUnit};
constexpr Row kVEdRow = {kCtlVEdEdit, kCtlVEdSpin, kCtlForceUnit};
constexpr Row kNxRow = {kCtlNxLabel, kCtlNxEdit, kCtlNxSpin};
constexpr Row kMyRow = {kCtlMyLabel, kCtlMyEdit, kCtlMyUnit};
// The reset hides all of these. Later, only kCtlSlabLeft, kCtlB4ds, kCtlMySpin and the three
// shear-page controls are shown again, by the systems that need them; the rest stay hidden for
// every system.
constexpr Row kHidden = {kCtlDesignAgain, kCtlSlabLeft, kCtlB4ds, kCtlBox1064, kCtlPositive, kCtlNegative,
                         kCtlIndented, kCtlSmooth, kCtlCDev, kCtlB2LengthLabel, kCtlB2LengthEdit,
                         kCtlShearButton, kCtlSystemButton, kCtlBottomStrip, kCtlMySpin};

// The default true lets a caller write Enable(layout, row) to switch a whole row on after the
// reset switched it off.
void Enable(ControlLayout& layout, Row row, bool enabled = true) {
  for (int id : row) layout[id].enabled = enabled;
}
void Show(ControlLayout& layout, Row row, bool shown = true) {
  for (int id : row) layout[id].shown = shown;
}

// Lengths shown in millimetres.
double Mm(double metres) { return metres * 1000.0; }
double Metres(double mm) { return mm * 0.001; }
// Slack for millimetre limits given in metres (0.115 m × 1000 is not exactly 115).
constexpr double kMmSlack = 1e-6;
// LowerMm rounds up and UpperMm rounds down, so limits are whole millimetres inside the range. For
// example, 0.115 m gives 115 both ways, while 0.1154 m gives a lower limit of 116 and an upper
// limit of 115.
double LowerMm(double metres) { return std::ceil(Mm(metres) - kMmSlack); }
double UpperMm(double metres) { return std::floor(Mm(metres) + kMmSlack); }

constexpr double kMinLength = 0.6;     // m
constexpr double kMaxLength = 1000.0;  // m
constexpr double kLengthStep = 0.1;    // m
// An open bound, used where a value has no limit on one side.
constexpr double kNoLimit = 1e9;
constexpr double kNormalForceMargin = 0.001;  // kN/m inside the normal-force limits
// A new value closer than this to the old one counts as unchanged and is not stored.
constexpr double kSame = 1e-9;

// The type code is checked before the cast, so a joint typed as another system gives null whatever
// its class is.
const CJointCOR* Corbel(const CJoint& joint) {
  return joint.GetType() == kSystemCorbel ? dynamic_cast<const CJointCOR*>(&joint) : nullptr;
}
CJointCOR* Corbel(CJoint& joint) {
  return joint.GetType() == kSystemCorbel ? dynamic_cast<CJointCOR*>(&joint) : nullptr;
}

// The moment by the sign rule: slab–slab d and wall–slab e carry hogging moments (−|my|),
// slab–slab f sagging ones (+|my|); false for the systems that take no moment here.
bool SignedMoment(const CJoint& joint, double typed, double& my) {
  switch (joint.GetType()) {
    case kSystemSlabSlabD:
    case kSystemWallSlabE:
      // ApplyPageEdit passes the same variable as typed and my; the right side reads it before the
      // assignment overwrites it.
      my = -std::fabs(typed);
      return true;
    case kSystemSlabSlabF:
      my = std::fabs(typed);
      return true;
    default:
      return false;
  }
}

// The shear force vEd is stored as |v|; the shear-force line starts with it and the
// corbel's horizontal force follows as 0.2 vEd.
void StoreShearForce(CJoint& joint, Function& shearLine, double v) {
  joint.vz = std::fabs(v);
  shearLine.SetLValue(joint.vz);
  // The joint's vz is set first because nx is derived from it: a vEd of 50 kN/m gives an nx of 10
  // on a corbel.
  if (Corbel(joint)) joint.nx = std::fabs(0.2 * joint.vz);
}

// The moment changed: the wall–slab e and slab–slab f systems choose their element again
// (the sign of the moment decides whether the joint is fixed).
void AfterMoment(CJoint& joint) {
  // This runs after my is stored, so the element choice sees the new moment.
  if (joint.GetType() == kSystemWallSlabE || joint.GetType() == kSystemSlabSlabF) joint.SelectElement(0, -1, -1);
}

// Stores v (page units) into the joint.
void Store(CJoint& joint, Function& shearLine, PageValue value, double v) {
  CJointCOR* corbel = Corbel(joint);
  switch (value) {
    case kValueLength: joint.SetLength(v); break;
    case kValueB1: joint.B1 = Metres(v); break;
    case kValueB2: joint.B2 = Metres(v); break;
    case kValueCv1: joint.cv1 = Metres(v); break;
    case kValueCv2: joint.SetCv2(Metres(v)); break;
    case kValueCv3:
      joint.SetCv3(Metres(v));
      // On the corbel the Cv3 row is labelled c vu, and the same value also becomes its cvu.
      if (corbel) corbel->cvu = Metres(v);
      break;
    case kValueCvr: if (corbel) corbel->cvr = Metres(v); break;
    case kValueLc: if (corbel) corbel->lc = Metres(v); break;
    case kValueAc: if (corbel) corbel->ac = Metres(v); break;
    case kValueAl: if (corbel) corbel->al = Metres(v); break;
    case kValueAt: if (corbel) corbel->at = Metres(v); break;
    case kValueHu: joint.hA = Metres(v); break;
    case kValueVEd: StoreShearForce(joint, shearLine, v); break;
    case kValueNx: joint.nx = v; break;
    case kValueMy:
      joint.my = v;
      AfterMoment(joint);
      break;
  }
}

// The normal force held to its limits: above the maximum it takes the maximum less 0.001,
// below the minimum (for the joint's element) the minimum plus 0.001; the upper bound first.
double HoldNormalForce(const CJoint& joint, double nx) {
  const double upper = joint.GetMaxNormalForce();
  const double lower = joint.GetMinNormalForce(&joint.Element);
  // With crossed limits, say a lower of 10 and an upper of 5, an nx of 20 gives 4.999 and an nx of
  // 3 gives 10.001.
  if (nx > upper) return upper - kNormalForceMargin;
  if (nx < lower) return lower + kNormalForceMargin;
  return nx;
}

}  // namespace

LayoutFlags LayoutFlagsOf(const CJoint& joint, int system) {
  LayoutFlags flags;
  // Perp counts only for wall–wall a and b, so a Perp left set on another system never enables the
  // B1 row.
  flags.perp = (system == kWWA || system == kWWB) && joint.Perp;
  flags.slabLeft = joint.SlabLeft;
  flags.shearReinfType = joint.ShearReinfType;
  // The result matters only to wall–slab c, whose hu row needs a smooth surface.
  flags.surfaceSmooth = joint.UpdateSurfaceType(joint.Element.ds) == kSurfaceSmooth;
  flags.my = joint.my;
  return flags;
}

// The layout is built in three passes: reset, labels, then the system's own enables and shows.
// Later passes overwrite earlier ones, so the reset must come first.
ControlLayout layoutFor(int system, const LayoutFlags& flags, LanguageText text, const TemplateLabels& labels) {
  // An unknown system falls back to wall–wall a, both for the table row and for the switch below.
  if (!JointSystemAt(system)) system = kWWA;
  const JointSystem& row = *JointSystemAt(system);
  ControlLayout layout;
  // The reset: every system-dependent control disabled or hidden.
  Enable(layout, kLengthRow, false);
  Enable(layout, kB1Row, false);
  Enable(layout, kB2Row, false);
  Enable(layout, kCv1Row, false);
  Enable(layout, kCv2Row, false);
  Enable(layout, kCv3Row, false);
  layout[kCtlLengthEdit] = ControlState{};
  layout[kCtlPerp].shown = row.IsWallWall();
  Enable(layout, kNxRow, false);
  Enable(layout, kVEdRow, false);
  Enable(layout, kMyRow, false);
  Show(layout, kCvrRow, false);
  Show(layout, kHuRow, false);
  Show(layout, kCorbelRows, false);
  Show(layout, kHidden, false);
  layout[kCtlSignPicture].enabled = false;

  // Labels: every system sets them all.
  const std::string cover = text(kTextCover);
  const std::string length = text(kTextJointLength) + " L =";
  layout[kCtlB1Label].label = labels.b1;
  layout[kCtlB2Label].label = labels.b2;
  layout[kCtlLengthLabel].label = length;
  layout[kCtlCv2Label].label = cover + " c&v2 \u2265 ";
  layout[kCtlCv3Label].label = cover + " c&v3 \u2265 ";
  // Only slab–slab f and the corbel replace the common labels; on the corbel the B2 row labels the
  // height h and the length row the width bw.
  if (system == kSSF) {
    layout[kCtlB1Label].label = text(kTextSlab) + " B1 =";
    layout[kCtlB2Label].label = text(kTextSlab) + " B2 =";
  } else if (system == kCOR) {
    layout[kCtlB1Label].label = text(kTextCorbelB1) + " B1 =";
    layout[kCtlB2Label].label = text(kTextCorbelB2) + " h =";
    layout[kCtlLengthLabel].label = text(kTextCorbelWidth) + " bw =";
    layout[kCtlCv2Label].label = cover + " c&vo \u2265 ";
    layout[kCtlCv3Label].label = cover + " c&vu \u2265 ";
  }

  // What the system enables and shows.
  Enable(layout, kLengthRow);
  Enable(layout, kB2Row);
  Enable(layout, kCv2Row);
  Enable(layout, kCv3Row);
  Enable(layout, kVEdRow);
  // The B1 and cv1 rows go together. They are enabled for wall–slab c and e, for the corbel, and
  // for wall–wall with Perp; wall–wall a without Perp leaves both disabled.
  const bool b1Row = system == kWSC || system == kWSE || system == kCOR || (row.IsWallWall() && flags.perp);
  Enable(layout, kB1Row, b1Row);
  Enable(layout, kCv1Row, b1Row);
  switch (system) {
    case kWWA:
    case kWWB:
      layout[kCtlPerp].shown = true;
      Enable(layout, kNxRow);
      layout[kCtlSignPicture].enabled = true;
      break;
    case kWSC:
      layout[kCtlSlabLeft].shown = true;
      // Wall–slab c shows hu only on a smooth surface without shear reinforcement; wall–slab e
      // below needs only the missing shear reinforcement.
      Show(layout, kHuRow, flags.surfaceSmooth && flags.shearReinfType == kShearReinfNone);
      break;
    case kSSD:
      // Slab–slab d enables the moment's label and edit but not its unit.
      Enable(layout, {kCtlMyLabel, kCtlMyEdit});
      layout[kCtlMySpin].shown = true;
      break;
    case kWSE:
      layout[kCtlSlabLeft].shown = true;
      Show(layout, kHuRow, flags.shearReinfType == kShearReinfNone);
      Enable(layout, kMyRow);
      layout[kCtlMySpin].shown = true;
      break;
    case kSSF:
      Enable(layout, kMyRow);
      layout[kCtlMySpin].shown = true;
      break;
    case kCOR:
      layout[kCtlSlabLeft].shown = true;
      // B4ds is shown only when the slab is not on the left.
      layout[kCtlB4ds].shown = !flags.slabLeft;
      Show(layout, kCvrRow);
      Show(layout, kCorbelRows);
      break;
  }
  // This runs after the switch, so any system whose table row has a shear page gets the three
  // shear controls.
  if (row.shearPage) Show(layout, {kCtlShearButton, kCtlSystemButton, kCtlBottomStrip});
  return layout;
}

// The value must lie between kValueLength and kValueMy; its enum number is the index into kEdits.
int EditOf(PageValue value) {
  static constexpr int kEdits[] = {kCtlLengthEdit, kCtlB1Edit, kCtlB2Edit, kCtlCv1Edit, kCtlCv2Edit,
                                   kCtlCv3Edit,    kCtlCvrEdit, kCtlLcEdit, kCtlAcEdit,  kCtlAlEdit,
                                   kCtlAtEdit,     kCtlHuEdit,  kCtlVEdEdit, kCtlNxEdit, kCtlMyEdit};
  return kEdits[value];
}

bool PageValueOfControl(int control, PageValue& value) {
  static constexpr int kSpins[] = {kCtlLengthSpin, kCtlB1Spin, kCtlB2Spin, kCtlCv1Spin, kCtlCv2Spin,
                                   kCtlCv3Spin,    kCtlCvrSpin, kCtlLcSpin, kCtlAcSpin,  kCtlAlSpin,
                                   kCtlAtSpin,     kCtlHuSpin,  kCtlVEdSpin, kCtlNxSpin, kCtlMySpin};
  // The edit and the spin of each value are tried in turn. A control of neither, such as a label,
  // returns false and leaves value unchanged.
  for (int v = kValueLength; v <= kValueMy; ++v) {
    if (EditOf(static_cast<PageValue>(v)) == control || kSpins[v] == control) {
      value = static_cast<PageValue>(v);
      return true;
    }
  }
  return false;
}

bool HasPageValue(const CJoint& joint, PageValue value) {
  switch (value) {
    case kValueCvr:
    case kValueLc:
    case kValueAc:
    case kValueAl:
    case kValueAt:
      return Corbel(joint) != nullptr;
    case kValueHu:
      return joint.GetType() == kSystemWallSlabC || joint.GetType() == kSystemWallSlabE;
    default:
      return true;
  }
}

// A corbel value read from a joint of another system gives 0.
double ReadPageValue(const CJoint& joint, PageValue value) {
  const CJointCOR* corbel = Corbel(joint);
  auto mm = [](double metres) { return static_cast<double>(MetresToMillimetres(metres)); };
  switch (value) {
    case kValueLength: return joint.GetLength();
    case kValueB1: return mm(joint.GetAnchorThickness());
    case kValueB2: return mm(joint.B2);
    case kValueCv1: return mm(joint.GetAnchorCover());
    case kValueCv2: return mm(joint.cv2);
    case kValueCv3: return mm(joint.cv3);
    case kValueCvr: return corbel ? mm(corbel->cvr) : 0.0;
    case kValueLc: return corbel ? mm(corbel->lc) : 0.0;
    case kValueAc: return corbel ? mm(corbel->ac) : 0.0;
    case kValueAl: return corbel ? mm(corbel->al) : 0.0;
    case kValueAt: return corbel ? mm(corbel->at) : 0.0;
    case kValueHu: return mm(joint.hA);
    case kValueVEd: return joint.vz;
    case kValueNx: return joint.nx;
    case kValueMy: return joint.my;
  }
  return 0.0;
}

// The limits are written in page units, and the return tells whether they apply. False, as for vEd
// and my, means the caller does not clamp.
bool PageValueLimits(const CJoint& joint, PageValue value, double& lower, double& upper) {
  const CJointCOR* corbel = Corbel(joint);
  auto mm = [&](double low, double high) {
    lower = LowerMm(low);
    upper = UpperMm(high);
    return true;
  };
  switch (value) {
    case kValueLength:
      lower = kMinLength;
      upper = kMaxLength;
      return true;
    case kValueB1: return mm(joint.GetMinB1(), joint.GetMaxB1());
    // The corbel's height is not held to its limits: the corbel's geometry check names the
    // violated one ("h.max = 360") beside the value as typed. It stays above 0 (1 mm).
    case kValueB2:
      if (corbel) {
        lower = 1.0;
        upper = kNoLimit;
        return true;
      }
      return mm(joint.GetMinB2(), joint.GetMaxB2());
    case kValueCv1: return mm(joint.GetMinCv1(), joint.GetMaxCover());
    case kValueCv2: return mm(joint.GetMinCv2(), joint.GetMaxCover());
    case kValueCv3: return mm(joint.GetMinCv3(), joint.GetMaxCover());
    // The && evaluates mm only for a corbel, so lower and upper stay untouched on other joints.
    case kValueCvr: return corbel && mm(joint.GetMinCvr(), corbel->GetEndDistance(&joint.Element));
    // The corbel's lengths stay above 0 (its geometry check reports the rest).
    case kValueLc:
    case kValueAc:
    case kValueAl:
      lower = 1.0;
      upper = kNoLimit;
      // The limits are written even for a non-corbel, but the false return tells the caller to
      // ignore them.
      return corbel != nullptr;
    case kValueAt: return corbel && mm(corbel->GetMinAt(), corbel->GetMaxAt());
    // hu is held between 0 and 1000 mm.
    case kValueHu: return mm(0.0, 1.0);
    case kValueNx:
      // These are the same margins HoldNormalForce uses, so a spun nx stays inside what an edit
      // would keep.
      lower = joint.GetMinNormalForce(&joint.Element) + kNormalForceMargin;
      upper = joint.GetMaxNormalForce() - kNormalForceMargin;
      return true;
    case kValueVEd:
    case kValueMy:
      return false;
  }
  return false;
}

// shown is what the edit should display and clamped whether it differs from typed; outcome becomes
// Stored only when the joint changed. Example: B1 typed as 500 with limits 100…300 gives shown 300
// and clamped true, and stores nothing if the page already showed 300.
EditResult ApplyPageEdit(CJoint& joint, Function& shearLine, PageValue value, double typed, double shownBefore) {
  EditResult result;
  result.shown = shownBefore;
  if (!std::isfinite(typed) || !HasPageValue(joint, value)) {
    result.outcome = EditOutcome::Refused;
    return result;
  }
  double v = typed;
  // A length outside 0.6…1000 m is refused rather than clamped.
  if (value == kValueLength) {
    if (v < kMinLength || v > kMaxLength) {
      result.outcome = EditOutcome::Refused;
      return result;
    }
  } else if (value == kValueNx) {
    v = HoldNormalForce(joint, v);
  } else if (value == kValueVEd) {
    // A negative vEd turns positive: typed −20 shows 20 and counts as clamped.
    v = std::fabs(v);
  } else if (value == kValueMy) {
    // SignedMoment writes the signed value back into v: slab–slab d typed 15 becomes −15. For
    // other systems nothing is stored and outcome keeps EditResult's default.
    if (!SignedMoment(joint, v, v)) {
      result.shown = joint.my;  // nothing stored; the joint's value shows again
      result.clamped = true;
      return result;
    }
  } else {
    double lower = 0.0, upper = 0.0;
    if (PageValueLimits(joint, value, lower, upper)) {
      if (v < lower) v = lower;
      if (v > upper) v = upper;
    }
  }
  result.clamped = v != typed;
  result.shown = v;
  // The check compares with what the page showed, not with the joint's field, so retyping the
  // shown value stores nothing.
  if (std::fabs(shownBefore - v) < kSame) return result;
  Store(joint, shearLine, value, v);
  result.outcome = EditOutcome::Stored;
  return result;
}

// x is rounded to the resolution before stepping, so steps land on whole units. B1 at 203.4 mm
// stepped up by 5 gives 208; a resolution of 0 steps from x unrounded.
double StepValue(double x, double step, bool up, double lower, double upper, double resolution) {
  double start = resolution > 0.0 ? std::round(x / resolution) * resolution : x;
  double next = up ? start + step : start - step;
  if (next > upper) next = upper;
  if (next < lower) next = lower;
  // Never against the arrow (a value outside the limits, loaded from a file, stays).
  if (up && next < x) next = x;
  // A value loaded above the limits stays put going up. Going down, it jumps to the limit: from
  // 350 with an upper limit of 300, down gives 300.
  if (!up && next > x) next = x;
  return next;
}

// Steps the stored field, unrounded, by the value's own step. Returns whether the joint changed.
bool ApplyPageSpin(CJoint& joint, Function& shearLine, PageValue value, bool up) {
  if (!HasPageValue(joint, value)) return false;
  // The value unrounded, in page units.
  const CJointCOR* corbel = Corbel(joint);
  double x = 0.0;
  switch (value) {
    case kValueLength: x = joint.GetLength(); break;
    case kValueB1: x = Mm(joint.B1); break;
    case kValueB2: x = Mm(joint.B2); break;
    case kValueCv1: x = Mm(joint.cv1); break;
    case kValueCv2: x = Mm(joint.cv2); break;
    case kValueCv3: x = Mm(joint.cv3); break;
    // HasPageValue above has passed for the corbel values, so corbel is set for them.
    case kValueCvr: x = Mm(corbel->cvr); break;
    case kValueLc: x = Mm(corbel->lc); break;
    case kValueAc: x = Mm(corbel->ac); break;
    case kValueAl: x = Mm(corbel->al); break;
    case kValueAt: x = Mm(corbel->at); break;
    case kValueHu: x = Mm(joint.hA); break;
    case kValueVEd: x = joint.vz; break;
    case kValueNx: x = joint.nx; break;
    case kValueMy: x = joint.my; break;
  }
  double next = x;
  double lower = -kNoLimit, upper = kNoLimit;
  switch (value) {
    case kValueLength:
      // The length steps 0.1 m at millimetre resolution: 0.6034 up gives 0.703.
      next = StepValue(x, kLengthStep, up, kMinLength, kMaxLength, 0.001);
      break;
    case kValueAt:
      PageValueLimits(joint, value, lower, upper);
      next = StepValue(x, 1.0, up, lower, upper, 1.0);
      break;
    case kValueHu:
      PageValueLimits(joint, value, lower, upper);
      next = StepValue(x, 10.0, up, lower, upper, 1.0);
      break;
    case kValueVEd:
      // vEd does not go below 0: from 3 kN/m the down arrow leaves 3.
      if (up || x >= 5.0) next = up ? x + 5.0 : x - 5.0;
      break;
    case kValueNx:
      PageValueLimits(joint, value, lower, upper);
      next = StepValue(x, 5.0, up, lower, upper, 0.0);
      break;
    case kValueMy: {
      // The moment keeps its one sign: slab–slab d and wall–slab e stop above −2, slab–slab f
      // below 2.
      const int type = joint.GetType();
      // From −3, up gives −1 and further up is refused; from −2, up gives 0. Slab–slab f refuses
      // down below 2, so 2 down gives 0. Other systems step freely.
      if (up && !((type == kSystemSlabSlabD || type == kSystemWallSlabE) && x > -2.0)) next = x + 2.0;
      if (!up && !(type == kSystemSlabSlabF && x < 2.0)) next = x - 2.0;
      break;
    }
    default:
      PageValueLimits(joint, value, lower, upper);
      // The millimetre values step by 5 within their limits.
      next = StepValue(x, 5.0, up, lower, upper, 1.0);
      break;
  }
  // A step that ends where it began, as at a limit, stores nothing and reports no change.
  if (std::fabs(next - x) < kSame) return false;
  Store(joint, shearLine, value, next);
  return true;
}
