#include "inputrules/SystemPageRules.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <set>
#include <vector>

#include "base/NumberFormat.h"
#include "base/TextHelpers.h"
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

// Rows of label, spin, edit and unit: the controls of a value as its row names them.
using Row = std::initializer_list<int>;
std::vector<int> Controls(PageValue value, int except = 0) {
  const PageValueRow& row = RowOf(value);
  std::vector<int> ids;
  for (int id : {row.label, row.spin, row.edit, row.unit})
    if (id != 0 && id != except) ids.push_back(id);
  return ids;
}
std::vector<int> Controls(std::initializer_list<PageValue> values) {
  std::vector<int> ids;
  for (PageValue value : values)
    for (int id : Controls(value)) ids.push_back(id);
  return ids;
}
constexpr Row kHidden = {kCtlDesignAgain, kCtlSlabLeft, kCtlB4ds, kCtlBox1064, kCtlPositive, kCtlNegative,
                         kCtlIndented, kCtlSmooth, kCtlCDev, kCtlB2LengthLabel, kCtlB2LengthEdit,
                         kCtlShearButton, kCtlSystemButton, kCtlBottomStrip, kCtlMySpin};

template <class Ids>
void Enable(ControlLayout& layout, const Ids& ids, bool enabled = true) {
  for (int id : ids) layout[id].enabled = enabled;
}
void Enable(ControlLayout& layout, Row ids, bool enabled = true) { Enable<Row>(layout, ids, enabled); }
template <class Ids>
void Show(ControlLayout& layout, const Ids& ids, bool shown = true) {
  for (int id : ids) layout[id].shown = shown;
}
void Show(ControlLayout& layout, Row ids, bool shown = true) { Show<Row>(layout, ids, shown); }

// Lengths shown in millimetres.
double Mm(double metres) { return metres * 1000.0; }
double Metres(double mm) { return mm * 0.001; }
// Slack for millimetre limits given in metres (0.115 m × 1000 is not exactly 115).
constexpr double kMmSlack = 1e-6;
double LowerMm(double metres) { return std::ceil(Mm(metres) - kMmSlack); }
double UpperMm(double metres) { return std::floor(Mm(metres) + kMmSlack); }

constexpr double kMinLength = 0.6;     // m
constexpr double kMaxLength = 1000.0;  // m
constexpr double kLengthStep = 0.1;    // m
constexpr double kNoLimit = 1e9;
constexpr double kNormalForceMargin = 0.001;  // kN/m inside the normal-force limits
constexpr double kSame = 1e-9;
// The file holds a stored value with six decimals of its unit (m, kN/m).
constexpr double kFileResolution = 1e-6;

const CJointCOR* Corbel(const CJoint& joint) { return joint.GetCorbel(); }
CJointCOR* Corbel(CJoint& joint) { return joint.GetCorbel(); }

// The system's row (none for a code of no system).
std::optional<JointSystem> SystemOf(const CJoint& joint) { return FindJointSystem(joint.GetType()); }
bool Shows(const CJoint& joint, SystemPageShows what) {
  const auto row = SystemOf(joint);
  return row && row->Shows(what);
}

// The moment by the system's sign rule: hogging moments (slab–slab d, wall–slab e) are
// stored as −|my|, sagging ones (slab–slab f) as +|my|; false for the systems that take no
// moment here.
bool SignedMoment(const CJoint& joint, double typed, double& my) {
  if (Shows(joint, kPageHogging)) {
    my = -std::fabs(typed);
    return true;
  }
  if (Shows(joint, kPageSagging)) {
    my = std::fabs(typed);
    return true;
  }
  return false;
}

// The shear force vEd is stored as |v| and is the largest value of the joint's line (a line
// by points keeps its shape); the corbel's horizontal force follows as 0.2 vEd.
void StoreShearForce(CJoint& joint, Function&, double v) {
  joint.SetShearForce(v);
  if (Corbel(joint)) joint.nx = std::fabs(0.2 * joint.vz);
}

// The moment changed: the systems whose element follows the moment (wall–slab e, slab–slab
// f) choose their element again (the sign of the moment decides whether the joint is fixed).
// An element that keeps its name keeps the engineer's h, ls and hook.
void AfterMoment(CJoint& joint) {
  if (!Shows(joint, kPageMomentElement)) return;
  const Montak before = joint.Element;
  joint.SelectElement(0, -1, -1);
  if (joint.Element.GetName() != before.GetName()) return;
  joint.Element.hist = before.hist;
  joint.Element.lueist = before.lueist;
  joint.Element.vist = before.vist;
}

// The lowest normal force the page takes: the minimum plus 0.001, but never above 0 where the
// minimum is not above it (no normal force is always taken; an element that carries no
// tension has its minimum at 0).
double LowestPageNormalForce(const CJoint& joint) {
  const double lowest = joint.GetLowestNormalForce(&joint.Element);
  return lowest <= 0.0 ? std::min(0.0, lowest + kNormalForceMargin) : lowest + kNormalForceMargin;
}

// The normal force held to its limits: above the maximum it takes the maximum less 0.001,
// below the minimum the page's lowest; the upper bound first. The minimum is the one the
// joint's element holds at that force (nx.Ed.min rests on the resistances, which tension
// lowers), so a value held to it is one the design takes.
double HoldNormalForce(const CJoint& joint, double nx) {
  const double upper = joint.GetMaxNormalForce();
  const double lower = joint.GetLowestNormalForce(&joint.Element);
  if (nx > upper) return upper - kNormalForceMargin;
  if (nx < lower) return LowestPageNormalForce(joint);
  return nx;
}

// --- The rows' own functions ---
bool IsCorbel(const CJoint& joint) { return Corbel(joint) != nullptr; }
bool HasSupportHeight(const CJoint& joint) { return Shows(joint, kPageSupportHeight); }
// A corbel's length, 0 in any other joint; stored only into a corbel.
template <double CJointCOR::*field>
double CorbelRead(const CJoint& joint) {
  const CJointCOR* corbel = Corbel(joint);
  return corbel ? corbel->*field : 0.0;
}
template <double CJointCOR::*field>
void CorbelStore(CJoint& joint, Function&, double v) {
  if (CJointCOR* corbel = Corbel(joint)) corbel->*field = v;
}

// Limits in whole millimetres of metre bounds, rounded toward the inside.
bool MmLimits(double low, double high, double& lower, double& upper) {
  lower = LowerMm(low);
  upper = UpperMm(high);
  return true;
}
// The corbel's lengths (and its height) stay above 0, 1 mm; its geometry check reports the rest.
bool AboveZero(double& lower, double& upper) {
  lower = 1.0;
  upper = kNoLimit;
  return true;
}

bool LengthLimits(const CJoint&, double& lower, double& upper) {
  lower = kMinLength;
  upper = kMaxLength;
  return true;
}
// The corbel's height is not held to its limits: the corbel's geometry check names the
// violated one ("h.max = 360") beside the value as typed. It stays above 0 (1 mm).
bool B2Limits(const CJoint& joint, double& lower, double& upper) {
  if (Corbel(joint)) return AboveZero(lower, upper);
  return MmLimits(joint.GetLimits().minB2, joint.GetLimits().maxB2, lower, upper);
}
bool CvrLimits(const CJoint& joint, double& lower, double& upper) {
  const CJointCOR* corbel = Corbel(joint);
  return corbel && MmLimits(joint.GetLimits().minCover, corbel->GetEndDistance(&joint.Element), lower, upper);
}
bool CorbelLengthLimits(const CJoint& joint, double& lower, double& upper) {
  AboveZero(lower, upper);
  return Corbel(joint) != nullptr;
}
bool AtLimits(const CJoint& joint, double& lower, double& upper) {
  const CJointCOR* corbel = Corbel(joint);
  return corbel && MmLimits(corbel->GetMinAt(), corbel->GetMaxAt(), lower, upper);
}
bool NormalForceLimits(const CJoint& joint, double& lower, double& upper) {
  lower = LowestPageNormalForce(joint);
  upper = joint.GetMaxNormalForce() - kNormalForceMargin;
  return true;
}

// A vEd of 0 and below it: no shear force.
constexpr double kNoShearForce = 1e-9;  // kN/m

bool HoldShearForce(const CJoint& joint, double typed, double& v) {
  v = std::fabs(typed);
  return !(v <= kNoShearForce && RefusesZeroShearForce(joint));
}
bool HoldNormalForceRow(const CJoint& joint, double typed, double& v) {
  v = HoldNormalForce(joint, typed);
  return true;
}
bool HoldMoment(const CJoint& joint, double typed, double& v) { return SignedMoment(joint, typed, v); }

// vEd does not go below 0: from 3 kN/m the down arrow leaves 3. Along a line with a shape it
// stops above 0 (RefusesZeroShearForce): from 5 kN/m the down arrow leaves 5.
double StepShearForce(const CJoint& joint, double x, bool up) {
  if (up) return x + 5.0;
  if (x < 5.0 || (x - 5.0 <= kNoShearForce && RefusesZeroShearForce(joint))) return x;
  return x - 5.0;
}
// The moment keeps its one sign: hogging moments (slab–slab d, wall–slab e) stop above −2,
// sagging ones (slab–slab f) below 2.
double StepMoment(const CJoint& joint, double x, bool up) {
  if (up) return Shows(joint, kPageHogging) && x > -2.0 ? x : x + 2.0;
  return Shows(joint, kPageSagging) && x < 2.0 ? x : x - 2.0;
}

void StoreMoment(CJoint& joint, Function&, double v) {
  joint.my = v;
  AfterMoment(joint);
}

constexpr unsigned kCountText = kFollowElementCountText;
constexpr unsigned kCheckText = kFollowCorbelCheckText;
constexpr unsigned kClearHeight = kFollowTypesOnClearHeight;

// The page's values. A spin refills the element types after any value whose change moved
// the clear height across its bound; a typed value only after those that mark it.
const PageValueRow kRows[] = {
    {kValueLength, "L", kCtlLengthEdit, kCtlLengthSpin, kCtlLengthLabel, 0, "m", false, nullptr,
     [](const CJoint& j) { return j.GetLength(); }, nullptr,
     [](CJoint& j, Function&, double v) { j.SetLength(v); }, LengthLimits, true, nullptr, kLengthStep, 0.001,
     nullptr, kCountText, kCountText | kClearHeight, {}},
    {kValueB1, "B1", kCtlB1Edit, kCtlB1Spin, kCtlB1Label, kCtlB1Unit, "mm", true, nullptr,
     [](const CJoint& j) { return j.GetAnchorThickness(); }, [](const CJoint& j) { return j.B1; },
     [](CJoint& j, Function&, double v) { j.B1 = v; },
     [](const CJoint& j, double& lower, double& upper) { return MmLimits(j.GetLimits().minB1, j.GetLimits().maxB1, lower, upper); },
     false, nullptr, 5.0, 1.0, nullptr, 0, kClearHeight, {}},
    {kValueB2, "B2", kCtlB2Edit, kCtlB2Spin, kCtlB2Label, kCtlB2Unit, "mm", true, nullptr,
     [](const CJoint& j) { return j.B2; }, nullptr, [](CJoint& j, Function&, double v) { j.B2 = v; }, B2Limits,
     false, nullptr, 5.0, 1.0, nullptr, kCheckText | kClearHeight | kCountText,
     kCheckText | kClearHeight | kCountText, {}},
    {kValueCv1, "cv1", kCtlCv1Edit, kCtlCv1Spin, kCtlCv1Label, kCtlCv1Unit, "mm", true, nullptr,
     [](const CJoint& j) { return j.GetAnchorCover(); }, [](const CJoint& j) { return j.cv1; },
     [](CJoint& j, Function&, double v) { j.cv1 = v; },
     [](const CJoint& j, double& lower, double& upper) {
       return MmLimits(j.GetLimits().minCover, j.GetLimits().maxCover, lower, upper);
     },
     false, nullptr, 5.0, 1.0, nullptr, 0, kClearHeight, {}},
    {kValueCv2, "cv2", kCtlCv2Edit, kCtlCv2Spin, kCtlCv2Label, kCtlCv2Unit, "mm", true, nullptr,
     [](const CJoint& j) { return j.cv2; }, nullptr, [](CJoint& j, Function&, double v) { j.SetCv2(v); },
     [](const CJoint& j, double& lower, double& upper) {
       return MmLimits(j.GetLimits().minCover, j.GetLimits().maxCover, lower, upper);
     },
     false, nullptr, 5.0, 1.0, nullptr, kClearHeight | kCountText, kClearHeight | kCountText, {}},
    // The corbel's lower cover cvu is cv3.
    {kValueCv3, "cv3", kCtlCv3Edit, kCtlCv3Spin, kCtlCv3Label, kCtlCv3Unit, "mm", true, nullptr,
     [](const CJoint& j) { return j.cv3; }, nullptr,
     [](CJoint& j, Function&, double v) {
       j.SetCv3(v);
       if (CJointCOR* corbel = Corbel(j)) corbel->cvu = v;
     },
     [](const CJoint& j, double& lower, double& upper) {
       return MmLimits(j.GetLimits().minCover, j.GetLimits().maxCover, lower, upper);
     },
     false, nullptr, 5.0, 1.0, nullptr, 0, kClearHeight, {}},
    {kValueCvr, "cvr", kCtlCvrEdit, kCtlCvrSpin, kCtlCvrLabel, kCtlCvrUnit, "mm", true, IsCorbel,
     CorbelRead<&CJointCOR::cvr>, nullptr, CorbelStore<&CJointCOR::cvr>, CvrLimits, false, nullptr, 5.0, 1.0,
     nullptr, kCheckText | kClearHeight | kCountText, kClearHeight | kCountText, {}},
    {kValueLc, "lc", kCtlLcEdit, kCtlLcSpin, kCtlLcLabel, kCtlLcUnit, "mm", true, IsCorbel,
     CorbelRead<&CJointCOR::lc>, nullptr, CorbelStore<&CJointCOR::lc>, CorbelLengthLimits, false, nullptr, 5.0,
     1.0, nullptr, kCheckText, kCheckText | kClearHeight, {}},
    {kValueAc, "ac", kCtlAcEdit, kCtlAcSpin, kCtlAcLabel, kCtlAcUnit, "mm", true, IsCorbel,
     CorbelRead<&CJointCOR::ac>, nullptr, CorbelStore<&CJointCOR::ac>, CorbelLengthLimits, false, nullptr, 5.0,
     1.0, nullptr, kCheckText, kCheckText | kClearHeight, {}},
    {kValueAl, "al", kCtlAlEdit, kCtlAlSpin, kCtlAlLabel, kCtlAlUnit, "mm", true, IsCorbel,
     CorbelRead<&CJointCOR::al>, nullptr, CorbelStore<&CJointCOR::al>, CorbelLengthLimits, false, nullptr, 5.0,
     1.0, nullptr, kCheckText, kCheckText | kClearHeight, {}},
    {kValueAt, "at", kCtlAtEdit, kCtlAtSpin, kCtlAtLabel, kCtlAtUnit, "mm", true, IsCorbel,
     CorbelRead<&CJointCOR::at>, nullptr, CorbelStore<&CJointCOR::at>, AtLimits, false, nullptr, 1.0, 1.0,
     nullptr, 0, kClearHeight, {}},
    {kValueHu, "hU", kCtlHuEdit, kCtlHuSpin, kCtlHuLabel, kCtlHuUnit, "mm", true, HasSupportHeight,
     [](const CJoint& j) { return j.hA; }, nullptr, [](CJoint& j, Function&, double v) { j.hA = v; },
     [](const CJoint&, double& lower, double& upper) { return MmLimits(0.0, 1.0, lower, upper); }, false,
     nullptr, 10.0, 1.0, nullptr, 0, kClearHeight, {}},
    {kValueVEd, "vEd", kCtlVEdEdit, kCtlVEdSpin, 0, kCtlForceUnit, "kN/m", false, nullptr,
     [](const CJoint& j) { return j.vz; }, nullptr, StoreShearForce, nullptr, false, HoldShearForce, 5.0, 0.0,
     StepShearForce, 0, kClearHeight, {ReportLine::kLoads, "v<sub>Ed</sub>", true}},
    {kValueNx, "nx", kCtlNxEdit, kCtlNxSpin, kCtlNxLabel, 0, "kN/m", false, nullptr,
     [](const CJoint& j) { return j.nx; }, nullptr, [](CJoint& j, Function&, double v) { j.nx = v; },
     NormalForceLimits, false, HoldNormalForceRow, 5.0, 0.0, nullptr, 0, kClearHeight, {ReportLine::kLoads, "n<sub>x.Ed</sub>", false}},
    {kValueMy, "my", kCtlMyEdit, kCtlMySpin, kCtlMyLabel, kCtlMyUnit, "kNm/m", false, nullptr,
     [](const CJoint& j) { return j.my; }, nullptr, StoreMoment, nullptr, false, HoldMoment, 2.0, 0.0, StepMoment,
     kFollowTypesForMoment, kFollowTypesForMoment | kClearHeight, {ReportLine::kLoads, "m<sub>y.Ed</sub>", false}},
};
static_assert(std::size(kRows) == kPageValueCount);

}  // namespace

LayoutFlags LayoutFlagsOf(const CJoint& joint, JointSystemCode system) {
  LayoutFlags flags;
  const auto row = FindJointSystem(system);
  flags.perp = row && row->Shows(kPagePerp) && joint.Perp;
  flags.slabLeft = joint.SlabLeft;
  flags.nx = joint.nx;
  flags.shearReinfType = joint.ShearReinfType;
  flags.surfaceSmooth = joint.UpdateSurfaceType(joint.Element.ds) == kSurfaceSmooth;
  flags.my = joint.my;
  return flags;
}

ControlLayout layoutFor(JointSystemCode system, const LayoutFlags& flags, LanguageText text, const TemplateLabels& labels) {
  const JointSystem row = FindJointSystem(system) ? *FindJointSystem(system) : *kJointSystems.begin();
  const std::vector<int> kLengthRow = Controls(kValueLength, kCtlLengthEdit);  // the edit is never disabled
  const std::vector<int> kB1Row = Controls(kValueB1), kB2Row = Controls(kValueB2);
  const std::vector<int> kCv1Row = Controls(kValueCv1), kCv2Row = Controls(kValueCv2), kCv3Row = Controls(kValueCv3);
  const std::vector<int> kCvrRow = Controls(kValueCvr), kHuRow = Controls(kValueHu);
  const std::vector<int> kCorbelRows = Controls({kValueLc, kValueAc, kValueAl, kValueAt});
  const std::vector<int> kVEdRow = Controls(kValueVEd), kNxRow = Controls(kValueNx);
  const std::vector<int> kMyRow = Controls(kValueMy, kCtlMySpin);  // the spin is shown apart
  ControlLayout layout;
  // The reset: every system-dependent control disabled or hidden.
  Enable(layout, kLengthRow, false);
  Enable(layout, kB1Row, false);
  Enable(layout, kB2Row, false);
  Enable(layout, kCv1Row, false);
  Enable(layout, kCv2Row, false);
  Enable(layout, kCv3Row, false);
  layout[kCtlLengthEdit] = ControlState{};
  layout[kCtlPerp].shown = row.Shows(kPagePerp);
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
  if (row.Shows(kPageSlabLabels)) {
    layout[kCtlB1Label].label = text(kTextSlab) + " B1 =";
    layout[kCtlB2Label].label = text(kTextSlab) + " B2 =";
  } else if (row.CorbelPage()) {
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
  const bool perp = row.Shows(kPagePerp);
  const bool b1Row = perp ? row.Shows(kPageB1) && flags.perp : row.Shows(kPageB1);
  Enable(layout, kB1Row, b1Row);
  Enable(layout, kCv1Row, b1Row);
  if (perp) {
    layout[kCtlPerp].shown = true;
    Enable(layout, kNxRow);
    layout[kCtlSignPicture].enabled = true;
  } else if (flags.nx != 0.0 && !row.CorbelPage()) {
    // A normal force the page shows (read from a file) can be typed back.
    Enable(layout, kNxRow);
  }
  if (row.Shows(kPageSlabLeft)) layout[kCtlSlabLeft].shown = true;
  if (row.Shows(kPageSupportHeight))
    Show(layout, kHuRow,
         (flags.surfaceSmooth || !row.Shows(kPageSupportSmooth)) && flags.shearReinfType == kShearReinfNone);
  if (row.Shows(kPageHogging) || row.Shows(kPageSagging)) {
    if (row.Shows(kPageMomentUnit)) Enable(layout, kMyRow);
    else Enable(layout, {kCtlMyLabel, kCtlMyEdit});
    layout[kCtlMySpin].shown = true;
  }
  if (row.CorbelPage()) {
    layout[kCtlB4ds].shown = !flags.slabLeft;
    Show(layout, kCvrRow);
    Show(layout, kCorbelRows);
  }
  if (row.shearPage) Show(layout, {kCtlShearButton, kCtlSystemButton, kCtlBottomStrip});
  return layout;
}

std::vector<int> RowsNeverShownOn(bool corbelPage) {
  // What any layout of the page's systems shows, with each flag a layout reads on and off
  // (the moment decides nothing shown).
  std::set<int> shown;
  for (const JointSystem& system : kJointSystems) {
    if (system.CorbelPage() != corbelPage) continue;
    for (unsigned bits = 0; bits < 16; ++bits) {
      LayoutFlags flags;
      flags.perp = (bits & 1u) != 0;
      flags.surfaceSmooth = (bits & 2u) != 0;
      flags.slabLeft = (bits & 4u) != 0;
      flags.shearReinfType = (bits & 8u) != 0 ? kShearReinfBars : kShearReinfNone;
      for (const auto& [id, state] : layoutFor(system.code, flags, [](unsigned) { return std::string(); }))
        if (state.shown) shown.insert(id);
    }
  }
  // A control no layout names stays as the page's template has it: shown.
  const ControlLayout named = layoutFor(FirstJointSystem(), LayoutFlags{}, [](unsigned) { return std::string(); });
  std::vector<int> ids;
  for (int v = 0; v < kPageValueCount; ++v) {
    const std::vector<int> row = Controls(static_cast<PageValue>(v));
    const bool seen = std::any_of(row.begin(), row.end(), [&](int id) {
      return !named.count(id) || shown.count(id);
    });
    if (!seen) ids.insert(ids.end(), row.begin(), row.end());
  }
  return ids;
}

const PageValueRow* PageValueRows() { return kRows; }

const PageValueRow& RowOf(PageValue value) { return kRows[value]; }

int EditOf(PageValue value) { return RowOf(value).edit; }

bool PageValueOfControl(int control, PageValue& value) {
  for (const PageValueRow& row : kRows) {
    if (row.edit == control || row.spin == control) {
      value = row.value;
      return true;
    }
  }
  return false;
}

namespace {

// The options' own functions. A flag that changes which elements fit starts the joint's
// element from its first type again.
bool SystemIsCorbel(const CJoint& joint) {
  const auto row = SystemOf(joint);
  return row && row->IsCorbel();
}
bool ReadPerp(const CJoint& joint) { return Shows(joint, kPagePerp) && joint.Perp; }
void StorePerp(CJoint& joint, bool on) {
  joint.Perp = on;
  joint.SelectElement(0, -1, -1);
}
bool ReadSlabLeft(const CJoint& joint) { return Shows(joint, kPageSlabLeft) && joint.SlabLeft; }
void StoreSlabLeft(CJoint& joint, bool on) {
  joint.SlabLeft = on;
  // The corbel's "4 ds" box hides with the slab on the left: it holds no value while hidden.
  if (on) joint.b4ds = false;
  joint.SelectElement(0, -1, -1);
}
bool ReadB4ds(const CJoint& joint) { return SystemIsCorbel(joint) && joint.b4ds; }
void StoreB4ds(CJoint& joint, bool on) {
  joint.b4ds = on;
  joint.SelectElement(0, -1, -1);
}
bool ReadCDev(const CJoint& joint) { return joint.bCDev; }
void StoreCDev(CJoint& joint, bool on) { joint.bCDev = on; }
// The element lengths: standard 1.20 m, standard 0.80 m, or fitting pieces only.
bool ReadStandard1200(const CJoint& joint) { return joint.Layout().StandardLength1200; }
void StoreStandard1200(CJoint& joint, bool) { joint.SetStandardLength1200(true); }
bool ReadStandard800(const CJoint& joint) { return !joint.Layout().StandardLength1200 && joint.Layout().SL800; }
void StoreStandard800(CJoint& joint, bool) { joint.SetSL800(true); }
bool ReadFitting(const CJoint& joint) { return !joint.Layout().StandardLength1200 && !joint.Layout().SL800; }
void StoreFitting(CJoint& joint, bool) {
  joint.SetStandardLength1200(false);
  joint.SetSL800(false);
}

const PageOptionRow kOptionRows[] = {
    {kOptionPerp, kCtlPerp, false, ReadPerp, StorePerp, kOptionTypesBeforeChoice | kOptionRelayout},
    {kOptionSlabLeft, kCtlSlabLeft, false, ReadSlabLeft, StoreSlabLeft, kOptionRelayout | kOptionTypesAfter},
    {kOptionB4ds, kCtlB4ds, false, ReadB4ds, StoreB4ds, 0},
    {kOptionCDev, kCtlCDev, false, ReadCDev, StoreCDev, 0},
    {kOptionStandard1200, kCtlStandard1200, true, ReadStandard1200, StoreStandard1200, kOptionRelayout},
    {kOptionStandard800, kCtlStandard800, true, ReadStandard800, StoreStandard800, kOptionRelayout},
    {kOptionFitting, kCtlFitting, true, ReadFitting, StoreFitting, kOptionRelayout},
};
static_assert(std::size(kOptionRows) == kPageOptionCount, "one row for every option");

}  // namespace

const PageOptionRow* PageOptionRows() { return kOptionRows; }

const PageOptionRow& RowOf(PageOption option) { return kOptionRows[option]; }

bool PageOptionOfControl(int control, PageOption& option) {
  for (const PageOptionRow& row : kOptionRows) {
    if (row.control == control) {
      option = row.option;
      return true;
    }
  }
  return false;
}

bool ApplyPageOption(CJoint& joint, PageOption option, bool on) {
  const PageOptionRow& row = RowOf(option);
  if (row.radio && !on) return false;
  row.store(joint, on);
  return true;
}

bool HasPageValue(const CJoint& joint, PageValue value) {
  const PageValueRow& row = RowOf(value);
  return !row.has || row.has(joint);
}

double ReadPageValue(const CJoint& joint, PageValue value) {
  const PageValueRow& row = RowOf(value);
  const double v = row.read(joint);
  return row.mm ? static_cast<double>(MetresToMillimetres(v)) : v;
}

bool PageValueLimits(const CJoint& joint, PageValue value, double& lower, double& upper) {
  const PageValueRow& row = RowOf(value);
  return row.limits && row.limits(joint, lower, upper);
}

namespace {

// Stores v (page units) into the joint.
void Store(CJoint& joint, Function& shearLine, const PageValueRow& row, double v) {
  row.store(joint, shearLine, row.mm ? Metres(v) : v);
}

// The field the row stores into, unrounded (metres for mm rows).
double StoredValue(const CJoint& joint, const PageValueRow& row) { return (row.stored ? row.stored : row.read)(joint); }
// That field as the page shows its values (whole millimetres for mm rows).
double StoredPageValue(const CJoint& joint, const PageValueRow& row) {
  const double v = StoredValue(joint, row);
  return row.mm ? static_cast<double>(MetresToMillimetres(v)) : v;
}

}  // namespace

EditResult ApplyPageEdit(CJoint& joint, Function& shearLine, PageValue value, double typed, double shownBefore) {
  const PageValueRow& row = RowOf(value);
  EditResult result;
  result.shown = shownBefore;
  if (!std::isfinite(typed) || !HasPageValue(joint, value)) {
    result.outcome = EditOutcome::Refused;
    return result;
  }
  double v = typed;
  double lower = 0.0, upper = 0.0;
  const bool limited = PageValueLimits(joint, value, lower, upper);
  if (row.refuseOutside) {
    if (limited && (v < lower || v > upper)) {
      result.outcome = EditOutcome::Refused;
      return result;
    }
  } else if (row.hold) {
    if (!row.hold(joint, typed, v)) {
      result.shown = ReadPageValue(joint, value);  // nothing stored; the joint's value shows again
      result.clamped = true;
      return result;
    }
  } else if (limited) {
    if (v < lower) v = lower;
    if (v > upper) v = upper;
  }
  result.clamped = v != typed;
  result.shown = v;
  if (std::fabs(shownBefore - v) < kSame) return result;
  const Function lineBefore = joint.ShearLine;
  Store(joint, shearLine, row, v);
  result.outcome = EditOutcome::Stored;
  if ((lineBefore.Type == Function::kLinear || lineBefore.Type == Function::kPoints) && !(lineBefore == joint.ShearLine))
    result.lineBefore = lineBefore;
  return result;
}

double StepValue(double x, double step, bool up, double lower, double upper, double resolution) {
  double start = resolution > 0.0 ? std::round(x / resolution) * resolution : x;
  double next = up ? start + step : start - step;
  if (next > upper) next = upper;
  if (next < lower) next = lower;
  // Never against the arrow (a value outside the limits, loaded from a file, stays).
  if (up && next < x) next = x;
  if (!up && next > x) next = x;
  return next;
}

bool ApplyPageSpin(CJoint& joint, Function& shearLine, PageValue value, bool up) {
  if (!HasPageValue(joint, value)) return false;
  const PageValueRow& row = RowOf(value);
  // The value unrounded, in page units.
  const double metres = StoredValue(joint, row);
  const double x = row.mm ? Mm(metres) : metres;
  double next = x;
  if (row.ownStep) {
    next = row.ownStep(joint, x, up);
  } else {
    double lower = -kNoLimit, upper = kNoLimit;
    PageValueLimits(joint, value, lower, upper);
    next = StepValue(x, row.step, up, lower, upper, row.resolution);
  }
  if (std::fabs(next - x) < kSame) return false;
  Store(joint, shearLine, row, next);
  return true;
}

std::vector<HeldValue> HoldToPageLimits(CJoint& joint, Function& shearLine) {
  std::vector<HeldValue> held;
  // A new joint of the system, made when a value is first found to be no number (seldom).
  std::unique_ptr<CJoint> fresh;
  bool freshMade = false;
  // The limits rest on the materials: without them only what is no number is replaced.
  const bool limits = joint.GetConcrete() && joint.GetSteel();
  for (const PageValueRow& row : kRows) {
    if (!HasPageValue(joint, row.value)) continue;
    // The field the row stores into is held, not another value the row shows in its place.
    const double raw = StoredValue(joint, row);
    // No number the page can show (the page holds single-precision values): a new joint's.
    const bool number = std::isfinite(raw) && std::fabs(raw) <= FLT_MAX;
    const double shown = number ? StoredPageValue(joint, row) : raw;
    double v = shown;
    double lower = 0.0, upper = 0.0;
    if (!number) {
      if (!freshMade) {
        fresh = MakeJointOfSystem(joint.GetType(), &joint.GetProject());
        freshMade = true;
      }
      v = fresh ? StoredPageValue(*fresh, row) : 0.0;
    } else if (limits && PageValueLimits(joint, row.value, lower, upper)) {
      // A value at a limit comes back from the file within half its last written digit (six
      // decimals of the stored unit): that is the limit, not a value beyond it.
      const double rounding = row.mm ? 0.0005 : 0.0000005;
      if (v < lower - rounding) v = lower;
      if (v > upper + rounding) v = upper;
    }
    if (number && std::fabs(v - shown) < kSame) continue;
    Store(joint, shearLine, row, v);
    // A value the page stored at its limit comes back from the file's six decimals a little
    // beyond it: held to it, but no change the engineer is told of.
    if (number && std::fabs(v - shown) <= (row.mm ? Mm(kFileResolution) : kFileResolution)) continue;
    held.push_back({row.value, shown, v});
  }
  return held;
}

void RestoreReadValues(CJoint& joint, Function& shearLine, const std::vector<HeldValue>& held) {
  for (const HeldValue& h : held)
    if (std::isfinite(h.read) && std::fabs(h.read) <= FLT_MAX) Store(joint, shearLine, RowOf(h.value), h.read);
}

std::string PageValueMessage(PageValue value, const ValueNotice& notice) {
  const PageValueRow& row = RowOf(value);
  return ValueMessage(row.name, row.unitText, notice);
}

bool RefusesZeroShearForce(const CJoint& joint) { return joint.UsesShearFunction() && joint.ShearLine.HasShape(); }

std::string ShearLineValuesText(const Function& line, char separator) {
  constexpr int kListed = 6;  // a longer list names its first three values and its last
  const int n = line.GetPointCount();
  std::string text;
  for (int i = 0; i < n; ++i) {
    if (n > kListed && i >= 3 && i < n - 1) {
      if (i == 3) text += " \u2192 \u2026";
      continue;
    }
    if (!text.empty()) text += " \u2192 ";
    text += FormatInterfaceNumber(line.GetPointValue(i), separator);
  }
  return text;
}

namespace {

// Language texts of the notices about the joint's line.
constexpr unsigned kTextLineScaled = 429;      // %1 joint, %2 vEd, %3 and %4 the line's values
constexpr unsigned kTextZeroVEdRefused = 430;  // %1 joint, %2 the line's values

std::string JointName(const CJoint& joint) {
  const auto system = SystemOf(joint);
  return system ? theDesignContext().GetText(system->nameText) : std::string();
}

}  // namespace

std::string PageEditNotice(const CJoint& joint, PageValue value, double typed, const EditResult& result, bool german,
                           char separator) {
  const bool lineScaled = result.outcome == EditOutcome::Stored && result.lineBefore;
  if (value == kValueVEd && result.outcome != EditOutcome::Stored && std::fabs(typed) <= kNoShearForce &&
      RefusesZeroShearForce(joint))
    return FillPlaceholders(theDesignContext().GetText(kTextZeroVEdRefused),
                            {JointName(joint), ShearLineValuesText(joint.ShearLine, separator)});
  std::string told;
  if (lineScaled)
    told = FillPlaceholders(theDesignContext().GetText(kTextLineScaled),
                            {JointName(joint), FormatInterfaceNumber(joint.vz, separator),
                             ShearLineValuesText(*result.lineBefore, separator),
                             ShearLineValuesText(joint.ShearLine, separator)});
  if (result.outcome != EditOutcome::Refused && !result.clamped) return told;
  ValueNotice notice;
  notice.limited = PageValueLimits(joint, value, notice.lower, notice.upper);
  notice.german = german;
  notice.separator = separator;
  notice.typed = typed;
  notice.kind = result.outcome == EditOutcome::Refused ? ValueNoticeKind::Refused : ValueNoticeKind::Clamped;
  notice.stored = result.shown;
  const std::string held = PageValueMessage(value, notice);
  return told.empty() ? held : held + " " + told;
}
