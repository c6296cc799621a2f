#include "input/ElementPage.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cmath>

#include "app/MONTAK.h"
#include "base/Messages.h"
#include "base/NumberFormat.h"
#include "document/MONTAKDoc.h"
#include "input/PageNumbers.h"
#include "input/SheetHost.h"
#include "input/SystemPageElements.h"
#include "model/Joint.h"
#include "model/JointSystems.h"

namespace {

enum {
  kH = 1048, kLs = 1051, kV = 1054, kDetail = 1122, kHelp = 1123, kPdf = 1124, kPhoto = 1126,
  kSmooth = 1034, kIndented = 1035, kType = 1038, kDiameter = 1056, kSpacing = 1057, kList = 1033,
  kShowAll = 1064, kNoElement = 1118, kPicture = 1063, kNote = 1133,
};

ElementLength LengthOf(int id) {
  return id == kH ? ElementLength::kAnchorage : id == kLs ? ElementLength::kLap : ElementLength::kHook;
}

wxArrayString Strings(const std::vector<std::string>& texts) {
  wxArrayString a;
  for (const std::string& t : texts) a.Add(wxString::FromUTF8(t));
  return a;
}

}  // namespace

ElementPage::ElementPage(wxWindow* parent, std::function<CMONTAKDoc*()> document)
    : wxPanel(parent, wxID_ANY), document_(std::move(document)) {
  SetName("ElementPage");
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  SetSizer(sizer);
  smooth_ = new wxRadioButton(this, kSmooth, "&Glatt", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  indented_ = new wxRadioButton(this, kIndented, "Verzahnt");
  type_ = new wxChoice(this, kType);
  diameter_ = new wxChoice(this, kDiameter, wxDefaultPosition, wxDefaultSize, Strings(GetDiameterEntries()));
  spacing_ = new wxChoice(this, kSpacing, wxDefaultPosition, wxDefaultSize, Strings(GetSpacingEntries()));
  list_ = new wxListCtrl(this, kList, wxDefaultPosition, wxSize(400, 150), wxLC_REPORT | wxLC_SINGLE_SEL);
  showAll_ = new wxCheckBox(this, kShowAll, "Alle anzeigen");
  hEdit_ = new wxTextCtrl(this, kH, "", wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER);
  lsEdit_ = new wxTextCtrl(this, kLs, "", wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER);
  vEdit_ = new wxTextCtrl(this, kV, "", wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER);
  noElement_ = new wxStaticText(this, kNoElement, "No Element");
  picture_ = new wxStaticBitmap(this, kPicture, wxBitmap());
  note_ = new wxStaticText(this, kNote, "");
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  const std::pair<int, const char*> buttonTexts[] = {{kPdf, "PDF"}, {kHelp, "Hilfe"}, {kDetail, "&Detail"}, {kPhoto, "Foto"}};
  for (const auto& [id, text] : buttonTexts) buttons->Add(new wxButton(this, id, wxString::FromUTF8(text)), 0, wxALL, 2);
  for (wxWindow* w : std::initializer_list<wxWindow*>{smooth_, indented_, type_, diameter_, spacing_, picture_, list_,
                                                       showAll_, hEdit_, lsEdit_, vEdit_, noElement_, note_})
    sizer->Add(w, 0, wxALL, 2);
  sizer->Add(buttons);
  // The page is at least as large as its controls: GTK lays out no control smaller than
  // its own minimum without complaint.
  sizer->SetSizeHints(this);
  FindWindow(kPdf)->Hide();
  // The buttons do as those of the system page.
  FindWindow(kPdf)->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    SheetHost* host = HostOf(this);
    const CJoint* j = Joint();
    SystemPageElements::OpenDetailPdf(j ? j->GetType() : JointSystemCode::kNone,
        [host](const std::vector<std::string>& arguments) { return host && host->RunProgram(arguments); });
  });
  FindWindow(kHelp)->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    CJoint* j = Joint();
    if (j && SystemPageElements::ShowHelp)
      SystemPageElements::ShowHelp(this, kHelp, j->Element.IsCorbelBaseType() ? 0 : 3);
  });
  FindWindow(kDetail)->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    CJoint* j = Joint();
    if (j && !picturePath_.empty() && SystemPageElements::ShowPicture)
      SystemPageElements::ShowPicture(this, theApp().Settings.GetDetailDrawingPath(j->GetType(), DetailDrawingOf(j->Element)),
                                      SystemPageElements::kDetailZoom);
  });
  FindWindow(kPhoto)->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    CJoint* j = Joint();
    if (j && !picturePath_.empty() && SystemPageElements::ShowPicture)
      SystemPageElements::ShowPicture(this, theApp().Settings.GetPhotoPath(j->GetType()), 1.0);
  });

  const auto surface = [this](int value) {
    CMONTAKDoc* doc = Document();
    if (loading_ || !doc || !Joint()) return;
    surface_ = value;
    // The surface, the catalog element for it and the page's lengths, stored by the document.
    doc->EditDesignInputs([this, value](CJoint* j, ProjectDesign&) {
      if (!j) return false;
      j->SFType = value == 1 ? kSurfaceIndented : kSurfaceSmooth;
      if (const Montak* m = theApp().FindElementForJoint(j->Element, *j)) {
        j->Element = *m;
        j->SetElementName(m->GetName());
      }
      j->Element.hist = h_ * 0.001;
      j->Element.lueist = ls_ * 0.001;
      j->Element.vist = v_ * 0.001;
      return true;
    });
    FillElementTypes();
    SelectElement();
  };
  smooth_->Bind(wxEVT_RADIOBUTTON, [surface](wxCommandEvent&) { surface(0); });
  indented_->Bind(wxEVT_RADIOBUTTON, [surface](wxCommandEvent&) { surface(1); });
  type_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
    SelectElement();
    if (CMONTAKDoc* doc = Document()) doc->UpdateViews();
  });
  diameter_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { Pick(ElementPick::kDiameter); });
  spacing_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { Pick(ElementPick::kSpacing); });
  showAll_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { SelectElement(); });
  list_->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& e) {
    const int row = static_cast<int>(e.GetIndex());
    // The list is rebuilt by the run that follows: after the event.
    if (!loading_) CallAfter([this, row] { ClickRow(row); });
  });
  for (wxTextCtrl* edit : {hEdit_, lsEdit_, vEdit_}) {
    const int id = edit->GetId();
    edit->Bind(wxEVT_KILL_FOCUS, [this, id](wxFocusEvent& e) {
      e.Skip();
      CallAfter([this, id] { CommitEdit(id); });
    });
    edit->Bind(wxEVT_TEXT_ENTER, [this, id](wxCommandEvent&) { CommitEdit(id); });
  }
  FillDiameterSpacingCombos();
  FillElementTypes();
  SelectElement();
}

CJoint* ElementPage::Joint() const {
  CMONTAKDoc* doc = Document();
  return doc ? doc->GetSelJoint() : nullptr;
}

int ElementPage::SystemIndex() const {
  CMONTAKDoc* doc = Document();
  return doc ? doc->GetSelJointIndex() : -1;
}

wxTextCtrl* ElementPage::GetEdit(int id) const {
  return id == kH ? hEdit_ : id == kLs ? lsEdit_ : id == kV ? vEdit_ : nullptr;
}

void ElementPage::FillDiameterSpacingCombos() {
  CJoint* j = Joint();
  if (!j) return;
  loading_ = true;
  surface_ = j->UpdateSurfaceType(j->Element.ds) != 1 ? 1 : 0;
  (surface_ == 1 ? indented_ : smooth_)->SetValue(true);
  diameter_->SetSelection(GetDiameterIndex(j->Element.ds));
  spacing_->SetSelection(GetSpacingIndex(j->Element.e));
  loading_ = false;
}

void ElementPage::FillElementTypes() {
  CJoint* j = Joint();
  if (!j) return;
  const ElementTypeList list = GetElementPageTypeList(SystemIndex(), *j);
  type_->Set(Strings(list.keys));
  if (!list.keys.empty()) type_->SetSelection(list.selected);
}

void ElementPage::SelectElement() {
  CJoint* j = Joint();
  if (!j) return;
  const int row = type_->GetSelection();
  const int code = GetElementPageTypeCode(SystemIndex(), *j, surface_, row);
  RunDesign(code, GetDiameterOfIndex(diameter_->GetSelection()), GetSpacingOfIndex(spacing_->GetSelection()));
}

void ElementPage::RunDesign(int typeCode, double ds, double e) {
  CMONTAKDoc* doc = Document();
  CJoint* j = Joint();
  if (!doc || !j) return;
  typeCode_ = typeCode;
  ElementChoiceInput input;
  input.typeCode = typeCode;
  input.ds = ds;
  input.e = e;
  input.typeIndex = std::max(0, type_->GetSelection());
  input.dsIndex = std::max(0, diameter_->GetSelection());
  input.eIndex = std::max(0, spacing_->GetSelection());
  input.showAll = showAll_->GetValue();
  input.designOneElement = doc->Project.DesignOneElement;
  const ElementChoiceResult run = doc->ChooseElement(input);
  loading_ = true;
  list_->ClearAll();
  for (size_t c = 0; c < run.columns.size(); ++c)
    list_->InsertColumn(static_cast<long>(c), wxString::FromUTF8(run.columns[c].heading), wxLIST_FORMAT_CENTRE,
                        run.columns[c].width);
  for (size_t r = 0; r < run.rows.size(); ++r) {
    const ResultRow& row = run.rows[r];
    const long item = list_->InsertItem(static_cast<long>(r), wxString::FromUTF8(row.cells[0]));
    for (size_t c = 1; c < row.cells.size() && c < run.columns.size(); ++c)
      list_->SetItem(item, static_cast<long>(c), wxString::FromUTF8(row.cells[c]));
  }
  if (run.selectedRow >= 0) {
    list_->SetItemState(run.selectedRow, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    list_->EnsureVisible(run.selectedRow);
  }
  noElement_->SetLabel(wxString::FromUTF8(run.noElementText));
  noElement_->Show(!run.noElementText.empty());
  loading_ = false;
  ShowElementPicture(typeCode);
  LoadElementDimensions();
  ShowButtons();
  doc->UpdateViews();
}

void ElementPage::LoadElementDimensions() {
  CJoint* j = Joint();
  if (!j || !j->GetConcrete()) return;
  h_ = MetresToMillimetres(j->Element.GetH());
  ls_ = MetresToMillimetres(j->Element.GetLs());
  v_ = MetresToMillimetres(j->Element.GetHook());
  hEdit_->ChangeValue(wxString::FromUTF8(FormatPageNumber(h_)));
  lsEdit_->ChangeValue(wxString::FromUTF8(FormatPageNumber(ls_)));
  vEdit_->ChangeValue(wxString::FromUTF8(FormatPageNumber(v_)));
  vEdit_->Show(j->Element.HasHook());
  note_->SetLabel(j->Element.IsCorbelType() ? wxString::FromUTF8(theApp().GetText(168)) : wxString());
  FindWindow(kPhoto)->Show(j->Element.IsCorbelType());
  Layout();
}

void ElementPage::ShowButtons() {
  CJoint* j = Joint();
  if (!j) return;
  const JointSystem* system = FindJointSystem(j->GetType());
  for (int id : {kDetail, kHelp}) FindWindow(id)->Show(system && system->HasDetailPictures());
  FindWindow(kPhoto)->Show(j->Element.IsCorbelType());
  const CMONTAKDoc* doc = Document();
  showAll_->Show(doc && doc->Project.DesignAllElements);
  Layout();
}

void ElementPage::ShowElementPicture(int typeCode) {
  CJoint* j = Joint();
  if (!j) return;
  picturePath_ = theApp().Settings.GetElementPicturePath(j->GetType(), typeCode, false);
  wxBitmap bitmap;
  if (!LoadPictureFitting(picturePath_, 0, bitmap)) return;
  picture_->SetBitmap(bitmap);
  Layout();
}

bool ElementPage::CommitEdit(int id) {
  CJoint* j = Joint();
  wxTextCtrl* edit = GetEdit(id);
  if (loading_ || !j || !edit) return false;
  double& shown = id == kH ? h_ : id == kLs ? ls_ : v_;
  const ElementLength which = LengthOf(id);
  const LengthLimits limits = GetElementLengthLimits(*j, which);
  double mm = 0.0;
  const bool number = ParsePageNumber(edit->GetValue().utf8_string(), mm);
  const std::string notice = ElementLengthNotice(which, limits, number, mm, theApp().GuiLanguage == kLanguageGerman,
                                                 theApp().DecimalSeparator);
  if (!number) {
    edit->ChangeValue(wxString::FromUTF8(FormatPageNumber(shown)));
    ShowWarning(notice);
    return false;
  }
  if (std::fabs(mm - shown) < 1e-9) return false;
  CMONTAKDoc* doc = Document();
  if (!doc || !doc->EditElementLength(which, LengthFromEdit(mm, limits), nullptr).stored) return false;
  SelectElement();
  if (!notice.empty()) ShowInfo(notice);
  return true;
}

void ElementPage::ClickRow(int row) {
  CMONTAKDoc* doc = Document();
  if (!doc || !Joint() || row < 0 || row >= list_->GetItemCount()) return;
  if (!doc->TakeElement(list_->GetItemText(row).utf8_string(), typeCode_, nullptr).stored) return;
  SelectElement();
}

void ElementPage::Pick(ElementPick pick) {
  CMONTAKDoc* doc = Document();
  if (!doc || !Joint()) return;
  doc->PickElement(pick, std::max(0, type_->GetSelection()), diameter_->GetSelection(), spacing_->GetSelection(),
                   nullptr);
  SelectElement();
}
