#include "input/SystemPage2.h"

#include "input/BuiltInXrc.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/choice.h>
#include <wx/mstream.h>
#include <wx/radiobut.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include <cstring>
#include <memory>
#include <set>

#include "app/CommandStrings.h"
#include "app/MONTAK.h"
#include "base/Messages.h"
#include "base/TextHelpers.h"
#include "inputrules/InputNumbers.h"
#include "document/MONTAKDoc.h"
#include "view/MONTAKView.h"
#include "input/PageNumbers.h"
#include "input/ProgramDlg.h"
#include "input/SystemPageElements.h"
#include "model/DesignContext.h"
#include "model/Joint.h"
#include "model/JointSystems.h"
#include "input/ResourceSet.h"
#include "input/SheetHost.h"
#include "input/SpinButtonSize.h"

extern const char kXrcSystemPage[];

namespace {

// Language text of the page titles.
constexpr unsigned kTextSystemPageTitle = 242;
// Spin buttons report every step: they sit in the middle of a wide range.
constexpr int kSpinRange = 1000;
// The hidden spin that passes its steps to the length spin; the PDF button of the corbel.
constexpr int kCtlHiddenLengthSpin = 1078;
constexpr int kCtlPdfButton = 1124;
constexpr int kCtlZoomButton = 1192;
// The tooltip texts of Recalculate and Zoom are command strings 1191 and 1063.
constexpr int kStringRecalculate = 1191;
constexpr int kStringZoom = 1063;
// Group titles, the error text and the bottom strip.
constexpr int kTitleGeometry = 1167;
constexpr int kTitleOptions = 1170;
constexpr int kTitleMaterials = 1171;
constexpr int kTitleElement = 1193;
constexpr int kGroupTitles[] = {kTitleGeometry, kTitleOptions, kTitleMaterials, kTitleElement};
constexpr int kCtlErrorText = 1194;
const wxColour kTitleBackground(155, 155, 155);
const wxColour kErrorTextColour(0, 151, 95);
const wxColour kStripColour(240, 240, 240);
// Size of the bitmaps of Recalculate and Zoom, pixels.
constexpr int kButtonBitmapWidth = 27;
constexpr int kButtonBitmapHeight = 30;

// The bitmap of Recalculate (an arrow turning round) or Zoom (a magnifying glass), drawn
// on a transparent ground.
wxBitmap ButtonBitmap(bool zoom) {
  wxImage ground(kButtonBitmapWidth, kButtonBitmapHeight);
  ground.InitAlpha();
  std::memset(ground.GetAlpha(), 0, static_cast<size_t>(kButtonBitmapWidth) * kButtonBitmapHeight);
  std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(ground));
  if (!gc) return wxBitmap(ground);
  const wxColour ink(40, 70, 130);
  gc->SetPen(wxPen(ink, 3));
  gc->SetBrush(*wxTRANSPARENT_BRUSH);
  if (zoom) {
    gc->DrawEllipse(4, 5, 14, 14);
    gc->StrokeLine(16, 17, 23, 25);
  } else {
    wxGraphicsPath arc = gc->CreatePath();
    arc.AddArc(13.5, 15, 8, 0.35, 5.5, true);
    gc->StrokePath(arc);
    // The arrow's head at the arc's end.
    gc->SetPen(*wxTRANSPARENT_PEN);
    gc->SetBrush(wxBrush(ink));
    wxGraphicsPath head = gc->CreatePath();
    head.MoveToPoint(17, 4);
    head.AddLineToPoint(24, 9);
    head.AddLineToPoint(16, 13);
    head.CloseSubpath();
    gc->FillPath(head);
  }
  gc.reset();  // draws into the image
  return wxBitmap(ground);
}

// Takes out of a panel's sizers the items that hold one of the controls named (their ids).
void LeaveOut(wxXmlNode& parent, const std::set<wxString>& names) {
  static const wxString kObject("object"), kClass("class"), kSizerItem("sizeritem"), kName("name");
  wxXmlNode* child = parent.GetChildren();
  while (child) {
    wxXmlNode* next = child->GetNext();
    if (child->GetName() == kObject) {
      wxString value;
      const wxXmlNode* held = nullptr;
      if (child->GetAttribute(kClass, &value) && value == kSizerItem)
        for (held = child->GetChildren(); held && held->GetName() != kObject;) held = held->GetNext();
      if (held && held->GetAttribute(kName, &value) && names.count(value)) {
        parent.RemoveChild(child);
        delete child;
      } else {
        LeaveOut(*child, names);
      }
    }
    child = next;
  }
}

// The resource panel of the corbel's page or of the other systems' page.
const char* PanelName(bool corbel) { return corbel ? "systempage395" : "systempage325"; }

// The two pages are made without the rows their systems never show.
void LeaveOutRowsNeverShown(wxXmlNode* root) {
  for (wxXmlNode* panel = root->GetChildren(); panel; panel = panel->GetNext()) {
    const wxString name = panel->GetAttribute("name");
    for (bool corbel : {false, true}) {
      if (name != PanelName(corbel)) continue;
      std::set<wxString> names;
      for (int id : RowsNeverShownOn(corbel)) names.insert(wxString::Format("%d", id));
      LeaveOut(*panel, names);
    }
  }
}

void LoadPageResources() {
  LoadBuiltInXrc(kXrcSystemPage, "systempage.xrc", &LeaveOutRowsNeverShown);
}

std::string LanguageTextOf(unsigned n) { return theApp().GetText(n); }

wxString FromUtf8(const std::string& text) { return wxString::FromUTF8(text); }

bool German() { return theApp().GuiLanguage == kLanguageGerman; }

// Re-entry guard: set while the page writes its controls or shows a message.
class Busy {
public:
  explicit Busy(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
  ~Busy() { flag_ = was_; }

private:
  bool& flag_;
  bool was_;
};

}  // namespace

SystemPage2::SystemPage2(PropSheet* sheet, bool corbelPage) : CPropPage(sheet), corbel_(corbelPage) {}

char SystemPage2::Separator() { return theDesignContext().DecimalSeparator; }

wxString SystemPage2::GetTitle() const { return FromUtf8(theApp().GetText(kTextSystemPageTitle)); }

CJoint* SystemPage2::CurrentJoint() const {
  CMONTAKDoc* document = GetDocument();
  return document ? document->GetCurrentJoint() : nullptr;
}

wxWindow* SystemPage2::Control(int id) const {
  return GetWindow() ? GetWindow()->FindWindow(id) : nullptr;
}

wxWindow* SystemPage2::CreateWindow(wxWindow* parent) {
  LoadPageResources();
  // The sheet gives every page the look's background. Given before the controls are made, it
  // is part of their style from the start; given afterwards (a panel's colour is a style of
  // GTK's that its children take), the style of each of the page's hundred-odd controls was
  // worked out again at the next measuring. Not passed on as a colour of their own.
  auto* panel = new wxPanel;
  panel->SetOwnBackgroundColour(ProgramDlg::LookBackground());
  if (!wxXmlResource::Get()->LoadPanel(panel, parent, PanelName(corbel_))) {
    delete panel;
    return nullptr;
  }
  window_ = panel;
  if (auto* label = dynamic_cast<wxStaticText*>(Control(kCtlB1Label)))
    templateLabels_.b1 = label->GetLabel().utf8_string();
  if (auto* label = dynamic_cast<wxStaticText*>(Control(kCtlB2Label)))
    templateLabels_.b2 = label->GetLabel().utf8_string();
  BindControls();
  SetUpButtonsAndColours();
  FillCombos();
  UpdateLayout();
  return panel;
}

void SystemPage2::BindControls() {
  const PageValueRow* rows = PageValueRows();
  for (int v = 0; v < kPageValueCount; ++v) {
    const int id = rows[v].edit;
    auto* edit = dynamic_cast<wxTextCtrl*>(Control(id));
    if (!edit) continue;
    // Commit on Enter, and after the focus has gone (a message then opens after the focus
    // event, not inside it).
    edit->Bind(wxEVT_TEXT_ENTER, [this, id](wxCommandEvent&) { OnEditCommit(id); });
    edit->Bind(wxEVT_KILL_FOCUS, [this, id](wxFocusEvent& event) {
      event.Skip();
      if (wxWindow* window = GetWindow()) window->CallAfter([this, id] { OnEditCommit(id); });
    });
  }
  for (int v = 0; v < kPageValueCount; ++v) {
    const int id = rows[v].spin;
    auto* spin = dynamic_cast<wxSpinButton*>(Control(id));
    if (!spin) continue;
    BindSteps(*spin, kSpinRange, [this, id](bool up) { OnSpin(id, up); });
  }
  for (int o = 0; o < kPageOptionCount; ++o) {
    const PageOptionRow& row = PageOptionRows()[o];
    const int id = row.control;
    if (wxWindow* control = Control(id))
      control->Bind(row.radio ? wxEVT_RADIOBUTTON : wxEVT_CHECKBOX, [this, id](wxCommandEvent&) { OnCheck(id); });
  }
  for (int id : {kCtlSmooth, kCtlIndented})
    if (wxWindow* radio = Control(id)) radio->Bind(wxEVT_RADIOBUTTON, [this, id](wxCommandEvent&) { OnCheck(id); });
  for (int id : {kCtlConcrete, kCtlSteel})
    if (wxWindow* combo = Control(id)) combo->Bind(wxEVT_CHOICE, [this, id](wxCommandEvent&) { OnMaterial(id); });
  for (int id : {static_cast<int>(kCtlDesignAgain), static_cast<int>(kCtlShearButton), kCtlPdfButton})
    if (wxWindow* button = Control(id)) button->Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) { OnButton(id); });
  // The hidden spin passes each step on to the length spin.
  if (auto* spin = dynamic_cast<wxSpinButton*>(Control(kCtlHiddenLengthSpin))) {
    spin->Hide();
    BindSteps(*spin, kSpinRange, [this](bool up) { OnSpin(kCtlLengthSpin, up); });
  }
}

void SystemPage2::SetUpButtonsAndColours() {
  const CommandStrings& strings = RunCommandStrings();
  const std::pair<int, int> bitmapButtons[] = {{kCtlDesignAgain, kStringRecalculate}, {kCtlZoomButton, kStringZoom}};
  for (const auto& [id, string] : bitmapButtons) {
    auto* button = dynamic_cast<wxBitmapButton*>(Control(id));
    if (!button) continue;
    button->SetBitmapLabel(ButtonBitmap(id == kCtlZoomButton));
    const std::string* text = strings.Find(string);
    const std::string tip = LoadSwappedString(text ? *text : std::string());
    // An empty text gives no tooltip.
    if (tip.empty()) {
      button->UnsetToolTip();
    } else {
      button->SetToolTip(FromUtf8(tip));
    }
  }
  for (int id : kGroupTitles)
    if (wxWindow* title = Control(id)) {
      title->SetBackgroundColour(kTitleBackground);
      title->SetForegroundColour(*wxWHITE);
    }
  if (wxWindow* error = Control(kCtlErrorText)) error->SetForegroundColour(kErrorTextColour);
  if (wxWindow* strip = Control(kCtlBottomStrip)) strip->SetBackgroundColour(kStripColour);
}

void SystemPage2::OnButton(int id) {
  if (busy_) return;
  CMONTAKDoc* document = GetDocument();
  if (!document || !CurrentJoint()) return;
  switch (id) {
    case kCtlDesignAgain:
      ShowEdit(document->DesignAgain(Chooser(false)));
      document->UpdateViews();
      break;
    case kCtlShearButton:
      // The shear-reinforcement page follows the system page in the sheet.
      if (PropSheet* sheet = GetSheet(); sheet && sheet->GetPageCount() > 1) {
        sheet->SetActivePage(1);
        sheet->ScrollPaneToTop();
      }
      break;
    case kCtlPdfButton:
      if (SystemPageElements* part = ElementPart()) {
        SheetHost* host = GetSheet() ? GetSheet()->GetOwner() : nullptr;
        const CJoint* joint = CurrentJoint();
        part->OpenDetailPdf(joint ? joint->GetType() : JointSystemCode::kNone,
            [host](const std::vector<std::string>& arguments) { return host && host->RunProgram(arguments); });
      }
      break;
    default:
      break;
  }
}

bool SystemPage2::OnSetActive() {
  theApp().ShearPageActive = false;
  CMONTAKDoc* document = GetDocument();
  // The system's drawing and text layers, also after the shear-reinforcement page's: a text
  // placed now belongs to the system drawing.
  if (document) document->ShowDrawingOfKind(0);
  if (document && GetSheet() && GetSheet()->GetOwner())
    if (CMONTAKView* view = GetSheet()->GetOwner()->GetActiveDrawingView()) view->OnZoomAll();
  // Without a drawing view the page still lays out.
  UpdateLayout();
  UpdateElementCountText();
  if (document) document->UpdateViews();
  return true;
}

void SystemPage2::UpdateLayout(bool chooseElement) {
  CMONTAKDoc* document = GetDocument();
  CJoint* joint = CurrentJoint();
  if (!document || !joint || !GetWindow()) return;
  Busy busy(busy_);
  const JointSystemCode system = document->GetSelSystem();
  // The layout reads the joint's flags first.
  const ControlLayout layout = layoutFor(system, LayoutFlagsOf(*joint, system), &LanguageTextOf, templateLabels_);
  for (const auto& [id, state] : layout) {
    wxWindow* control = Control(id);
    if (!control) continue;
    control->Show(state.shown);
    control->Enable(state.enabled);
    if (!state.label.empty()) control->SetLabel(FromUtf8(state.label));
  }
  if (chooseElement) {
    LoadFromJoint();
  } else {
    ShowJoint();
  }
  // The element's lengths show from the first showing on, not only after a design run.
  LoadElementDimensions();
  GetWindow()->Layout();
  GetWindow()->Refresh();
  FitPane();
}

void SystemPage2::SetEditValue(int editId, double value) {
  if (auto* edit = dynamic_cast<wxTextCtrl*>(Control(editId)))
    edit->ChangeValue(FromUtf8(FormatInterfaceNumber(value, Separator())));
}

void SystemPage2::LoadFromJoint() {
  if (!ShowJoint()) return;
  // The element for the values just shown: type, design run, result list, count and picture.
  if (!loading_) {
    Busy loading(loading_);
    SelectElement();
  }
}

bool SystemPage2::ShowJoint() {
  CJoint* joint = CurrentJoint();
  if (!joint || !GetWindow()) return false;
  Busy busy(busy_);
  for (int v = 0; v < kPageValueCount; ++v) {
    const auto value = static_cast<PageValue>(v);
    if (!HasPageValue(*joint, value)) continue;
    shown_[value] = ReadPageValue(*joint, value);
    SetEditValue(EditOf(value), shown_[value]);
  }
  for (int o = 0; o < kPageOptionCount; ++o) {
    const PageOptionRow& row = PageOptionRows()[o];
    const bool on = row.read(*joint);
    if (row.radio) {
      // A group's radio shows on; switching one on switches the others off.
      if (auto* radio = dynamic_cast<wxRadioButton*>(Control(row.control)); radio && on) radio->SetValue(true);
    } else if (auto* box = dynamic_cast<wxCheckBox*>(Control(row.control))) {
      box->SetValue(on);
    }
  }
  return true;
}

ElementChooser SystemPage2::Chooser(bool refillTypes) const {
  SystemPageElements* part = ElementPart();
  return part ? part->Chooser(refillTypes) : nullptr;
}

void SystemPage2::ShowEdit(const JointEditResult& change) {
  SystemPageElements* part = ElementPart();
  if (!change.chosen || !part) return;
  part->ShowChoice(change.run);
  if (IsCorbelPage()) part->UpdateCorbelCheckText();
  // The run shows or hides rows and buttons (hook, photo, corbel buttons).
  GetWindow()->Layout();
  FitPane();
}

void SystemPage2::FillCombos() {
  if (!GetWindow()) return;
  Busy busy(busy_);
  const DesignContext& context = theDesignContext();
  const CMONTAKDoc* document = GetDocument();
  const ProjectDesign& project = document ? document->Project : DefaultProjectDesign();
  auto fill = [&](int id, const ObjectPtrVector<Material>& list, const std::string& current) {
    auto* combo = dynamic_cast<wxChoice*>(Control(id));
    if (!combo) return;
    combo->Clear();
    for (int i = 0; i < list.GetCount(); ++i) {
      const std::string& name = list.GetAt(i)->GetName();
      combo->Append(FromUtf8(name));
      if (name == current) combo->SetSelection(i);
    }
  };
  fill(kCtlConcrete, context.ConcreteList, project.ConcreteName);
  fill(kCtlSteel, context.SteelList, project.SteelName);
  FillElementTypes();
}

bool SystemPage2::OnEditCommit(int editId) {
  if (busy_) return true;
  CMONTAKDoc* document = GetDocument();
  CJoint* joint = CurrentJoint();
  auto* edit = dynamic_cast<wxTextCtrl*>(Control(editId));
  PageValue value;
  if (!document || !joint || !edit || !PageValueOfControl(editId, value) || !HasPageValue(*joint, value)) return true;
  Busy busy(busy_);
  const char separator = Separator();
  const double before = shown_.count(value) ? shown_[value] : ReadPageValue(*joint, value);
  double typed = 0.0;
  // What the engineer is told names the value and its range.
  ValueNotice notice;
  notice.limited = PageValueLimits(*joint, value, notice.lower, notice.upper);
  notice.german = German();
  notice.separator = separator;
  if (!ParseInterfaceNumber(edit->GetValue().utf8_string(), separator, typed)) {
    // No number: the old text back, nothing stored.
    SetEditValue(editId, before);
    ShowWarning(PageValueMessage(value, notice));
    return false;
  }
  // The document stores the value, chooses the element and designs once.
  JointEditResult change;
  const EditResult result = document->EditJointValue(value, typed, before, Chooser(false), &change);
  // What became of a value not taken as typed, with the range it is held to now.
  const std::string told = PageEditNotice(*joint, value, typed, result, notice.german, separator);
  if (result.outcome == EditOutcome::Refused) {
    SetEditValue(editId, before);
    ShowWarning(told);
    return false;
  }
  // A clamped value is stored: the engineer is told what it became, as information.
  if (result.outcome == EditOutcome::Unchanged) {
    SetEditValue(editId, result.shown);
    if (!told.empty()) ShowInfo(told);
    return true;
  }
  shown_[value] = result.shown;
  ShowJoint();
  ShowEdit(change);
  document->UpdateViews();
  FollowUp(RowOf(value).afterEdit, change.clearHeightCrossed);
  if (!told.empty()) ShowInfo(told);
  return true;
}

bool SystemPage2::CommitPendingEdit() {
  // An edit typed into and not taken is the modified one (the page writes its edits without
  // marking them).
  for (int v = 0; v < kPageValueCount; ++v) {
    auto* edit = dynamic_cast<wxTextCtrl*>(Control(PageValueRows()[v].edit));
    if (edit && edit->IsModified() && !OnEditCommit(PageValueRows()[v].edit)) return false;
  }
  SystemPageElements* part = ElementPart();
  return !part || part->CommitPendingLengths();
}

void SystemPage2::FollowUp(unsigned followUps, bool clearHeightChanged) {
  CJoint* joint = CurrentJoint();
  if (!joint) return;
  const auto system = FindJointSystem(joint->GetType());
  if ((followUps & kFollowTypesForMoment) && system && system->Has(kTypesByMoment)) FillElementTypes();
  if (corbel_ && (followUps & kFollowCorbelCheckText)) UpdateCorbelCheckText();
  if (clearHeightChanged && (followUps & kFollowTypesOnClearHeight)) FillElementTypes();
  if (followUps & kFollowElementCountText) UpdateElementCountText();
}

void SystemPage2::OnSpin(int spinId, bool up) {
  if (busy_) return;
  CMONTAKDoc* document = GetDocument();
  CJoint* joint = CurrentJoint();
  PageValue value;
  if (!document || !joint || !PageValueOfControl(spinId, value)) return;
  Busy busy(busy_);
  const JointEditResult change = document->StepJointValue(value, up, Chooser(false));
  if (!change.stored) return;
  ShowJoint();
  ShowEdit(change);
  document->UpdateViews();
  FollowUp(RowOf(value).afterSpin, change.clearHeightCrossed);
}

void SystemPage2::OnCheck(int id) {
  if (busy_) return;
  CMONTAKDoc* document = GetDocument();
  CJoint* joint = CurrentJoint();
  wxWindow* control = Control(id);
  if (!document || !joint || !control) return;
  Busy busy(busy_);
  PageOption option;
  if (PageOptionOfControl(id, option)) {
    bool on = false;
    if (auto* box = dynamic_cast<wxCheckBox*>(control)) on = box->GetValue();
    if (auto* radio = dynamic_cast<wxRadioButton*>(control)) on = radio->GetValue();
    const unsigned follow = RowOf(option).follow;
    // The document stores the option, chooses the element and designs once.
    const JointEditResult change =
        document->EditJointOption(option, on, Chooser((follow & kOptionTypesBeforeChoice) != 0));
    if (!change.stored) return;
    if (follow & kOptionRelayout) {
      busy_ = false;
      UpdateLayout(false);
    } else {
      ShowJoint();
    }
    ShowEdit(change);
    // The laid lengths and the flags show in the drawing: the views follow.
    document->UpdateViews();
    if (follow & kOptionTypesAfter) FillElementTypes();
  }
  if (GetWindow()) GetWindow()->Layout();
}

void SystemPage2::OnMaterial(int id) {
  if (busy_) return;
  CMONTAKDoc* document = GetDocument();
  auto* combo = dynamic_cast<wxChoice*>(Control(id));
  if (!document || !CurrentJoint() || !combo || combo->GetSelection() < 0) return;
  Busy busy(busy_);
  const std::string name = combo->GetStringSelection().utf8_string();
  // A new material changes the elements that fit: the types are listed again and the
  // element chosen, then every joint is designed with it.
  ShowEdit(document->EditMaterial(id == kCtlSteel, name, Chooser(true)));
  document->UpdateViews();
}
