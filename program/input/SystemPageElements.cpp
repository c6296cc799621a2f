#include "input/SystemPageElements.h"

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/image.h>
#include <wx/imagjpeg.h>
#include <wx/imaglist.h>
#include <wx/imagpng.h>
#include <wx/listctrl.h>
#include <wx/log.h>
#include <wx/statbmp.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/filename.h>
#include <wx/window.h>

#include <algorithm>
#include <filesystem>
#include <cmath>

#include "app/MONTAK.h"
#include "base/Messages.h"
#include "base/NumberFormat.h"
#include "document/MONTAKDoc.h"
#include "input/ImageHandlers.h"
#include "input/PageNumbers.h"
#include "input/ResultImages.h"
#include "input/SheetHost.h"
#include <wx/renderer.h>
#include <wx/settings.h>

#include "input/SpinButtonSize.h"
#include "model/Joint.h"
#include "model/JointSystems.h"

namespace {

enum {
  kList = 1044, kType = 1045, kDiameter = 1056, kSpacing = 1057, kShowAll = 1075,
  kH = 1048, kLs = 1051, kV = 1054, kSpinH = 1085, kSpinLs = 1086, kSpinV = 1087,
  kHookLabel = 1053, kHookUnit = 1055, kNoElement = 1118, kCount = 1113, kCorbelCheck = 1194,
  kCorbelNote = 1133, kPicture = 1080, kZoom = 1192, kDetail = 1122, kHelp = 1123, kPdf = 1124, kPhoto = 1126,
};

// Space the picture leaves at the page's edges, pixels.
constexpr int kPictureMargin = 8;
// Room beside a column's text in the result list (both sides), pixels at 96 dpi.
constexpr int kColumnPadding = 16;
// Rows of the result list shown before it scrolls.
constexpr int kVisibleResultRows = 6;
// The height of the list's small pictures (the check marks), pixels at 96 dpi.
constexpr int kResultImageHeight = 16;
ElementLength LengthOfEdit(int id) {
  return id == kH ? ElementLength::kAnchorage : id == kLs ? ElementLength::kLap : ElementLength::kHook;
}
int EditOfSpin(int id) { return id == kSpinH ? kH : id == kSpinLs ? kLs : kV; }

// The list at least as high as its heading and six rows of rowHeight (0: of the list's font)
// need; true when it grew.
bool FitResultListHeight(wxListCtrl& list, int rowHeight) {
  // Without a row yet: a line of text or a picture with the list's spacing.
  if (rowHeight <= 0) rowHeight = std::max(list.GetCharHeight(), list.FromDIP(kResultImageHeight)) + list.FromDIP(6);
  // The heading, the frame and a horizontal scroll bar (wide columns) come on top.
  const int needed = kVisibleResultRows * rowHeight + wxRendererNative::Get().GetHeaderButtonHeight(&list) +
                     (list.GetSize().y - list.GetClientSize().y) + wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, &list) +
                     list.FromDIP(4);
  if (list.GetMinSize().y >= needed) return false;
  list.SetMinSize(wxSize(list.GetMinSize().x, needed));
  return true;
}

wxArrayString Strings(const std::vector<std::string>& texts) {
  wxArrayString a;
  for (const std::string& t : texts) a.Add(wxString::FromUTF8(t));
  return a;
}

int Selection(wxWindow* w) {
  auto* choice = dynamic_cast<wxChoice*>(w);
  return choice ? std::max(0, choice->GetSelection()) : 0;
}

}  // namespace

int DetailDrawingOf(const Montak& element) {
  if (!element.IsCorbelBaseType()) return 2;
  return element.b - element.GetEffectiveD5() < 0.001 ? 0 : 1;
}

bool LoadPictureFitting(const std::string& path, int maxWidth, wxBitmap& bitmap) {
  AddImageHandlers();  // the element pictures are JPEG, PNG or BMP files
  wxImage image;
  {
    wxLogNull quiet;  // a missing or broken picture is no error
    if (!wxFileName::FileExists(wxString::FromUTF8(path)) || !image.LoadFile(wxString::FromUTF8(path), wxBITMAP_TYPE_ANY) ||
        !image.IsOk())
      return false;
  }
  if (maxWidth > 0 && image.GetWidth() > maxWidth)
    image.Rescale(maxWidth, std::max(1, image.GetHeight() * maxWidth / image.GetWidth()), wxIMAGE_QUALITY_HIGH);
  bitmap = wxBitmap(image);
  return bitmap.IsOk();
}

std::function<void(wxWindow*, const std::string&, double)> SystemPageElements::ShowPicture =
    [](wxWindow* parent, const std::string& path, double zoom) {
      if (SheetHost* host = HostOf(parent)) host->ShowPictureWindow(parent, path, zoom);
    };

std::function<void(wxWindow*, int, int)> SystemPageElements::ShowHelp = [](wxWindow*, int controlId, int jointCase) {
  theApp().ShowContextHelp(controlId, jointCase);
};

SystemPageElements::SystemPageElements(std::function<CMONTAKDoc*()> document, bool corbelPage)
    : document_(std::move(document)), corbelPage_(corbelPage) {}

CJoint* SystemPageElements::Joint() const {
  CMONTAKDoc* doc = Document();
  return doc ? doc->GetCurrentJoint() : nullptr;
}

JointSystemCode SystemPageElements::SelectedSystem() const {
  CMONTAKDoc* doc = Document();
  return doc ? doc->GetSelSystem() : JointSystemCode::kNone;
}

wxWindow* SystemPageElements::Control(int id) const { return page_ ? page_->FindWindow(id) : nullptr; }

void SystemPageElements::Attach(wxWindow* page) {
  page_ = page;
  if (!page_) return;
  if (auto* c = dynamic_cast<wxChoice*>(Control(kType))) c->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnTypeChanged(); });
  if (auto* c = dynamic_cast<wxChoice*>(Control(kDiameter))) {
    c->Set(Strings(GetDiameterEntries()));
    c->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnDiameterChanged(); });
  }
  if (auto* c = dynamic_cast<wxChoice*>(Control(kSpacing))) {
    c->Set(Strings(GetSpacingEntries()));
    c->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnSpacingChanged(); });
  }
  if (auto* c = dynamic_cast<wxCheckBox*>(Control(kShowAll))) c->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { SelectElement(); });
  if (auto* list = dynamic_cast<wxListCtrl*>(Control(kList))) {
    // Each row shows whether its element passes every check.
    list->AssignImageList(NewResultImages(*list), wxIMAGE_LIST_SMALL);
    FitResultListHeight(*list, 0);
    list->Bind(wxEVT_LIST_ITEM_SELECTED, [this, list](wxListEvent& e) {
      // The run that follows rebuilds the list: after the event, and after a value typed
      // before the click has been taken (its run may have listed the elements anew): the
      // element is the one clicked, found by its text.
      const wxString text = list->GetItemText(e.GetIndex());
      if (!busy_) list->CallAfter([this, list, text] { ClickRow(static_cast<int>(list->FindItem(-1, text))); });
    });
  }
  if (wxWindow* picture = Control(kPicture)) picture->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent&) { OnZoom(); });
  const std::pair<int, void (SystemPageElements::*)()> buttons[] = {
      {kZoom, &SystemPageElements::OnZoom},
      {kDetail, &SystemPageElements::OnDetail},
      {kPhoto, &SystemPageElements::OnPhoto},
      {kHelp, &SystemPageElements::OnHelp},
  };
  for (const auto& [id, handler] : buttons)
    if (wxWindow* button = Control(id))
      button->Bind(wxEVT_BUTTON, [this, handler = handler](wxCommandEvent&) { (this->*handler)(); });
  for (int id : {kH, kLs, kV}) {
    auto* edit = dynamic_cast<wxTextCtrl*>(Control(id));
    if (!edit) continue;
    edit->Bind(wxEVT_KILL_FOCUS, [this, edit, id](wxFocusEvent& e) {
      e.Skip();
      // Messages after the focus event has ended.
      edit->CallAfter([this, id] { CommitLength(id); });
    });
    edit->Bind(wxEVT_TEXT_ENTER, [this, id](wxCommandEvent&) { CommitLength(id); });
  }
  for (int id : {kSpinH, kSpinLs, kSpinV}) {
    auto* spin = dynamic_cast<wxSpinButton*>(Control(id));
    if (!spin) continue;
    // The spin keeps no value of its own: each arrow is one step of the element's length.
    BindSteps(*spin, 1000000, [this, id](bool up) { StepLength(id, up); });
  }
}

void SystemPageElements::FillDiameterSpacingCombos() {
  CJoint* j = Joint();
  if (!j) return;
  busy_ = true;
  // The bars chosen for the joint, which the element's check compares the element with (a
  // diameter or spacing no element of the type has stays chosen, and the element fails).
  if (auto* c = dynamic_cast<wxChoice*>(Control(kDiameter))) c->SetSelection(GetDiameterIndex(j->selds));
  if (auto* c = dynamic_cast<wxChoice*>(Control(kSpacing))) c->SetSelection(GetSpacingIndex(j->sele));
  busy_ = false;
}

void SystemPageElements::FillElementTypes() {
  CJoint* j = Joint();
  auto* c = dynamic_cast<wxChoice*>(Control(kType));
  if (!j || !c) return;
  j->UpdateSurfaceType(j->Element.ds);
  const ElementTypeList list = GetElementTypeList(SelectedSystem(), *j);
  busy_ = true;
  c->Set(Strings(list.keys));
  if (!list.keys.empty()) c->SetSelection(list.selected);
  busy_ = false;
}

ElementChoiceInput SystemPageElements::ChoiceInput(const CJoint& joint) {
  CMONTAKDoc* doc = Document();
  auto* showAll = dynamic_cast<wxCheckBox*>(Control(kShowAll));
  const ElementChoiceInput in = GetElementChoiceInput(
      SelectedSystem(), joint, Selection(Control(kType)), Selection(Control(kDiameter)), Selection(Control(kSpacing)),
      showAll && showAll->GetValue(), doc ? doc->Project.DesignOneElement : false);
  typeCode_ = in.typeCode;
  return in;
}

ElementChooser SystemPageElements::Chooser(bool refillTypes, std::function<void()> before) {
  CMONTAKDoc* doc = Document();
  CJoint* j = Joint();
  if (!doc || !j || !FindJointSystem(SelectedSystem())) return nullptr;
  return [this, refillTypes, before = std::move(before)](const CJoint& joint) {
    if (refillTypes) {
      FillDiameterSpacingCombos();
      FillElementTypes();
    }
    if (before) before();
    return ChoiceInput(joint);
  };
}

void SystemPageElements::ShowEdit(const JointEditResult& change) {
  CMONTAKDoc* doc = Document();
  if (!doc || !change.stored) return;
  doc->UpdateViews();
  if (change.chosen) ShowChoice(change.run);
}

void SystemPageElements::SelectElement() {
  CMONTAKDoc* doc = Document();
  CJoint* j = Joint();
  if (!doc || !j || !FindJointSystem(SelectedSystem())) return;
  // Showing the page (or its list with show all) changes nothing: the list shows the
  // candidates of the joint's element's kind and the joint's element with its verdict. The
  // element is chosen by the edits, and when a file is read or a system first shown. The
  // combos show the joint's type and chosen bars before the run reads them (they may still
  // show another document's).
  FillDiameterSpacingCombos();
  FillElementTypes();
  ElementChoiceInput in = ChoiceInput(*j);
  in.listOnly = true;
  ShowChoice(doc->ChooseElement(in));
}

void SystemPageElements::ShowChoice(const ElementChoiceResult& run) {
  CMONTAKDoc* doc = Document();
  if (!doc) return;
  lastRun_ = run;
  ShowRun();
  if (lastRun_.replaced) doc->UpdateViews();
  LoadElementDimensions();
  ShowCorbelButtons();
  UpdateElementCountText();
  ShowElementPicture(typeCode_);
  theApp().LastDesignTime = lastRun_.seconds;
}

void SystemPageElements::ShowRun() {
  busy_ = true;
  if (auto* list = dynamic_cast<wxListCtrl*>(Control(kList))) {
    list->ClearAll();
    const double dpi = theApp().DpiFactorX;
    for (size_t c = 0; c < lastRun_.columns.size(); ++c)
      list->InsertColumn(static_cast<long>(c), wxString::FromUTF8(lastRun_.columns[c].heading), wxLIST_FORMAT_CENTRE,
                         ClampToInt(lastRun_.columns[c].width * dpi));
    for (size_t r = 0; r < lastRun_.rows.size(); ++r) {
      const ResultRow& row = lastRun_.rows[r];
      const long item = list->InsertItem(static_cast<long>(r), wxString::FromUTF8(row.cells[0]), row.image);
      for (size_t c = 1; c < row.cells.size() && c < lastRun_.columns.size(); ++c)
        list->SetItem(item, static_cast<long>(c), wxString::FromUTF8(row.cells[c]));
    }
    FitResultColumns(*list);
    wxRect first;
    if (list->GetItemCount() > 0 && list->GetItemRect(0, first) && FitResultListHeight(*list, first.height) && page_)
      page_->Layout();
    if (lastRun_.selectedRow >= 0) {
      list->SetItemState(lastRun_.selectedRow, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
      list->EnsureVisible(lastRun_.selectedRow);
    }
  }
  if (auto* text = dynamic_cast<wxStaticText*>(Control(kNoElement))) {
    text->SetLabel(lastRun_.noElementText.empty() ? wxString(" ") : wxString::FromUTF8(lastRun_.noElementText));
    text->Show(!lastRun_.noElementText.empty());
  }
  busy_ = false;
}

void SystemPageElements::FitResultColumns(wxListCtrl& list) const {
  // A shown column is at least as wide as its heading and its cells need, so that neither
  // is cut; the list scrolls sideways when the columns are wider than the pane.
  const int padding = list.FromDIP(kColumnPadding);
  // The first column holds each row's picture before its name.
  int pictureWidth = 0, pictureHeight = 0;
  if (const wxImageList* images = list.GetImageList(wxIMAGE_LIST_SMALL)) images->GetSize(0, pictureWidth, pictureHeight);
  for (size_t c = 0; c < lastRun_.columns.size(); ++c) {
    if (lastRun_.columns[c].width == 0) continue;  // hidden
    int needed = list.GetTextExtent(wxString::FromUTF8(lastRun_.columns[c].heading)).x;
    for (const ResultRow& row : lastRun_.rows)
      if (c < row.cells.size())
        needed = std::max(needed, list.GetTextExtent(wxString::FromUTF8(row.cells[c])).x + (c == 0 ? pictureWidth + padding : 0));
    const long column = static_cast<long>(c);
    if (list.GetColumnWidth(column) < needed + padding) list.SetColumnWidth(column, needed + padding);
  }
}

void SystemPageElements::LoadElementDimensions() {
  CJoint* j = Joint();
  if (!j || !j->GetConcrete()) return;
  busy_ = true;
  const Montak& m = j->Element;
  for (int id : {kH, kLs, kV})
    if (auto* edit = dynamic_cast<wxTextCtrl*>(Control(id))) {
      edit->ChangeValue(wxString::FromUTF8(FormatPageNumber(MetresToMillimetres(GetElementLength(*j, LengthOfEdit(id))))));
      edit->Enable();
    }
  for (int id : {kHookLabel, kV, kHookUnit, kSpinV})
    if (wxWindow* w = Control(id)) w->Show(m.HasHook());
  if (auto* note = dynamic_cast<wxStaticText*>(Control(kCorbelNote)))
    note->SetLabel(m.IsCorbelType() ? wxString::FromUTF8(theApp().GetText(168)) : wxString());
  if (wxWindow* photo = Control(kPhoto)) photo->Show(m.IsCorbelType() && !m.IsCorbelBaseType());
  busy_ = false;
}

void SystemPageElements::UpdateElementCountText() {
  CJoint* j = Joint();
  if (!j) return;
  if (auto* text = dynamic_cast<wxStaticText*>(Control(kCount))) text->SetLabel(wxString::FromUTF8(GetElementCountText(*j)));
}

std::string SystemPageElements::UpdateCorbelCheckText() {
  CJoint* j = Joint();
  if (!j) return {};
  // The type code of the combos as they stand (a part made for this call has run nothing).
  const JointSystemCode system = SelectedSystem();
  const int code = !FindJointSystem(system) ? typeCode_
                              : GetElementTypeCode(system, *j, GetSurfaceChoice(*j), Selection(Control(kType)));
  const std::string text = GetCorbelCheckText(*j, code);
  if (auto* s = dynamic_cast<wxStaticText*>(Control(kCorbelCheck))) {
    const std::string shown = GetCheckTextDisplay(text);
    s->SetLabel(wxString::FromUTF8(shown));
    s->Show(!shown.empty());
  }
  return text;
}

bool SystemPageElements::CommitLength(int editId) {
  CJoint* j = Joint();
  auto* edit = dynamic_cast<wxTextCtrl*>(Control(editId));
  if (busy_ || committing_ || !j || !edit) return false;
  const ElementLength which = LengthOfEdit(editId);
  const double old = GetElementLength(*j, which);
  const LengthLimits limits = GetElementLengthLimits(*j, which);
  double mm = 0.0;
  const bool number = ParsePageNumber(edit->GetValue().utf8_string(), mm);
  const std::string notice = ElementLengthNotice(which, limits, number, mm, theApp().GuiLanguage == kLanguageGerman,
                                                 theApp().DecimalSeparator);
  if (!number) {
    busy_ = true;
    edit->ChangeValue(wxString::FromUTF8(FormatPageNumber(MetresToMillimetres(old))));
    busy_ = false;
    ShowWarning(notice);
    return false;
  }
  const double value = LengthFromEdit(mm, limits);
  busy_ = true;
  edit->ChangeValue(wxString::FromUTF8(FormatPageNumber(MetresToMillimetres(value))));
  busy_ = false;
  const bool changed = std::fabs(value - old) >= 1e-9;
  if (changed) {
    committing_ = true;
    const JointEditResult change = Document()->EditElementLength(which, value, Chooser(false));
    committing_ = false;
    // The boxes show the lengths of the element the edit left, before anything is told.
    ShowEdit(change);
    LoadElementDimensions();
  }
  if (!notice.empty()) ShowInfo(notice);
  return changed;
}

bool SystemPageElements::CommitPendingLengths() {
  for (int id : {kH, kLs, kV}) {
    auto* edit = dynamic_cast<wxTextCtrl*>(Control(id));
    if (!edit || !edit->IsModified()) continue;
    double mm = 0.0;
    const bool number = ParsePageNumber(edit->GetValue().utf8_string(), mm);
    CommitLength(id);
    if (!number) return false;
  }
  return true;
}

void SystemPageElements::StepLength(int spinId, bool up) {
  CJoint* j = Joint();
  if (busy_ || !j) return;
  const ElementLength which = LengthOfEdit(EditOfSpin(spinId));
  const double old = GetElementLength(*j, which);
  const double value = StepElementLength(old, up, GetElementLengthLimits(*j, which));
  // A step never moves against its arrow (a value outside bounds that changed stays).
  if (std::fabs(value - old) < 1e-9 || (up ? value < old : value > old)) return;
  ShowEdit(Document()->EditElementLength(which, value, Chooser(false)));
}

void SystemPageElements::ClickRow(int row) {
  CJoint* j = Joint();
  auto* list = dynamic_cast<wxListCtrl*>(Control(kList));
  if (!j || !list || row < 0 || row >= list->GetItemCount()) return;
  const JointEditResult change =
      Document()->TakeElement(list->GetItemText(row).utf8_string(), typeCode_, Chooser(false));
  if (!change.stored) {
    // A row not taken (the document said why): the list selects the joint's element again.
    busy_ = true;
    const long own = list->FindItem(-1, wxString::FromUTF8(j->Element.GetName()));
    if (own >= 0) {
      list->SetItemState(own, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
      list->EnsureVisible(own);
    } else {
      list->SetItemState(row, 0, wxLIST_STATE_SELECTED);
    }
    busy_ = false;
  }
  ShowEdit(change);
}

void SystemPageElements::OnTypeChanged() {
  CJoint* j = Joint();
  if (busy_ || !j) return;
  // The check text and the lengths show the picked type before the element is chosen.
  ShowEdit(Document()->PickElement(ElementPick::kType, Selection(Control(kType)), Selection(Control(kDiameter)),
                                   Selection(Control(kSpacing)), Chooser(false, [this] {
                                     if (corbelPage_) UpdateCorbelCheckText();
                                     LoadElementDimensions();
                                   })));
}

void SystemPageElements::OnDiameterChanged() {
  CJoint* j = Joint();
  if (busy_ || !j) return;
  ShowEdit(Document()->PickElement(ElementPick::kDiameter, 0, Selection(Control(kDiameter)), 0, Chooser(false)));
  if (corbelPage_) UpdateCorbelCheckText();
}

void SystemPageElements::OnSpacingChanged() {
  CJoint* j = Joint();
  if (busy_ || !j) return;
  ShowEdit(Document()->PickElement(ElementPick::kSpacing, 0, 0, Selection(Control(kSpacing)), Chooser(false)));
  if (corbelPage_) UpdateCorbelCheckText();
}

bool SystemPageElements::OpenDetailPdf(JointSystemCode system,
                                       const std::function<bool(const std::vector<std::string>&)>& start) {
  const bool german = theApp().GuiLanguage == kLanguageGerman;
  std::error_code ec;
  const std::filesystem::path path = std::filesystem::absolute(theApp().Settings.GetDetailPdfPath(system), ec);
  if (ec || !std::filesystem::is_regular_file(path, ec)) {
    ShowWarning((german ? "Die Datei fehlt: " : "The file is missing: ") + path.string());
    return false;
  }
  if (!start || !start({"xdg-open", path.string()})) {
    ShowWarning((german ? "Die Datei konnte nicht geöffnet werden: " : "The file could not be opened: ") + path.string());
    return false;
  }
  return true;
}

void SystemPageElements::ShowCorbelButtons() {
  CJoint* j = Joint();
  if (!j) return;
  const auto system = FindJointSystem(j->GetType());
  const bool corbel = system && system->HasDetailPictures();
  for (int id : {kDetail, kHelp, kPdf})
    if (wxWindow* button = Control(id)) button->Show(corbel);
  // The maker's detail sheet is not shipped with every installation: without it the button
  // offers nothing.
  if (wxWindow* pdf = Control(kPdf); pdf && corbel) {
    std::error_code ec;
    pdf->Enable(std::filesystem::is_regular_file(theApp().Settings.GetDetailPdfPath(j->GetType()), ec));
  }
  if (wxWindow* showAll = Control(kShowAll)) showAll->Show();
}

void SystemPageElements::ShowElementPicture(int typeCode) {
  CJoint* j = Joint();
  if (!j) return;
  picturePath_ = theApp().Settings.GetElementPicturePath(j->GetType(), typeCode, true);
  auto* control = dynamic_cast<wxStaticBitmap*>(Control(kPicture));
  if (!control) return;
  // A picture that does not load leaves the control as it was.
  // The picture shares its row with the Zoom button.
  int width = page_->GetClientSize().GetWidth() - 2 * kPictureMargin;
  if (wxWindow* zoom = Control(kZoom)) width -= zoom->GetSize().GetWidth() + kPictureMargin;
  wxBitmap bitmap;
  if (!LoadPictureFitting(picturePath_, std::max(0, width), bitmap)) return;
  control->SetBitmap(bitmap);
  page_->Layout();
}

void SystemPageElements::OnZoom() {
  CJoint* j = Joint();
  if (!j || !ShowPicture) return;
  ShowPicture(page_, theApp().Settings.GetElementPicturePath(j->GetType(), typeCode_, false), 1.0);
}

void SystemPageElements::OnDetail() {
  CJoint* j = Joint();
  if (!j || picturePath_.empty() || !ShowPicture) return;
  ShowPicture(page_, theApp().Settings.GetDetailDrawingPath(j->GetType(), DetailDrawingOf(j->Element)), kDetailZoom);
}

void SystemPageElements::OnPhoto() {
  CJoint* j = Joint();
  if (!j || picturePath_.empty() || !ShowPicture) return;
  ShowPicture(page_, theApp().Settings.GetPhotoPath(j->GetType()), 1.0);
}

void SystemPageElements::OnHelp() {
  CJoint* j = Joint();
  if (!j || !ShowHelp) return;
  ShowHelp(page_, kHelp, j->Element.IsCorbelBaseType() ? 0 : 3);
}
