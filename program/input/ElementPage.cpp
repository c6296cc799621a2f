/*
 * Builds and drives a panel for choosing a joint's element: surface, type, bar diameter and
 * spacing, a result list with pictures, three lengths with spins, materials and picture buttons.
 * Each control reads the document's selected joint and, after a change, calls a document edit and
 * then SelectElement. SelectElement computes a type code for RunDesign, which asks the document to
 * choose an element and rebuilds the list, picture, lengths and buttons from the result. While the
 * page fills its own controls, loading_ is raised so the change events this causes are ignored.
 */
#include "input/ElementPage.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cmath>

#include "app/MONTAK.h"
#include "base/Messages.h"
#include "base/NumberFormat.h"
#include "document/MONTAKDoc.h"
#include "input/DialogKeys.h"
#include "input/PageNumbers.h"
#include "input/ResultImages.h"
#include "input/ProgramDlg.h"
#include "input/SheetHost.h"
#include "input/SpinButtonSize.h"
#include "input/SystemPageElements.h"
#include "model/DesignContext.h"
#include "model/Joint.h"
#include "model/JointSystems.h"

namespace {

// LengthOf and GetEdit tell the lengths apart by the edit and spin ids, so these ids must stay
// distinct.
enum {
  kH = 1048, kLs = 1051, kV = 1054, kHSpin = 1085, kLsSpin = 1084, kVSpin = 1086, kHookLabel = 1053,
  kHookUnit = 1055, kDetail = 1122, kHelp = 1123, kPdf = 1124, kPhoto = 1126, kSmooth = 1034, kIndented = 1035,
  kType = 1038, kDiameter = 1056, kSpacing = 1057, kList = 1033, kShowAll = 1064, kNoElement = 1118,
  kPicture = 1063, kNote = 1133, kFreeInput = 1116, kConical = 1125, kConcrete = 1021, kSteel = 1022,
  // The labels of the rows.
  kSurfaceLabel = 1039, kTypeLabel = 1040, kDiameterLabel = 1058, kSpacingLabel = 1059, kHLabel = 1047,
  kLsLabel = 1050, kConcreteLabel = 1019, kSteelLabel = 1020,
};

// h and its spin map to anchorage, ls and its spin to lap, and any other id to the hook.
ElementLength LengthOf(int id) {
  return id == kH || id == kHSpin ? ElementLength::kAnchorage
         : id == kLs || id == kLsSpin ? ElementLength::kLap
                                      : ElementLength::kHook;
}

wxArrayString Strings(const std::vector<std::string>& texts) {
  wxArrayString a;
  for (const std::string& t : texts) a.Add(wxString::FromUTF8(t));
  return a;
}

// No selection (-1) reads as row 0.
int Selection(const wxChoice* combo) { return std::max(0, combo->GetSelection()); }

}  // namespace

ElementPage::ElementPage(wxWindow* parent, std::function<CMONTAKDoc*()> document)
    : wxPanel(parent, wxID_ANY), document_(std::move(document)) {
  SetName("ElementPage");
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  SetSizer(sizer);
  const auto text = [this](int id, const char* label) {
    return new wxStaticText(this, id, wxString::FromUTF8(label));
  };
  // A row of label and controls.
  const auto row = [&](std::initializer_list<wxWindow*> windows) {
    auto* line = new wxBoxSizer(wxHORIZONTAL);
    for (wxWindow* w : windows) line->Add(w, 0, wxRIGHT | wxALIGN_CENTER_VERTICAL, 4);
    sizer->Add(line, 0, wxALL, 2);
  };
  smooth_ = new wxRadioButton(this, kSmooth, "&Glatt", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  indented_ = new wxRadioButton(this, kIndented, "Verzahnt");
  row({text(kSurfaceLabel, "&Fugenoberfläche MONTAK®:"), smooth_, indented_});
  type_ = new wxChoice(this, kType);
  row({text(kTypeLabel, "Standard- / Sonder&typ:"), type_});
  // Diameter and spacing are filled once from fixed entry lists; their selections come from the
  // joint in FillDiameterSpacingCombos.
  diameter_ = new wxChoice(this, kDiameter, wxDefaultPosition, wxDefaultSize, Strings(GetDiameterEntries()));
  spacing_ = new wxChoice(this, kSpacing, wxDefaultPosition, wxDefaultSize, Strings(GetSpacingEntries()));
  row({text(kDiameterLabel, "&2 \xC3\x98"), diameter_, text(kSpacingLabel, "&e ="), spacing_, text(wxID_ANY, "mm")});
  picture_ = new wxStaticBitmap(this, kPicture, wxBitmap());
  sizer->Add(picture_, 0, wxALL, 2);
  list_ = new wxListCtrl(this, kList, wxDefaultPosition, wxSize(400, 150), wxLC_REPORT | wxLC_SINGLE_SEL);
  // The list takes ownership of the image list; RunDesign reads the size of image 0 to widen the
  // first column.
  list_->AssignImageList(NewResultImages(*list_), wxIMAGE_LIST_SMALL);
  sizer->Add(list_, 0, wxALL | wxEXPAND, 2);
  showAll_ = new wxCheckBox(this, kShowAll, "Alle anzeigen");
  sizer->Add(showAll_, 0, wxALL, 2);
  // The element's lengths, each with its spin.
  const auto length = [&](int labelId, const char* label, int editId, int spinId, int unitId) {
    auto* edit = new wxTextCtrl(this, editId, "", wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER);
    // The spin is made as tall as the edit's best height so the two line up in the row.
    auto* spin = new wxSpinButton(this, spinId, wxDefaultPosition, wxSize(-1, edit->GetBestSize().GetHeight()),
                                  wxSP_VERTICAL);
    GiveToolkitMinimum(*spin);
    // Each arrow step calls StepLength with this spin's id and the arrow's direction.
    BindSteps(*spin, 1000, [this, spinId](bool up) { StepLength(spinId, up); });
    row({text(labelId, label), edit, spin, text(unitId, "mm")});
    return edit;
  };
  hEdit_ = length(kHLabel, "Verankerungslänge  &h =", kH, kHSpin, wxID_ANY);
  lsEdit_ = length(kLsLabel, "Übergreifungslänge l&s =", kLs, kLsSpin, wxID_ANY);
  // Only the hook row's unit label has its own id, so LoadElementDimensions can hide it together
  // with the row.
  vEdit_ = length(kHookLabel, "Haken  &v =", kV, kVSpin, kHookUnit);
  // Free input and conical: boxes the page's template keeps hidden.
  freeInput_ = new wxCheckBox(this, kFreeInput, "freie Eingabe h / ls / v");
  conical_ = new wxCheckBox(this, kConical, "Konisch b2 \xE2\x89\xA4 b");
  // LoadElementDimensions later sets the box from the element.
  conical_->SetValue(true);
  row({freeInput_, conical_});
  freeInput_->Hide();
  conical_->Hide();
  concrete_ = new wxChoice(this, kConcrete);
  row({text(kConcreteLabel, "Betonfestigkeitsklasse:"), concrete_});
  steel_ = new wxChoice(this, kSteel);
  row({text(kSteelLabel, "Betonstahl:"), steel_});
  sizer->Add(text(wxID_ANY, "Alle Werte in kN/m"), 0, wxALL, 2);
  noElement_ = text(kNoElement, "No Element");
  note_ = text(kNote, "");
  sizer->Add(noElement_, 0, wxALL, 2);
  sizer->Add(note_, 0, wxALL, 2);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  const std::pair<int, const char*> buttonTexts[] = {{kPdf, "PDF"}, {kHelp, "Hilfe"}, {kDetail, "&Detail"}, {kPhoto, "Foto"}};
  for (const auto& [id, label] : buttonTexts) buttons->Add(new wxButton(this, id, wxString::FromUTF8(label)), 0, wxALL, 2);
  sizer->Add(buttons);
  // The page is at least as large as its controls: GTK lays out no control smaller than
  // its own minimum without complaint.
  sizer->SetSizeHints(this);
  // ShowButtons never shows the PDF button again.
  FindWindow(kPdf)->Hide();
  // The buttons do as those of the system page.
  FindWindow(kPdf)->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    SheetHost* host = HostOf(this);
    const CJoint* j = Joint();
    // Without a joint the PDF is asked for no system; a missing host makes the run report false.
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
    // Detail and Photo act only once ShowElementPicture has set a picture path.
    if (j && !picturePath_.empty() && SystemPageElements::ShowPicture)
      SystemPageElements::ShowPicture(this, theApp().Settings.GetDetailDrawingPath(j->GetType(), DetailDrawingOf(j->Element)),
                                      SystemPageElements::kDetailZoom);
  });
  FindWindow(kPhoto)->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    CJoint* j = Joint();
    if (j && !picturePath_.empty() && SystemPageElements::ShowPicture)
      SystemPageElements::ShowPicture(this, theApp().Settings.GetPhotoPath(j->GetType()), 1.0);
  });
  picture_->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent&) { OnPictureClick(); });

  smooth_->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnSurface(0); });
  indented_->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnSurface(1); });
  type_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
    SelectElement();
    if (CMONTAKDoc* doc = Document()) doc->UpdateViews();
  });
  diameter_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { Pick(ElementPick::kDiameter); });
  spacing_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { Pick(ElementPick::kSpacing); });
  concrete_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnMaterial(false); });
  steel_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnMaterial(true); });
  // Show all reruns with listOnly set.
  showAll_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { SelectElement(true); });
  freeInput_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnFreeInput(); });
  conical_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnConical(); });
  list_->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& e) {
    const int row = static_cast<int>(e.GetIndex());
    // The list is rebuilt by the run that follows: after the event.
    if (!loading_) CallAfter([this, row] { ClickRow(row); });
  });
  for (wxTextCtrl* edit : {hEdit_, lsEdit_, vEdit_}) {
    const int id = edit->GetId();
    edit->Bind(wxEVT_KILL_FOCUS, [this, id](wxFocusEvent& e) {
      // Skip lets the control finish losing the focus; the commit runs after this event.
      e.Skip();
      CallAfter([this, id] { CommitEdit(id); });
    });
    edit->Bind(wxEVT_TEXT_ENTER, [this, id](wxCommandEvent&) { CommitEdit(id); });
  }
  // The number fields' keys of every page and dialog: Enter moves on, the keypad's decimal
  // key types the interface's separator, Tab passes the spins.
  MapDialogKeys(*this);
  KeepSpinsOffTabChain(*this);
  ApplyLook();
  FillDiameterSpacingCombos();
  FillMaterialCombos();
  FillElementTypes();
  SelectElement(true);
}

void ElementPage::ApplyLook() {
  SetBackgroundColour(ProgramDlg::LookBackground());
  Refresh();
}

CJoint* ElementPage::Joint() const {
  CMONTAKDoc* doc = Document();
  return doc ? doc->GetSelJoint() : nullptr;
}

JointSystemCode ElementPage::SelectedSystem() const {
  CMONTAKDoc* doc = Document();
  return doc ? doc->GetSelSystem() : JointSystemCode::kNone;
}

wxTextCtrl* ElementPage::GetEdit(int id) const {
  return id == kH ? hEdit_ : id == kLs ? lsEdit_ : id == kV ? vEdit_ : nullptr;
}

void ElementPage::FillDiameterSpacingCombos() {
  CJoint* j = Joint();
  if (!j) return;
  loading_ = true;
  // Indented (1) unless UpdateSurfaceType returns 1, which maps to smooth (0).
  surface_ = j->UpdateSurfaceType(j->Element.ds) != 1 ? 1 : 0;
  (surface_ == 1 ? indented_ : smooth_)->SetValue(true);
  // The bars chosen for the joint, which the element's check compares the element with.
  diameter_->SetSelection(GetDiameterIndex(j->selds));
  spacing_->SetSelection(GetSpacingIndex(j->sele));
  loading_ = false;
}

void ElementPage::FillMaterialCombos() {
  const CMONTAKDoc* doc = Document();
  // Without a document the default project design supplies the current names.
  const ProjectDesign& project = doc ? doc->Project : DefaultProjectDesign();
  const DesignContext& context = theDesignContext();
  loading_ = true;
  // Both combos are filled alike, each list's names in order with the project's current name
  // selected. With no match the combo has no selection, and OnMaterial ignores it.
  for (const auto& [combo, list, current] :
       {std::tuple{concrete_, &context.ConcreteList, project.ConcreteName},
        std::tuple{steel_, &context.SteelList, project.SteelName}}) {
    combo->Clear();
    for (int i = 0; i < list->GetCount(); ++i) {
      const std::string& name = list->GetAt(i)->GetName();
      combo->Append(wxString::FromUTF8(name));
      if (name == current) combo->SetSelection(i);
    }
  }
  loading_ = false;
}

void ElementPage::FillElementTypes() {
  CJoint* j = Joint();
  if (!j) return;
  const ElementTypeList list = GetElementPageTypeList(SelectedSystem(), *j);
  type_->Set(Strings(list.keys));
  // An empty list leaves no selection, and SelectElement then passes row -1 to
  // GetElementPageTypeCode.
  if (!list.keys.empty()) type_->SetSelection(list.selected);
}

void ElementPage::SelectElement(bool listOnly) {
  CJoint* j = Joint();
  if (!j) return;
  const int row = type_->GetSelection();
  const int code = GetElementPageTypeCode(SelectedSystem(), *j, surface_, row);
  RunDesign(code, GetDiameterOfIndex(diameter_->GetSelection()), GetSpacingOfIndex(spacing_->GetSelection()), listOnly);
}

void ElementPage::RunDesign(int typeCode, double ds, double e, bool listOnly) {
  CMONTAKDoc* doc = Document();
  CJoint* j = Joint();
  if (!doc || !j) return;
  // Kept for the picture click and for taking a clicked row.
  typeCode_ = typeCode;
  ElementChoiceInput input;
  input.typeCode = typeCode;
  input.ds = ds;
  input.e = e;
  // The indexes fall back to 0 through Selection, while ds and e are the values the caller passed.
  input.typeIndex = Selection(type_);
  input.dsIndex = Selection(diameter_);
  input.eIndex = Selection(spacing_);
  input.showAll = showAll_->GetValue();
  input.designOneElement = doc->Project.DesignOneElement;
  input.listOnly = listOnly;
  const ElementChoiceResult run = doc->ChooseElement(input);
  // loading_ covers ClearAll, InsertItem and SetItemState, so selection events they raise never
  // reach ClickRow.
  loading_ = true;
  list_->ClearAll();
  // The first column holds each row's picture before its name.
  int pictureWidth = 0, pictureHeight = 0;
  // The first column is widened by the width of image 0 so each row's picture and name both fit.
  list_->GetImageList(wxIMAGE_LIST_SMALL)->GetSize(0, pictureWidth, pictureHeight);
  for (size_t c = 0; c < run.columns.size(); ++c)
    list_->InsertColumn(static_cast<long>(c), wxString::FromUTF8(run.columns[c].heading), wxLIST_FORMAT_CENTRE,
                        run.columns[c].width + (c == 0 ? pictureWidth : 0));
  for (size_t r = 0; r < run.rows.size(); ++r) {
    const ResultRow& row = run.rows[r];
    const long item = list_->InsertItem(static_cast<long>(r), wxString::FromUTF8(row.cells[0]), row.image);
    // Cells beyond the column count are dropped; cell 0 has become the item text shown with the
    // row's image.
    for (size_t c = 1; c < row.cells.size() && c < run.columns.size(); ++c)
      list_->SetItem(item, static_cast<long>(c), wxString::FromUTF8(row.cells[c]));
  }
  // A negative selectedRow leaves no row selected.
  if (run.selectedRow >= 0) {
    list_->SetItemState(run.selectedRow, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    list_->EnsureVisible(run.selectedRow);
  }
  noElement_->SetLabel(wxString::FromUTF8(run.noElementText));
  noElement_->Show(!run.noElementText.empty());
  loading_ = false;
  // Picture, lengths and buttons follow the list so they all reflect the same run.
  ShowElementPicture(typeCode);
  LoadElementDimensions();
  ShowButtons();
  doc->UpdateViews();
}

void ElementPage::LoadElementDimensions() {
  CJoint* j = Joint();
  // Without a joint or its concrete, the fields and h_, ls_, v_ keep their last values.
  if (!j || !j->GetConcrete()) return;
  // The element holds metres; the fields and h_, ls_, v_ hold millimetres, and OnSurface converts
  // back with 0.001 (h_ 250 becomes 0.25).
  h_ = MetresToMillimetres(j->Element.GetH());
  ls_ = MetresToMillimetres(j->Element.GetLs());
  v_ = MetresToMillimetres(j->Element.GetHook());
  // ChangeValue sets the text without a text event.
  hEdit_->ChangeValue(wxString::FromUTF8(FormatPageNumber(h_)));
  lsEdit_->ChangeValue(wxString::FromUTF8(FormatPageNumber(ls_)));
  vEdit_->ChangeValue(wxString::FromUTF8(FormatPageNumber(v_)));
  // The hook row only for an element with a hook.
  for (int id : {kHookLabel, kV, kVSpin, kHookUnit}) FindWindow(id)->Show(j->Element.HasHook());
  // Keeps this SetValue from triggering OnConical.
  loading_ = true;
  conical_->SetValue(j->Element.IsCorbelBaseType());
  loading_ = false;
  note_->SetLabel(j->Element.IsCorbelType() ? wxString::FromUTF8(theApp().GetText(168)) : wxString());
  FindWindow(kPhoto)->Show(j->Element.IsCorbelType());
  Layout();
}

void ElementPage::ShowButtons() {
  CJoint* j = Joint();
  if (!j) return;
  const auto system = FindJointSystem(j->GetType());
  // Detail and Help show only when the joint's system is known and has detail pictures.
  for (int id : {kDetail, kHelp}) FindWindow(id)->Show(system && system->HasDetailPictures());
  FindWindow(kPhoto)->Show(j->Element.IsCorbelType());
  const CMONTAKDoc* doc = Document();
  showAll_->Show(doc && doc->Project.DesignAllElements);
  Layout();
}

void ElementPage::ShowElementPicture(int typeCode) {
  CJoint* j = Joint();
  if (!j) return;
  // The path is kept even when loading fails, so Detail and Photo depend on the path; on failure
  // the previous bitmap stays.
  picturePath_ = theApp().Settings.GetElementPicturePath(j->GetType(), typeCode, false);
  wxBitmap bitmap;
  if (!LoadPictureFitting(picturePath_, 0, bitmap)) return;
  picture_->SetBitmap(bitmap);
  Layout();
}

void ElementPage::OnPictureClick() {
  CJoint* j = Joint();
  if (!j || !SystemPageElements::ShowPicture) return;
  // Uses the type code of the last run, with the third argument true where ShowElementPicture
  // passes false.
  SystemPageElements::ShowPicture(this, theApp().Settings.GetElementPicturePath(j->GetType(), typeCode_, true), 1.0);
}

bool ElementPage::CommitEdit(int id) {
  CJoint* j = Joint();
  wxTextCtrl* edit = GetEdit(id);
  // Commits are dropped while the page fills itself, and id must name one of the three edits.
  if (loading_ || !j || !edit) return false;
  // shown is the length the field last displayed, in mm; unparsable text is put back to it.
  double& shown = id == kH ? h_ : id == kLs ? ls_ : v_;
  const ElementLength which = LengthOf(id);
  const LengthLimits limits = GetElementLengthLimits(*j, which);
  double mm = 0.0;
  const bool number = ParsePageNumber(edit->GetValue().utf8_string(), mm);
  // The notice is built before the checks: a non-number shows it as a warning, and a stored number
  // shows it as information when it is not empty.
  const std::string notice = ElementLengthNotice(which, limits, number, mm, theApp().GuiLanguage == kLanguageGerman,
                                                 theApp().DecimalSeparator);
  if (!number) {
    edit->ChangeValue(wxString::FromUTF8(FormatPageNumber(shown)));
    ShowWarning(notice);
    return false;
  }
  // An unchanged value (within 1e-9 mm) stores and redraws nothing.
  if (std::fabs(mm - shown) < 1e-9) return false;
  CMONTAKDoc* doc = Document();
  // LengthFromEdit derives the value handed to the document from the typed millimetres and the
  // limits.
  if (!doc || !doc->EditElementLength(which, LengthFromEdit(mm, limits), nullptr).stored) return false;
  SelectElement();
  if (!notice.empty()) ShowInfo(notice);
  return true;
}

bool ElementPage::StepLength(int spinId, bool up) {
  CMONTAKDoc* doc = Document();
  CJoint* j = Joint();
  if (loading_ || !doc || !j) return false;
  const ElementLength which = LengthOf(spinId);
  const double old = GetElementLength(*j, which);
  // The step starts from the stored length, not from the field's text.
  const double value = StepElementLength(old, up, GetElementLengthLimits(*j, which));
  // A step never moves against its arrow (a value outside bounds that changed stays).
  if (std::fabs(value - old) < 1e-9 || (up ? value < old : value > old)) return false;
  if (!doc->EditElementLength(which, value, nullptr).stored) return false;
  SelectElement();
  return true;
}

void ElementPage::ClickRow(int row) {
  CMONTAKDoc* doc = Document();
  // The row was captured before CallAfter, and the list may have been rebuilt since, so its bounds
  // are checked again.
  if (!doc || !Joint() || row < 0 || row >= list_->GetItemCount()) return;
  // The element is named by the row's first-column text together with the current type code.
  if (!doc->TakeElement(list_->GetItemText(row).utf8_string(), typeCode_, nullptr).stored) return;
  SelectElement();
}

void ElementPage::Pick(ElementPick pick) {
  CMONTAKDoc* doc = Document();
  if (loading_ || !doc || !Joint()) return;
  // The type index falls back to 0 through Selection; the diameter and spacing indexes go as the
  // combos report them.
  doc->PickElement(pick, Selection(type_), diameter_->GetSelection(), spacing_->GetSelection(), nullptr);
  SelectElement();
}

void ElementPage::OnMaterial(bool steel) {
  CMONTAKDoc* doc = Document();
  wxChoice* combo = steel ? steel_ : concrete_;
  // A combo without a selection changes nothing.
  if (loading_ || !doc || !Joint() || combo->GetSelection() < 0) return;
  if (!doc->EditMaterial(steel, combo->GetStringSelection().utf8_string(), nullptr).stored) return;
  // A new concrete changes the elements that fit: the types are listed again.
  if (!steel) FillElementTypes();
  SelectElement();
}

void ElementPage::OnSurface(int surface) {
  CMONTAKDoc* doc = Document();
  if (loading_ || !doc || !Joint()) return;
  // surface_ is set before the edit so SelectElement computes the type code for the new surface.
  surface_ = surface;
  // The surface, the catalog element for it and the page's lengths, stored by the document.
  doc->EditSurface(surface, h_ * 0.001, ls_ * 0.001, v_ * 0.001, nullptr);
  FillElementTypes();
  SelectElement();
}

void ElementPage::OnFreeInput() {
  CMONTAKDoc* doc = Document();
  if (loading_ || !doc || !Joint()) return;
  // Without free input the element has the catalog's lengths.
  if (!freeInput_->GetValue()) doc->RestoreElementLengths(nullptr);
  FillElementTypes();
  SelectElement();
}

void ElementPage::OnConical() {
  CMONTAKDoc* doc = Document();
  if (loading_ || !doc || !Joint()) return;
  // The box's state is not read here; the document designs again.
  doc->DesignAgain(nullptr);
  // Like the other handlers, this one lists the types again and reruns the design so the page
  // follows the new state.
  FillElementTypes();
  SelectElement();
}
