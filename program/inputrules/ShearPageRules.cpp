#include "inputrules/ShearPageRules.h"

#include <algorithm>
#include <cmath>

#include "base/NumberFormat.h"
#include "model/DesignContext.h"
#include "model/Function.h"
#include "model/Joint.h"
#include "model/QSROptions.h"
#include "inputrules/SystemPageRules.h"

namespace {

constexpr double kNoChange = 1e-9;

bool Differs(double a, double b) { return std::fabs(a - b) >= kNoChange; }

template <std::size_t N>
int RowOf(const std::array<double, N>& table, double value) {
  for (std::size_t i = 0; i < N; ++i)
    if (std::fabs(table[i] - value) < 1e-9) return static_cast<int>(i);
  return -1;
}

int OptionRow(bool option) { return option ? 0 : 1; }

// The line through the points the page lists for it: a linear line its two ends (points it
// holds but does not show are dropped), a line by points itself.
Function PointsLineOf(const Function& line) {
  if (line.Type != Function::kLinear) return line;
  Function points = line;
  points.Type = Function::kPoints;
  points.ClearPoints();
  points.AddPoint(0.0, line.LValue);
  points.AddPoint(line.Length, line.RValue);
  return points;
}

// A length in metres on whole millimetres (the spins step in millimetres).
double WholeMm(double metres) { return std::round(metres * 1000.0) / 1000.0; }

}  // namespace

ShearPageLayout ShearLayoutFor(int kind, int lineMode) {
  ShearPageLayout layout;
  const bool line = kind == kShearReinfBars || kind == kShearReinfQsr;
  layout.shearForce = line;
  layout.constant = line && lineMode == kLineConstant;
  layout.points = line && lineMode == kLineByPoints;
  layout.asw = kind == kShearReinfGivenAsw;
  layout.bar = kind == kShearReinfBars;
  layout.qsr = kind == kShearReinfQsr;
  // The designs' result, and with a given asw what it counts as against its minimum.
  layout.result = line || kind == kShearReinfGivenAsw;
  return layout;
}

std::vector<int> ShownShearControls(const ShearPageLayout& layout) {
  std::vector<int> ids;
  const auto add = [&](std::initializer_list<int> group) { ids.insert(ids.end(), group); };
  if (layout.asw) add({kShearAswLabel, kShearAswEdit, kShearAswUnit, kShearResultTitle, kShearResultBox, kShearResult});
  if (layout.shearForce) add({kShearLineTitle, kShearLineBox, kShearLineConstant, kShearLineByPoints});
  // The spins of vEd and of the length step the constant line: they go with its fields.
  if (layout.constant)
    add({kShearVEdLabel, kShearVEdEdit, kShearVEdUnit, kShearVEdSpin, kShearLengthLabel, kShearLengthEdit,
         kShearLengthUnit, kShearLengthSpin});
  if (layout.points)
    add({kShearXLabel, kShearXEdit, kShearXUnit, kShearVEdXLabel, kShearVEdXEdit, kShearVEdXUnit, kShearPoints,
         kShearPointAdd, kShearPointChange, kShearPointRemove});
  if (layout.bar)
    add({kShearReinfTitle, kShearDiameterLabel, kShearBarDiameter, kShearResultTitle, kShearResultBox, kShearResult,
         kShearSQLabel, kShearSQEdit, kShearSQUnit, kShearSQSpin});
  if (layout.qsr)
    add({kShearReinfTitle, kShearQsrBox, kShearInsertFromLabel, kShearTop, kShearAnchorKindLabel, kShearTiled,
         kShearStandard, kShearAnchorLengthLabel, kShearRoundUp, kShearDiameterLabel, kShearAnchor,
         kShearSecondaryLabel, kShearReinf50, kShearResultTitle, kShearResultBox, kShearResult, kShearSQLabel,
         kShearSQEdit, kShearSQUnit, kShearSQSpin});
  return ids;
}

std::vector<int> AllShearGroupControls() {
  ShearPageLayout all;
  all.asw = all.shearForce = all.constant = all.points = all.bar = all.qsr = all.result = true;
  std::vector<int> ids = ShownShearControls(all);
  ids.push_back(kShearPointUp);
  ids.push_back(kShearPointDown);
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  return ids;
}

int AnchorDiameterRow(double seldA) { return RowOf(kShearAnchorDiameters, seldA); }
int BarDiameterRow(double barDsGiven) { return RowOf(kShearBarDiameters, barDsGiven); }

Function ListedLine(const CJoint& joint, const Function& line) {
  Function listed = line;
  if (listed.Type == Function::kValue) listed.Value = joint.vz;
  if (listed.Type == Function::kConstant) listed.LValue = joint.vz;
  return listed;
}

void SelectedPointValues(const Function& line, int selected, double& x, double& vEdX) {
  if (selected >= 0 && selected < line.GetPointCount()) {
    x = line.GetPointX(selected);
    vEdX = line.GetPointValue(selected);
  } else {
    x = 0.0;
    vEdX = 10.0;
  }
  if (std::fabs(x) < 1e-9) x = 0.0;
  if (std::fabs(vEdX) < 1e-9) vEdX = 0.0;
}

ShearPageValues LoadShearPage(const CJoint& joint, const Function& line, const QSROptions& options,
                              int selected) {
  ShearPageValues v;
  v.kind = joint.ShearReinfType;
  v.topRow = OptionRow(options.bTop);
  v.anchorRow = AnchorDiameterRow(joint.Shear().GetSeldA());
  v.barRow = BarDiameterRow(joint.Shear().GetBarDsGiven());
  v.roundUpRow = OptionRow(options.bRoundUphA);
  v.tiledRow = OptionRow(options.bTiled);
  v.standardRow = OptionRow(options.bStandard);
  v.reinf50Row = OptionRow(options.bReinf50);
  v.vEd = joint.vz;  // the system page's value: the joint's own vEd, which its constant line carries
  v.length = line.GetLength();
  v.asw = joint.asw * 10000.0;
  v.sQ = joint.Shear().GetSQ() * 1000.0;
  SelectedPointValues(ListedLine(joint, line), selected, v.x, v.vEdX);
  if (std::fabs(v.x) < 1e-5) v.x = 0.0;
  if (std::fabs(v.vEdX) < 1e-5) v.vEdX = 0.0;
  v.lineMode = ShownLineMode(line);
  return v;
}

bool SetShearKind(CJoint& joint, int kind) {
  if (kind < kShearReinfNone || kind > kShearReinfQsr || kind == joint.ShearReinfType) return false;
  joint.ShearReinfType = kind;
  return true;
}

bool SetAsw(CJoint& joint, double aswCm2) {
  if (!std::isfinite(aswCm2) || aswCm2 < kAswMin || aswCm2 > kAswMax) return false;
  if (!Differs(aswCm2, joint.asw * 10000.0)) return false;
  joint.asw = aswCm2 * 1e-4;
  return true;
}

bool SetLineLength(Function& line, double length) {
  if (!std::isfinite(length) || length <= 0.0) return false;
  if (!Differs(length, line.Length)) return false;
  line.SetLength(length);
  return true;
}

int ShownLineMode(const Function& line) { return line.Type == Function::kConstant ? kLineConstant : kLineByPoints; }

bool SetLineMode(Function& line, int lineMode, double vEd) {
  const int type = lineMode == kLineByPoints ? Function::kPoints : Function::kConstant;
  // The mode the page shows already: nothing changes (a linear line is listed by its two
  // ends, never by the points its arrays may hold unseen).
  if (ShownLineMode(line) == lineMode) return false;
  if (type == Function::kConstant) {
    // A linear line keeps its two ends as the points that come back with the line by points.
    if (line.Type == Function::kLinear) line = PointsLineOf(line);
    // The constant line over the length of the points, at the joint's vEd (their largest).
    if (line.GetLength() > 0.0) line.Length = line.GetLength();
    line.LValue = vEd;
  } else {
    // A constant line: the points it kept (the line by points it was made from) come back;
    // without any, the constant line at vEd becomes its two ends.
    if (line.PointX.GetCount() > 0) {
      line.Type = type;
      return true;
    }
    Function shown = line;
    if (shown.Type == Function::kConstant) shown.LValue = vEd;
    line.Type = Function::kPoints;
    line.ClearPoints();
    for (int i = 0; i < shown.GetPointCount(); ++i) line.AddPoint(shown.GetPointX(i), shown.GetPointValue(i));
    return true;
  }
  line.Type = type;
  return true;
}

bool SetShearSpacing(CJoint& joint, double sQmm) {
  if (!std::isfinite(sQmm) || sQmm < 0.0) return false;
  const double metres = sQmm * 0.001;
  if (!Differs(metres, joint.Shear().GetSQ())) return false;
  joint.SetSQ(metres);
  return true;
}

bool SetAnchorDiameterRow(CJoint& joint, int row) {
  const double d = row >= 0 && row < static_cast<int>(kShearAnchorDiameters.size())
                       ? kShearAnchorDiameters[static_cast<std::size_t>(row)]
                       : 0.0;
  if (!Differs(d, joint.Shear().GetSeldA())) return false;
  joint.SetSeldA(d);
  return true;
}

bool SetBarDiameterRow(CJoint& joint, int row) {
  const double d = row >= 0 && row < static_cast<int>(kShearBarDiameters.size())
                       ? kShearBarDiameters[static_cast<std::size_t>(row)]
                       : 0.0;
  if (!Differs(d, joint.Shear().GetBarDsGiven())) return false;
  joint.SetBarDsGiven(d);
  return true;
}

bool SetQsrOption(QSROptions& options, int comboId, int row) {
  bool* option = nullptr;
  switch (comboId) {
    case kShearTop: option = &options.bTop; break;
    case kShearRoundUp: option = &options.bRoundUphA; break;
    case kShearTiled: option = &options.bTiled; break;
    case kShearStandard: option = &options.bStandard; break;
    case kShearReinf50: option = &options.bReinf50; break;
    default: return false;
  }
  const bool value = row == 0;
  if (*option == value) return false;
  *option = value;
  return true;
}

bool StepLineLength(Function& line, bool upArrow) {
  double l = line.GetLength();
  if (upArrow)
    l = WholeMm(l + kLengthStep);
  else if (l > kLengthStep + kNoChange)
    l = std::max(WholeMm(l - kLengthStep), kLengthStep);
  else
    return false;  // the line keeps a length above 0
  return SetLineLength(line, l);
}

bool StepShearSpacing(CJoint& joint, bool upArrow) {
  double s = joint.Shear().GetSQ();
  if (upArrow)
    s = s < 0.001 ? 0.1 : s + 0.005;
  else
    s = s > 0.1 + kNoChange ? s - 0.005 : 0.0;
  s = WholeMm(s);
  if (!Differs(s, joint.Shear().GetSQ())) return false;
  joint.SetSQ(s);
  return true;
}

bool PointsEditable(const Function& line) { return line.Type == Function::kLinear || line.Type == Function::kPoints; }

bool AddLinePoint(Function& line, double x, double vEdX) {
  if (!PointsEditable(line) || !std::isfinite(x) || !std::isfinite(vEdX)) return false;
  Function edited = PointsLineOf(line);
  if (!edited.AddPoint(x, vEdX)) return false;
  line = edited;
  return true;
}

bool ChangeLinePoint(Function& line, int selected, int selectedCount, double x, double vEdX) {
  if (!PointsEditable(line) || selectedCount != 1 || selected < 0 || selected >= line.GetPointCount()) return false;
  if (!std::isfinite(x) || !std::isfinite(vEdX)) return false;
  Function edited = PointsLineOf(line);
  const double oldX = edited.GetPointX(selected);
  const double oldValue = edited.GetPointValue(selected);
  if (!Differs(x, oldX) && !Differs(vEdX, oldValue)) return false;
  if (Differs(x, oldX) && !edited.SetPointX(selected, x)) return false;  // neither
  edited.SetPointValue(selected, vEdX);
  line = edited;
  return true;
}

bool RemoveLinePoint(Function& line, int& selected) {
  if (!PointsEditable(line) || selected < 0 || selected >= line.GetPointCount()) return false;
  Function edited = PointsLineOf(line);
  edited.RemovePoint(selected);
  line = edited;
  if (selected > 1) --selected;
  selected = std::clamp(selected, 0, std::max(line.GetPointCount() - 1, 0));
  return true;
}

std::string ShearDesignResultText(const CJoint& joint) {
  const TextForm form = theDesignContext().InterfaceForm();
  if (joint.ShearReinfType == kShearReinfGivenAsw) {
    // "a_sw,min = 7.29 cm²/m", and below it "a_sw = 5.82 cm²/m < a_sw,min = 7.29 cm²/m: counts
    // as no shear reinforcement" (DIN EN 1992-1-1/NA, 9.2.2 (5) with 9.3.2 (2)).
    const auto cm2 = [&](double m2) { return FormatNumber(m2 * 10000.0, 2, false, form.separator) + " cm\u00B2/m"; };
    const std::string minimum = "a_sw,min = " + cm2(joint.GetMinShearReinforcement());
    if (!joint.GivenAswBelowMinimum()) return minimum;
    return "a_sw = " + cm2(joint.asw) + " < " + minimum + ": " + form.Text(321);
  }
  const ShearFacts facts = joint.GetShearFacts();
  return joint.ShearReinfType == kShearReinfBars ? joint.Shear().GetBarResultText(facts, form)
                                                 : joint.Shear().GetQSRResultText(facts, form);
}

const std::vector<ShearPageValueRow>& ShearPageValueRows() {
  static const std::vector<ShearPageValueRow> rows = {
      {"asw", kShearAswEdit, 0, kShearAswLabel, kShearAswUnit, "cm\u00B2/m", &ShearPageValues::asw, -1,
       [](CJoint& joint, Function&, double v) { return SetAsw(joint, v); }, nullptr, true, kAswMin, kAswMax},
      // vEd is the system page's: the same value, stored by the same rule wherever it is typed.
      {"vEd", kShearVEdEdit, kShearVEdSpin, kShearVEdLabel, kShearVEdUnit, "kN/m", &ShearPageValues::vEd, kValueVEd,
       nullptr, nullptr, false, 0, 0},
      {"l", kShearLengthEdit, kShearLengthSpin, kShearLengthLabel, kShearLengthUnit, "m", &ShearPageValues::length, -1,
       [](CJoint&, Function& line, double v) { return SetLineLength(line, v); },
       [](CJoint&, Function& line, bool up) { return StepLineLength(line, up); }, false, 0, 0},
      {"x", kShearXEdit, 0, kShearXLabel, kShearXUnit, "m", &ShearPageValues::x, -1, nullptr, nullptr, false, 0, 0},
      {"vEd(x)", kShearVEdXEdit, 0, kShearVEdXLabel, kShearVEdXUnit, "kN/m", &ShearPageValues::vEdX, -1, nullptr,
       nullptr, false, 0, 0},
      {"sQ", kShearSQEdit, kShearSQSpin, kShearSQLabel, kShearSQUnit, "mm", &ShearPageValues::sQ, -1,
       [](CJoint& joint, Function&, double v) { return SetShearSpacing(joint, v); },
       [](CJoint& joint, Function&, bool up) { return StepShearSpacing(joint, up); }, false, 0, 0},
  };
  return rows;
}

const ShearPageValueRow* ShearPageValueOfControl(int control) {
  if (control == 0) return nullptr;
  for (const ShearPageValueRow& row : ShearPageValueRows())
    if (row.edit == control || row.spin == control) return &row;
  return nullptr;
}
