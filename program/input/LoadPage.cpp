#include "input/LoadPage.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <string>

#include "app/MONTAK.h"
#include "base/Messages.h"
#include "input/PageNumbers.h"
#include "document/InputNumbers.h"
#include "document/MONTAKDoc.h"
#include "document/MONTAKView.h"
#include "document/ShearPageRules.h"
#include "document/SystemPageRules.h"
#include "model/DesignContext.h"
#include "model/Joint.h"
#include "ui/MainFrm.h"

namespace {

enum : int {
  kX = 1000, kLength = 1001, kAdd = 1010, kShearButton = 1011, kConstant = 1034, kVEdX = 1054, kVEd = 1056,
  kVEdSpin = 1088, kLengthSpin = 1073, kSqSpin = 1074, kAsw = 1092, kChange = 1159, kRemove = 1130,
  kByPoints = 1153, kPoints = 1158, kKinds = 1172, kTop = 1173, kAnchor = 1181, kTiled = 1183,
  kRoundUp = 1185, kReinf50 = 1187, kResult = 1190, kStandard = 1191, kBar = 1192, kSq = 1201,
  kSystemButton = 1203,
};

bool English() { return theApp().GuiLanguage == kLanguageEnglish; }
wxString Text(const char* german, const char* english) { return wxString::FromUTF8(English() ? english : german); }
wxString PageText(unsigned n) { return wxString::FromUTF8(theApp().GetText(n)); }
char Separator() { return theApp().DecimalSeparator; }
wxString Number(double v) { return wxString::FromUTF8(FormatInterfaceNumber(v, Separator())); }

std::string RangeMessage(double lower, double upper) {
  const std::string from = FormatInterfaceNumber(lower, Separator());
  const std::string to = FormatInterfaceNumber(upper, Separator());
  return English() ? "Enter a number between " + from + " and " + to + "."
                   : "Geben Sie eine Zahl zwischen " + from + " und " + to + " ein.";
}

struct Busy {
  explicit Busy(bool& flag) : flag_(flag) { flag_ = true; }
  ~Busy() { flag_ = false; }
  bool& flag_;
};

Function& Line() { return theDesignContext().g_shearFunction; }
QSROptions& Options() { return theDesignContext().QsrOptions; }

}  // namespace

LoadPage::LoadPage(PropSheet* sheet) : CPropPage(sheet) {}

wxString LoadPage::GetTitle() const { return Text("Querkraftbewehrung", "Shear reinforcement"); }

CJoint* LoadPage::Joint() const {
  CMONTAKDoc* document = GetDocument();
  return document ? document->GetSelJoint() : nullptr;
}

wxWindow* LoadPage::Control(int id) const { return GetWindow() ? GetWindow()->FindWindow(id) : nullptr; }

wxWindow* LoadPage::CreateWindow(wxWindow* parent) {
  auto* page = new wxPanel(parent, wxID_ANY);
  auto* column = new wxBoxSizer(wxVERTICAL);
  const auto row = [&](std::initializer_list<wxWindow*> windows) {
    auto* line = new wxBoxSizer(wxHORIZONTAL);
    for (wxWindow* w : windows) line->Add(w, 0, wxALL | wxALIGN_CENTER_VERTICAL, 2);
    column->Add(line, 0, wxEXPAND);
  };
  const auto label = [&](int id, const char* german, const char* english) {
    return new wxStaticText(page, id, Text(german, english));
  };
  const auto edit = [&](int id) {
    return new wxTextCtrl(page, id, wxString(), wxDefaultPosition, wxSize(80, -1), wxTE_PROCESS_ENTER);
  };
  const auto spin = [&](int id) {
    auto* s = new wxSpinButton(page, id, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
    s->SetRange(-1000000, 1000000);
    return s;
  };
  const auto choice = [&](int id, std::initializer_list<wxString> entries) {
    auto* c = new wxChoice(page, id);
    for (const wxString& e : entries) c->Append(e);
    return c;
  };
  row({new wxButton(page, kSystemButton, "System"),
       new wxButton(page, kShearButton, Text("Querkraftbewehrung", "Shear reinforcement"))});
  row({label(1062, " Querkraftbewehrung in der Decke:", " Shear reinforcement in the slab:")});
  auto* kinds = new wxListBox(page, kKinds);
  for (unsigned n : {58u, 194u, 59u, 60u, 193u}) kinds->Append(PageText(n));
  column->Add(kinds, 0, wxALL | wxEXPAND, 2);
  row({label(1090, "as&w =", "as&w ="), edit(kAsw), label(1091, "cm\xC2\xB2/m", "cm\xC2\xB2/m")});
  row({label(1176, " Querkraftverlauf:", " Shear force line:")});
  row({new wxRadioButton(page, kConstant, Text("Konstante Querkraftlinie", "Constant shear force line"),
                         wxDefaultPosition, wxDefaultSize, wxRB_GROUP)});
  row({new wxRadioButton(page, kByPoints,
                         Text("Querkraftlinie \xC3\xBC" "ber Koordinaten eingeben", "Shear force line by coordinates"))});
  row({label(1055, "vEd =", "vEd ="), edit(kVEd), label(1157, "kN/m", "kN/m"), spin(kVEdSpin)});
  row({label(1155, "L\xC3\xA4nge l =", "Length l ="), edit(kLength), label(1072, "m", "m"), spin(kLengthSpin)});
  row({label(1154, "x =", "x ="), edit(kX), label(1071, "m", "m")});
  row({label(1053, "vEd (x) =", "vEd (x) ="), edit(kVEdX), label(1156, "kN/m", "kN/m")});
  auto* points = new wxListCtrl(page, kPoints, wxDefaultPosition, wxSize(-1, 120), wxLC_REPORT | wxLC_SINGLE_SEL);
  points->AppendColumn("x", wxLIST_FORMAT_CENTRE, 100);
  points->AppendColumn("vEd (x)", wxLIST_FORMAT_CENTRE, 120);
  column->Add(points, 0, wxALL | wxEXPAND, 2);
  row({new wxButton(page, kAdd, Text("\xE2\x97\x84 &Hinzu", "\xE2\x97\x84 &Add")),
       new wxButton(page, kChange, Text("&\xC3\x84ndern", "&Change")),
       new wxButton(page, kRemove, Text("&Entfernen \xE2\x96\xBA", "&Remove \xE2\x96\xBA")),
       new wxButton(page, 1160, "\xE2\x96\xB2"), new wxButton(page, 1161, "\xE2\x96\xBC")});
  row({label(1175, " Querkraftbewehrung:", " Shear reinforcement:")});
  const wxString free = PageText(198);
  row({label(1180, "Gew\xC3\xA4hlter Durchmesser dA =", "Chosen diameter dA ="),
       choice(kAnchor, {free, "10", "12", "14", "16", "20", "25"}), choice(kBar, {free, "8", "10", "12", "14", "16"})});
  row({label(1184, "Ankerl\xC3\xA4nge hA", "Anchor length hA"), choice(kRoundUp, {PageText(199), PageText(200)})});
  row({label(1182, "Ankerelemente sind", "Anchor elements are"), choice(kTiled, {PageText(201), PageText(202)})});
  row({choice(kStandard, {PageText(240), PageText(241)})});
  row({label(1174, "Elemente einsetzen von", "Place elements from"), choice(kTop, {PageText(196), PageText(197)})});
  row({label(1186, "Sekund\xC3\xA4re Querbewehrung in % der Hauptbewehrung", "Secondary transverse reinforcement in %"),
       choice(kReinf50, {"50", "20"})});
  row({label(1199, "Querabstand sQ =", "Transverse spacing sQ ="), edit(kSq), label(1202, "mm (auto = 0)", "mm (auto = 0)"),
       spin(kSqSpin)});
  row({label(1188, "Ergebnisse:", "Results:")});
  column->Add(new wxTextCtrl(page, kResult, wxString(), wxDefaultPosition, wxSize(-1, 160),
                             wxTE_MULTILINE | wxTE_READONLY),
              1, wxALL | wxEXPAND, 2);
  page->SetSizer(column);
  window_ = page;
  Bind();
  if (CMONTAKDoc* document = GetDocument()) {
    (void)document;
    if (Line().Type == Function::kConstant) SelectedPoint = 0;
    else if (Line().Type == Function::kPoints) SelectedPoint = 1;
  }
  FillPointList();
  ReadPointSelection();
  UpdateLayout();
  RunShearDesign();
  return page;
}

void LoadPage::Bind() {
  wxWindow* page = GetWindow();
  page->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { OnKind(); }, kKinds);
  for (int id : {kAsw, kVEd, kLength, kX, kVEdX, kSq}) {
    wxWindow* edit = Control(id);
    // Focus loss and Enter commit; the commit (and its message) comes after the focus event.
    edit->Bind(wxEVT_KILL_FOCUS, [this, id](wxFocusEvent& e) {
      e.Skip();
      if (GetWindow()) GetWindow()->CallAfter([this, id] { OnEditCommit(id); });
    });
    edit->Bind(wxEVT_TEXT_ENTER, [this, id](wxCommandEvent&) { OnEditCommit(id); });
  }
  for (int id : {kVEdSpin, kLengthSpin, kSqSpin}) {
    Control(id)->Bind(wxEVT_SPIN_UP, [this, id](wxSpinEvent& e) {
      e.Veto();
      OnSpin(id, true);
    });
    Control(id)->Bind(wxEVT_SPIN_DOWN, [this, id](wxSpinEvent& e) {
      e.Veto();
      OnSpin(id, false);
    });
  }
  page->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnLineMode(kLineConstant); }, kConstant);
  page->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnLineMode(kLineByPoints); }, kByPoints);
  for (int id : {int{kAdd}, int{kChange}, int{kRemove}, 1160, 1161})
    page->Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) { OnPointButton(id); }, id);
  page->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent&) {
    if (busy_) return;
    ReadPointSelection();
  }, kPoints);
  for (int id : {kAnchor, kBar, kTop, kRoundUp, kTiled, kStandard, kReinf50})
    page->Bind(wxEVT_CHOICE, [this, id](wxCommandEvent&) { OnCombo(id); }, id);
  page->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    if (!GetSheet()) return;
    GetSheet()->SetActivePage(0);
    GetSheet()->ScrollPaneToTop();
  }, kSystemButton);
}

bool LoadPage::OnSetActive() {
  if (CMONTAKDoc* document = GetDocument()) {
    document->SavedDisplay = document->CurrentDisplay;
    document->ApplyDisplayPreset(document->ShearPreset);
    document->SelectTextLayerSet(1);
    if (GetSheet() && GetSheet()->GetOwner())
      if (CMONTAKView* view = GetSheet()->GetOwner()->GetActiveDrawingView()) view->OnZoomAll();
    FillPointList();
    ReadPointSelection();
    UpdateLayout();
    RunShearDesign();
    document->UpdateViews();
  }
  ShearPageActive = 1;
  return true;
}

void LoadPage::Refresh() {
  FillPointList();
  ReadPointSelection();
  UpdateLayout();
}

void LoadPage::ShowValues() {
  CJoint* joint = Joint();
  if (!GetWindow() || !joint) return;
  Busy busy(busy_);
  const ShearPageValues v = LoadShearPage(*joint, Line(), Options(), SelectedPoint);
  lineMode_ = v.lineMode;
  static_cast<wxListBox*>(Control(kKinds))->SetSelection(v.kind);
  const auto select = [&](int id, int row) {
    if (row >= 0) static_cast<wxChoice*>(Control(id))->SetSelection(row);
  };
  select(kTop, v.topRow);
  select(kAnchor, v.anchorRow);
  select(kBar, v.barRow);
  select(kRoundUp, v.roundUpRow);
  select(kTiled, v.tiledRow);
  select(kStandard, v.standardRow);
  select(kReinf50, v.reinf50Row);
  const auto show = [&](int id, double value) { static_cast<wxTextCtrl*>(Control(id))->ChangeValue(Number(value)); };
  show(kVEd, v.vEd);
  show(kLength, v.length);
  show(kX, v.x);
  show(kVEdX, v.vEdX);
  show(kAsw, v.asw);
  show(kSq, v.sQ);
  static_cast<wxRadioButton*>(Control(v.lineMode == kLineConstant ? kConstant : kByPoints))->SetValue(true);
}

void LoadPage::LoadFromJoint() { ShowValues(); }

void LoadPage::UpdateLayout() {
  CJoint* joint = Joint();
  if (!GetWindow() || !joint) return;
  for (int id : AllShearGroupControls())
    if (wxWindow* c = Control(id)) c->Hide();
  ShowValues();
  for (int id : ShownShearControls(ShearLayoutFor(joint->ShearReinfType, lineMode_)))
    if (wxWindow* c = Control(id)) c->Show();
  GetWindow()->Layout();
}

void LoadPage::FillPointList() {
  auto* list = static_cast<wxListCtrl*>(Control(kPoints));
  if (!list) return;
  Busy busy(busy_);
  list->DeleteAllItems();
  const Function& line = Line();
  for (int i = 0; i < line.GetPointCount(); ++i) {
    const long row = list->InsertItem(i, Number(line.GetPointX(i)));
    list->SetItem(row, 1, Number(line.GetPointValue(i)));
  }
  if (SelectedPoint >= 0 && SelectedPoint < line.GetPointCount()) {
    list->SetItemState(SelectedPoint, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                       wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    list->EnsureVisible(SelectedPoint);
  }
  Control(kRemove)->Enable(line.GetPointCount() >= 1);
  const bool one = list->GetSelectedItemCount() < 2;
  Control(kAdd)->Enable(one);
  Control(kChange)->Enable(one);
}

void LoadPage::ReadPointSelection() {
  if (Line().Type != Function::kPoints || !GetWindow()) return;
  auto* list = static_cast<wxListCtrl*>(Control(kPoints));
  const long selected = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
  if (selected >= 0) SelectedPoint = static_cast<int>(selected);
  double x = 0.0, vEdX = 0.0;
  SelectedPointValues(Line(), SelectedPoint, x, vEdX);
  static_cast<wxTextCtrl*>(Control(kX))->ChangeValue(Number(x));
  static_cast<wxTextCtrl*>(Control(kVEdX))->ChangeValue(Number(vEdX));
}

void LoadPage::RunShearDesign() {
  CJoint* joint = Joint();
  if (!GetDocument() || !joint || !GetWindow()) return;
  static_cast<wxTextCtrl*>(Control(kResult))->ChangeValue(wxString::FromUTF8(::RunShearDesign(*joint)));
}

void LoadPage::Changed(bool changed) {
  CMONTAKDoc* document = GetDocument();
  if (!changed || !document) return;
  RunShearDesign();
  document->SetModifiedFlag(true);
  document->UpdateViews();
}

void LoadPage::OnKind() {
  CJoint* joint = Joint();
  if (busy_ || !joint) return;
  const int row = static_cast<wxListBox*>(Control(kKinds))->GetSelection();
  const bool changed = SetShearKind(*joint, row);
  Changed(changed);
  if (changed && GetSheet() && GetSheet()->GetOwner())
    if (CMONTAKView* view = GetSheet()->GetOwner()->GetActiveDrawingView()) view->OnZoomAll();
  UpdateLayout();
}

void LoadPage::OnEditCommit(int id) {
  CJoint* joint = Joint();
  if (busy_ || !joint || !GetWindow()) return;
  auto* edit = static_cast<wxTextCtrl*>(Control(id));
  double typed = 0.0;
  if (!ParseInterfaceNumber(edit->GetValue().utf8_string(), Separator(), typed)) {
    ShowValues();  // the old text back, nothing stored
    if (id == kX || id == kVEdX) ReadPointSelection();
    ShowWarning(PageNumberMessage());
    return;
  }
  Busy busy(busy_);
  bool changed = false;
  switch (id) {
    case kAsw:
      if (typed < kAswMin || typed > kAswMax) {
        busy_ = false;
        ShowValues();
        ShowWarning(RangeMessage(kAswMin, kAswMax));
        return;
      }
      changed = SetAsw(*joint, typed);
      break;
    case kVEd: changed = SetShearForce(*joint, Line(), typed); break;
    case kLength: changed = SetLineLength(Line(), typed); break;
    case kSq: changed = SetShearSpacing(*joint, typed); break;
    default: return;  // x and vEd(x) wait for a point button
  }
  busy_ = false;
  Changed(changed);
  ShowValues();
}

void LoadPage::OnSpin(int id, bool upArrow) {
  CJoint* joint = Joint();
  if (busy_ || !joint) return;
  bool changed = false;
  if (id == kVEdSpin) changed = StepShearForce(*joint, Line(), upArrow);
  else if (id == kLengthSpin) changed = StepLineLength(Line(), upArrow);
  else if (id == kSqSpin) changed = StepShearSpacing(*joint, upArrow);
  Changed(changed);
  ShowValues();
}

void LoadPage::OnLineMode(int mode) {
  if (busy_ || !Joint()) return;
  const bool changed = SetLineMode(Line(), mode);
  lineMode_ = mode;
  FillPointList();
  ReadPointSelection();
  UpdateLayout();
  Changed(changed);
}

void LoadPage::OnPointButton(int id) {
  if (busy_ || !Joint() || !GetWindow()) return;
  Function& line = Line();
  double x = 0.0, vEdX = 0.0;
  const bool numbers =
      ParseInterfaceNumber(static_cast<wxTextCtrl*>(Control(kX))->GetValue().utf8_string(), Separator(), x) &&
      ParseInterfaceNumber(static_cast<wxTextCtrl*>(Control(kVEdX))->GetValue().utf8_string(), Separator(), vEdX);
  auto* list = static_cast<wxListCtrl*>(Control(kPoints));
  bool changed = false;
  switch (id) {
    case kAdd:
      if (!numbers) return ShowWarning(PageNumberMessage());
      changed = AddLinePoint(line, x, vEdX);
      break;
    case kChange:
      if (!numbers) return ShowWarning(PageNumberMessage());
      changed = ChangeLinePoint(line, SelectedPoint, list->GetSelectedItemCount(), x, vEdX);
      break;
    case kRemove:
      if (list->GetSelectedItemCount() < 1) return;
      changed = RemoveLinePoint(line, SelectedPoint);
      break;
    default:
      return;  // the up and down buttons are never shown
  }
  FillPointList();
  ReadPointSelection();
  Changed(changed);
}

void LoadPage::OnCombo(int id) {
  CJoint* joint = Joint();
  if (busy_ || !joint) return;
  const int row = static_cast<wxChoice*>(Control(id))->GetSelection();
  bool changed = false;
  if (id == kAnchor) changed = SetAnchorDiameterRow(*joint, row);
  else if (id == kBar) changed = SetBarDiameterRow(*joint, row);
  else changed = SetQsrOption(Options(), id, row);
  Changed(changed);
}
