#include "input/SystemPage.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "app/InterfaceLanguage.h"
#include "app/MONTAK.h"
#include "base/Messages.h"
#include "base/NumberFormat.h"
#include "document/MONTAKDoc.h"
#include "input/PageNumbers.h"
#include "input/SpinButtonSize.h"
#include "inputrules/SystemPageRules.h"
#include "model/Joint.h"
#include "model/JointCOR.h"
#include "model/JointSystems.h"

// The switches on a joint family here name every family: a new one is refused until handled.
#pragma GCC diagnostic error "-Wswitch"

namespace {

// Control ids of the page.
enum {
  kL = 1070, kB1 = 1024, kB2 = 1026, kCv1 = 1029, kCv2 = 1030, kCv3 = 1041, kNx = 1074, kMy = 1094,
  kHU = 1115, kAsw = 1092, kCvr = 1038, kLc = 1097, kAc = 1101, kAl = 1104, kAt = 1106,
  kPerp = 1031, kCDev = 1143, kSlabLeft = 1060, kFixed = 1064, kDynamic = 1075,
  kKind = 1061, kCount = 1113,
  // Spin buttons; the hidden one passes its steps on to the length spin.
  kLSpin = 1072, kB1Spin = 1066, kB2Spin = 1065, kCv1Spin = 1067, kCv2Spin = 1068, kCv3Spin = 1077,
  kCvrSpin = 1076, kLcSpin = 1099, kAcSpin = 1103, kAlSpin = 1107, kAtSpin = 1110, kHUSpin = 1079,
  kHiddenSpin = 1078,
  // The standard lengths 1200 mm and 800 mm and the fitted length.
  kLength1200 = 1082, kLength800 = 1084, kLengthFitted = 1083,
};

std::string Text(unsigned n) { return theApp().GetText(n); }
double Mm(double metres) { return MetresToMillimetres(metres); }

// An edit's value as the page shows it, its check and its store. A refused value (outside
// a range that is not clamped) gives false from clamp with the message text.
struct EditRule {
  std::function<double(const CJoint&)> show;
  // Clamps value; false refuses it.
  std::function<bool(const CJoint&, double& value)> clamp;
  std::function<void(CJoint&, double)> store;
};

bool Range(double& value, double lo, double hi) {
  value = std::max(lo, std::min(hi, value));
  return true;
}

bool Refuse(double value, double lo, double hi) {
  if (value >= lo && value <= hi) return true;
  ShowWarning(FormatPageNumber(lo) + " .. " + FormatPageNumber(hi));
  return false;
}

bool IsCorbel(const CJoint& j) { return IsCorbelSystem(j.GetType()); }
// Whether the system's page shows what (false for no system).
bool Shows(const JointSystem* system, SystemPageShows what) { return system && system->Shows(what); }
bool Shows(const CJoint& j, SystemPageShows what) { return Shows(FindJointSystem(j.GetType()), what); }
// The sign of the moment the joint's system takes (0: none).
int MomentSign(const CJoint& j) {
  const JointSystem* system = FindJointSystem(j.GetType());
  return system ? system->MomentSign() : 0;
}
// This page's fixed box: a wall–slab system with a moment on its page.
bool HasFixedBox(const JointSystem* system) {
  return system && system->family == JointFamily::kWallSlab && system->MomentSign() != 0;
}
const CJointCOR* Corbel(const CJoint& j) { return j.GetCorbel(); }
CJointCOR* Corbel(CJoint& j) { return j.GetCorbel(); }

// Limits of the corbel's values in metres: the lower bound rounded, the upper cut to whole
// millimetres, so that a bound itself passes the corbel's check.
void CorbelLimits(const CJointCOR& c, int id, double& lo, double& hi) {
  switch (id) {
    case kCvr:
      lo = c.GetMinCvr();
      hi = c.GetEndDistance(&c.Element);
      break;
    case kLc:
      lo = Round3(c.GetMinLc(&c.Element), true);
      hi = Round3(c.GetMaxLc(), false);
      break;
    case kAc: {
      const double d = c.GetEffectiveDepth(&c.Element);
      lo = std::max(Round3(c.GetMinAc(), true), 0.4 * d);
      hi = std::min(Round3(c.GetMaxAc(&c.Element), false), d);
      break;
    }
    case kAl:
      lo = Round3(c.GetMinAl(&c.Element), true);
      hi = Round3(c.GetMaxAl(), false);
      break;
    default:  // kAt
      lo = 0.0;
      hi = c.GetMaxAt();
      break;
  }
}

// A corbel value's rule: shown and stored in mm; nothing for another joint.
EditRule CorbelRule(int id, double CJointCOR::*member) {
  return {[member](const CJoint& j) { return Corbel(j) ? Mm(Corbel(j)->*member) : 0.0; },
          [id](const CJoint& j, double& v) {
            const CJointCOR* c = Corbel(j);
            if (!c) return false;
            double lo = 0.0, hi = 0.0;
            CorbelLimits(*c, id, lo, hi);
            const double before = v;
            Range(v, lo * 1000, hi * 1000);
            // ac taken to a bound is cut to whole millimetres.
            if (id == kAc && v != before) v = std::floor(v);
            return true;
          },
          [member](CJoint& j, double v) {
            if (CJointCOR* c = Corbel(j)) c->*member = v * 0.001;
          }};
}

// One step of a spin button on the joint (metres); false when the joint is not for it.
struct SpinRule {
  int edit;
  std::function<bool(CJoint&, bool up)> step;
};

// x one step up or down, whole millimetres, within lo .. hi.
double Stepped(double x, double step, bool up, double lo, double hi) {
  return std::max(lo, std::min(hi, Round3(x + (up ? step : -step), true)));
}

const std::map<int, SpinRule>& SpinRules() {
  static const std::map<int, SpinRule> rules = {
      {kLSpin, {kL, [](CJoint& j, bool up) {
                j.SetLength(up ? std::min(1000.0, j.GetLength() + 0.1) : std::max(0.6, j.GetLength() - 0.1));
                return true;
              }}},
      {kB1Spin, {kB1, [](CJoint& j, bool up) {
                j.B1 = Stepped(j.B1, 0.01, up, j.GetMinB1(), j.GetMaxB1());
                return true;
              }}},
      {kB2Spin, {kB2, [](CJoint& j, bool up) {
                j.B2 = Stepped(j.B2, 0.01, up, j.GetMinB2(), j.GetMaxB2());
                return true;
              }}},
      {kCv1Spin, {kCv1, [](CJoint& j, bool up) {
                j.cv1 = up ? (j.cv1 < 0.05 ? Round3(j.cv1 + 0.005, true) : 0.05)
                           : (j.cv1 > 0.025 ? Round3(j.cv1 - 0.005, true) : 0.02);
                return true;
              }}},
      {kCv2Spin, {kCv2, [](CJoint& j, bool up) {
                const double min = j.GetMinCv2();
                j.SetCv2(up ? (j.cv2 < 0.075 ? Round3(j.cv2 + 0.005, true) : 0.08)
                            : (j.cv2 > min + 0.005 ? Round3(j.cv2 - 0.005, true) : min));
                if (!IsCorbel(j)) j.SetCv3(j.cv2);
                return true;
              }}},
      {kCv3Spin, {kCv3, [](CJoint& j, bool up) {
                const double min = IsCorbel(j) ? j.GetMinCv3() : j.GetMinCvr();
                const double cv3 = Stepped(j.cv3, 0.005, up, min, j.GetMaxCover());
                j.SetCv3(cv3);
                if (CJointCOR* c = Corbel(j))
                  c->cvu = cv3;
                else
                  j.SetCv2(cv3);
                return true;
              }}},
      {kCvrSpin, {kCvr, [](CJoint& j, bool up) {
                CJointCOR* c = Corbel(j);
                if (!c) return false;
                c->cvr = Stepped(c->cvr, 0.005, up, c->GetMinCvr(), c->GetEndDistance(&c->Element));
                return true;
              }}},
      {kLcSpin, {kLc, [](CJoint& j, bool up) {
                CJointCOR* c = Corbel(j);
                if (!c) return false;
                double lo = 0.0, hi = 0.0;
                CorbelLimits(*c, kLc, lo, hi);
                c->lc = Stepped(c->lc, 0.01, up, lo, hi);
                return true;
              }}},
      {kAcSpin, {kAc, [](CJoint& j, bool up) {
                CJointCOR* c = Corbel(j);
                if (!c) return false;
                double lo = 0.0, hi = 0.0;
                CorbelLimits(*c, kAc, lo, hi);
                // Up cut, down rounded to whole millimetres.
                const double x = up ? Round3(c->ac + 0.01, false) : Round3(c->ac - 0.01, true);
                c->ac = std::max(lo, std::min(hi, x));
                return true;
              }}},
      {kAlSpin, {kAl, [](CJoint& j, bool up) {
                CJointCOR* c = Corbel(j);
                if (!c) return false;
                double lo = 0.0, hi = 0.0;
                CorbelLimits(*c, kAl, lo, hi);
                c->al = Stepped(c->al, 0.005, up, lo, hi);
                return true;
              }}},
      {kAtSpin, {kAt, [](CJoint& j, bool up) {
                CJointCOR* c = Corbel(j);
                if (!c) return false;
                c->at = Stepped(c->at, 0.001, up, c->GetMinAt(), c->GetMaxAt());
                return true;
              }}},
      {kHUSpin, {kHU, [](CJoint& j, bool up) {
                if (!Shows(j, kPageSupportHeight)) return false;
                j.hA = up ? (j.hA < 0.99001 ? Round2(j.hA + 0.01, true) : 1.0)
                          : (j.hA > 0.00999 ? Round2(j.hA - 0.01, true) : 0.0);
                return true;
              }}},
  };
  return rules;
}

const std::map<int, EditRule>& Rules() {
  static const std::map<int, EditRule> rules = {
      {kL, {[](const CJoint& j) { return j.GetLength(); },
            [](const CJoint&, double& v) { return Refuse(v, 0.6, 1000.0); },
            [](CJoint& j, double v) { j.SetLength(v); }}},
      {kB1, {[](const CJoint& j) { return Mm(j.B1); },
             [](const CJoint& j, double& v) { return Range(v, j.GetMinB1() * 1000, j.GetMaxB1() * 1000); },
             [](CJoint& j, double v) { j.B1 = v * 0.001; }}},
      {kB2, {[](const CJoint& j) { return Mm(j.B2); },
             [](const CJoint& j, double& v) { return Range(v, j.GetMinB2() * 1000, j.GetMaxB2() * 1000); },
             [](CJoint& j, double v) { j.B2 = v * 0.001; }}},
      {kCv1, {[](const CJoint& j) { return Mm(j.cv1); },
              [](const CJoint& j, double& v) { return Range(v, j.GetMinCv1() * 1000, j.GetMaxCover() * 1000); },
              [](CJoint& j, double v) { j.cv1 = v * 0.001; }}},
      // cv2 and cv3 stay together outside the corbel: a cv2 change sets cv3 too.
      {kCv2, {[](const CJoint& j) { return Mm(j.cv2); },
              [](const CJoint& j, double& v) { return Range(v, j.GetMinCv2() * 1000, j.GetMaxCover() * 1000); },
              [](CJoint& j, double v) {
                j.SetCv2(v * 0.001);
                if (!IsCorbel(j)) j.SetCv3(j.cv2);
              }}},
      {kCv3, {[](const CJoint& j) { return Mm(j.cv3); },
              [](const CJoint& j, double& v) { return Range(v, j.GetMinCv3() * 1000, j.GetMaxCover() * 1000); },
              [](CJoint& j, double v) {
                j.SetCv3(v * 0.001);
                if (CJointCOR* corbel = j.GetCorbel()) corbel->cvu = v * 0.001;
              }}},
      {kNx, {[](const CJoint& j) { return j.nx; },
             [](const CJoint& j, double& v) {
               const double max = j.GetMaxNormalForce();
               if (v > max) v = max - 0.001;
               const double min = j.GetMinNormalForce(&j.Element);
               if (v < min) v = min + 0.001;
               return true;
             },
             [](CJoint& j, double v) { j.nx = v; }}},
      {kMy, {[](const CJoint& j) { return j.my; },
             [](const CJoint& j, double& v) {
               const int sign = MomentSign(j);
               if (sign < 0) return Refuse(v, -500.0, 0.0);
               if (sign > 0) return Refuse(v, 0.0, 500.0);
               return true;
             },
             [](CJoint& j, double v) { j.my = v; }}},
      {kHU, {[](const CJoint& j) { return Mm(j.hA); },
             [](const CJoint& j, double& v) {
               return Shows(j, kPageSupportHeight) && Range(v, 0.0, 1000.0);
             },
             [](CJoint& j, double v) { j.hA = v * 0.001; }}},
      {kAsw, {[](const CJoint& j) { return j.asw * 10000.0; },
              [](const CJoint&, double& v) { return Refuse(v, 0.1, 1000.0); },
              [](CJoint& j, double v) { j.asw = v * 1e-4; }}},
      {kCvr, CorbelRule(kCvr, &CJointCOR::cvr)},
      {kLc, CorbelRule(kLc, &CJointCOR::lc)},
      {kAc, CorbelRule(kAc, &CJointCOR::ac)},
      {kAl, CorbelRule(kAl, &CJointCOR::al)},
      {kAt, CorbelRule(kAt, &CJointCOR::at)},
  };
  return rules;
}

}  // namespace

SystemPage::SystemPage(wxWindow* parent, std::function<CMONTAKDoc*()> document)
    : wxPanel(parent, wxID_ANY), document_(std::move(document)) {
  SetName("SystemPage");
  auto* sizer = new wxFlexGridSizer(2, wxSize(6, 4));
  SetSizer(sizer);
  AddEdit(kL, "L =");
  AddEdit(kB1, "B1 =");
  AddEdit(kB2, "B2 =");
  AddEdit(kCv1, "cv1 \xE2\x89\xA5");
  AddEdit(kCv2, "cv2 \xE2\x89\xA5");
  AddEdit(kCv3, "cv3 \xE2\x89\xA5");
  AddEdit(kNx, "nx.Ed =");
  AddEdit(kMy, "my.Ed =");
  AddEdit(kHU, "hU =");
  AddEdit(kAsw, "asw =");
  AddEdit(kCvr, "cvr \xE2\x89\xA5");
  AddEdit(kLc, "lc =");
  AddEdit(kAc, "ac =");
  AddEdit(kAl, "al =");
  AddEdit(kAt, "at =");
  // The hidden spin passes each step on to the length spin.
  auto* hidden = new wxSpinButton(this, kHiddenSpin, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
  hidden->Hide();
  BindSpin(hidden, kLSpin);
  AddCheck(kPerp, "B1 Senkrecht");
  AddCheck(kCDev, "\xCE\x94" "c = 10 mm");
  AddCheck(kSlabLeft, "Decke beidseitig");
  AddCheck(kFixed, "eingespannt");
  AddCheck(kDynamic, "dynamisch");
  const char* lengths[] = {"Standardlänge 1200 mm", "Standardlänge 800 mm", "Passlänge"};
  for (int i = 0; i < 3; ++i) {
    constexpr int kLengthIds[] = {kLength1200, kLength800, kLengthFitted};
    lengths_[i] = new wxRadioButton(this, kLengthIds[i], wxString::FromUTF8(lengths[i]),
                                    wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
    lengths_[i]->Bind(wxEVT_RADIOBUTTON, [this, i](wxCommandEvent&) { OnStandardLength(i); });
    sizer->Add(lengths_[i]);
    sizer->AddSpacer(0);
  }
  kind_ = new wxChoice(this, kKind);
  kind_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnKind(); });
  sizer->Add(kind_);
  count_ = new wxStaticText(this, kCount, "");
  sizer->Add(count_);
  FillKindCombo();
  UpdateLayout();
  UpdateElementCountText();
}

void SystemPage::AddEdit(int id, const std::string& label) {
  auto* text = new wxStaticText(this, wxID_ANY, wxString::FromUTF8(label));
  auto* edit = new wxTextCtrl(this, id, "", wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER);
  edit->Bind(wxEVT_KILL_FOCUS, [this, id](wxFocusEvent& e) {
    e.Skip();
    // Messages after the focus event has ended.
    CallAfter([this, id] { CommitEdit(id); });
  });
  edit->Bind(wxEVT_TEXT_ENTER, [this, id](wxCommandEvent&) { CommitEdit(id); });
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(edit);
  for (const auto& [spinId, rule] : SpinRules())
    if (rule.edit == id) {
      auto* spin = new wxSpinButton(this, spinId, wxDefaultPosition, wxSize(-1, edit->GetBestSize().GetHeight()),
                                    wxSP_VERTICAL);
      GiveToolkitMinimum(*spin);
      BindSpin(spin, spinId);
      row->Add(spin, 0, wxLEFT, 2);
      spins_[id] = spin;
    }
  GetSizer()->Add(text);
  GetSizer()->Add(row);
  labels_[id] = text;
  edits_[id] = edit;
}

void SystemPage::BindSpin(wxSpinButton* spin, int ruleId) {
  // The spin keeps no value of its own: each arrow is one step of the joint's value.
  BindSteps(*spin, 1000, [this, ruleId](bool up) { StepSpin(ruleId, up); });
}

bool SystemPage::StepSpin(int spinId, bool up) {
  CJoint* j = Joint();
  const int rule = spinId == kHiddenSpin ? kLSpin : spinId;
  const auto it = SpinRules().find(rule);
  if (loading_ || !j || it == SpinRules().end() || !Edit([&](CJoint& joint) { return it->second.step(joint, up); }))
    return false;
  Shown();
  if (rule == kLSpin) UpdateElementCountText();
  return true;
}

wxSpinButton* SystemPage::GetSpin(int editId) const {
  const auto it = spins_.find(editId);
  return it == spins_.end() ? nullptr : it->second;
}

void SystemPage::AddCheck(int id, const std::string& label) {
  auto* check = new wxCheckBox(this, id, wxString::FromUTF8(label));
  check->Bind(wxEVT_CHECKBOX, [this, id](wxCommandEvent&) { OnCheck(id); });
  GetSizer()->Add(check);
  GetSizer()->AddSpacer(0);
  checks_[id] = check;
}

CJoint* SystemPage::Joint() const {
  CMONTAKDoc* doc = Document();
  return doc ? doc->GetSelJoint() : nullptr;
}

wxTextCtrl* SystemPage::GetEdit(int id) const {
  const auto it = edits_.find(id);
  return it == edits_.end() ? nullptr : it->second;
}

wxCheckBox* SystemPage::GetCheck(int id) const {
  const auto it = checks_.find(id);
  return it == checks_.end() ? nullptr : it->second;
}

void SystemPage::FillKindCombo() {
  kind_->Clear();
  for (unsigned n : {58u, 194u, 59u, 60u, 193u}) kind_->Append(wxString::FromUTF8(Text(n)));
  if (CJoint* j = Joint()) kind_->SetSelection(std::clamp(j->ShearReinfType, 0, 4));
}

void SystemPage::UpdateLayout() {
  CMONTAKDoc* doc = Document();
  CJoint* j = Joint();
  if (!doc || !j) return;
  for (auto& [id, edit] : edits_) {
    edit->Hide();
    labels_[id]->Hide();
    if (wxSpinButton* spin = GetSpin(id)) spin->Hide();
  }
  for (auto& [id, check] : checks_)
    if (id != kCDev) check->Hide();
  const JointSystem* system = JointSystemAt(doc->GetSelJointIndex());
  const int kind = j->ShearReinfType;
  std::vector<int> shown;
  std::string b1 = Text(109) + " B1 =", b2 = Text(110) + " B2 =", length = Text(113) + " L =";
  std::string cv2 = Text(117) + " cv2 \xE2\x89\xA5 ", cv3 = Text(117) + " cv3 \xE2\x89\xA5 ";
  switch (system ? system->family : JointFamily::kWallWall) {
    case JointFamily::kWallWall:
      if (!system) break;
      b2 = Text(109) + " B2 =";
      shown = {kL, kB2, kCv2, kCv3, kPerp, kNx};
      if (j->Perp) shown.insert(shown.end(), {kB1, kCv1});
      break;
    case JointFamily::kWallSlab:
      shown = {kL, kB1, kB2, kCv1, kCv2, kCv3, kSlabLeft};
      if (HasFixedBox(system)) {
        shown.push_back(kFixed);
        if (kind == kShearReinfNone) shown.push_back(kHU);
        if (!j->IsFixed()) shown.push_back(kMy);
      }
      if (kind == kShearReinfGivenAsw) shown.push_back(kAsw);
      break;
    case JointFamily::kSlabSlab:
      b1 = Text(110) + " B1 =";
      shown = {kL, kB2, kCv2, kCv3};
      if (kind == kShearReinfGivenAsw) shown.push_back(kAsw);
      break;
    case JointFamily::kCorbel:
      b2 = Text(111) + " h =";
      length = Text(120) + " bw =";
      cv2 = Text(117) + " cvo \xE2\x89\xA5 ";
      cv3 = Text(117) + " cvu \xE2\x89\xA5 ";
      shown = {kL, kB1, kB2, kCv1, kCv2, kCv3, kSlabLeft, kCvr, kLc, kAc, kAl, kAt};
      break;
  }
  labels_[kB1]->SetLabel(wxString::FromUTF8(b1));
  labels_[kB2]->SetLabel(wxString::FromUTF8(b2));
  labels_[kL]->SetLabel(wxString::FromUTF8(length));
  labels_[kCv2]->SetLabel(wxString::FromUTF8(cv2));
  labels_[kCv3]->SetLabel(wxString::FromUTF8(cv3));
  for (int id : shown) {
    if (wxTextCtrl* edit = GetEdit(id)) {
      edit->Show();
      labels_[id]->Show();
      if (wxSpinButton* spin = GetSpin(id)) spin->Show();
    } else if (wxCheckBox* check = GetCheck(id)) {
      check->Show();
    }
  }
  kind_->Show(system && system->shearPage);
  LoadFromJoint();
  Layout();
}

void SystemPage::LoadFromJoint() {
  CMONTAKDoc* doc = Document();
  CJoint* j = Joint();
  if (!doc || !j) return;
  loading_ = true;
  for (const auto& [id, rule] : Rules()) edits_[id]->ChangeValue(wxString::FromUTF8(FormatPageNumber(rule.show(*j))));
  const JointSystem* system = JointSystemAt(doc->GetSelJointIndex());
  checks_[kPerp]->SetValue(Shows(system, kPagePerp) && j->Perp);
  checks_[kSlabLeft]->SetValue(Shows(system, kPageSlabLeft) && j->SlabLeft);
  checks_[kFixed]->SetValue(HasFixedBox(system) && j->IsFixed());
  checks_[kCDev]->SetValue(j->bCDev);
  checks_[kDynamic]->SetValue(j->Dynamic);
  lengths_[j->StandardLength1200 ? 0 : j->SL800 ? 1 : 2]->SetValue(true);
  kind_->SetSelection(std::clamp(j->ShearReinfType, 0, 4));
  loading_ = false;
}

void SystemPage::UpdateElementCountText() {
  CJoint* j = Joint();
  if (!j) return;
  std::string text;
  const int n = j->CountStandardElements();
  if ((j->StandardLength1200 || j->SL800) && n > 0)
    text = FormatNumber(n, 0) + "x" + FormatNumber(j->StandardLength1200 ? 1.2 : 0.8, 2) + " m";
  else if (!j->StandardLength1200 && !j->SL800 && j->CountFittingElements() > 0)
    text = FormatNumber(j->CountFittingElements(), 0) + "x" + FormatNumber(j->GetLastElementLength(), 2) + " m";
  count_->SetLabel(wxString::FromUTF8(text));
}

bool SystemPage::CommitEdit(int id) {
  CJoint* j = Joint();
  const auto rule = Rules().find(id);
  if (loading_ || !j || rule == Rules().end()) return false;
  wxTextCtrl* edit = edits_[id];
  const double old = rule->second.show(*j);
  double value = 0.0;
  const auto restore = [&] { edit->ChangeValue(wxString::FromUTF8(FormatPageNumber(old))); };
  if (!ParsePageNumber(edit->GetValue().utf8_string(), value)) {
    restore();
    ShowWarning(PageNumberMessage());
    return false;
  }
  if (!rule->second.clamp(*j, value)) {
    restore();
    return false;
  }
  edit->ChangeValue(wxString::FromUTF8(FormatPageNumber(value)));
  if (std::fabs(old - value) < 1e-9) return false;
  if (!Edit([&](CJoint& joint) {
        rule->second.store(joint, value);
        return true;
      }))
    return false;
  Shown();
  if (id == kL) UpdateElementCountText();
  return true;
}

bool SystemPage::Edit(const std::function<bool(CJoint&)>& edit) {
  CMONTAKDoc* doc = Document();
  return doc && doc->EditDesignInputs([&edit](CJoint* joint, ProjectDesign&) { return joint && edit(*joint); });
}

void SystemPage::Shown() {
  CMONTAKDoc* doc = Document();
  if (!doc) return;
  doc->UpdateViews();
  LoadFromJoint();
}

void SystemPage::OnCheck(int id) {
  CMONTAKDoc* doc = Document();
  CJoint* j = Joint();
  if (loading_ || !doc || !j) return;
  const bool on = checks_[id]->GetValue();
  const JointSystem* system = JointSystemAt(doc->GetSelJointIndex());
  bool stored = false;
  switch (id) {
    case kPerp:
      if (!Shows(system, kPagePerp)) return;
      stored = doc->EditJointOption(kOptionPerp, on, nullptr).stored;
      break;
    case kSlabLeft:
      if (!Shows(system, kPageSlabLeft)) return;
      stored = doc->EditJointOption(kOptionSlabLeft, on, nullptr).stored;
      break;
    case kDynamic:
      stored = Edit([on](CJoint& joint) {
        joint.Dynamic = on;
        return true;
      });
      break;
    case kCDev:
      stored = doc->EditJointOption(kOptionCDev, on, nullptr).stored;
      break;
    default:
      return;  // the fixed box only shows the joint's state
  }
  if (!stored) return;
  UpdateLayout();
  Shown();
}

void SystemPage::OnStandardLength(int choice) {
  CMONTAKDoc* doc = Document();
  CJoint* j = Joint();
  if (loading_ || !doc || !j) return;
  constexpr PageOption kLengths[] = {kOptionStandard1200, kOptionStandard800, kOptionFitting};
  if (choice < 0 || choice >= static_cast<int>(std::size(kLengths))) return;
  if (!doc->EditJointOption(kLengths[choice], true, nullptr).stored) return;
  UpdateLayout();
  UpdateElementCountText();
}

void SystemPage::OnKind() {
  CJoint* j = Joint();
  const int kind = kind_->GetSelection();
  if (loading_ || !j || kind < 0) return;
  if (!Edit([kind](CJoint& joint) {
        joint.ShearReinfType = kind;
        return true;
      }))
    return;
  Shown();
  UpdateLayout();
}
