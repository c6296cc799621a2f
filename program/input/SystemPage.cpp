/*
 * A panel that shows the selected joint's values, options and shear-reinforcement kind, and writes
 * each change back through the document. The constructor builds one row per catalogue value plus
 * the shear page's asw. UpdateLayout decides which rows show from the system page's layout rules,
 * then LoadFromJoint fills the controls. Edits commit on Enter or on losing focus, spin arrows
 * step a value, and options and kind go through the document's edit calls. After a stored change,
 * Shown refreshes the views and reloads the controls. The loading_ flag keeps every handler from
 * acting while the controls are being filled.
 */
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

#include "app/InterfaceLanguage.h"
#include "app/MONTAK.h"
#include "base/Messages.h"
#include "document/MONTAKDoc.h"
#include "input/PageNumbers.h"
#include "input/SpinButtonSize.h"
#include "inputrules/ElementChoice.h"
#include "inputrules/ShearPageRules.h"
#include "inputrules/SystemPageRules.h"
#include "model/Joint.h"
#include "model/JointSystems.h"

namespace {

// The shear-reinforcement kind combo, the element count and the hidden spin that passes its
// steps on to the length spin.
enum { kKind = 1061, kCount = 1113, kHiddenSpin = 1078 };

// Texts come as UTF-8 and are decoded where they are shown, as FillKindCombo does.
std::string Text(unsigned n) { return theApp().GetText(n); }
bool German() { return theApp().GuiLanguage == kLanguageGerman; }
wxString Number(double value) { return wxString::FromUTF8(FormatPageNumber(value)); }

// The shear page's asw, the one value of that page this page shows.
const ShearPageValueRow& AswRow() { return *ShearPageValueOfControl(kShearAswEdit); }

// The options' labels on this page (the system page has them in its resource).
const char* OptionLabel(int control) {
  // Any control id not among the cases gets the last label.
  switch (control) {
    case kCtlPerp: return "B1 Senkrecht";
    case kCtlSlabLeft: return "Decke beidseitig";
    case kCtlB4ds: return "Biegerollendurchmesser db=4ds";
    case kCtlCDev: return "\xCE\x94" "c = 10 mm";
    case kCtlStandard1200: return "Standardlänge 1200 mm";
    case kCtlStandard800: return "Standardlänge 800 mm";
    default: return "Passlänge";
  }
}

}  // namespace

// The document callback is asked on each use, so the page follows whichever document it returns.
// The flex grid has two columns: a label, then the edit with its optional spin and unit. Controls
// are built once, in catalogue order.
SystemPage::SystemPage(wxWindow* parent, std::function<CMONTAKDoc*()> document)
    : wxPanel(parent, wxID_ANY), document_(std::move(document)) {
  SetName("SystemPage");
  auto* sizer = new wxFlexGridSizer(2, wxSize(6, 4));
  SetSizer(sizer);
  // The values of the catalogue (vEd is the loads' value of the other pages).
  for (int v = 0; v < kPageValueCount; ++v) {
    const PageValueRow& row = PageValueRows()[v];
    if (row.value == kValueVEd) continue;
    AddValue(row.label, row.edit, row.spin, row.unit, std::string(row.name) + " =", row.unitText);
  }
  AddValue(AswRow().label, AswRow().edit, 0, AswRow().unit, std::string(AswRow().name) + " =", AswRow().unitText);
  // The hidden spin passes each step on to the length spin.
  auto* hidden = new wxSpinButton(this, kHiddenSpin, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
  hidden->Hide();
  // The hidden spin's arrows are handed to StepSpin under the length row's spin id.
  BindSpin(hidden, RowOf(kValueLength).spin);
  for (int o = 0; o < kPageOptionCount; ++o) {
    const PageOptionRow& row = PageOptionRows()[o];
    const wxString label = wxString::FromUTF8(OptionLabel(row.control));
    wxWindow* control = nullptr;
    if (row.radio) {
      // A radio starts a new group when it is the first row or follows a checkbox. For example,
      // rows check, radio, radio, check, radio form two groups.
      const bool first = o == 0 || !PageOptionRows()[o - 1].radio;
      control = new wxRadioButton(this, row.control, label, wxDefaultPosition, wxDefaultSize, first ? wxRB_GROUP : 0);
      control->Bind(wxEVT_RADIOBUTTON, [this, id = row.control](wxCommandEvent&) { OnOption(id); });
    } else {
      control = new wxCheckBox(this, row.control, label);
      control->Bind(wxEVT_CHECKBOX, [this, id = row.control](wxCommandEvent&) { OnOption(id); });
    }
    sizer->Add(control);
    // The empty second cell makes the next control start a new grid row.
    sizer->AddSpacer(0);
    options_[row.control] = control;
  }
  kind_ = new wxChoice(this, kKind);
  kind_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnKind(); });
  sizer->Add(kind_);
  count_ = new wxStaticText(this, kCount, "");
  sizer->Add(count_);
  // With no document or joint, UpdateLayout and UpdateElementCountText return early, so every row
  // stays shown and empty.
  FillKindCombo();
  UpdateLayout();
  UpdateElementCountText();
}

// A label or unit id of 0 becomes wxID_ANY, and a spin id of 0 means no spin button. Each row's
// controls are stored under the edit id, and ShowValue and LoadFromJoint look them up by that id.
void SystemPage::AddValue(int label, int edit, int spin, int unit, const std::string& labelText,
                          const std::string& unitText) {
  auto* text = new wxStaticText(this, label ? label : wxID_ANY, wxString::FromUTF8(labelText));
  auto* field = new wxTextCtrl(this, edit, "", wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER);
  field->Bind(wxEVT_KILL_FOCUS, [this, edit](wxFocusEvent& e) {
    // Skipping lets the default focus handling go on.
    e.Skip();
    // Messages after the focus event has ended.
    CallAfter([this, edit] { CommitEdit(edit); });
  });
  field->Bind(wxEVT_TEXT_ENTER, [this, edit](wxCommandEvent&) { CommitEdit(edit); });
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(field);
  if (spin) {
    // The spin is as high as the edit's best height, then raised to GTK's minimum if that is
    // larger.
    auto* button = new wxSpinButton(this, spin, wxDefaultPosition, wxSize(-1, field->GetBestSize().GetHeight()),
                                    wxSP_VERTICAL);
    GiveToolkitMinimum(*button);
    BindSpin(button, spin);
    row->Add(button, 0, wxLEFT, 2);
    spins_[edit] = button;
  }
  auto* units = new wxStaticText(this, unit ? unit : wxID_ANY, wxString::FromUTF8(unitText));
  row->Add(units, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, 4);
  GetSizer()->Add(text);
  GetSizer()->Add(row);
  labels_[edit] = text;
  units_[edit] = units;
  edits_[edit] = field;
}

void SystemPage::BindSpin(wxSpinButton* spin, int spinId) {
  // The spin keeps no value of its own: each arrow is one step of the joint's value.
  BindSteps(*spin, 1000, [this, spinId](bool up) { StepSpin(spinId, up); });
}

CJoint* SystemPage::Joint() const {
  CMONTAKDoc* doc = Document();
  return doc ? doc->GetSelJoint() : nullptr;
}

// Returns null for an id that was never added. GetSpin is keyed by the edit's id, not the spin's.
wxTextCtrl* SystemPage::GetEdit(int id) const {
  const auto it = edits_.find(id);
  return it == edits_.end() ? nullptr : it->second;
}

wxSpinButton* SystemPage::GetSpin(int editId) const {
  const auto it = spins_.find(editId);
  return it == spins_.end() ? nullptr : it->second;
}

wxWindow* SystemPage::GetOption(int id) const {
  const auto it = options_.find(id);
  return it == options_.end() ? nullptr : it->second;
}

// Five entries from the application's texts. The selection is clamped to 0..4, so ShearReinfType 7
// selects entry 4 and -1 selects entry 0. Without a joint, nothing is selected.
void SystemPage::FillKindCombo() {
  kind_->Clear();
  for (unsigned n : {58u, 194u, 59u, 60u, 193u}) kind_->Append(wxString::FromUTF8(Text(n)));
  if (CJoint* j = Joint()) kind_->SetSelection(std::clamp(j->ShearReinfType, 0, 4));
}

// The edit must be one that AddValue added, since labels_ and units_ are indexed without a check.
// A unit with an empty label stays hidden even when the row is shown.
void SystemPage::ShowValue(int edit, bool shown) {
  if (wxTextCtrl* field = GetEdit(edit)) field->Show(shown);
  labels_[edit]->Show(shown);
  units_[edit]->Show(shown && !units_[edit]->GetLabel().empty());
  if (wxSpinButton* spin = GetSpin(edit)) spin->Show(shown);
}

// A value row shows only where the joint has that value and the layout both shows and enables its
// edit. A non-empty layout label replaces the row's label.
void SystemPage::UpdateLayout() {
  CMONTAKDoc* doc = Document();
  CJoint* j = Joint();
  if (!doc || !j) return;
  const JointSystemCode system = doc->GetSelSystem();
  const auto row = FindJointSystem(system);
  // The system page's layout: a value shows here where that page lets it be typed.
  const ControlLayout layout = layoutFor(system, LayoutFlagsOf(*j, system), &Text);
  // Ids absent from the layout get a default ControlState.
  const auto state = [&layout](int id) {
    const auto it = layout.find(id);
    return it == layout.end() ? ControlState{} : it->second;
  };
  for (int v = 0; v < kPageValueCount; ++v) {
    const PageValueRow& value = PageValueRows()[v];
    if (!GetEdit(value.edit)) continue;
    const ControlState edit = state(value.edit);
    ShowValue(value.edit, HasPageValue(*j, value.value) && edit.shown && edit.enabled);
    if (value.label && !state(value.label).label.empty())
      labels_[value.edit]->SetLabel(wxString::FromUTF8(state(value.label).label));
  }
  // The shear page's asw and kind where the system has that page.
  const bool shearPage = row && row->shearPage;
  ShowValue(AswRow().edit, shearPage && ShearLayoutFor(j->ShearReinfType, kLineConstant).asw);
  kind_->Show(shearPage);
  for (const auto& [id, control] : options_) control->Show(state(id).shown);
  // The values are loaded before Layout so that rows just made visible show current numbers.
  LoadFromJoint();
  Layout();
}

// shown_ keeps each value as it was last shown; CommitEdit uses it as the value before the edit
// and as the text to restore after bad input.
void SystemPage::LoadFromJoint() {
  CMONTAKDoc* doc = Document();
  CJoint* j = Joint();
  if (!doc || !j) return;
  loading_ = true;
  for (int v = 0; v < kPageValueCount; ++v) {
    const PageValueRow& row = PageValueRows()[v];
    if (!GetEdit(row.edit) || !HasPageValue(*j, row.value)) continue;
    shown_[row.edit] = ReadPageValue(*j, row.value);
    edits_[row.edit]->ChangeValue(Number(shown_[row.edit]));
  }
  // asw is read as the shear page shows it, for the joint's shear line and the project's options.
  const ShearPageValues shear = LoadShearPage(*j, j->ShearLine, doc->Project.QsrOptions, 0);
  edits_[AswRow().edit]->ChangeValue(Number(shear.*AswRow().shown));
  for (int o = 0; o < kPageOptionCount; ++o) {
    const PageOptionRow& row = PageOptionRows()[o];
    const bool on = row.read(*j);
    // A radio is only ever set on. Turning one on clears the rest of its group, so the group's off
    // rows need no call.
    if (auto* radio = dynamic_cast<wxRadioButton*>(options_[row.control])) {
      if (on) radio->SetValue(true);
    } else if (auto* box = dynamic_cast<wxCheckBox*>(options_[row.control])) {
      box->SetValue(on);
    }
  }
  kind_->SetSelection(std::clamp(j->ShearReinfType, 0, 4));
  loading_ = false;
}

void SystemPage::UpdateElementCountText() {
  CJoint* j = Joint();
  if (!j) return;
  count_->SetLabel(wxString::FromUTF8(GetElementCountText(*j)));
}

// Returns true only when the document stored the value. Text that is not a number restores the
// previous value and warns, with limits when the value has them. Otherwise the document decides: a
// stored value reloads the page. Any other outcome puts the document's shown value back into the
// edit; a refusal warns, and any other non-empty notice is shown as information.
bool SystemPage::CommitEdit(int id) {
  CMONTAKDoc* doc = Document();
  CJoint* j = Joint();
  wxTextCtrl* edit = GetEdit(id);
  if (loading_ || !doc || !j || !edit) return false;
  double typed = 0.0;
  const bool number = ParsePageNumber(edit->GetValue().utf8_string(), typed);
  PageValue value;
  if (PageValueOfControl(id, value)) {
    if (!HasPageValue(*j, value)) return false;
    // Without a remembered value, the joint's current value stands as the value before the edit.
    const double before = shown_.count(id) ? shown_[id] : ReadPageValue(*j, value);
    if (!number) {
      edit->ChangeValue(Number(before));
      ValueNotice notice;
      notice.limited = PageValueLimits(*j, value, notice.lower, notice.upper);
      notice.german = German();
      notice.separator = theApp().DecimalSeparator;
      ShowWarning(PageValueMessage(value, notice));
      return false;
    }
    // The document stores the value by the system page's row, chooses the element as the
    // pages show it and designs once.
    const EditResult result = doc->EditJointValue(value, typed, before, doc->ChooserAsShown());
    const std::string told = PageEditNotice(*j, value, typed, result, German(), theApp().DecimalSeparator);
    if (result.outcome == EditOutcome::Stored) Shown();
    else edit->ChangeValue(Number(result.shown));
    if (result.outcome == EditOutcome::Refused) ShowWarning(told);
    else if (!told.empty()) ShowInfo(told);
    // A new length can change the number of elements, so the count text follows.
    if (result.outcome == EditOutcome::Stored && id == RowOf(kValueLength).edit) UpdateElementCountText();
    return result.outcome == EditOutcome::Stored;
  }
  // asw: the shear page's row, refused outside its range.
  const ShearPageValueRow& asw = AswRow();
  // The joint keeps asw at 1/10000 of the shown value; for example, a stored 0.00025 shows as 2.5.
  const double before = j->asw * 10000.0;
  ValueNotice notice{.kind = number ? ValueNoticeKind::Refused : ValueNoticeKind::NotANumber, .limited = true,
                     .lower = asw.lower, .upper = asw.upper, .typed = typed, .german = German(),
                     .separator = theApp().DecimalSeparator};
  // The range is inclusive: a value equal to the lower or upper bound is accepted.
  if (!number || typed < asw.lower || typed > asw.upper) {
    edit->ChangeValue(Number(before));
    ShowWarning(ValueMessage(asw.name, asw.unitText, notice));
    return false;
  }
  // When the document does not store the value, the typed text stays in the edit.
  if (!doc->EditShearValue(asw, typed)) return false;
  Shown();
  return true;
}

// Steps through the document rather than through the spin's value. The hidden spin's id stands for
// the length row. Returns true only when the step was stored.
bool SystemPage::StepSpin(int spinId, bool up) {
  CMONTAKDoc* doc = Document();
  CJoint* j = Joint();
  const int spin = spinId == kHiddenSpin ? RowOf(kValueLength).spin : spinId;
  PageValue value;
  if (loading_ || !doc || !j || !PageValueOfControl(spin, value) || !HasPageValue(*j, value)) return false;
  if (!doc->StepJointValue(value, up, doc->ChooserAsShown()).stored) return false;
  Shown();
  if (value == kValueLength) UpdateElementCountText();
  return true;
}

// Views first, then the controls, so the page shows the values the document now holds.
void SystemPage::Shown() {
  CMONTAKDoc* doc = Document();
  if (!doc) return;
  doc->UpdateViews();
  LoadFromJoint();
}

// The new state is read from the control itself. An option can change which rows apply, so a
// stored change is followed by a whole new layout, not just a reload.
void SystemPage::OnOption(int id) {
  CMONTAKDoc* doc = Document();
  PageOption option;
  if (loading_ || !doc || !Joint() || !PageOptionOfControl(id, option)) return;
  bool on = false;
  if (auto* box = dynamic_cast<wxCheckBox*>(options_[id])) on = box->GetValue();
  if (auto* radio = dynamic_cast<wxRadioButton*>(options_[id])) on = radio->GetValue();
  if (!doc->EditJointOption(option, on, doc->ChooserAsShown()).stored) return;
  doc->UpdateViews();
  UpdateLayout();
  UpdateElementCountText();
}

// The selection is -1 when no entry is chosen, and then nothing is stored. After a stored kind,
// Shown reloads and UpdateLayout reloads again under the new kind's layout.
void SystemPage::OnKind() {
  CMONTAKDoc* doc = Document();
  const int kind = kind_->GetSelection();
  if (loading_ || !doc || !Joint() || kind < 0) return;
  // The shear page's kind, stored as that page stores it.
  if (!doc->EditShearInputs([kind](CJoint& joint, Function&, QSROptions&) { return SetShearKind(joint, kind); })
           .stored)
    return;
  Shown();
  UpdateLayout();
}
