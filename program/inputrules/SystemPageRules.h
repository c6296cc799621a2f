#pragma once
// The rules of the input sheet's system page without any GUI: which controls each joint
// system shows, enables and labels, and how a typed value or a spin step becomes a stored
// joint value (limits in millimetres, the 1e-9 test, whole millimetres stored as metres).
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "inputrules/InputNumbers.h"
#include "model/ElementJoint.h"
#include "model/Function.h"

class CJoint;
class Function;

// Control ids of the system page (both templates).
enum SystemPageControl {
  kCtlDesignAgain = 1191,
  kCtlShearButton = 1010, kCtlSystemButton = 1203, kCtlBottomStrip = 1196,
  kCtlLengthLabel = 1069, kCtlLengthSpin = 1072, kCtlLengthEdit = 1070,
  kCtlB1Label = 1023, kCtlB1Spin = 1066, kCtlB1Edit = 1024, kCtlB1Unit = 1032,
  kCtlB2Label = 1025, kCtlB2Spin = 1065, kCtlB2Edit = 1026, kCtlB2Unit = 1033,
  kCtlCv1Label = 1027, kCtlCv1Spin = 1067, kCtlCv1Edit = 1029, kCtlCv1Unit = 1034,
  kCtlCv2Label = 1028, kCtlCv2Spin = 1068, kCtlCv2Edit = 1030, kCtlCv2Unit = 1035,
  kCtlCv3Label = 1040, kCtlCv3Spin = 1077, kCtlCv3Edit = 1041, kCtlCv3Unit = 1042,
  kCtlCvrLabel = 1037, kCtlCvrSpin = 1076, kCtlCvrEdit = 1038, kCtlCvrUnit = 1039,
  kCtlHuLabel = 1114, kCtlHuSpin = 1079, kCtlHuEdit = 1115, kCtlHuUnit = 1043,
  kCtlLcLabel = 1096, kCtlLcSpin = 1099, kCtlLcEdit = 1097, kCtlLcUnit = 1098,
  kCtlAcLabel = 1100, kCtlAcSpin = 1103, kCtlAcEdit = 1101, kCtlAcUnit = 1102,
  kCtlAlLabel = 1108, kCtlAlSpin = 1107, kCtlAlEdit = 1104, kCtlAlUnit = 1105,
  kCtlAtLabel = 1109, kCtlAtSpin = 1110, kCtlAtEdit = 1106, kCtlAtUnit = 1111,
  kCtlVEdEdit = 1163, kCtlVEdSpin = 1088, kCtlForceUnit = 1036,
  kCtlNxLabel = 1073, kCtlNxEdit = 1074, kCtlNxSpin = 1089,
  kCtlMyLabel = 1093, kCtlMyEdit = 1094, kCtlMyUnit = 1095, kCtlMySpin = 1090,
  kCtlSignPicture = 1112, kCtlPositive = 1120, kCtlNegative = 1119,
  kCtlPerp = 1031, kCtlSlabLeft = 1060, kCtlB4ds = 1197, kCtlBox1064 = 1064, kCtlCDev = 1143,
  kCtlStandard1200 = 1082, kCtlStandard800 = 1084, kCtlFitting = 1083,
  kCtlSmooth = 1046, kCtlIndented = 1061, kCtlB2LengthLabel = 1195, kCtlB2LengthEdit = 1166,
  kCtlConcrete = 1021, kCtlSteel = 1022,
};

// What a layout makes of one control.
struct ControlState {
  bool shown = true;
  bool enabled = true;
  std::string label;  // empty: the template's text stays
  bool operator==(const ControlState&) const = default;
};
using ControlLayout = std::map<int, ControlState>;

// The flags of the joint a layout reads (read from the joint first).
struct LayoutFlags {
  bool perp = false;
  bool surfaceSmooth = false;  // the surface type for the element's bar diameter is 1
  int shearReinfType = 0;
  double my = 0.0;
  bool slabLeft = false;
  // The joint's normal force: a system whose page takes none still lets one read from a
  // file be typed (back to 0, or within the element's limits).
  double nx = 0.0;
};
LayoutFlags LayoutFlagsOf(const CJoint& joint, JointSystemCode system);
// The labels of the B1 and B2 rows as the page's template has them.
struct TemplateLabels {
  std::string b1 = "Bauteil &B1 = ";
  std::string b2 = "Bauteil B&2 = ";
};
using LanguageText = std::string (*)(unsigned n);
// The state of every system-dependent control for a system (kNone: the first row's);
// text(n) gives the interface language's text n for the labels. Every system sets every
// label, so that no label of another system stays behind.
ControlLayout layoutFor(JointSystemCode system, const LayoutFlags& flags, LanguageText text,
                     const TemplateLabels& labels = TemplateLabels());
// The controls of the value rows that no layout of the page's systems shows, whatever the
// joint's flags (the corbel's geometry on the page of the other systems, hU on the corbel's
// page): the page is made without them.
std::vector<int> RowsNeverShownOn(bool corbelPage);

// --- Values of the page ---
// The values the page edits; lengths are shown in whole millimetres (the length L in
// metres), forces in kN/m, the moment in kNm/m.
enum PageValue {
  kValueLength, kValueB1, kValueB2, kValueCv1, kValueCv2, kValueCv3, kValueCvr,
  kValueLc, kValueAc, kValueAl, kValueAt, kValueHu, kValueVEd, kValueNx, kValueMy,
};
inline constexpr int kPageValueCount = kValueMy + 1;

// What the page does after a stored value, besides the document's element choice and
// design run and the reload of the page's values (bits of PageValueRow::afterEdit and ::afterSpin).
enum PageFollowUp : unsigned {
  kFollowTypesForMoment = 1u << 1,      // element types refilled where they follow the moment (kTypesByMoment)
  kFollowCorbelCheckText = 1u << 2,     // the corbel page's geometry check text
  kFollowTypesOnClearHeight = 1u << 3,  // element types refilled when the clear height crossed its bound
  kFollowElementCountText = 1u << 4,    // the element count text
};

// Where a value stands in the input data of the full report. The line of the design loads
// writes " <symbol> = <value> <unit>; " for each of its values that is not zero (|v| >
// 1e-5; vEd, stored as |v|, opens the line only when above 1e-5); a value without a report
// line is written by the report with the values it groups it with (the geometry, the
// covers, the corbel's lengths), or not at all (hU).
enum class ReportLine { kGrouped, kLoads };
struct ReportInput {
  ReportLine line = ReportLine::kGrouped;
  const char* symbol = nullptr;  // as the report writes it (HTML)
  bool corbel = true;            // written for the corbel too
};

// One value of the page, described once: its controls (0: none), its unit, how it is read
// from and stored into the joint, its limits, its spin step and what follows a change.
// Lengths in millimetres: the joint holds metres, the page whole millimetres (mm set).
struct PageValueRow {
  PageValue value;
  const char* name;  // the value's symbol as the page labels it
  int edit, spin, label, unit;
  const char* unitText;
  bool mm;  // the page shows the joint's metres as whole millimetres
  // Whether the joint has the value; null: every joint.
  bool (*has)(const CJoint&);
  // The joint's value as the page shows it (metres for mm rows, before rounding).
  double (*read)(const CJoint&);
  // The joint's own field the row stores into, where the page shows another value there (the
  // greyed B1 and cv1 rows of a joint anchored in member 2 show B2 and cv2); a spin step
  // starts from it and a value read from a file is held by it. Null: read.
  double (*stored)(const CJoint&);
  // Stores v (metres for mm rows, else page units) into the joint.
  void (*store)(CJoint&, Function& shearLine, double v);
  // The edit's limits in page units; null: none.
  bool (*limits)(const CJoint&, double& lower, double& upper);
  // A typed value outside the limits is refused (else it takes the bound).
  bool refuseOutside;
  // The row's own rule for a typed value instead of the limits: v is what is stored; false:
  // the joint takes nothing and shows its value again. Null: the limits hold it.
  bool (*hold)(const CJoint&, double typed, double& v);
  // The spin: step and resolution (page units) within the limits, or the row's own step
  // (the next value from x) where it has one.
  double step, resolution;
  double (*ownStep)(const CJoint&, double x, bool up);
  unsigned afterEdit, afterSpin;  // PageFollowUp bits
  ReportInput report;
};
// Every value of the page, in PageValue order.
const PageValueRow* PageValueRows();
const PageValueRow& RowOf(PageValue value);

// The edit control of a value and the value of an edit or spin control; -1 / false when
// the control is none of the page's value controls.
int EditOf(PageValue value);
bool PageValueOfControl(int control, PageValue& value);
// Whether the joint has the value (corbel values only in the corbel, hU only in the
// wall–slab systems c and e).
bool HasPageValue(const CJoint& joint, PageValue value);
// The value as the page shows it.
double ReadPageValue(const CJoint& joint, PageValue value);
// The limits of the value's edit as the page shows them (lengths in whole millimetres,
// rounded toward the inside of the joint's range); false when the value has none.
bool PageValueLimits(const CJoint& joint, PageValue value, double& lower, double& upper);

// What became of a typed value.
enum class EditOutcome {
  Refused,    // outside a range that refuses (the length L): nothing stored, old text back
  Unchanged,  // within 1e-9 of the old value (after clamping): nothing stored
  Stored,     // stored into the joint
};
struct EditResult {
  EditOutcome outcome = EditOutcome::Unchanged;
  double shown = 0.0;    // the value the edit shows afterwards (clamped, or the old one)
  bool clamped = false;  // the typed value lay outside the limits and took the bound
  // The joint's linear line or line through points before the stored value rescaled it
  // (vEd); none when no such line changed.
  std::optional<Function> lineBefore;
};
// A typed value of the page: clamped to the limits (the length L refused outside 0.6 …
// 1000 m), compared with the old value shown (1e-9), stored (millimetres × 0.001). A
// stored vEd is also where the project's shear-force line starts (shearLine).
EditResult ApplyPageEdit(CJoint& joint, Function& shearLine, PageValue value, double typed, double shownBefore);
// One step of a spin button: whole millimetres, rounding before the step, held within the
// edit's limits, never against the arrow. True when the joint changed.
bool ApplyPageSpin(CJoint& joint, Function& shearLine, PageValue value, bool up);
// The step of x (in whole units of step size) toward up or down, rounded to the grid of
// resolution first, then held to lower … upper, never moving against the arrow.
double StepValue(double x, double step, bool up, double lower, double upper, double resolution);

// --- Options of the page ---
// The check boxes and radio buttons that set a flag of the joint.
enum PageOption {
  kOptionPerp, kOptionSlabLeft, kOptionB4ds, kOptionCDev,
  kOptionStandard1200, kOptionStandard800, kOptionFitting,
};
inline constexpr int kPageOptionCount = kOptionFitting + 1;

// What the page does around an option's change (bits of PageOptionRow::follow).
enum PageOptionFollowUp : unsigned {
  kOptionTypesBeforeChoice = 1u << 0,  // element types and combos refilled before the element is chosen
  kOptionTypesAfter = 1u << 1,         // element types and combos refilled after the change is shown
  kOptionRelayout = 1u << 2,           // the page lays its controls out again
};

// One option of the page, described once: its control, how the joint shows and stores it,
// and what the page does around a change. A radio button stores only when it is switched
// on, and shows on when its read holds.
struct PageOptionRow {
  PageOption option;
  int control;
  bool radio;
  // Whether the control shows the option on for the joint.
  bool (*read)(const CJoint&);
  // Stores the control's state into the joint.
  void (*store)(CJoint&, bool on);
  unsigned follow;  // PageOptionFollowUp bits
};
// Every option of the page, in PageOption order.
const PageOptionRow* PageOptionRows();
const PageOptionRow& RowOf(PageOption option);
// The option of a check box or radio button; false when the control is none of them.
bool PageOptionOfControl(int control, PageOption& option);
// The control's state stored into the joint; false (nothing stored) for a radio button
// switched off.
bool ApplyPageOption(CJoint& joint, PageOption option, bool on);

// A value read from a file that the page would not have taken, and what it became.
struct HeldValue {
  PageValue value;
  double read;  // the field as the page shows its values; not a number (or beyond what the page holds) as read
  double held;  // what the joint holds now, as the page shows it
};
// Brings each value of the joint the page would not take within the page: a value outside
// its limits (the field the row stores into, not a value of another it shows) to the
// nearest limit (where the joint has its materials, on which the limits
// rest), and a value that is no number the page can show to a new joint's value. What
// changed, in page order; nothing for values within the page's limits.
std::vector<HeldValue> HoldToPageLimits(CJoint& joint, Function& shearLine);
// The values as read back into the joint, where they were numbers (the inverse of the
// changes HoldToPageLimits returned).
void RestoreReadValues(CJoint& joint, Function& shearLine, const std::vector<HeldValue>& held);

// A joint designed along a line with a shape (Function::HasShape) takes no vEd of 0: the line
// keeps its values through a vEd of 0, and the design would go on along them while vEd
// showed 0. The typed 0 is not taken and the spin stops above it.
bool RefusesZeroShearForce(const CJoint& joint);
// The values of a line from its start, as the messages name them ("120 → 30"), with the
// interface's separator; a long list of points gives its first and last values.
std::string ShearLineValuesText(const Function& line, char separator);

// What the page tells the engineer about a typed value it did not store as typed, naming the
// value by its symbol and giving its range in page units where it has one (ValueMessage).
std::string PageValueMessage(PageValue value, const ValueNotice& notice);
// What the engineer is told after a typed value went its way (ApplyPageEdit and the element
// choice after it): nothing where it was taken as typed; else that it was not taken, or what
// it became, with the range the joint holds it to now, after the edit: the range the design
// takes ("nx: -190.946 … 680 kN/m; -1000 became -190.946."). A vEd that rescaled the joint's
// line names the joint and the line's values before and after, once; a vEd of 0 refused for
// a joint designed along its line says why, in the interface language.
std::string PageEditNotice(const CJoint& joint, PageValue value, double typed, const EditResult& result, bool german,
                           char separator);
